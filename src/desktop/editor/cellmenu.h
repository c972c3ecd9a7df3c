#pragma once
// The cell menu (PopupMenu1) opened by a right click on a cell or a value label,
// with erase, delete step and insert step. It remembers the cell it was opened
// on; each command acts on that cell's step of the list shown and adds one undo
// level, also when it finds nothing to do.

#include "cellcode.h"
#include "listgrid.h"

#include <QObject>
#include <QPoint>

#include <optional>

class QAction;
class QMenu;

namespace robomichi {

class PictureWidget;
class EditorDocument;

class CellMenu : public QObject
{
    Q_OBJECT
public:
    // Wires itself to every cell and value label of the list grid; its
    // commands are verbs of the document.
    CellMenu(ListGrid &lists, EditorDocument &document);

    // Mouse-down handlers of the grid cells and of the value labels; only the
    // right button does something.
    void cellPressed(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void valueLabelPressed(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);

    // The Menu key or Shift+F10 on a cell: the menu opens under the cell with
    // its first enabled command selected, so the keyboard and a screen reader
    // start on it.
    void openFromKeyboard(PictureWidget *cell);

    QMenu *popupMenu() const { return mPopup; }
    PictureWidget *popupCell() const { return mPopupCell; }

private:
    // A document verb on a cell's place: erase, delete step, insert step.
    using CellVerb = void (EditorDocument::*)(int list, Lane lane, int cell);
    // Runs the verb on the cell the menu was opened on; a cell that is no
    // longer one of the list shown still records its undo level.
    void runOnPopupCell(CellVerb verb);
    // Where a cell of the list shown stands; nothing for a cell of another
    // list or no cell.
    std::optional<ListGrid::CellPlace> locate(const PictureWidget *cell) const;

    ListGrid &mLists;
    EditorDocument &mDocument;
    QMenu *mPopup = nullptr;
    QAction *mEraseAction = nullptr;
    QAction *mDeleteStepAction = nullptr;
    QAction *mInsertStepAction = nullptr;
    PictureWidget *mPopupCell = nullptr;
};

} // namespace robomichi
