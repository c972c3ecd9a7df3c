#pragma once
// The thread that blinks a transfer out: it runs the link sequencer on a
// LinkThreadPort, so the phases are timed by a thread that does nothing else
// and sleeps to absolute deadlines, while the GUI thread stays free to show
// progress and to take the cancel button and the close request at any moment.
//
// It shares with the rest of the program only the abort flag (an atomic that
// the GUI sets and the sequencer reads) and what it reports through queued
// signals: each byte sent and the seconds left. The lights are changed through
// the painter it is given (a LightOutput: windows on X11 through a display
// connection of its own, or elsewhere a synchronous repaint of the squares
// that the GUI thread performs while this thread waits). Once the sequencer reaches its first
// phase the thread asks for a real-time priority (RealtimeScheduling) and goes
// on without one where none is offered.

#include "encoder.h"
#include "linkthreadport.h"

#include <QThread>

namespace robomichi {

class LinkThread : public QThread
{
    Q_OBJECT
public:
    // strings carry their checksum bytes; durationMs is the planned length the
    // countdown starts from.
    LinkThread(const TransferStrings &strings, qint64 durationMs, QObject *parent = nullptr);

    // How the lights are set (called in this thread; returns once the colour
    // is on the display) and what waits on the thread's display connection.
    void setLights(std::function<void(bool clock, bool white)> paint, std::function<void()> pumpEvents = {});
    void setRecording(LinkRecording *recording) { mRecording = recording; }

signals:
    void byteSent();
    void secondsLeft(qint64 seconds);

protected:
    void run() override;

private:
    TransferStrings mStrings;
    qint64 mDurationMs;
    std::function<void(bool, bool)> mPaint;
    std::function<void()> mPumpEvents;
    LinkRecording *mRecording = nullptr;
};

} // namespace robomichi
