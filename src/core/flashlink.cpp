#include "flashlink.h"

namespace robomichi {

void FlashLink::WaitPhase()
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

void FlashLink::StartMark()
{
    ClockBlack();
    DataWhite();
    WaitPhase();
    ClockWhite();
    WaitPhase();
    DataBlack();
    WaitPhase();
    ClockBlack();
    WaitPhase();
}

void FlashLink::StopMark()
{
    ClockBlack();
    WaitPhase();
    DataBlack();
    WaitPhase();
    ClockWhite();
    WaitPhase();
    DataWhite();
    WaitPhase();
}

void FlashLink::EndMark()
{
    ClockWhite();
    WaitPhase();
    DataBlack();
    WaitPhase();
}

void FlashLink::SendByte(quint8 value)
{
    for (int bit = 7; bit >= 0; --bit) {
        if ((value >> bit) & 1)
            DataWhite();
        else
            DataBlack();
        WaitPhase();
        ClockWhite();
        WaitPhase();
        ClockBlack();
        WaitPhase();
        if (aborted())
            return;
    }
}

void FlashLink::SendString(const QByteArray &s)
{
    for (char c : s) {
        if (aborted())
            return;
        SendByte(static_cast<quint8>(c));
        // A byte cut short by the abort does not count: the gauge stands still
        // from the moment the transfer was cancelled.
        if (!aborted())
            mPort.progressStep();
    }
}

void FlashLink::SendFrame(quint8 type, const QByteArray &s)
{
    StartMark();
    if (!aborted()) {
        SendByte(type);
        if (!aborted())
            mPort.progressStep();
    }
    SendString(s);
    StopMark();
}

void FlashLink::SendMenu(const QByteArray &main, const QByteArray &sub1, const QByteArray &sub2)
{
    // Pre-roll: both lights black while the pump runs a fixed number of times.
    // The abort flag is deliberately not consulted here.
    ClockBlack();
    DataBlack();
    for (int i = 0; i < kPreRollPumps; ++i)
        mPort.pump();

    StopMark();
    SendFrame(kSub2Type, sub2);
    if (const int ms = pauseMs(sub2.size()); ms > 0)
        mPort.sleepMs(ms);
    SendFrame(kSub1Type, sub1);
    if (const int ms = pauseMs(sub1.size()); ms > 0)
        mPort.sleepMs(ms);
    SendFrame(kMainType, main);
    EndMark();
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

} // namespace robomichi
