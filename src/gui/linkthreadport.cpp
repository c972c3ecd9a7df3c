/*
 * Gives a transfer its clock, its sleeps and, through hooks, its calls to the outside. The first
 * phaseBegins sets mPhaseEnd, and from then on pump sleeps towards that deadline. Progress steps
 * are only counted when they happen; the next pump or reportProgress hands them to the hook.
 */
#include "linkthreadport.h"

#include "abortflag.h"
#include "flashlink.h"

#include <cerrno>
#include <ctime>

namespace robomichi {

LinkThreadPort::LinkThreadPort(Hooks hooks) : mHooks(std::move(hooks)) {}

qint64 LinkThreadPort::nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void LinkThreadPort::sleepUntil(qint64 ns)
{
    const timespec until{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    // The deadline is absolute, so going back to sleep after a signal does not lengthen the wait.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

void LinkThreadPort::paint(bool clock, bool white)
{
    // When recording, one time before the hook and one after it bracket the paint.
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
    // The hook runs before the clock is read, so its time is not taken from the first phase.
    if (mPhaseEnd == 0 && mHooks.firstPhase)
        mHooks.firstPhase();
    const qint64 now = nowNs();
    mPhaseEnd = now + FlashLink::kPhaseNs;
    if (mRecording)
        mRecording->phaseStarts.append(now);
}

} // namespace robomichi
