#include "menudocument.h"

#include "rowcommands.h"

#include <algorithm>

namespace robomichi {

void MenuDocument::notifyChanged()
{
    // The modified state is settled first, so whoever repaints on changed()
    // already sees it.
    updateModified();
    if (mListener.changed)
        mListener.changed();
}

void MenuDocument::updateModified()
{
    const bool modified = !sameAsShown(mMenu, mCleanMenu);
    if (modified == mModified)
        return;
    mModified = modified;
    if (mListener.modifiedChanged)
        mListener.modifiedChanged(modified);
}

void MenuDocument::setFileName(const std::string &fileName)
{
    if (fileName == mFileName)
        return;
    mFileName = fileName;
    if (mListener.fileNameChanged)
        mListener.fileNameChanged(mFileName);
}

void MenuDocument::markSaved(const std::string &path)
{
    mCleanMenu = mMenu;
    setFileName(path);
    updateModified();
}

// Shows a record read from a file, which becomes the menu to compare with:
// the menu and the file are one before the window shows either.
MenuDocument::TabIndexes MenuDocument::showOpenedRecord(const MenuSnapshot &record, const std::string &fileName)
{
    mRecords[0] = record;
    applySnapshot(mRecords[0], mMenu);
    mCleanMenu = mMenu;
    setFileName(fileName);
    notifyChanged();
    return shownTabs({record.paletteTab, record.listTab});
}

void MenuDocument::pushSnapshot()
{
    if (mCount < kHistorySize)
        ++mCount;
    else
        std::move(mRecords.begin() + 2, mRecords.end(), mRecords.begin() + 1);
    mRecords[mCount] = makeSnapshot(mMenu, mTabs.palette, mTabs.list);
    if (mListener.undoAvailableChanged)
        mListener.undoAvailableChanged(true);
}

void MenuDocument::edit(const std::function<void(Menu &)> &change)
{
    pushSnapshot();
    if (change)
        change(mMenu);
    notifyChanged();
}

// The applied palette page and the sub-lists exclude each other; a record
// holding both (never written by this program) shows the stored list with the
// palette on its first page.
MenuDocument::TabIndexes MenuDocument::shownTabs(TabIndexes stored)
{
    if (stored.palette != 0 && stored.list != 0)
        stored.palette = 0;
    return stored;
}

std::optional<MenuDocument::TabIndexes> MenuDocument::undo()
{
    if (mCount == 0)
        return std::nullopt;
    --mCount;
    mRecords[0] = mRecords[mCount + 1];
    applySnapshot(mRecords[0], mMenu);
    notifyChanged();
    if (mListener.undoAvailableChanged)
        mListener.undoAvailableChanged(mCount > 0);
    if (mCount < 2)
        return TabIndexes{};
    const MenuSnapshot &newest = mRecords[mCount];
    return shownTabs({newest.paletteTab, newest.listTab});
}

ReadResult MenuDocument::loadFileBytes(std::span<const std::uint8_t> bytes, const std::string &fileName,
                                       TabIndexes *tabs)
{
    // The reader fills the record only from a whole menu file, so a refused
    // file leaves the menu, the staging record and the history as they were.
    MenuSnapshot record = mRecords[0];
    const ReadResult result = readMenuFile(bytes, record);
    if (result == ReadResult::Ok) {
        const TabIndexes shown = showOpenedRecord(record, fileName);
        if (tabs)
            *tabs = shown;
    }
    return result;
}

MenuDocument::TabIndexes MenuDocument::loadRecord(const MenuSnapshot &record)
{
    mRecords[0] = record;
    applySnapshot(mRecords[0], mMenu);
    notifyChanged();
    return shownTabs({record.paletteTab, record.listTab});
}

MenuSnapshot MenuDocument::recordToSave(TabIndexes tabs,
                                         const std::function<LabelPlace(int, int)> &labelPlace) const
{
    MenuSnapshot record = makeSnapshot(mMenu, tabs.palette, tabs.list);
    for (int l = 0; l < kListCount; ++l) {
        for (int k = 0; k < stepCount(l); ++k) {
            const LabelPlace at = labelPlace ? labelPlace(l, k) : LabelPlace{};
            std::int32_t &word = record.lists[l].numbers[std::size_t(k)];
            word = packValueLabelWord(word, at.left, at.top);
        }
    }
    return record;
}

void MenuDocument::dropIcon(const DropTarget &target, CellCode dragged)
{
    // A release without a target is a refused drop: no snapshot, no change.
    if (!target.isSet())
        return;
    edit([&](Menu &m) { applyDrop(m, target, dragged); });
}

void MenuDocument::eraseCell(int list, Lane lane, int cell)
{
    edit([&](Menu &m) { robomichi::eraseCell(m, list, lane, cell); });
}

void MenuDocument::deleteStep(int list, Lane lane, int cell)
{
    edit([&](Menu &m) {
        if (const int step = findStepOfCell(list, lane, cell); step >= 0)
            robomichi::deleteStep(m, list, step);
    });
}

void MenuDocument::insertStep(int list, Lane lane, int cell)
{
    edit([&](Menu &m) {
        if (const int step = findStepOfCell(list, lane, cell); step >= 0)
            robomichi::insertStep(m, list, step);
    });
}

void MenuDocument::recordUnplacedCommand()
{
    edit({});
}

void MenuDocument::initialiseMenu()
{
    edit([](Menu &m) { robomichi::initialiseMenu(m); });
}

void MenuDocument::initialiseTimes()
{
    edit([](Menu &m) { robomichi::initialiseTimes(m); });
}

void MenuDocument::editPresetTime(int k, std::optional<std::int32_t> time)
{
    edit([&](Menu &m) {
        if (!time || k < 0 || k >= kPresetCount)
            return;
        m.presets[std::size_t(k)] = *time;
        applyPresetTime(m, k, *time);
    });
}

void MenuDocument::editRepeatCount(std::optional<std::int32_t> count)
{
    edit([&](Menu &m) {
        if (!count)
            return;
        m.repeatCount = *count;
        applyRepeatCount(m, *count);
    });
}

} // namespace robomichi
