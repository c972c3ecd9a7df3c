#pragma once
// The few things the program asks of the display server past Qt, on the GUI
// thread's own connection: windows over the two light squares that the server
// fills itself (a colour change is one request, no drawing by the program), a
// round trip that confirms that what was drawn has been handled, and the
// server's own screen saver.
//
// displayserver_x11.cpp does them through libxcb when the application runs on
// the xcb platform; displayserver_portable.cpp (a build without X11, or any
// other platform) has no windows and no screen saver, and syncs through Qt.
// Nothing X-only is called unless the platform is xcb.

#include <QtGlobal>

class QObject;

namespace robomichi {

class LightSquare;

namespace displayserver {

// Returns once the display server has handled everything drawn so far.
void sync();

// A window of the server over a shown square, with the square's outline as
// its border and its colour as its background; 0 where there is none.
quint32 createSquareWindow(LightSquare *square);
void setSquareWindowWhite(quint32 window, bool white);
void destroySquareWindow(quint32 window);

// Resets the display server's own screen saver timer, as input would, now and
// every 30 seconds while `owner` lives; nothing where the server has none.
void holdScreenSaverOff(QObject *owner);

} // namespace displayserver
} // namespace robomichi
