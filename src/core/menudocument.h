#pragma once
// Owns the menu being edited and its undo history, and is the only way to change
// either. Every editing verb pushes one snapshot first (also when it then finds
// nothing to do) and emits changed() afterwards; the windows only show the menu.
//
// The history is the window's eleven fixed TMenuSnapshot records: record 0 is the
// staging record that Open and Undo fill, records 1..count the snapshots, oldest
// first. Nothing is allocated on a push; a push when full drops the oldest.

#include "menu.h"
#include "placement.h"
#include "tmenusnapshot.h"

#include <QObject>
#include <array>
#include <functional>

namespace robomichi {

class MenuDocument : public QObject
{
    Q_OBJECT
public:
    static constexpr int kHistorySize = 10;

    struct TabIndexes { std::uint8_t palette = 0; std::uint8_t list = 0; };

    explicit MenuDocument(QObject *parent = nullptr);

    const Menu &menu() const { return mMenu; }

    // Where a snapshot takes the palette and list tab indexes from (the window's
    // tab controls); {0, 0} until set.
    void setTabIndexSource(std::function<TabIndexes()> source) { mTabSource = std::move(source); }

    // Undo history.
    void pushSnapshot();
    int snapshotCount() const { return mCount; }
    bool canUndo() const { return mCount > 0; }
    // Lowers the count and copies the newest snapshot into the staging record;
    // false (and nothing changes) when the history is empty. The caller shows
    // the staging record with applyStaging().
    bool undo();
    const TMenuSnapshot &record(int i) const { return mRecords[i]; }
    TMenuSnapshot &staging() { return mRecords[0]; }
    // Shows the staging record in the menu (presets, count, cells, value labels).
    void applyStaging();

    // Editing verbs; each pushes one snapshot first.
    void dropIcon(const DropTarget &target, CellCode dragged);
    void eraseCell(int list, Lane lane, int cell);
    void deleteStep(int list, Lane lane, int cell);
    void insertStep(int list, Lane lane, int cell);
    void initialiseMenu();
    void initialiseTimes();
    // Dialog results: no snapshot here, the dialog commands push before opening.
    void setPresetTime(int k, std::int32_t time);
    void setRepeatCount(std::int32_t count);

    // Replaces the whole menu without touching the history (tests, tools).
    void setMenu(const Menu &menu);

signals:
    void changed();
    void undoAvailableChanged(bool available);

private:
    Menu mMenu;
    std::array<TMenuSnapshot, kHistorySize + 1> mRecords{};
    std::uint8_t mCount = 0;
    std::function<TabIndexes()> mTabSource;
};

} // namespace robomichi
