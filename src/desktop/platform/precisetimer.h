#pragma once
// The link thread's clock and its sleep: a monotonic clock in nanoseconds and
// a sleep to an absolute deadline on that clock, so that a thread woken late
// for one phase does not carry the lateness into the next.
//
// precisetimer_posix.cpp: clock_gettime and clock_nanosleep(TIMER_ABSTIME) on
// CLOCK_MONOTONIC. precisetimer_portable.cpp: std::chrono::steady_clock and
// sleep_until, as precise as the system's timers are.

#include <QtGlobal>

namespace robomichi::precisetimer {

qint64 nowNs();
// Sleeps until nowNs() reads at least ns.
void sleepUntilNs(qint64 ns);

} // namespace robomichi::precisetimer
