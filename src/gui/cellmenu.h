#pragma once
// The cell menu (PopupMenu1) opened by a right click on a cell or a value label,
// with erase, delete step and insert step. It remembers the cell it was opened
// on; each command acts on that cell's step of the list shown and adds one undo
// level, also when it finds nothing to do.

#include "cellcode.h"

#include <QObject>
#include <QPoint>

class QAction;
class QMenu;

namespace robomichi {

class FlatImage;
class ListGrid;
class MenuDocument;

class CellMenu : public QObject
{
    Q_OBJECT
public:
    // Wires itself to every cell and value label of the list grid; its
    // commands are verbs of the document.
    CellMenu(ListGrid &lists, MenuDocument &document);

    // Mouse-down handlers of the grid cells and of the value labels; only the
    // right button does something.
    void CellMouseDown(FlatImage *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void ValueLabelMouseDown(FlatImage *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);

    void N4Click();  // erase
    void N6Click();  // delete step
    void N7Click();  // insert step

    // The step of the list shown that the repeat, action or condition cell
    // belongs to; -1 for a cell of no step (the main list's 25th repeat cell, a
    // cell of another list, none).
    int FindStepOfCell(const FlatImage *cell) const;

    QMenu *popupMenu() const { return mPopupMenu1; }
    FlatImage *popupCell() const { return mPopupCell; }

private:
    // Where a cell of the list shown stands: its lane and its number in that
    // lane. False when the cell is not one of the list shown.
    bool locate(const FlatImage *cell, int *list, Lane *lane, int *number) const;

    ListGrid &mLists;
    MenuDocument &mDocument;
    QMenu *mPopupMenu1 = nullptr;
    QAction *mN4 = nullptr;
    QAction *mN6 = nullptr;
    QAction *mN7 = nullptr;
    FlatImage *mPopupCell = nullptr;
};

} // namespace robomichi
