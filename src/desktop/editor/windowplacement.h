#pragma once
// Where the program's windows stand: every dialog centred on the main window,
// the listing window right- and top-aligned with it, the main window centred on
// the screen. Placement is frame on frame: the rectangles compared are the
// outer ones, title bar and borders included, as the user sees them.

#include <QMargins>
#include <QRect>

class QWidget;

namespace robomichi {

enum class WindowPlace {
    Centred,  // centre on centre
    TopRight, // right edges and top edges lined up
};

// The outer rectangle of the given size placed on `reference` (an outer
// rectangle too). A centre that falls between two pixels is rounded up and left.
QRect placedFrame(const QRect &reference, const QSize &frameSize, WindowPlace place);

// Places the top-level window `window` by its frame on the frame of the window
// of `reference`, or on the available area of the screen when reference is
// null. Call it before the window is shown.
//
// A window manager draws the frame and tells its size only once the window is
// on the screen (on X11 asynchronously, through _NET_FRAME_EXTENTS). Until then
// the window is placed with the frame margins of the reference window (the
// same window manager frames both alike) or, for a frameless window or with no
// reference, none. When the window is first shown and its own frame is known,
// it is moved once more if that frame differs from the expected one; after
// that the window is the user's to move. On Wayland the compositor places
// every window and this does nothing.
void placeWindow(QWidget &window, const QWidget *reference, WindowPlace place);

} // namespace robomichi
