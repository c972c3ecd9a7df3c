#pragma once
// Not part of the program: the optical link on the screen driven from the GUI
// thread, kept for the tests (which derive their ports from it) and for the
// transfer benchmark's comparison run. It drives the clock and data squares,
// the progress gauge, a monotonic nanosecond clock and the application's event
// loop; the program itself blinks the squares from the link thread
// (LinkThread). A transfer command uses it when given a port factory.
//
// Why a phase can never show for less than 40 ms: every colour call paints the
// square synchronously and then waits until the display server has processed
// the drawing (on X11 a flush and a round trip) before it returns. The
// sequencer reads this port's clock only after that return, and the next colour
// call comes only once 40 ms of that monotonic clock have passed. So each state
// stays on the display for at least the whole phase.
//
// On X11 each square is mirrored by a small window of its own, created over it
// for the length of the transfer, whose background the server fills: a colour
// change is then one attribute change and a clear, with no client-side painting
// and no image transfer, so it reaches the display in a fraction of a
// millisecond. Elsewhere the square widget is repainted.
//
// The pump handles all waiting events; while the running phase still has more
// than five milliseconds to go it then gives the processor away for at most two
// milliseconds, so the X server and the rest of the machine get to run and the
// poll does not spin a core for the whole transfer. It stays awake for the last
// five milliseconds of a phase (a process and a display server that have just
// woken are slow to answer, which would lengthen the phase on the screen), and
// never sleeps during the pre-roll or once the transfer is being aborted.

#include "linkthreadport.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>

#include <utility>

class QProgressBar;

namespace robomichi {

class LightSquare;

class GuiThreadScreenPort : public LinkPort
{
public:
    // Timestamps of what happened on the display; filled only when a
    // recording is attached.
    using Recording = LinkRecording;

    GuiThreadScreenPort(LightSquare *clockSquare, LightSquare *dataSquare, QProgressBar *gauge);
    ~GuiThreadScreenPort() override;

    void setRecording(Recording *recording) { mRecording = recording; }

    void setClock(bool white) override;
    void setData(bool white) override;
    std::int64_t nowNs() override { return mTimer.nsecsElapsed(); }
    void pump() override;
    void sleepMs(int ms) override;
    void progressStep() override;
    bool abortRequested() override;
    void phaseBegins() override;

    // Makes sure everything painted so far has been processed by the display
    // server (displayserver::sync).
    static void flushDisplay();

private:
    void paint(LightSquare *square, quint32 window, bool white);
    quint32 createLightWindow(LightSquare *square);
    void showPendingProgress();

    QPointer<LightSquare> mClock;
    QPointer<LightSquare> mData;
    QPointer<QProgressBar> mGauge;
    int mPendingGauge = -1;     // a progress step not yet shown, or -1
    quint32 mClockWindow = 0;   // the X11 windows over the squares, 0 when none
    quint32 mDataWindow = 0;
    QElapsedTimer mTimer;
    Recording *mRecording = nullptr;
    qint64 mPhaseEnd = 0;   // when the running phase may end; 0 before the first
};

} // namespace robomichi
