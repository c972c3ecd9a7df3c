#pragma once
// Owns the menu being edited and its undo history, and is the only way to change
// either. Every editing verb pushes one snapshot first (also when it then finds
// nothing to do) and tells its listener changed() afterwards; the windows only show the menu.
//
// The history is the window's eleven fixed MenuSnapshot records: record 0 is the
// staging record that Open and Undo fill, records 1..count the snapshots, oldest
// first. Nothing is allocated on a push; a push when full drops the oldest.
//
// The document also knows whether the menu differs from the one last opened or
// saved (at start, from the empty menu it starts with), and that file's name.
// It compares the menus as they are shown and saved (sameAsShown), so an edit
// that changes nothing (a cancelled digit dialog, an erase of an empty cell)
// leaves it unmodified, and an Undo back to the opened or saved menu makes it
// unmodified again: the file holds exactly that menu, and nothing would be lost.

// It is a plain class: the desktop wraps it in a QObject that turns the
// listener's calls into signals, the browser's bindings into events. File
// names are UTF-8 paths, made absolute by the caller; the window sets the tab
// indexes whenever a tab changes, and every snapshot takes them from there.

#include "menu.h"
#include "menufile.h"
#include "menusnapshot.h"
#include "placement.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace robomichi {

class MenuDocument
{
public:
    static constexpr int kHistorySize = 10;

    struct TabIndexes {
        std::uint8_t palette = 0;
        std::uint8_t list = 0;
        bool operator==(const TabIndexes &) const = default;
    };

    // What the document tells whoever shows it. Any of them may be empty.
    struct Listener {
        std::function<void()> changed;
        std::function<void(bool available)> undoAvailableChanged;
        std::function<void(bool modified)> modifiedChanged;
        std::function<void(const std::string &fileName)> fileNameChanged;
    };

    // Where a value label stands in its list's scrolling area, in pixels.
    struct LabelPlace {
        int left = 0;
        int top = 0;
    };

    MenuDocument() = default;
    MenuDocument(const MenuDocument &) = delete;
    MenuDocument &operator=(const MenuDocument &) = delete;
    virtual ~MenuDocument() = default;

    void setListener(Listener listener) { mListener = std::move(listener); }

    const Menu &menu() const { return mMenu; }

    // The palette and list tab indexes the window shows now; every snapshot
    // records them. {0, 0} until set.
    void setTabIndexes(TabIndexes tabs) { mTabs = tabs; }
    TabIndexes tabIndexes() const { return mTabs; }

    // The file the menu was last opened from or saved to in this run (an
    // absolute UTF-8 path), empty before.
    const std::string &fileName() const { return mFileName; }
    // True while the menu differs from the one last opened or saved.
    bool isModified() const { return mModified; }
    // Save As wrote the menu as it is now to path: that becomes the menu to
    // compare with, and path the file name.
    void markSaved(const std::string &path);

    // Undo history.
    int snapshotCount() const { return mCount; }
    bool canUndo() const { return mCount > 0; }
    const MenuSnapshot &record(int i) const { return mRecords[std::size_t(i)]; }
    // The staging record: what Open and Undo showed last (read-only; only the
    // verbs below fill it).
    const MenuSnapshot &staging() const { return mRecords[0]; }

    // Takes the newest snapshot back: lowers the count, copies that snapshot
    // into the staging record and shows it. Returns the tabs the window selects:
    // those of the newest snapshot still held when two or more are left, else
    // the first palette page and the main list. Nothing when the history is
    // empty (and nothing changes).
    std::optional<TabIndexes> undo();

    // Open: reads a menu file's bytes into the staging record and shows it,
    // leaving the history alone. On anything but ReadResult::Ok the menu, the
    // staging record and the history stay as they were. On Ok, *tabs (if
    // given) receives the tabs the window selects, the loaded menu is the one
    // to compare with, and fileName (absolute, or empty for bytes that came
    // from no file) becomes fileName().
    ReadResult loadFileBytes(std::span<const std::uint8_t> bytes, const std::string &fileName,
                             TabIndexes *tabs = nullptr);
    // Shows a whole record as Open shows a file's record, history untouched;
    // returns the tabs the window selects.
    TabIndexes loadRecord(const MenuSnapshot &record);
    // Shows a record read from a file as Open does, which becomes the menu to
    // compare with, and names the file; returns the tabs the window selects.
    TabIndexes showOpenedRecord(const MenuSnapshot &record, const std::string &fileName);

    // The record Save As writes: the menu, the tab selections and, in each value
    // label word, the label's place in its list as labelPlace(list, step)
    // gives it.
    MenuSnapshot recordToSave(TabIndexes tabs,
                               const std::function<LabelPlace(int list, int step)> &labelPlace) const;

    // Editing verbs; each records one undo level first (also when it then finds
    // nothing to do) and tells changed() afterwards.
    void dropIcon(const DropTarget &target, CellCode dragged);  // nothing without a target
    void eraseCell(int list, Lane lane, int cell);
    void deleteStep(int list, Lane lane, int cell);
    void insertStep(int list, Lane lane, int cell);
    // A cell menu command on a control that is no cell of any list: the level
    // is recorded all the same.
    void recordUnplacedCommand();
    void initialiseMenu();
    void initialiseTimes();
    // What the time preset and repeat count dialogs gave: the new value, or
    // nothing when the dialog was cancelled, which records its level all the
    // same. A preset k outside 0-8 changes nothing.
    void editPresetTime(int k, std::optional<std::int32_t> time);
    void editRepeatCount(std::optional<std::int32_t> count);

private:
    // The one way an edit runs: a snapshot of the menu as it is, the change,
    // then changed() (and modifiedChanged() when that flips).
    void edit(const std::function<void(Menu &)> &change);
    void pushSnapshot();
    void notifyChanged();
    static TabIndexes shownTabs(TabIndexes stored);
    void setFileName(const std::string &fileName);
    void updateModified();

    Listener mListener;
    Menu mMenu;
    std::array<MenuSnapshot, kHistorySize + 1> mRecords{};
    std::uint8_t mCount = 0;
    TabIndexes mTabs;
    Menu mCleanMenu;   // the menu last opened or saved
    std::string mFileName;
    bool mModified = false;
};

} // namespace robomichi
