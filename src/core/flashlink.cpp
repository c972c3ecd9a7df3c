#include "flashlink.h"

namespace robomichi {

void FlashLink::waitPhase()
{
    mPort.phaseBegins();
    const qint64 t0 = mPort.nowNs();
    for (;;) {
        if (mPort.nowNs() - t0 >= kPhaseNs)
            return;
        if (aborted())
            return;
        for (int i = 0; i < kPumpsPerPoll; ++i)
            mPort.pump();
    }
}

void FlashLink::startMark()
{
    clockBlack();
    dataWhite();
    waitPhase();
    clockWhite();
    waitPhase();
    dataBlack();
    waitPhase();
    clockBlack();
    waitPhase();
}

void FlashLink::stopMark()
{
    clockBlack();
    waitPhase();
    dataBlack();
    waitPhase();
    clockWhite();
    waitPhase();
    dataWhite();
    waitPhase();
}

void FlashLink::endMark()
{
    clockWhite();
    waitPhase();
    dataBlack();
    waitPhase();
}

void FlashLink::sendByte(quint8 value)
{
    for (int bit = 7; bit >= 0; --bit) {
        if ((value >> bit) & 1)
            dataWhite();
        else
            dataBlack();
        waitPhase();
        clockWhite();
        waitPhase();
        clockBlack();
        waitPhase();
        if (aborted())
            return;
    }
}

void FlashLink::sendString(const TransferString &s)
{
    for (std::uint8_t c : s) {
        if (aborted())
            return;
        sendByte(static_cast<quint8>(c));
        // A byte cut short by the abort does not count: the gauge stands still
        // from the moment the transfer was cancelled.
        if (!aborted())
            mPort.progressStep();
    }
}

void FlashLink::sendFrame(quint8 type, const TransferString &s)
{
    startMark();
    if (!aborted()) {
        sendByte(type);
        if (!aborted())
            mPort.progressStep();
    }
    sendString(s);
    stopMark();
}

void FlashLink::sendMenu(const TransferString &main, const TransferString &sub1, const TransferString &sub2)
{
    // Pre-roll: both lights black while the pump runs a fixed number of times.
    // The abort flag is deliberately not consulted here.
    clockBlack();
    dataBlack();
    for (int i = 0; i < kPreRollPumps; ++i)
        mPort.pump();

    stopMark();
    sendFrame(kSub2Type, sub2);
    if (const int ms = pauseMs(qsizetype(sub2.size())); ms > 0)
        mPort.sleepMs(ms);
    sendFrame(kSub1Type, sub1);
    if (const int ms = pauseMs(qsizetype(sub1.size())); ms > 0)
        mPort.sleepMs(ms);
    sendFrame(kMainType, main);
    endMark();
}

int FlashLink::pauseMs(qsizetype n)
{
    return n < 20 ? int(20 - n) * 4 : 0;
}

qint64 FlashLink::framePhases(qsizetype n)
{
    return kMarkPhases + kPhasesPerByte * (1 + qint64(n)) + kMarkPhases;
}

qint64 FlashLink::phaseCount(qsizetype n2, qsizetype n1, qsizetype n0)
{
    return kMarkPhases + framePhases(n2) + framePhases(n1) + framePhases(n0) + kEndMarkPhases;
}

qint64 FlashLink::shortestTransferMs(qsizetype n2, qsizetype n1, qsizetype n0)
{
    return phaseCount(n2, n1, n0) * (kPhaseNs / 1'000'000) + pauseMs(n2) + pauseMs(n1);
}

qint64 FlashLink::shortestTransferMs(const TransferStrings &s)
{
    if (s.isEmpty())
        return 0;
    return shortestTransferMs(qsizetype(s.sub2.size()), qsizetype(s.sub1.size()), qsizetype(s.main.size()));
}

} // namespace robomichi
