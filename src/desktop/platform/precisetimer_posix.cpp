/*
 * Reads and sleeps on the same monotonic clock, so setting the wall clock moves no deadline.
 */
#include "precisetimer.h"

#include <cerrno>
#include <ctime>

namespace robomichi::precisetimer {

qint64 nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void sleepUntilNs(qint64 ns)
{
    // 2'500'000'000 ns becomes 2 s and 500'000'000 ns.
    const timespec until{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    // A signal can cut the sleep short; the deadline is absolute, so the same call is simply
    // repeated.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

} // namespace robomichi::precisetimer
