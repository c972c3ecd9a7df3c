#include "menudocument.h"

#include "rowcommands.h"

#include <QFileDevice>
#include <QFileInfo>

#include <algorithm>

namespace robomichi {

MenuDocument::MenuDocument(QObject *parent)
    : QObject(parent)
{
    // Every change of the menu ends in changed(); this runs first among its
    // receivers, so the windows see modifiedChanged() before they repaint.
    connect(this, &MenuDocument::changed, this, &MenuDocument::updateModified);
}

void MenuDocument::updateModified()
{
    const bool modified = !sameAsShown(mMenu, mCleanMenu);
    if (modified == mModified)
        return;
    mModified = modified;
    emit modifiedChanged(modified);
}

void MenuDocument::setFileName(const QString &fileName)
{
    const QString absolute = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
    if (absolute == mFileName)
        return;
    mFileName = absolute;
    emit fileNameChanged(mFileName);
}

void MenuDocument::markSaved(const QString &path)
{
    mCleanMenu = mMenu;
    setFileName(path);
    updateModified();
}

// Shows a record read from a file, which becomes the menu to compare with:
// the menu and the file are one before the window shows either.
MenuDocument::TabIndexes MenuDocument::showOpenedRecord(const MenuSnapshot &record, const QString &fileName)
{
    mRecords[0] = record;
    applySnapshot(mRecords[0], mMenu);
    mCleanMenu = mMenu;
    setFileName(fileName);
    emit changed();
    return shownTabs({record.paletteTab, record.listTab});
}

void MenuDocument::pushSnapshot()
{
    if (mCount < kHistorySize)
        ++mCount;
    else
        std::move(mRecords.begin() + 2, mRecords.end(), mRecords.begin() + 1);
    const TabIndexes tabs = tabIndexes();
    mRecords[mCount] = makeSnapshot(mMenu, tabs.palette, tabs.list);
    emit undoAvailableChanged(true);
}

void MenuDocument::applyStaging()
{
    applySnapshot(mRecords[0], mMenu);
    emit changed();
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
    applyStaging();
    emit undoAvailableChanged(mCount > 0);
    if (mCount < 2)
        return TabIndexes{};
    const MenuSnapshot &newest = mRecords[mCount];
    return shownTabs({newest.paletteTab, newest.listTab});
}

ReadResult MenuDocument::loadMenuFile(QIODevice &in, TabIndexes *tabs)
{
    // The reader fills the staging record only from a whole menu file, so a
    // refused file leaves the menu, the record and the history as they were.
    MenuSnapshot record = mRecords[0];
    const ReadResult result = readMenuFile(in, record);
    if (result == ReadResult::Ok) {
        const auto *file = qobject_cast<const QFileDevice *>(&in);
        const TabIndexes shown = showOpenedRecord(record, file ? file->fileName() : QString());
        if (tabs)
            *tabs = shown;
    }
    return result;
}

MenuFileOpen::Status MenuDocument::loadMenuFile(MenuFileOpen &file, TabIndexes *tabs)
{
    MenuSnapshot record = mRecords[0];
    const MenuFileOpen::Status status = file.read(record);
    if (status == MenuFileOpen::Status::Ok) {
        const TabIndexes shown = showOpenedRecord(record, file.path());
        if (tabs)
            *tabs = shown;
    }
    return status;
}

MenuDocument::TabIndexes MenuDocument::loadRecord(const MenuSnapshot &record)
{
    mRecords[0] = record;
    applyStaging();
    return shownTabs({record.paletteTab, record.listTab});
}

MenuSnapshot MenuDocument::recordToSave(TabIndexes tabs,
                                         const std::function<QPoint(int, int)> &labelPosition) const
{
    MenuSnapshot record = makeSnapshot(mMenu, tabs.palette, tabs.list);
    for (int l = 0; l < kListCount; ++l) {
        for (int k = 0; k < stepCount(l); ++k) {
            const QPoint at = labelPosition(l, k);
            std::int32_t &word = record.lists[l].numbers[k];
            word = packValueLabelWord(word, at.x(), at.y());
        }
    }
    return record;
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

void MenuDocument::recordUnplacedCommand()
{
    pushSnapshot();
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

void MenuDocument::editPresetTime(int k, std::optional<std::int32_t> time)
{
    pushSnapshot();
    if (time && k >= 0 && k < kPresetCount)
        setPresetTime(k, *time);
}

void MenuDocument::editRepeatCount(std::optional<std::int32_t> count)
{
    pushSnapshot();
    if (count)
        setRepeatCount(*count);
}

void MenuDocument::setPresetTime(int k, std::int32_t time)
{
    if (k < 0 || k >= kPresetCount)
        return;
    mMenu.presets[k] = time;
    applyPresetTime(mMenu, k, time);
    emit changed();
}

void MenuDocument::setRepeatCount(std::int32_t count)
{
    mMenu.repeatCount = count;
    applyRepeatCount(mMenu, count);
    emit changed();
}

} // namespace robomichi
