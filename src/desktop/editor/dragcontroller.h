#pragma once
// The drag of palette icons into the lists: press, threshold, drag image,
// placement rules and drop. A press arms, a move of more than 10 pixels lifts a copy of
// the icon (Panel1) that an application-wide event filter moves with every
// mouse event of the GUI thread; the release drops on the one cell found by the
// last move, or changes nothing. Whatever takes the mouse from the drag (a
// release that reaches another widget, a move without the left button, a popup,
// another window) ends it too, and Escape cancels it.

#include "cellcode.h"
#include "placement.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class QLabel;

namespace robomichi {

class PictureWidget;
class ListGrid;
class EditorDocument;
class Palette;

class DragController : public QObject
{
    Q_OBJECT
public:
    // How far (in x or in y) the mouse must move away from the press point,
    // strictly, before the press becomes a drag.
    static constexpr int kDragThreshold = 10;

    // The drag image lies on the client area (over every other control of
    // the window); icons come from the palette, cells from the list grid, and
    // a drop is a verb of the document.
    DragController(QWidget *client, Palette &palette, ListGrid &lists, EditorDocument &document);
    ~DragController() override;

    // Mouse handlers of the 27 palette icons; positions in the icon's own
    // coordinates.
    void palettePressed(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void paletteMoved(PictureWidget *sender, Qt::KeyboardModifiers mods, QPoint pos);
    void paletteReleased(PictureWidget *sender, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);

    // Builds and shows the drag image for the icon; mouse is the mouse position
    // in screen coordinates.
    void startDrag(PictureWidget *icon, QPoint mouse);
    // Moves the drag image to the mouse (screen coordinates) and looks for the
    // drop target; does nothing unless a drag is in progress.
    void followDrag(QPoint mouse);
    void findDropTarget();
    void clearDropTarget();
    // Ends an armed press or a drag: the drag image, the drop frame and the drag
    // cursor go. With drop, the icon lands on the drop target that the last
    // mouse event found, if there is one; without, nothing changes.
    void endDrag(bool drop);

    // A double click on a time preset icon or the repeat icon opens a value
    // dialog: the press that came with it arms nothing, and the press the
    // window system may report for the second click after the dialog has
    // closed arms nothing either.
    void doubleClicked(PictureWidget *icon);

    bool isDragging() const { return mDragging; }
    bool isArmed() const { return mThreshold > 0; }
    bool pressSuppressed() const { return mSuppressPress; }
    DropTarget dropTarget() const { return mTarget; }
    CellCode draggedCode() const { return mDragCode; }
    QWidget *dragImage() const { return mDragImage; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildDragImage();
    void endCursor();

    QWidget *mWindow;   // the main window, compared with watched objects only
    QWidget *mClient;
    Palette &mPalette;
    ListGrid &mLists;
    EditorDocument &mDocument;

    // The drag image: a picture filling the panel and the value caption.
    QWidget *mDragImage = nullptr;
    PictureWidget *mDragPicture = nullptr;
    QLabel *mDragCaption = nullptr;

    int mThreshold = 0;         // kDragThreshold while a press is armed, else 0
    QPoint mPressPoint;         // in the pressed icon's coordinates
    bool mDragging = false;
    bool mCursorSaved = false;  // the drag cursor overrides the saved one
    QPoint mGrabOffset;         // mouse minus the drag image's top-left corner
    CellCode mDragCode = kEmptyCode;
    DropTarget mTarget;
    // Set by a double click that opens a value dialog: the press that the
    // window system reports for the double click's second click may arrive
    // after the dialog and must not arm a drag.
    bool mSuppressPress = false;
};

} // namespace robomichi
