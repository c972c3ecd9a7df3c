/*
 * Reads the steady clock as nanoseconds since its epoch and sleeps to a point in that same count,
 * so a deadline is nowNs() plus a duration.
 */
#include "precisetimer.h"

#include <chrono>
#include <thread>

namespace robomichi::precisetimer {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void sleepUntilNs(qint64 ns)
{
    const std::chrono::steady_clock::time_point until{std::chrono::nanoseconds(ns)};
    std::this_thread::sleep_until(until);
}

} // namespace robomichi::precisetimer
