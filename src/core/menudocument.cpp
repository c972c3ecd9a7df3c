#include "menudocument.h"

#include "rowcommands.h"

#include <algorithm>

namespace robomichi {

MenuDocument::MenuDocument(QObject *parent)
    : QObject(parent)
{
}

void MenuDocument::pushSnapshot()
{
    if (mCount < kHistorySize)
        ++mCount;
    else
        std::move(mRecords.begin() + 2, mRecords.end(), mRecords.begin() + 1);
    const TabIndexes tabs = mTabSource ? mTabSource() : TabIndexes{};
    mRecords[mCount] = makeSnapshot(mMenu, tabs.palette, tabs.list);
    emit undoAvailableChanged(true);
}

bool MenuDocument::undo()
{
    if (mCount == 0)
        return false;
    --mCount;
    mRecords[0] = mRecords[mCount + 1];
    emit undoAvailableChanged(mCount > 0);
    return true;
}

void MenuDocument::applyStaging()
{
    applySnapshot(mRecords[0], mMenu);
    emit changed();
}

void MenuDocument::dropIcon(const DropTarget &target, CellCode dragged)
{
    // A release without a target is a refused drop: no snapshot, no change.
    if (!target.isSet())
        return;
    pushSnapshot();
    applyDrop(mMenu, target, dragged);
    emit changed();
}

void MenuDocument::eraseCell(int list, Lane lane, int cell)
{
    pushSnapshot();
    robomichi::eraseCell(mMenu, list, lane, cell);
    emit changed();
}

void MenuDocument::deleteStep(int list, Lane lane, int cell)
{
    pushSnapshot();
    const int step = findStepOfCell(list, lane, cell);
    if (step >= 0)
        robomichi::deleteStep(mMenu, list, step);
    emit changed();
}

void MenuDocument::insertStep(int list, Lane lane, int cell)
{
    pushSnapshot();
    const int step = findStepOfCell(list, lane, cell);
    if (step >= 0)
        robomichi::insertStep(mMenu, list, step);
    emit changed();
}

void MenuDocument::initialiseMenu()
{
    pushSnapshot();
    robomichi::initialiseMenu(mMenu);
    emit changed();
}

void MenuDocument::initialiseTimes()
{
    pushSnapshot();
    robomichi::initialiseTimes(mMenu);
    emit changed();
}

void MenuDocument::setPresetTime(int k, std::int32_t time)
{
    if (k < 0 || k >= kPresetCount)
        return;
    mMenu.presets[k] = time;
    ApplyPresetTime(mMenu, k, time);
    emit changed();
}

void MenuDocument::setRepeatCount(std::int32_t count)
{
    mMenu.repeatCount = count;
    ApplyRepeatCount(mMenu, count);
    emit changed();
}

void MenuDocument::setMenu(const Menu &menu)
{
    mMenu = menu;
    emit changed();
}

} // namespace robomichi
