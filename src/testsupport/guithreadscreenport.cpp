#include "guithreadscreenport.h"

#include "abortflag.h"
#include "displayserver.h"
#include "flashlink.h"
#include "lightsquare.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QThread>

namespace robomichi {

GuiThreadScreenPort::GuiThreadScreenPort(LightSquare *clockSquare, LightSquare *dataSquare, QProgressBar *gauge)
    : mClock(clockSquare), mData(dataSquare), mGauge(gauge)
{
    // The data window is created second, so it lies over the clock window
    // where the two squares overlap, as the data square lies over the clock one.
    mClockWindow = createLightWindow(clockSquare);
    mDataWindow = createLightWindow(dataSquare);
    flushDisplay();
    mTimer.start();
}

GuiThreadScreenPort::~GuiThreadScreenPort()
{
    if (mRecording)
        mRecording->endNs = nowNs();
    showPendingProgress();
    for (quint32 w : {mDataWindow, mClockWindow})
        displayserver::destroySquareWindow(w);
    if (mClockWindow || mDataWindow)
        flushDisplay();
}

// A window of the X server over a visible square, with the square's one-pixel
// black outline as its border and its current colour as its background.
quint32 GuiThreadScreenPort::createLightWindow(LightSquare *square)
{
    return displayserver::createSquareWindow(square);
}

void GuiThreadScreenPort::flushDisplay()
{
    displayserver::sync();
}

void GuiThreadScreenPort::paint(LightSquare *square, quint32 window, bool white)
{
    if (mRecording)
        mRecording->changeCalls.append(nowNs());
    if (square)
        square->setBrushColor(white ? Qt::white : Qt::black);
    if (window) {
        displayserver::setSquareWindowWhite(window, white);
    } else if (square) {
        square->repaint();
    }
    flushDisplay();
    if (mRecording)
        mRecording->changes.append(nowNs());
}

void GuiThreadScreenPort::setClock(bool white) { paint(mClock, mClockWindow, white); }
void GuiThreadScreenPort::setData(bool white) { paint(mData, mDataWindow, white); }

void GuiThreadScreenPort::pump()
{
    showPendingProgress();
    QCoreApplication::processEvents();
    if (mPhaseEnd == 0 || abortFlag())
        return;
    constexpr qint64 kMargin = 5'000'000;     // stay awake for the last five milliseconds
    constexpr qint64 kLongest = 2'000'000;    // and never doze longer than this
    const qint64 left = mPhaseEnd - nowNs() - kMargin;
    if (left > 100'000)
        QThread::usleep(ulong(qMin(left, kLongest) / 1000));
}

void GuiThreadScreenPort::sleepMs(int ms)
{
    const qint64 begin = nowNs();
    if (ms > 0)
        QThread::msleep(ulong(ms));
    if (mRecording)
        mRecording->pauses.append({begin, nowNs()});
}

// The gauge repaints itself at once when its value changes. A step is shown by
// the next pump, inside a phase's wait, so that painting never lies between
// the end of a phase and the next change of a light.
void GuiThreadScreenPort::progressStep()
{
    if (!mGauge)
        return;
    const int shown = mPendingGauge >= 0 ? mPendingGauge : mGauge->value();
    mPendingGauge = qMin(shown + 1, mGauge->maximum());
}

void GuiThreadScreenPort::showPendingProgress()
{
    if (mPendingGauge < 0)
        return;
    if (mGauge)
        mGauge->setValue(mPendingGauge);
    mPendingGauge = -1;
}

bool GuiThreadScreenPort::abortRequested()
{
    return abortFlag();
}

void GuiThreadScreenPort::phaseBegins()
{
    mPhaseEnd = nowNs() + FlashLink::kPhaseNs;
    if (mRecording)
        mRecording->phaseStarts.append(nowNs());
}

} // namespace robomichi
