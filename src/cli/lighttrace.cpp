/*
 * Turns the calls recorded by a link port into a list of light changes and writes that list as CSV
 * or VCD text. The constructor does the filtering, so both writers can take every row after the
 * first as a real change. The list starts with a row at time 0 and is never empty, which lets the
 * writers read its first and last rows unchecked.
 */
#include "lighttrace.h"

#include "clitext.h"

namespace robomichi {

namespace {

// Milliseconds, with decimals only where the time needs them.
std::string milliseconds(std::int64_t ns)
{
    // 40'000'000 ns gives "40"; 1'500'000 ns is no whole millisecond and takes the decimal path.
    if (ns % 1'000'000 == 0)
        return std::to_string(ns / 1'000'000);
    return fixedText(double(ns) / 1e6, 6);
}

char bit(bool white)
{
    return white ? '1' : '0';
}

} // namespace

LightTrace::LightTrace(const VirtualLinkPort &port, std::int64_t endNs)
    : mEndNs(endNs)
{
    // The squares are black when they appear, before the sequence begins.
    mRows.push_back(Row{0, false, false});
    for (const VirtualLinkPort::Change &change : port.changes()) {
        if (change.clock != mRows.back().clock || change.data != mRows.back().data)
            mRows.push_back(Row{change.ns, change.clock, change.data});
    }
}

std::string LightTrace::csv() const
{
    std::string s = "time_ms,clock,data\n";
    for (const Row &r : mRows)
        s += milliseconds(r.ns) + ',' + bit(r.clock) + ',' + bit(r.data) + '\n';
    // The closing row repeats the last state, and is left out when a change already falls on the
    // end time.
    if (mRows.back().ns != mEndNs)
        s += milliseconds(mEndNs) + ',' + bit(mRows.back().clock) + ',' + bit(mRows.back().data) + '\n';
    return s;
}

std::string LightTrace::vcd() const
{
    std::string s = "$comment light sequence of a menu transfer, 1 = white $end\n"
                    "$timescale 1 us $end\n"
                    "$scope module link $end\n"
                    "$var wire 1 c clock $end\n"
                    "$var wire 1 d data $end\n"
                    "$upscope $end\n"
                    "$enddefinitions $end\n";
    const Row &first = mRows.front();
    s += std::string("#0\n$dumpvars\n") + bit(first.clock) + "c\n" + bit(first.data) + "d\n$end\n";
    bool clock = first.clock;
    bool data = first.data;
    std::int64_t lastTime = 0;
    for (std::size_t i = 1; i < mRows.size(); ++i) {
        const Row &r = mRows[i];
        const std::int64_t us = r.ns / 1000;
        // Times are cut to whole microseconds, so changes at 5'200 and 5'900 ns share the one
        // stamp #5.
        if (us != lastTime) {
            s += '#' + std::to_string(us) + '\n';
            lastTime = us;
        }
        if (r.clock != clock)
            s += std::string(1, bit(r.clock)) + "c\n";
        if (r.data != data)
            s += std::string(1, bit(r.data)) + "d\n";
        clock = r.clock;
        data = r.data;
    }
    if (mEndNs / 1000 != lastTime)
        s += '#' + std::to_string(mEndNs / 1000) + '\n';
    return s;
}

} // namespace robomichi
