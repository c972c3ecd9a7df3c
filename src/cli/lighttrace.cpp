/*
 * Reduces the colour calls recorded by a port to real changes of the two lights and writes them as
 * text. The constructor filters once; csv() and vcd() only read mRows, which begins with a row at
 * time 0 and so is never empty. Both close with the end time, so the duration of the last state is
 * known too.
 */
#include "lighttrace.h"

namespace robomichi {

namespace {

// Milliseconds, with decimals only where the time needs them.
QString milliseconds(qint64 ns)
{
    // 40,000,000 ns gives "40" and 1,500,000 ns gives "1.500000".
    if (ns % 1'000'000 == 0)
        return QString::number(ns / 1'000'000);
    return QString::number(double(ns) / 1e6, 'f', 6);
}

QChar bit(bool white)
{
    return white ? QLatin1Char('1') : QLatin1Char('0');
}

} // namespace

LightTrace::LightTrace(const VirtualLinkPort &port, qint64 endNs)
    : mEndNs(endNs)
{
    // The squares are black when they appear, before the sequence begins.
    mRows << Row{0, false, false};
    for (const VirtualLinkPort::Change &change : port.changes()) {
        // Compared with the last row kept, so a call that repeats the current colours adds
        // nothing.
        if (change.clock != mRows.last().clock || change.data != mRows.last().data)
            mRows << Row{change.ns, change.clock, change.data};
    }
}

QString LightTrace::csv() const
{
    QString s = QStringLiteral("time_ms,clock,data\n");
    for (const Row &r : mRows)
        s += milliseconds(r.ns) + QLatin1Char(',') + bit(r.clock) + QLatin1Char(',') + bit(r.data) + QLatin1Char('\n');
    // Repeats the last state at the end time, unless the last change fell on that very moment.
    if (mRows.last().ns != mEndNs)
        s += milliseconds(mEndNs) + QLatin1Char(',') + bit(mRows.last().clock) + QLatin1Char(',') + bit(mRows.last().data)
            + QLatin1Char('\n');
    return s;
}

QString LightTrace::vcd() const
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
        // Times are cut to whole microseconds. Changes within the same one share a single time
        // line, so no time is written twice.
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
    if (mEndNs / 1000 != lastTime)
        s += QLatin1Char('#') + QString::number(mEndNs / 1000) + QLatin1Char('\n');
    return s;
}

} // namespace robomichi
