#pragma once
// A LinkPort on a virtual clock for the trace command: every phase lasts exactly
// 40 ms, a pause exactly its milliseconds, the pre-roll no time at all. It keeps
// each change of a light with its time and writes them as CSV rows or as a VCD
// file; it can raise the abort flag once a given number of phases is over.

#include "linkport.h"

#include <QList>
#include <QString>

namespace robomichi {

class TraceLinkPort : public LinkPort
{
public:
    // A light changed: the time and both lights after the change (true = white).
    struct Row {
        qint64 ns;
        bool clock;
        bool data;
    };

    // abortAfterPhases < 0: never abort. Otherwise the abort flag rises at the
    // start of phase abortAfterPhases + 1, so that many phases run in full.
    explicit TraceLinkPort(qint64 abortAfterPhases = -1);

    void setClock(bool white) override;
    void setData(bool white) override;
    qint64 nowNs() override { return mNow; }
    void pump() override;
    void sleepMs(int ms) override;
    void progressStep() override { ++mProgress; }
    bool abortRequested() override { return mAborted; }
    void phaseBegins() override;

    // Marks the end of the sequence at the current time.
    void finish() { mEndNs = mNow; }

    const QList<Row> &rows() const { return mRows; }
    qint64 endNs() const { return mEndNs; }
    qint64 phases() const { return mPhases; }
    qint64 progressSteps() const { return mProgress; }

    // "time_ms,clock,data" then one row per change (1 white, 0 black), the
    // first row for the start state (both black) and the last one at the end
    // of the sequence.
    QString csv() const;
    // A VCD file with the wires "clock" and "data", timescale 1 us.
    QString vcd() const;

private:
    void record();

    qint64 mAbortAfter;
    qint64 mNow = 0;
    qint64 mEndNs = 0;
    qint64 mPhaseStart = 0;
    bool mInPhase = false;
    qint64 mPhases = 0;
    qint64 mProgress = 0;
    bool mAborted = false;
    bool mClock = false;
    bool mData = false;
    QList<Row> mRows;
};

} // namespace robomichi
