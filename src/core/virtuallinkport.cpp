/*
 * Logs link calls against a simulated clock that moves in pump() and sleepMs(). Both run
 * checkTriggers() after moving it, so an abort takes effect at the new time.
 */
#include "virtuallinkport.h"

#include "abortflag.h"
#include "flashlink.h"

namespace robomichi {

void VirtualLinkPort::setClock(bool white)
{
    mClock = white;
    mChanges.append({mNow, Call::Clock, mClock, mData});
}

void VirtualLinkPort::setData(bool white)
{
    mData = white;
    mChanges.append({mNow, Call::Data, mClock, mData});
}

void VirtualLinkPort::pump()
{
    ++mPumps;
    switch (mTiming) {
    case Timing::PerPump:
        mNow += mPumpNs;
        break;
    case Timing::ExactPhases:
        // With a phase begun at 0, the first pump gives 40 ms and later ones leave it there; qMax
        // keeps time from running back.
        if (!mPhaseStarts.isEmpty())
            mNow = qMax(mNow, mPhaseStarts.last() + FlashLink::kPhaseNs);
        break;
    }
    checkTriggers();
}

void VirtualLinkPort::sleepMs(int ms)
{
    mPauses.append({mNow, ms, mClock, mData});
    if (ms > 0)
        mNow += qint64(ms) * 1'000'000;
    checkTriggers();
}

void VirtualLinkPort::progressStep()
{
    mProgress.append(mNow);
}

bool VirtualLinkPort::abortRequested()
{
    return abortFlag();
}

void VirtualLinkPort::phaseBegins()
{
    // Appended before the test, so the list's size is this phase's 1-based number.
    mPhaseStarts.append(mNow);
    if (mAbortPhaseStart != kNoLimit && mPhaseStarts.size() >= mAbortPhaseStart)
        setAbortFlag(true);
}

void VirtualLinkPort::checkTriggers()
{
    if ((mAbortPump != kNoLimit && mPumps >= mAbortPump)
        || (mAbortPhase != kNoLimit && mPhaseStarts.size() >= mAbortPhase))
        setAbortFlag(true);
}

} // namespace robomichi
