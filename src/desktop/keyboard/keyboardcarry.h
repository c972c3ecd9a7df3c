#pragma once
// An icon carried from the palette by the keyboard. Enter or Space on an icon
// picks it up and the focus goes to the same step in the icon's lane; while it
// is carried, its picture stands beside the focused cell (as the mouse drag
// shows its image), and the red drop frame stands on the focused cell
// whenever the drag's placement rules would take the icon there. Where they
// refuse it, the picture's note and the cell's description say why. Enter
// drops it through the document's drop verb (a refused place changes nothing
// and records nothing, and the icon stays carried); Escape puts it back.

#include "cellcode.h"
#include "placement.h"

#include <QObject>

class QLabel;
class QWidget;

namespace robomichi {

class DragController;
class GridKeys;
class ListGrid;
class EditorDocument;
class Palette;
class PaletteKeys;
class PictureWidget;

class KeyboardCarry : public QObject
{
    Q_OBJECT
public:
    // The carried picture and its note lie on the client area.
    KeyboardCarry(QWidget *client, Palette &palette, PaletteKeys &paletteKeys, ListGrid &lists, GridKeys &gridKeys,
                  EditorDocument &document, const DragController &drag);

    // The carried icon's code; kEmptyCode when nothing is carried.
    CellCode carried() const { return mCarried; }
    // Where Enter would drop the carried icon: the focused cell of the grid
    // when the placement rules take it there, else no target.
    DropTarget carryTarget() const;
    // The picture shown beside the focused cell while an icon is carried, and
    // the note under it that says why the cell refuses the icon.
    QLabel *carriedPicture() const { return mPicture; }
    QLabel *refusalNote() const { return mNote; }

    void pickUp(int icon);
    void drop();
    void putBack();
    // Shows or hides the drop frame, the carried picture and the note at the
    // focused cell, and tells a screen reader what is carried and whether the
    // cell takes it.
    void showCarry();
    // The palette page or the list shown changed.
    void listOrPageShown();

private:
    DropRefusal refusal() const;
    void placeMarks(PictureWidget *cell, DropRefusal why);

    QWidget *mClient;
    Palette &mPalette;
    PaletteKeys &mPaletteKeys;
    ListGrid &mLists;
    GridKeys &mGridKeys;
    EditorDocument &mDocument;
    const DragController &mDrag;
    CellCode mCarried = kEmptyCode;
    int mCarriedIcon = 0;
    PictureWidget *mDescribedCell = nullptr;
    QLabel *mPicture = nullptr;
    QLabel *mNote = nullptr;
};

} // namespace robomichi
