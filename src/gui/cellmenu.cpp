/*
 * Opens the popup menu for a list cell and runs the chosen command on the document. A right press
 * on a cell, or on a value label that stands for one, ends in cellPressed, which stores the cell
 * in mPopupCell and shows the menu without waiting for a choice. The choice arrives later through
 * triggered and runOnPopupCell, which looks the stored cell up again before calling the document.
 */
#include "cellmenu.h"

#include "picturewidget.h"
#include "listgrid.h"
#include "menudocument.h"
#include "rowcommands.h"

#include <QMenu>

#include <utility>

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
    const std::pair<QAction *, CellVerb> verbs[] = {{mEraseAction, &MenuDocument::eraseCell},
                                                    {mDeleteStepAction, &MenuDocument::deleteStep},
                                                    {mInsertStepAction, &MenuDocument::insertStep}};
    // The init-capture copies the member pointer into the lambda, since the array and the loop's
    // bindings are gone by the time an action fires.
    for (const auto &[action, verb] : verbs)
        connect(action, &QAction::triggered, this, [this, verb = verb] { runOnPopupCell(verb); });

    // Cells of every list are connected once, not just those of the list shown; whether a cell
    // belongs to the selected list is decided at press time.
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
    // A cell outside the selected list has no place in the document, so the code in its own tag
    // decides whether erase is offered.
    const auto place = locate(sender);
    const CellCode code = place ? mDocument.menu().cell(place->list, place->lane, place->number)
                                : CellCode(sender->tag());
    mEraseAction->setEnabled(code != kEmptyCode && code != kBlockedCode);
    mPopup->popup(sender->mapToGlobal(pos));
}

void CellMenu::valueLabelPressed(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos)
{
    const int list = mLists.selectedList();
    if (list < 0 || list >= kListCount)
        return;
    // Only the selected list is searched, so a label of another list leaves step at -1 and the
    // press is ignored.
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
    // A repeat in the action cell wins over a time preset in the condition cell; with neither, no
    // menu opens.
    PictureWidget *target = nullptr;
    if (category(cells.action[step]) == kCatRepeat)
        target = mLists.cell(list, Lane::Action, step);
    else if (category(cells.condition[step]) == kCatTimePreset)
        target = mLists.cell(list, Lane::Condition, step);
    // The position goes through global coordinates into the target's, because cellPressed maps it
    // back from there; the menu thus still opens at the pointer.
    if (target)
        cellPressed(target, button, mods, target->mapFromGlobal(sender->mapToGlobal(pos)));
}

std::optional<ListGrid::CellPlace> CellMenu::locate(const PictureWidget *cell) const
{
    const auto place = mLists.locate(cell);
    if (!place || place->list != mLists.selectedList())
        return std::nullopt;
    return place;
}

void CellMenu::runOnPopupCell(CellVerb verb)
{
    // The place is worked out now, not when the menu opened: if another list has been selected
    // since, no verb runs on the old cell.
    if (const auto place = locate(mPopupCell))
        (mDocument.*verb)(place->list, place->lane, place->number);
    else
        mDocument.recordUnplacedCommand();
}

void CellMenu::openFromKeyboard(PictureWidget *cell)
{
    cellPressed(cell, Qt::RightButton, Qt::NoModifier, QPoint(cell->width() / 2, cell->height() / 2));
    // This relies on popup() returning at once. With erase disabled on an empty cell, the first
    // enabled entry, and so the active one, is delete step.
    for (QAction *action : mPopup->actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
            mPopup->setActiveAction(action);
            break;
        }
    }
}

} // namespace robomichi
