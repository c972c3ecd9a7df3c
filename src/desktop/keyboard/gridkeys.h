#pragma once
// The list pane of the keyboard: each list remembers one cell, the only one of
// the list that takes the focus by Tab. The arrows move across steps
// (scrolling the list and its bar) and lanes, Home/End to the lane's first or
// last cell, PgUp/PgDn a list width on; Delete erases the cell ("消去", where
// the cell menu offers it), the Menu key or Shift+F10 opens the cell menu on
// it, Ctrl+Tab / Ctrl+Shift+Tab switch the list shown. Dropping a carried
// icon is the carrying's job.

#include "listgrid.h"

#include <QObject>

#include <array>

class QKeyEvent;

namespace robomichi {

class CellMenu;
class EditorDocument;
class PictureWidget;

class GridKeys : public QObject
{
    Q_OBJECT
public:
    GridKeys(ListGrid &lists, EditorDocument &document, CellMenu &cellMenu, QObject *parent = nullptr);

    // The list shown, and the place and cell the pane gives the focus to there.
    int shownList() const;
    ListGrid::CellPlace currentPlace() const { return mCell[shownList()]; }
    PictureWidget *currentCell() const;

    // Gives each list's remembered cell its Tab stop (the others take none).
    void setup();
    // Into the pane, on the remembered cell of the list shown.
    void focusGrid();
    // Makes a cell of a list that list's remembered cell; with focus, scrolls
    // it into view and gives it the focus.
    void setCurrentCell(const ListGrid::CellPlace &place, bool focus);
    // A key on the focused cell; false for keys that are not the pane's.
    bool key(QKeyEvent *event);
    // The focus came to a cell by Tab: it becomes its list's remembered cell.
    void cellFocused(const PictureWidget *cell);

signals:
    // The remembered cell of a list changed (the carried icon follows it).
    void currentCellChanged();

private:
    void moveCell(int dSteps, int dLanes);
    void switchList(int step);

    ListGrid &mLists;
    EditorDocument &mDocument;
    CellMenu &mCellMenu;
    std::array<ListGrid::CellPlace, kListCount> mCell{};
    bool mSwitching = false;   // the keys are switching the page or list
};

} // namespace robomichi
