/*
 * Turns the calls for phases and pauses into a countdown: each first books the phase before it,
 * then reports the seconds left if they changed, and only then goes on to the inner port.
 */
#include "countdownport.h"

#include "flashlink.h"

namespace robomichi {

CountdownPort::CountdownPort(LinkPort &inner, std::int64_t totalMs, Report report)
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
    update();
    mInner.sleepMs(ms);
    if (ms > 0)
        mElapsedMs += ms;
}

void CountdownPort::endPhase()
{
    // The flag keeps a phase from being counted twice when two pauses follow it.
    if (mPhaseRunning)
        mElapsedMs += FlashLink::kPhaseNs / 1'000'000;
    mPhaseRunning = false;
}

void CountdownPort::update()
{
    const std::int64_t seconds = FlashLink::wholeSecondsUp(remainingMs());
    if (seconds == mReported)
        return;
    mReported = seconds;
    if (mReport)
        mReport(seconds);
}

} // namespace robomichi
