/*
 * Turns the calls of a link sequence into a list of light changes stamped with a counted time,
 * then prints that list as text. The sequencer's calls move mNow forward through pump and sleepMs,
 * and the two light setters append the state at that moment to mRows. Finish has to run before csv
 * or vcd, because the end time stays 0 until then.
 */
#include "tracelinkport.h"

#include "flashlink.h"

namespace robomichi {

namespace {

// Milliseconds, with decimals only where the time needs them.
QString milliseconds(qint64 ns)
{
    // 40'000'000 ns prints as "40", while 1'500'000 ns prints as "1.500000".
    if (ns % 1'000'000 == 0)
        return QString::number(ns / 1'000'000);
    return QString::number(double(ns) / 1e6, 'f', 6);
}

QChar bit(bool white)
{
    return white ? QLatin1Char('1') : QLatin1Char('0');
}

} // namespace

TraceLinkPort::TraceLinkPort(qint64 abortAfterPhases)
    : mAbortAfter(abortAfterPhases)
{
    // The squares are black when they appear, before the sequence begins.
    mRows << Row{0, false, false};
}

void TraceLinkPort::setClock(bool white)
{
    // Setting a light to the colour it already has adds no row, so rows stand for real changes
    // only.
    if (white == mClock)
        return;
    mClock = white;
    record();
}

void TraceLinkPort::setData(bool white)
{
    if (white == mData)
        return;
    mData = white;
    record();
}

void TraceLinkPort::record()
{
    // Clock and data changing at the same moment give two rows with equal times, in call order.
    mRows << Row{mNow, mClock, mData};
}

// Inside a phase the first pump brings the clock to the phase's end, so each
// phase lasts exactly its 40 ms; the pre-roll's pumps come before any phase and
// take no time.
void TraceLinkPort::pump()
{
    // A phase begun at 80 ms ends at 120 ms on the first pump, and further pumps leave it there.
    // qMax keeps a pump after a pause from turning time back, since mInPhase stays set once the
    // first phase has begun.
    if (mInPhase)
        mNow = qMax(mNow, mPhaseStart + FlashLink::kPhaseNs);
}

void TraceLinkPort::sleepMs(int ms)
{
    if (ms > 0)
        mNow += qint64(ms) * 1'000'000;
}

void TraceLinkPort::phaseBegins()
{
    ++mPhases;
    // The count is raised before the test, so a limit of 0 aborts in the very first phase.
    if (mAbortAfter >= 0 && mPhases > mAbortAfter)
        mAborted = true;
    mInPhase = true;
    mPhaseStart = mNow;
}

QString TraceLinkPort::csv() const
{
    QString s = QStringLiteral("time_ms,clock,data\n");
    for (const Row &r : mRows)
        s += milliseconds(r.ns) + QLatin1Char(',') + bit(r.clock) + QLatin1Char(',') + bit(r.data) + QLatin1Char('\n');
    // The constructor's start row means last() has a row to return. The closing row is left out
    // when a change already falls on the end time, which would otherwise appear twice.
    if (mRows.last().ns != mEndNs)
        s += milliseconds(mEndNs) + QLatin1Char(',') + bit(mClock) + QLatin1Char(',') + bit(mData) + QLatin1Char('\n');
    return s;
}

QString TraceLinkPort::vcd() const
{
    QString s = QStringLiteral("$comment light sequence of a menu transfer, 1 = white $end\n"
                               "$timescale 1 us $end\n"
                               "$scope module link $end\n"
                               "$var wire 1 c clock $end\n"
                               "$var wire 1 d data $end\n"
                               "$upscope $end\n"
                               "$enddefinitions $end\n");
    const Row &first = mRows.first();
    s += QStringLiteral("#0\n$dumpvars\n") + bit(first.clock) + QStringLiteral("c\n") + bit(first.data)
        + QStringLiteral("d\n$end\n");
    bool clock = first.clock;
    bool data = first.data;
    qint64 lastTime = 0;
    for (qsizetype i = 1; i < mRows.size(); ++i) {
        const Row &r = mRows[i];
        const qint64 us = r.ns / 1000;
        // Times are compared after the cut to microseconds, so changes within one microsecond
        // share a stamp. lastTime starts at 0 because "#0" is already written.
        if (us != lastTime) {
            s += QLatin1Char('#') + QString::number(us) + QLatin1Char('\n');
            lastTime = us;
        }
        if (r.clock != clock)
            s += bit(r.clock) + QStringLiteral("c\n");
        if (r.data != data)
            s += bit(r.data) + QStringLiteral("d\n");
        clock = r.clock;
        data = r.data;
    }
    // A bare closing stamp gives the last light state its length.
    if (mEndNs / 1000 != lastTime)
        s += QLatin1Char('#') + QString::number(mEndNs / 1000) + QLatin1Char('\n');
    return s;
}

} // namespace robomichi
