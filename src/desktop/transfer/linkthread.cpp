#include "linkthread.h"

#include "countdownport.h"
#include "flashlink.h"
#include "realtimescheduling.h"

namespace robomichi {

LinkThread::LinkThread(const TransferStrings &strings, qint64 durationMs, QObject *parent)
    : QThread(parent), mStrings(strings), mDurationMs(durationMs)
{
    setObjectName(QStringLiteral("link"));
}

void LinkThread::setLights(std::function<void(bool, bool)> paint, std::function<void()> pumpEvents)
{
    mPaint = std::move(paint);
    mPumpEvents = std::move(pumpEvents);
}

void LinkThread::run()
{
    LinkThreadPort::Hooks hooks;
    hooks.paint = mPaint;
    hooks.pumpEvents = mPumpEvents;
    hooks.progress = [this] { emit byteSent(); };
    // After the pre-roll, whose busy pumping must not run at a real-time
    // priority; the first phase shows the pre-roll's black, so the time the
    // request takes only makes the black last a little longer.
    hooks.firstPhase = [this] {
        const QString scheduling = RealtimeScheduling::raiseCallingThread();
        if (mRecording)
            mRecording->scheduling = scheduling;
    };
    LinkThreadPort port(std::move(hooks));
    port.setRecording(mRecording);
    CountdownPort countdown(port, mDurationMs, [this](qint64 s) { emit secondsLeft(s); });
    FlashLink(countdown).sendMenu(mStrings.main, mStrings.sub1, mStrings.sub2);
    port.reportProgress();
    if (mRecording)
        mRecording->endNs = port.nowNs();
}

} // namespace robomichi
