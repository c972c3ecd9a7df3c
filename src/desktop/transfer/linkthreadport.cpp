/*
 * Carries out the sequencer's light changes and waits, and logs their times when a recording is
 * set. phaseBegins sets the deadline that the following pumps sleep towards. progressStep only
 * counts; the next pump, or a last reportProgress, passes the count to the hook.
 */
#include "linkthreadport.h"

#include "abortflag.h"
#include "flashlink.h"
#include "precisetimer.h"

namespace robomichi {

LinkThreadPort::LinkThreadPort(Hooks hooks) : mHooks(std::move(hooks)) {}

std::int64_t LinkThreadPort::nowNs()
{
    return precisetimer::nowNs();
}

void LinkThreadPort::sleepUntil(qint64 ns)
{
    precisetimer::sleepUntilNs(ns);
}

void LinkThreadPort::paint(bool clock, bool white)
{
    if (mRecording)
        mRecording->changeCalls.append(nowNs());
    if (mHooks.paint)
        mHooks.paint(clock, white);
    if (mRecording)
        mRecording->changes.append(nowNs());
}

// The pre-roll's pumps only take what waits on the connection; a phase's pumps
// sleep towards its deadline, a piece at a time, and stop sleeping once the
// transfer is cancelled.
void LinkThreadPort::pump()
{
    reportProgress();
    if (mHooks.pumpEvents)
        mHooks.pumpEvents();
    if (mPhaseEnd == 0 || abortFlag())
        return;
    const qint64 now = nowNs();
    // With 12 ms left this sleeps 5 ms, with 2 ms left only 2; past the deadline it returns at
    // once.
    if (now < mPhaseEnd)
        sleepUntil(qMin(mPhaseEnd, now + kAbortCheckNs));
}

void LinkThreadPort::sleepMs(int ms)
{
    const qint64 begin = nowNs();
    if (ms > 0)
        sleepUntil(begin + qint64(ms) * 1'000'000);
    if (mRecording)
        mRecording->pauses.append({begin, nowNs()});
}

void LinkThreadPort::progressStep()
{
    ++mUnreported;
}

void LinkThreadPort::reportProgress()
{
    for (; mUnreported > 0; --mUnreported) {
        if (mHooks.progress)
            mHooks.progress();
    }
}

bool LinkThreadPort::abortRequested()
{
    return abortFlag();
}

void LinkThreadPort::phaseBegins()
{
    // Must be tested before mPhaseEnd is set, as 0 marks the pre-roll.
    if (mPhaseEnd == 0 && mHooks.firstPhase)
        mHooks.firstPhase();
    // Read after the hook, so the hook's time does not shorten the first phase.
    const qint64 now = nowNs();
    mPhaseEnd = now + FlashLink::kPhaseNs;
    if (mRecording)
        mRecording->phaseStarts.append(now);
}

} // namespace robomichi
