/*
 * Turns three byte strings into timed light changes on a port. sendMenu drives the transfer: marks
 * wrap each frame, sendString and sendByte break it into bits, and waitPhase sets the pace. An
 * abort cuts the waits short and stops the bytes but lets the marks finish. The static functions
 * work out the length of the same sequence, so they must change together with the senders.
 */
#include "flashlink.h"

namespace robomichi {

void FlashLink::waitPhase()
{
    mPort.phaseBegins();
    const std::int64_t t0 = mPort.nowNs();
    for (;;) {
        // Elapsed time is tested only between batches of pumps, so slow pumping stretches a phase;
        // 40 ms is the minimum.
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

void FlashLink::sendByte(std::uint8_t value)
{
    // Data changes here only while the clock is black, as startMark and the previous bit leave it;
    // a change under a white clock would form a mark instead.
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
        sendByte(c);
        // A byte cut short by the abort does not count: the gauge stands still
        // from the moment the transfer was cancelled.
        if (!aborted())
            mPort.progressStep();
    }
}

void FlashLink::sendFrame(std::uint8_t type, const TransferString &s)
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
    if (const int ms = pauseMs(sub2.size()); ms > 0)
        mPort.sleepMs(ms);
    sendFrame(kSub1Type, sub1);
    if (const int ms = pauseMs(sub1.size()); ms > 0)
        mPort.sleepMs(ms);
    sendFrame(kMainType, main);
    endMark();
}

int FlashLink::pauseMs(std::size_t n)
{
    // The test comes first because n is unsigned: 20 - n would wrap for n above 20. An empty
    // string gives 80 ms.
    return n < 20 ? int(20 - n) * 4 : 0;
}

std::int64_t FlashLink::framePhases(std::size_t n)
{
    return kMarkPhases + kPhasesPerByte * (1 + std::int64_t(n)) + kMarkPhases;
}

std::int64_t FlashLink::phaseCount(std::size_t n2, std::size_t n1, std::size_t n0)
{
    return kMarkPhases + framePhases(n2) + framePhases(n1) + framePhases(n0) + kEndMarkPhases;
}

std::int64_t FlashLink::shortestTransferMs(std::size_t n2, std::size_t n1, std::size_t n0)
{
    // With lengths 0, 0 and 3: 4 + 32 + 32 + 104 + 2 = 174 phases, 6960 ms, and two pauses of 80
    // ms make 7120.
    return phaseCount(n2, n1, n0) * (kPhaseNs / 1'000'000) + pauseMs(n2) + pauseMs(n1);
}

std::int64_t FlashLink::shortestTransferMs(const TransferStrings &s)
{
    if (s.isEmpty())
        return 0;
    return shortestTransferMs(s.sub2.size(), s.sub1.size(), s.main.size());
}

} // namespace robomichi
