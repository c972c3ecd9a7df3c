#include "gridkeys.h"

#include "cellmenu.h"
#include "focusframe.h"
#include "editordocument.h"
#include "picturewidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>

#include <algorithm>

#include <utility>

namespace robomichi {

namespace {

// Room left beside a cell scrolled into view, so its focus frame shows too.
constexpr int kScrollMargin = FocusFrame::kGap + FocusFrame::kWidth + 4;

} // namespace

GridKeys::GridKeys(ListGrid &lists, EditorDocument &document, CellMenu &cellMenu, QObject *parent)
    : QObject(parent), mLists(lists), mDocument(document), mCellMenu(cellMenu)
{
    connect(&mLists, &TabStrip::tabIndexSet, this, [this] {
        if (std::exchange(mSwitching, false))
            focusGrid();
    });
    for (int l = 0; l < kListCount; ++l)
        mCell[l] = {l, Lane::Action, 0};
}

void GridKeys::setup()
{
    for (const ListGrid::CellPlace &p : mCell)
        mLists.cell(p.list, p.lane, p.number)->setFocusPolicy(Qt::TabFocus);
}

int GridKeys::shownList() const
{
    return std::clamp(mLists.selectedList(), 0, kListCount - 1);
}

PictureWidget *GridKeys::currentCell() const
{
    const ListGrid::CellPlace p = currentPlace();
    return mLists.cell(p.list, p.lane, p.number);
}

void GridKeys::focusGrid()
{
    setCurrentCell(currentPlace(), true);
}

void GridKeys::cellFocused(const PictureWidget *cell)
{
    const auto place = mLists.locate(cell);
    if (place && mCell[place->list] != *place)
        setCurrentCell(*place, false);
}

void GridKeys::setCurrentCell(const ListGrid::CellPlace &place, bool focus)
{
    PictureWidget *cell = mLists.cell(place.list, place.lane, place.number);
    ListGrid::CellPlace &current = mCell[place.list];
    cell->setFocusPolicy(Qt::TabFocus);
    if (focus) {
        mLists.scrollBox(place.list)->ensureWidgetVisible(cell, kScrollMargin, 0);
        cell->setFocus(Qt::OtherFocusReason);
    }
    if (current != place)
        mLists.cell(current.list, current.lane, current.number)->setFocusPolicy(Qt::NoFocus);
    current = place;
    emit currentCellChanged();
}

bool GridKeys::key(QKeyEvent *event)
{
    const ListGrid::CellPlace place = currentPlace();
    const int list = place.list;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (mods != Qt::NoModifier)
            return false;
        moveCell(event->key() == Qt::Key_Left ? -1 : 1, 0);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (mods != Qt::NoModifier)
            return false;
        moveCell(0, event->key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (mods != Qt::NoModifier)
            return false;
        // To the lane's first or last cell, or a list width (8 steps) on.
        const int far = repeatCellCount(list);
        const int by = event->key() == Qt::Key_Home ? -far : event->key() == Qt::Key_End ? far
            : event->key() == Qt::Key_PageUp ? -kSubSteps : kSubSteps;
        moveCell(by, 0);
        return true;
    }
    case Qt::Key_Delete: {
        if (mods != Qt::NoModifier)
            return false;
        // As the cell menu offers "消去" only on a cell that holds an icon.
        const CellCode code = mDocument.menu().cell(list, place.lane, place.number);
        if (code != kEmptyCode && code != kBlockedCode)
            mDocument.eraseCell(list, place.lane, place.number);
        return true;
    }
    case Qt::Key_F10:
        if (mods != Qt::ShiftModifier)
            return false;
        [[fallthrough]];
    case Qt::Key_Menu:
        mCellMenu.openFromKeyboard(currentCell());
        return true;
    case Qt::Key_Tab:
        // (Shift+Tab may come as Tab with Shift held, or as Backtab.)
        if (mods == Qt::ControlModifier)
            switchList(1);
        else if (mods == (Qt::ControlModifier | Qt::ShiftModifier))
            switchList(-1);
        else
            return false;
        return true;
    case Qt::Key_Backtab:
        if (mods != (Qt::ControlModifier | Qt::ShiftModifier))
            return false;
        switchList(-1);
        return true;
    default:
        return false;
    }
}

void GridKeys::moveCell(int dSteps, int dLanes)
{
    ListGrid::CellPlace p = currentPlace();
    const int list = p.list;
    if (dSteps != 0) {
        const int cells = p.lane == Lane::Repeat ? repeatCellCount(list) : stepCount(list);
        p.number = std::clamp(p.number + dSteps, 0, cells - 1);
    }
    if (dLanes != 0) {
        // A sub-list's repeat lane is never shown and takes nothing.
        const Lane first = list == 0 ? Lane::Repeat : Lane::Action;
        const Lane lane = Lane(std::clamp(int(p.lane) + dLanes, int(first), int(Lane::Condition)));
        if (lane != p.lane && p.lane == Lane::Repeat)
            p.number = std::min(p.number, lastStep(list));  // the 25th repeat cell stands over step 24
        p.lane = lane;
    }
    setCurrentCell(p, true);
}

void GridKeys::switchList(int step)
{
    const int visible = mLists.visibleTabCount();
    if (visible < 2)
        return;
    // The new page's first control takes the focus while the strip changes
    // pages, before the control on the page that hides could hand it on.
    mSwitching = true;
    mLists.setTabIndex((mLists.tabIndex() + step + visible) % visible);
}

} // namespace robomichi
