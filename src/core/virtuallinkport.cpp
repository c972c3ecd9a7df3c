/*
 * Appends each light call, phase start, pause and progress step to a list under the virtual time
 * mNow, which only pump() and sleepMs() move on before they check the abort triggers.
 */
#include "virtuallinkport.h"

#include "abortflag.h"
#include "flashlink.h"

#include <algorithm>

namespace robomichi {

void VirtualLinkPort::setClock(bool white)
{
    mClock = white;
    mChanges.push_back({mNow, Call::Clock, mClock, mData});
}

void VirtualLinkPort::setData(bool white)
{
    mData = white;
    mChanges.push_back({mNow, Call::Data, mClock, mData});
}

void VirtualLinkPort::pump()
{
    ++mPumps;
    switch (mTiming) {
    case Timing::PerPump:
        mNow += mPumpNs;
        break;
    case Timing::ExactPhases:
        // The max keeps time from running back: in a phase begun at 0 the first pump lands on 40
        // ms and later ones add nothing.
        if (!mPhaseStarts.empty())
            mNow = std::max(mNow, mPhaseStarts.back() + FlashLink::kPhaseNs);
        break;
    }
    checkTriggers();
}

void VirtualLinkPort::sleepMs(int ms)
{
    mPauses.push_back({mNow, ms, mClock, mData});
    if (ms > 0)
        mNow += std::int64_t(ms) * 1'000'000;
    checkTriggers();
}

void VirtualLinkPort::progressStep()
{
    mProgress.push_back(mNow);
}

bool VirtualLinkPort::abortRequested()
{
    return abortFlag();
}

void VirtualLinkPort::phaseBegins()
{
    mPhaseStarts.push_back(mNow);
    if (mAbortPhaseStart != kNoLimit && std::int64_t(mPhaseStarts.size()) >= mAbortPhaseStart)
        setAbortFlag(true);
}

void VirtualLinkPort::checkTriggers()
{
    // The counts never fall, so a reached trigger sets the flag again at every later pump or
    // sleep.
    if ((mAbortPump != kNoLimit && mPumps >= mAbortPump)
        || (mAbortPhase != kNoLimit && std::int64_t(mPhaseStarts.size()) >= mAbortPhase))
        setAbortFlag(true);
}

} // namespace robomichi
