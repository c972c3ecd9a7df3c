#pragma once
// The keyboard's way through the palette and the lists, on the same rules as
// the mouse. Two panes take the focus: the palette (the icons of the page
// shown) and the list grid (the cells of the list shown). F6 and Shift+F6 move
// between them; Tab reaches each pane's remembered item once, between the tab
// strips. Only that item takes the focus by Tab, so the panes are one stop
// each. The keys of each pane are its own room (PaletteKeys, GridKeys), and so
// is an icon carried from the palette into the grid (KeyboardCarry); this
// class sets up the tab order and hands each key to the room it belongs to.
// Nothing here changes what the mouse does: icons and cells take the focus
// from the keyboard only.
//
// While a transfer's black panel covers the window, the panel itself holds the
// keys back from everything under it (TransferPanel).

#include "cellcode.h"
#include "placement.h"

#include <QObject>
#include <QPointer>


class QKeyEvent;
class QWidget;

namespace robomichi {

class CellMenu;
class DragController;
class FocusFrame;
class GridKeys;
class KeyboardCarry;
class ListGrid;
class EditorDocument;
class Palette;
class PaletteKeys;
class PictureWidget;
class TransferPositionPanel;

class KeyboardController : public QObject
{
    Q_OBJECT
public:
    // The focus frame lies on the client area; the panes are the palette and
    // the list grid, the spread bar of the position panel takes the focus by
    // Tab; drops and erasures are verbs of the document, the cell menu opens
    // on the focused cell, and nothing is carried while the mouse drags.
    KeyboardController(QWidget *client, Palette &palette, ListGrid &lists, TransferPositionPanel &positions,
                       EditorDocument &document, CellMenu &cellMenu, const DragController &drag);

    // F6 and Shift+F6: the next or the previous pane (there are two, so
    // either key moves into the other pane; from outside both, F6 goes to the
    // palette and Shift+F6 to the grid).
    void focusNextPane();
    void focusPreviousPane();
    void focusPalette();
    void focusGrid();

    // The carried icon's code; kEmptyCode when nothing is carried.
    CellCode carried() const;
    // Where Enter would drop the carried icon: the focused cell of the grid
    // when the placement rules take it there, else no target.
    DropTarget carryTarget() const;

    // The three rooms, for the tests and the window.
    PaletteKeys &paletteKeys() const { return *mPaletteKeys; }
    GridKeys &gridKeys() const { return *mGridKeys; }
    KeyboardCarry &carry() const { return *mCarry; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *mWindow;
    Palette &mPalette;
    ListGrid &mLists;
    PaletteKeys *mPaletteKeys;
    GridKeys *mGridKeys;
    KeyboardCarry *mCarry;
    FocusFrame *mFocusFrame = nullptr;
};

} // namespace robomichi
