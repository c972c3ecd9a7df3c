#include "cellmenu.h"

#include "picturewidget.h"
#include "listgrid.h"
#include "menudocument.h"
#include "rowcommands.h"

#include <QMenu>

namespace robomichi {

CellMenu::CellMenu(ListGrid &lists, MenuDocument &document)
    : QObject(lists.window()), mLists(lists), mDocument(document)
{
    setObjectName(QStringLiteral("CellMenu"));
    mPopup = new QMenu(mLists.window());
    mPopup->setObjectName(QStringLiteral("PopupMenu1"));
    mEraseAction = mPopup->addAction(QStringLiteral("消去 (&X)"));
    mEraseAction->setObjectName(QStringLiteral("N4"));
    mPopup->addSeparator();
    mDeleteStepAction = mPopup->addAction(QStringLiteral("１行削除 (&Y)"));
    mDeleteStepAction->setObjectName(QStringLiteral("N6"));
    mInsertStepAction = mPopup->addAction(QStringLiteral("１行挿入 (&Z)"));
    mInsertStepAction->setObjectName(QStringLiteral("N7"));
    connect(mEraseAction, &QAction::triggered, this, &CellMenu::eraseTargetCell);
    connect(mDeleteStepAction, &QAction::triggered, this, &CellMenu::deleteTargetStep);
    connect(mInsertStepAction, &QAction::triggered, this, &CellMenu::insertTargetStep);

    for (int l = 0; l < kListCount; ++l) {
        for (int r = 0; r < repeatCellCount(l); ++r)
            connect(mLists.cell(l, Lane::Repeat, r), &PictureWidget::mousePressed, this, &CellMenu::cellPressed);
        for (int k = 0; k < stepCount(l); ++k) {
            connect(mLists.cell(l, Lane::Action, k), &PictureWidget::mousePressed, this, &CellMenu::cellPressed);
            connect(mLists.cell(l, Lane::Condition, k), &PictureWidget::mousePressed, this, &CellMenu::cellPressed);
            connect(mLists.valueLabel(l, k), &PictureWidget::mousePressed, this, &CellMenu::valueLabelPressed);
        }
    }
}

void CellMenu::cellPressed(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    if (button != Qt::RightButton)
        return;
    mPopupCell = sender;
    int list = 0;
    Lane lane = Lane::Repeat;
    int number = 0;
    const CellCode code = locate(sender, &list, &lane, &number) ? mDocument.menu().cell(list, lane, number)
                                                                 : CellCode(sender->tag());
    mEraseAction->setEnabled(code != kEmptyCode && code != kBlockedCode);
    mPopup->popup(sender->mapToGlobal(pos));
}

void CellMenu::valueLabelPressed(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos)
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
    PictureWidget *target = nullptr;
    if (category(cells.action[step]) == kCatRepeat)
        target = mLists.cell(list, Lane::Action, step);
    else if (category(cells.condition[step]) == kCatTimePreset)
        target = mLists.cell(list, Lane::Condition, step);
    if (target)
        cellPressed(target, button, mods, target->mapFromGlobal(sender->mapToGlobal(pos)));
}

bool CellMenu::locate(const PictureWidget *cell, int *list, Lane *lane, int *number) const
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

void CellMenu::eraseTargetCell()
{
    int list = 0;
    Lane lane = Lane::Repeat;
    int number = 0;
    if (locate(mPopupCell, &list, &lane, &number))
        mDocument.eraseCell(list, lane, number);
    else
        mDocument.recordUnplacedCommand();
}

void CellMenu::deleteTargetStep()
{
    int list = 0;
    Lane lane = Lane::Repeat;
    int number = 0;
    if (locate(mPopupCell, &list, &lane, &number))
        mDocument.deleteStep(list, lane, number);
    else
        mDocument.recordUnplacedCommand();
}

void CellMenu::insertTargetStep()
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
