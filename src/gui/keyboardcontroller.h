#pragma once
// Every editing command of the palette and the lists from the keyboard, on the
// same rules as the mouse. Two panes take the focus: the palette (the icons of
// the page shown) and the list grid (the cells of the list shown). F6 and
// Shift+F6 move between them; Tab reaches each pane's remembered item once,
// between the tab strips. Only that item takes the focus by Tab, so the panes
// are one stop each.
//
// Palette: the arrows move to the nearest icon in their direction, Ctrl+PgUp /
// Ctrl+PgDn switch the page, Enter or Space picks the icon up (F2 on a preset
// or the repeat icon is the drag controller's: its dialog). A picked-up icon
// is carried into the grid: the focus goes to the same step in the icon's lane,
// and the red drop frame stands on the focused cell whenever the drag's
// placement rules would take the icon there.
// Grid: the arrows move across steps (scrolling the list and its bar) and
// lanes; Enter drops the carried icon on the focused cell through the
// document's drop verb (a refused place changes nothing and records nothing,
// and the icon stays carried); Escape puts it back; Delete erases the cell
// ("消去", where the cell menu offers it); the Menu key or Shift+F10 opens the
// cell menu on the cell; Ctrl+Tab / Ctrl+Shift+Tab switch the list shown.
// Nothing here changes what the mouse does: icons and cells take the focus
// from the keyboard only.

#include "paletteicons.h"
#include "placement.h"

#include <QObject>
#include <QPointer>

#include <array>

class QKeyEvent;
class QWidget;

namespace robomichi {

class CellMenu;
class DragController;
class FocusFrame;
class ListGrid;
class MenuDocument;
class Palette;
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
                       MenuDocument &document, CellMenu &cellMenu, const DragController &drag);

    // F6 and Shift+F6: the next or the previous pane (there are two, so
    // either key moves into the other pane; from outside both, F6 goes to the
    // palette and Shift+F6 to the grid).
    void focusNextPane();
    void focusPreviousPane();
    void focusPalette();
    void focusGrid();

    // The icon the palette pane gives the focus to on the page shown, and the
    // cell the grid pane gives it to in the list shown.
    PictureWidget *currentIcon() const;
    PictureWidget *currentCell() const;

    // The carried icon's code; kEmptyCode when nothing is carried.
    CellCode carried() const { return mCarried; }
    // Where Enter would drop the carried icon: the focused cell of the grid
    // when the placement rules take it there, else no target.
    DropTarget carryTarget() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct CellPlace {
        Lane lane = Lane::Action;
        int number = 0;   // the step, or the repeat cell number in the repeat lane
    };

    bool paletteKey(PictureWidget *icon, QKeyEvent *event);
    bool gridKey(QKeyEvent *event);
    int iconNumber(const PictureWidget *icon) const;
    bool locateCell(const PictureWidget *cell, int *list, CellPlace *place) const;
    int shownPage() const;
    int shownList() const;
    bool iconOnShownPage(int n) const;
    // The nearest icon from icon `from` in direction (dx, dy) on the page shown.
    int nearestIcon(int from, int dx, int dy) const;
    // Makes icon n / a cell of the list shown the pane's item, with the focus.
    void setCurrentIcon(int n, bool focus);
    void setCurrentCell(int list, CellPlace place, bool focus);
    void moveCell(int dSteps, int dLanes);
    void switchPage(int step);
    void switchList(int step);
    void pickUp(int icon);
    void drop();
    void putBack();
    // Shows or hides the drop frame on the focused cell and tells a screen
    // reader what is carried and whether the cell takes it.
    void showCarry();
    void listOrPageShown();

    QWidget *mWindow;
    Palette &mPalette;
    ListGrid &mLists;
    MenuDocument &mDocument;
    CellMenu &mCellMenu;
    const DragController &mDrag;
    FocusFrame *mFocusFrame = nullptr;
    std::array<int, 2> mIcon{firstIconOn(kBasicPage), firstIconOn(kAppliedPage)};  // each page's item, a PaletteIcon
    std::array<CellPlace, 3> mCell{};     // each list's item
    CellCode mCarried = kEmptyCode;
    int mCarriedIcon = 0;
    PictureWidget *mDescribedCell = nullptr;
};

} // namespace robomichi
