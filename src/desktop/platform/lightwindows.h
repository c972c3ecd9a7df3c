#pragma once
// The two lights as windows of the X server, driven through a connection of
// their own so that the link thread can change them without touching the GUI
// thread's connection or waiting for it.
//
// Each window lies exactly over its square (inside the square's one-pixel
// black outline, which the window's border repeats) as a child of the main
// window, and the X server fills it with its background colour: a change of
// light is one attribute change and a clear, with no drawing by the client and
// no image transfer. set() returns only after a round trip, that is once the
// server has processed the change, so the phase that follows is timed from a
// colour that is on the display. The data window is created after the clock
// window and so lies over it where the squares overlap, as the data square
// lies over the clock square.
//
// Made and destroyed on the GUI thread, used by one other thread in between.
// Closing the connection takes the windows with it, also when the program ends
// abnormally.

#include <memory>

struct xcb_connection_t;

namespace robomichi {

class LightSquare;

class LightWindows
{
public:
    // Null unless the application runs on the xcb platform, both squares are
    // shown, and a second connection to the same display could put the two
    // windows over them.
    static std::unique_ptr<LightWindows> create(LightSquare *clock, LightSquare *data);
    ~LightWindows();

    LightWindows(const LightWindows &) = delete;
    LightWindows &operator=(const LightWindows &) = delete;

    // Fills the clock (or data) window white or black and waits until the
    // server has done it.
    void set(bool clockWindow, bool white);

    // Takes whatever the server has sent on this connection (nothing is asked
    // for, so at most errors) and drops it.
    void dropEvents();

private:
    LightWindows() = default;

    xcb_connection_t *mConnection = nullptr;
    unsigned int mClockWindow = 0;
    unsigned int mDataWindow = 0;
};

} // namespace robomichi
