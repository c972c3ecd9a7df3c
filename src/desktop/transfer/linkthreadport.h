#pragma once
// The port the link thread drives (see LinkThread): the lights through a
// painter given by the GUI side, time from the monotonic clock, and waiting by
// sleeping to absolute deadlines rather than by polling.
//
// Why a phase can never show for less than 40 ms: the painter returns only
// once the new colour has reached the display (a round trip to the X server,
// or the GUI thread's synchronous repaint), the sequencer reads the clock
// after that return, and it makes the next change only once 40 ms of the
// monotonic clock have passed since. Sleeping never shortens a phase: it only
// decides when the sequencer looks at the clock again.
//
// Why phases hold on a busy machine: between the changes the thread sleeps
// to the phase's deadline on the monotonic clock (precisetimer: on Linux
// clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME)),
// so it wakes at the deadline itself rather than after a sleep measured from a
// late start, and a thread that sleeps nearly all the time is the one the
// scheduler wakes first. A real-time priority, where the system grants one,
// makes that certain (see RealtimeScheduling). The sleep is cut into pieces of
// at most 5 ms so that a cancel is seen within that time.
//
// A byte sent is reported at the next pump, inside the following phase's
// wait, rather than at once: the GUI thread repaints the gauge as soon as it
// hears of it, and that drawing must not reach the display server just as the
// next light changes.

#include "linkport.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace robomichi {

// Timestamps of what a transfer did, on the port's clock in nanoseconds; the
// benchmark reads them.
struct LinkRecording {
    QList<qint64> changes;       // each colour call, once it reached the display
    QList<qint64> changeCalls;   // each colour call, when it was made
    QList<qint64> phaseStarts;
    QList<std::pair<qint64, qint64>> pauses;   // begin, end
    qint64 endNs = 0;            // when the sequence was over
    QString scheduling;          // what priority the link thread ran with
    QString lights;              // how the lights were changed
};

class LinkThreadPort : public LinkPort
{
public:
    static constexpr qint64 kAbortCheckNs = 5'000'000;

    struct Hooks {
        // Sets the clock light (first argument true) or the data light; returns
        // once the colour is on the display.
        std::function<void(bool clock, bool white)> paint;
        // Handles what is waiting for the thread (its display connection's
        // events); may be empty.
        std::function<void()> pumpEvents;
        // One byte has gone out.
        std::function<void()> progress;
        // Runs once, as the first phase begins: the pre-roll is over.
        std::function<void()> firstPhase;
    };

    explicit LinkThreadPort(Hooks hooks);

    void setRecording(LinkRecording *recording) { mRecording = recording; }

    void setClock(bool white) override { paint(true, white); }
    void setData(bool white) override { paint(false, white); }
    std::int64_t nowNs() override;
    void pump() override;
    void sleepMs(int ms) override;
    void progressStep() override;
    bool abortRequested() override;
    void phaseBegins() override;

    // Reports the bytes sent and not yet reported; the link thread calls it
    // once the sequence is over.
    void reportProgress();

    // Sleeps until the monotonic clock reads ns.
    static void sleepUntil(qint64 ns);

private:
    void paint(bool clock, bool white);

    Hooks mHooks;
    LinkRecording *mRecording = nullptr;
    qint64 mPhaseEnd = 0;   // when the running phase may end; 0 during the pre-roll
    int mUnreported = 0;    // bytes sent since the last report
};

} // namespace robomichi
