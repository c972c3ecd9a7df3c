#include "cellmenu.h"

#include "flatimage.h"
#include "listgrid.h"
#include "menudocument.h"
#include "rowcommands.h"

#include <QMenu>

namespace robomichi {

CellMenu::CellMenu(ListGrid &lists, MenuDocument &document)
    : QObject(lists.window()), mLists(lists), mDocument(document)
{
    setObjectName(QStringLiteral("CellMenu"));
    mPopupMenu1 = new QMenu(mLists.window());
    mPopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    mN4 = mPopupMenu1->addAction(QStringLiteral("消去 (&X)"));
    mN4->setObjectName(QStringLiteral("N4"));
    mPopupMenu1->addSeparator();
    mN6 = mPopupMenu1->addAction(QStringLiteral("１行削除 (&Y)"));
    mN6->setObjectName(QStringLiteral("N6"));
    mN7 = mPopupMenu1->addAction(QStringLiteral("１行挿入 (&Z)"));
    mN7->setObjectName(QStringLiteral("N7"));
    connect(mN4, &QAction::triggered, this, &CellMenu::N4Click);
    connect(mN6, &QAction::triggered, this, &CellMenu::N6Click);
    connect(mN7, &QAction::triggered, this, &CellMenu::N7Click);

    for (int l = 0; l < kListCount; ++l) {
        for (int r = 0; r < repeatCellCount(l); ++r)
            connect(mLists.cell(l, Lane::Repeat, r), &FlatImage::mousePressed, this, &CellMenu::CellMouseDown);
        for (int k = 0; k < stepCount(l); ++k) {
            connect(mLists.cell(l, Lane::Action, k), &FlatImage::mousePressed, this, &CellMenu::CellMouseDown);
            connect(mLists.cell(l, Lane::Condition, k), &FlatImage::mousePressed, this, &CellMenu::CellMouseDown);
            connect(mLists.valueLabel(l, k), &FlatImage::mousePressed, this, &CellMenu::ValueLabelMouseDown);
        }
    }
}

void CellMenu::CellMouseDown(FlatImage *sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    if (button != Qt::RightButton)
        return;
    mPopupCell = sender;
    int list = 0;
    Lane lane = Lane::Repeat;
    int number = 0;
    const CellCode code = locate(sender, &list, &lane, &number) ? mDocument.menu().cell(list, lane, number)
                                                                 : CellCode(sender->tag());
    mN4->setEnabled(code != kEmptyCode && code != kBlockedCode);
    mPopupMenu1->popup(sender->mapToGlobal(pos));
}

void CellMenu::ValueLabelMouseDown(FlatImage *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos)
{
    const int list = mLists.selectedList();
    if (list < 0 || list >= kListCount)
        return;
    int step = -1;
    for (int k = 0; k < stepCount(list) && step < 0; ++k) {
        if (mLists.valueLabel(list, k) == sender)
            step = k;
    }
    if (step < 0)
        return;
    // The label lies over the lower part of the condition cell: a click on it
    // stands for a click on the cell whose value it shows.
    const MenuList &cells = mDocument.menu().lists[list];
    FlatImage *target = nullptr;
    if (category(cells.action[step]) == kCatRepeat)
        target = mLists.cell(list, Lane::Action, step);
    else if (category(cells.condition[step]) == kCatTimePreset)
        target = mLists.cell(list, Lane::Condition, step);
    if (target)
        CellMouseDown(target, button, mods, target->mapFromGlobal(sender->mapToGlobal(pos)));
}

bool CellMenu::locate(const FlatImage *cell, int *list, Lane *lane, int *number) const
{
    const int l = mLists.selectedList();
    if (!cell || l < 0 || l >= kListCount)
        return false;
    for (Lane ln : {Lane::Repeat, Lane::Action, Lane::Condition}) {
        const int cells = ln == Lane::Repeat ? repeatCellCount(l) : stepCount(l);
        for (int k = 0; k < cells; ++k) {
            if (mLists.cell(l, ln, k) == cell) {
                *list = l;
                *lane = ln;
                *number = k;
                return true;
            }
        }
    }
    return false;
}

int CellMenu::FindStepOfCell(const FlatImage *cell) const
{
    int list = 0;
    Lane lane = Lane::Repeat;
    int number = 0;
    if (!locate(cell, &list, &lane, &number))
        return -1;
    return findStepOfCell(list, lane, number);
}

void CellMenu::N4Click()
{
    int list = 0;
    Lane lane = Lane::Repeat;
    int number = 0;
    if (locate(mPopupCell, &list, &lane, &number))
        mDocument.eraseCell(list, lane, number);
    else
        mDocument.recordUnplacedCommand();
}

void CellMenu::N6Click()
{
    int list = 0;
    Lane lane = Lane::Repeat;
    int number = 0;
    if (locate(mPopupCell, &list, &lane, &number))
        mDocument.deleteStep(list, lane, number);
    else
        mDocument.recordUnplacedCommand();
}

void CellMenu::N7Click()
{
    int list = 0;
    Lane lane = Lane::Repeat;
    int number = 0;
    if (locate(mPopupCell, &list, &lane, &number))
        mDocument.insertStep(list, lane, number);
    else
        mDocument.recordUnplacedCommand();
}

} // namespace robomichi
