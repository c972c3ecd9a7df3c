/*
 * Subtracts finished phases and pauses from a planned total. A phase is booked only when the next
 * phase or pause begins.
 */
#include "countdownport.h"

#include "flashlink.h"

namespace robomichi {

CountdownPort::CountdownPort(LinkPort &inner, qint64 totalMs, Report report)
    : mInner(inner), mTotalMs(totalMs), mReport(std::move(report))
{
}

void CountdownPort::phaseBegins()
{
    endPhase();
    mPhaseRunning = true;
    update();
    mInner.phaseBegins();
}

// A pause follows a phase that is over by then.
void CountdownPort::sleepMs(int ms)
{
    endPhase();
    // Reporting before the pause keeps its length in the time left.
    update();
    mInner.sleepMs(ms);
    if (ms > 0)
        mElapsedMs += ms;
}

void CountdownPort::endPhase()
{
    // The flag stops two pauses in a row from booking one phase twice.
    if (mPhaseRunning)
        mElapsedMs += FlashLink::kPhaseNs / 1'000'000;
    mPhaseRunning = false;
}

void CountdownPort::update()
{
    const qint64 seconds = FlashLink::wholeSecondsUp(remainingMs());
    if (seconds == mReported)
        return;
    mReported = seconds;
    if (mReport)
        mReport(seconds);
}

} // namespace robomichi
