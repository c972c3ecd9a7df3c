#pragma once
// The two lights of the optical link and everything the link sequencer needs
// around them: a monotonic clock, the message pump, sleep, progress and the
// abort flag. The screen implements it with two squares; tests and the trace
// command implement it on a virtual clock.

#include <cstdint>

namespace robomichi {

class LinkPort
{
public:
    virtual ~LinkPort() = default;

    // Set the clock square (true = white, clock high) or the data square
    // (true = white, bit 1). The new colour must have reached the display
    // before the call returns, because the phase that follows is timed from
    // the moment of return.
    virtual void setClock(bool white) = 0;
    virtual void setData(bool white) = 0;

    // Monotonic time in nanoseconds; only differences are used.
    virtual std::int64_t nowNs() = 0;

    // Handles every message that is waiting, once.
    virtual void pump() = 0;

    // Blocks for ms milliseconds without pumping messages.
    virtual void sleepMs(int ms) = 0;

    // One byte has gone out.
    virtual void progressStep() = 0;

    // The process-wide abort flag as it stands now.
    virtual bool abortRequested() = 0;

    // Told at the start of every phase, after its colour changes; a port may
    // record it (the trace and the benchmark do).
    virtual void phaseBegins() {}
};

} // namespace robomichi
