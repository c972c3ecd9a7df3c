#pragma once

// The X windows that show the two light squares during a transfer. A window
// of the X server changes colour with one request and no repaint of the
// widget, so a phase's light change reaches the screen at once. Both ways of
// driving the lights (the GUI thread's port and the link thread's own
// connection) make and change them here.

#include <QtGlobal>

struct xcb_connection_t;

namespace robomichi {

class LightSquare;

// A window over a shown square, made through `connection`: the square's
// one-pixel black outline as its border, its current colour as its
// background. 0 when the square is too small or the server refused it.
quint32 createSquareWindow(xcb_connection_t *connection, LightSquare *square);

// Turns a square window white or black.
void setSquareWindowWhite(xcb_connection_t *connection, quint32 window, bool white);

// Sends what is queued and waits until the server has handled it all: a reply
// comes back only once every request sent before it is done.
void displayRoundTrip(xcb_connection_t *connection);

// The application's connection to the X server when it runs on the xcb
// platform; null on every other platform.
xcb_connection_t *applicationDisplayConnection();

// Makes sure everything the application painted so far has been processed by
// the display server. A no-op on platforms without a server connection.
void flushDisplay();

} // namespace robomichi
