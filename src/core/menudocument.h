#pragma once
// Owns the menu being edited and its undo history, and is the only way to change
// either. Every editing verb pushes one snapshot first (also when it then finds
// nothing to do) and emits changed() afterwards; the windows only show the menu.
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

#include "menu.h"
#include "placement.h"
#include "menusnapshot.h"
#include "menufile.h"
#include "menufileopen.h"

#include <QPoint>
#include <QString>

#include <QObject>
#include <array>
#include <functional>
#include <optional>

class QIODevice;

namespace robomichi {

class MenuDocument : public QObject
{
    Q_OBJECT
public:
    static constexpr int kHistorySize = 10;

    struct TabIndexes {
        std::uint8_t palette = 0;
        std::uint8_t list = 0;
        bool operator==(const TabIndexes &) const = default;
    };

    explicit MenuDocument(QObject *parent = nullptr);

    const Menu &menu() const { return mMenu; }

    // Where a snapshot takes the palette and list tab indexes from (the window's
    // tab controls); {0, 0} until set.
    void setTabIndexSource(std::function<TabIndexes()> source) { mTabSource = std::move(source); }
    // The tab indexes the source gives now.
    TabIndexes tabIndexes() const { return mTabSource ? mTabSource() : TabIndexes{}; }

    // The file the menu was last opened from or saved to in this run (an
    // absolute path), empty before.
    const QString &fileName() const { return mFileName; }
    // True while the menu differs from the one last opened or saved.
    bool isModified() const { return mModified; }
    // Save As wrote the menu as it is now to path: that becomes the menu to
    // compare with, and path the file name.
    void markSaved(const QString &path);

    // Undo history.
    int snapshotCount() const { return mCount; }
    bool canUndo() const { return mCount > 0; }
    const MenuSnapshot &record(int i) const { return mRecords[i]; }
    // The staging record: what Open and Undo showed last (read-only; only the
    // verbs below fill it).
    const MenuSnapshot &staging() const { return mRecords[0]; }

    // Takes the newest snapshot back: lowers the count, copies that snapshot
    // into the staging record and shows it. Returns the tabs the window selects:
    // those of the newest snapshot still held when two or more are left, else
    // the first palette page and the main list. Nothing when the history is
    // empty (and nothing changes).
    std::optional<TabIndexes> undo();

    // Open: reads a menu file into the staging record and shows it, leaving the
    // history alone. On anything but ReadResult::Ok the menu, the staging record
    // and the history stay as they were. On Ok, *tabs (if given) receives the
    // tabs the window selects, and the loaded menu is the one to compare with
    // (the file name is the device's, when it is a file).
    ReadResult loadMenuFile(QIODevice &in, TabIndexes *tabs = nullptr);
    // The same from a named file, opened by the one open policy (regular files
    // only, never waiting, locked while read); on Ok the file's name becomes
    // fileName().
    MenuFileOpen::Status loadMenuFile(MenuFileOpen &file, TabIndexes *tabs = nullptr);
    // Shows a whole record as Open shows a file's record, history untouched;
    // returns the tabs the window selects.
    TabIndexes loadRecord(const MenuSnapshot &record);

    // The record Save As writes: the menu, the tab selections and, in each value
    // label word, the label's place in its list as labelPosition(list, step)
    // gives it.
    MenuSnapshot recordToSave(TabIndexes tabs,
                               const std::function<QPoint(int list, int step)> &labelPosition) const;

    // Editing verbs; each records one undo level first (also when it then finds
    // nothing to do) and emits changed() afterwards.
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

signals:
    void changed();
    void undoAvailableChanged(bool available);
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString &fileName);

private:
    // One preset time or the repeat count with the value labels that show
    // it; the edit verbs record their level first.
    void setPresetTime(int k, std::int32_t time);
    void setRepeatCount(std::int32_t count);
    void pushSnapshot();
    void applyStaging();
    static TabIndexes shownTabs(TabIndexes stored);
    TabIndexes showOpenedRecord(const MenuSnapshot &record, const QString &fileName);
    void setFileName(const QString &fileName);
    void updateModified();

    Menu mMenu;
    std::array<MenuSnapshot, kHistorySize + 1> mRecords{};
    std::uint8_t mCount = 0;
    std::function<TabIndexes()> mTabSource;
    Menu mCleanMenu;   // the menu last opened or saved
    QString mFileName;
    bool mModified = false;
};

} // namespace robomichi
