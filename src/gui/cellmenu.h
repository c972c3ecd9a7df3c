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

class PictureWidget;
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
    void cellPressed(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void valueLabelPressed(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);

    void eraseTargetCell();  // erase
    void deleteTargetStep();  // delete step
    void insertTargetStep();  // insert step

    QMenu *popupMenu() const { return mPopup; }
    PictureWidget *popupCell() const { return mPopupCell; }

private:
    // Where a cell of the list shown stands: its lane and its number in that
    // lane. False when the cell is not one of the list shown.
    bool locate(const PictureWidget *cell, int *list, Lane *lane, int *number) const;

    ListGrid &mLists;
    MenuDocument &mDocument;
    QMenu *mPopup = nullptr;
    QAction *mEraseAction = nullptr;
    QAction *mDeleteStepAction = nullptr;
    QAction *mInsertStepAction = nullptr;
    PictureWidget *mPopupCell = nullptr;
};

} // namespace robomichi
