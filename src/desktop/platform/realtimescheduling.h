#pragma once
// A real-time priority for the calling thread, where the system offers one, so
// that busy programs on the same processors cannot stretch the link's phases.
//
// The desktop's way is RealtimeKit (org.freedesktop.RealtimeKit1 on the system
// bus), the broker audio servers use: it grants a low real-time priority to a
// thread of a process that limits its own real-time CPU time (RLIMIT_RTTIME),
// so a runaway thread is stopped rather than freezing the machine. Where it is
// not there or refuses, a user whom the system allows real-time priorities
// (RLIMIT_RTPRIO, as audio groups often have) gets one directly. Otherwise
// the thread stays as it is and the transfer goes on; nothing is shown.
//
// Call it from the thread to raise, at a moment where it may block for up to
// a second: it waits for the system bus's answer.

#include <QString>

namespace robomichi {

class RealtimeScheduling
{
public:
    static constexpr int kWantedPriority = 10;   // within SCHED_FIFO's 1 to 99
    static constexpr int kCallTimeoutMs = 1000;

    // Raises the calling thread and says how: "SCHED_FIFO 10 through
    // RealtimeKit", "SCHED_FIFO 10", or why not ("normal: ...").
    static QString raiseCallingThread();
};

} // namespace robomichi
