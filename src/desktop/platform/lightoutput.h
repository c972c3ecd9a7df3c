#pragma once
// How the link thread changes the two lights of a transfer. set() is called
// on the link thread and returns only once the new colour is on the display,
// so that the phase which follows is timed from a colour that shows.
//
// makeLightOutput() gives the best the platform offers: on X11, windows over
// the squares on a display connection of the link thread's own
// (nativelights_x11.cpp); elsewhere, and in a build without X11, the portable
// path: the GUI thread repaints the square widget and syncs with the display
// while the link thread waits for it (SquareLights).

#include <QString>

#include <memory>

namespace robomichi {

class LightSquare;

class LightOutput
{
public:
    virtual ~LightOutput() = default;
    // Sets the clock light (clock true) or the data light white or black.
    virtual void set(bool clock, bool white) = 0;
    // Handles what waits for the link thread (its display connection's
    // events); called between the changes.
    virtual void pumpEvents() {}
    // How the lights are changed, in words, for the benchmark.
    virtual QString description() const = 0;
};

// Made on the GUI thread once both squares are shown, destroyed there after
// the link thread has ended.
std::unique_ptr<LightOutput> makeLightOutput(LightSquare *clock, LightSquare *data);

// The platform's own way, or null where it has none (nativelights_*.cpp).
std::unique_ptr<LightOutput> makeNativeLightOutput(LightSquare *clock, LightSquare *data);

} // namespace robomichi
