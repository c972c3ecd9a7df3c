#pragma once
// A LinkPort on a virtual clock that records everything the link does: every
// colour call with the lights' state after it, every phase start, pause and
// progress step. Each pump moves the clock on by a fixed step, so phases end;
// sleep moves it on by the time asked. It can set the process-wide abort flag
// at a chosen moment (a phase, a time, a pump count) to replay a cancel.

#include "linkport.h"

#include <QList>
#include <QString>

#include <utility>

namespace robomichi {

class VirtualLinkPort : public LinkPort
{
public:
    enum class Call { Clock, Data };

    // One colour call: when it came, which light it set, and both lights after it.
    struct Change {
        qint64 ns;
        Call call;
        bool clock;   // true = white
        bool data;
    };

    struct Pause {
        qint64 ns;    // when it began
        int ms;
        bool clock;   // the lights during the pause
        bool data;
    };

    static constexpr qint64 kNoLimit = -1;

    // Both lights start black (hidden squares show nothing).
    explicit VirtualLinkPort(qint64 pumpNs = 1'000'000) : mPumpNs(pumpNs) {}

    void setClock(bool white) override;
    void setData(bool white) override;
    qint64 nowNs() override { return mNow; }
    void pump() override;
    void sleepMs(int ms) override;
    void progressStep() override;
    bool abortRequested() override;
    void phaseBegins() override;

    // Abort triggers; each sets the process-wide abort flag once it is reached.
    // During phase k (1-based): at the first pump of that phase.
    void abortDuringPhase(qint64 k) { mAbortPhase = k; }
    // Once the virtual clock has reached ns (checked at each pump and sleep).
    void abortAtTime(qint64 ns) { mAbortNs = ns; }
    // At the k-th pump (1-based).
    void abortAtPump(qint64 k) { mAbortPump = k; }

    qint64 pumpNs() const { return mPumpNs; }
    qint64 pumps() const { return mPumps; }
    qint64 phases() const { return mPhaseStarts.size(); }
    bool clock() const { return mClock; }
    bool data() const { return mData; }
    const QList<Change> &changes() const { return mChanges; }
    const QList<qint64> &phaseStarts() const { return mPhaseStarts; }
    const QList<Pause> &pauses() const { return mPauses; }
    const QList<qint64> &progressSteps() const { return mProgress; }   // times

    // The recorded calls as text, one line each, in order of time:
    //   "<ms> clock|data <W|B> <W|B>"   a colour call and both lights after it
    //   "<ms> pause <ms>"               a pause
    //   "<ms> progress <n>"             the n-th progress step
    // Times are milliseconds with three decimals on the virtual clock.
    QString traceText() const;

private:
    void checkTriggers();

    qint64 mPumpNs;
    qint64 mNow = 0;
    qint64 mPumps = 0;
    bool mClock = false;
    bool mData = false;
    qint64 mAbortPhase = kNoLimit;
    qint64 mAbortNs = kNoLimit;
    qint64 mAbortPump = kNoLimit;
    QList<Change> mChanges;
    QList<qint64> mPhaseStarts;
    QList<Pause> mPauses;
    QList<qint64> mProgress;
    // Every record in the order it was made, for the trace text.
    enum class Kind { Change, Pause, Progress };
    QList<std::pair<Kind, qsizetype>> mOrder;
};

} // namespace robomichi
