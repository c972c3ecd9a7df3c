#include "virtuallinkport.h"

#include "abortflag.h"

#include <QTextStream>

namespace robomichi {

void VirtualLinkPort::setClock(bool white)
{
    mClock = white;
    mOrder.append({Kind::Change, mChanges.size()});
    mChanges.append({mNow, Call::Clock, mClock, mData});
}

void VirtualLinkPort::setData(bool white)
{
    mData = white;
    mOrder.append({Kind::Change, mChanges.size()});
    mChanges.append({mNow, Call::Data, mClock, mData});
}

void VirtualLinkPort::pump()
{
    ++mPumps;
    mNow += mPumpNs;
    checkTriggers();
}

void VirtualLinkPort::sleepMs(int ms)
{
    mOrder.append({Kind::Pause, mPauses.size()});
    mPauses.append({mNow, ms, mClock, mData});
    if (ms > 0)
        mNow += qint64(ms) * 1'000'000;
    checkTriggers();
}

void VirtualLinkPort::progressStep()
{
    mOrder.append({Kind::Progress, mProgress.size()});
    mProgress.append(mNow);
}

bool VirtualLinkPort::abortRequested()
{
    return abortFlag();
}

void VirtualLinkPort::phaseBegins()
{
    mPhaseStarts.append(mNow);
}

void VirtualLinkPort::checkTriggers()
{
    if ((mAbortPump != kNoLimit && mPumps >= mAbortPump)
        || (mAbortNs != kNoLimit && mNow >= mAbortNs)
        || (mAbortPhase != kNoLimit && mPhaseStarts.size() >= mAbortPhase))
        setAbortFlag(true);
}

QString VirtualLinkPort::traceText() const
{
    QString out;
    QTextStream ts(&out);
    auto ms = [](qint64 ns) { return QString::number(double(ns) / 1e6, 'f', 3); };
    auto wb = [](bool white) { return white ? QLatin1Char('W') : QLatin1Char('B'); };
    for (const auto &[kind, i] : mOrder) {
        switch (kind) {
        case Kind::Change: {
            const Change &ch = mChanges[i];
            ts << ms(ch.ns) << (ch.call == Call::Clock ? " clock " : " data ")
               << wb(ch.clock) << ' ' << wb(ch.data) << '\n';
            break;
        }
        case Kind::Pause:
            ts << ms(mPauses[i].ns) << " pause " << mPauses[i].ms << '\n';
            break;
        case Kind::Progress:
            ts << ms(mProgress[i]) << " progress " << (i + 1) << '\n';
            break;
        }
    }
    return out;
}

} // namespace robomichi
