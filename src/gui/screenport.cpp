#include "screenport.h"

#include "abortflag.h"
#include "flashlink.h"
#include "tshape.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibrary>
#include <QProgressBar>
#include <QThread>

#include <cstdlib>

namespace robomichi {
namespace {

// The three libxcb calls a display round trip needs. They are looked up in the
// libxcb that the xcb platform plugin has already loaded, so the program does
// not link to it and runs the same on any platform.
struct Xcb {
    struct Cookie { unsigned int sequence; };
    using Flush = int (*)(void *);
    using GetInputFocus = Cookie (*)(void *);
    using GetInputFocusReply = void *(*)(void *, Cookie, void **);

    void *connection = nullptr;
    Flush flush = nullptr;
    GetInputFocus getInputFocus = nullptr;
    GetInputFocusReply getInputFocusReply = nullptr;

    static const Xcb &get()
    {
        static const Xcb x = [] {
            Xcb r;
            if (QGuiApplication::platformName() != QLatin1String("xcb"))
                return r;
            auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            if (!x11)
                return r;
            QLibrary lib(QStringLiteral("xcb"), 1);
            r.flush = reinterpret_cast<Flush>(lib.resolve("xcb_flush"));
            r.getInputFocus = reinterpret_cast<GetInputFocus>(lib.resolve("xcb_get_input_focus"));
            r.getInputFocusReply =
                reinterpret_cast<GetInputFocusReply>(lib.resolve("xcb_get_input_focus_reply"));
            if (r.flush && r.getInputFocus && r.getInputFocusReply)
                r.connection = x11->connection();
            return r;
        }();
        return x;
    }
};

} // namespace

ScreenPort::ScreenPort(TShape *clockSquare, TShape *dataSquare, QProgressBar *gauge)
    : mClock(clockSquare), mData(dataSquare), mGauge(gauge)
{
    mTimer.start();
}

ScreenPort::~ScreenPort()
{
    if (mRecording)
        mRecording->endNs = nowNs();
}

void ScreenPort::flushDisplay()
{
    const Xcb &x = Xcb::get();
    if (!x.connection) {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QGuiApplication::sync();
        return;
    }
    // A reply can only come back once the server has handled every request
    // sent before it, the drawing of the square included.
    x.flush(x.connection);
    std::free(x.getInputFocusReply(x.connection, x.getInputFocus(x.connection), nullptr));
}

void ScreenPort::paint(TShape *square, bool white)
{
    if (mRecording)
        mRecording->changeCalls.append(nowNs());
    if (square) {
        square->setBrushColor(white ? Qt::white : Qt::black);
        square->repaint();
    }
    flushDisplay();
    if (mRecording)
        mRecording->changes.append(nowNs());
}

void ScreenPort::setClock(bool white) { paint(mClock, white); }
void ScreenPort::setData(bool white) { paint(mData, white); }

void ScreenPort::pump()
{
    QCoreApplication::processEvents();
    if (mPhaseEnd == 0 || abortFlag())
        return;
    constexpr qint64 kMargin = 1'000'000;     // stay awake for the last millisecond
    constexpr qint64 kLongest = 2'000'000;    // and never doze longer than this
    const qint64 left = mPhaseEnd - nowNs() - kMargin;
    if (left > 100'000)
        QThread::usleep(ulong(qMin(left, kLongest) / 1000));
}

void ScreenPort::sleepMs(int ms)
{
    const qint64 begin = nowNs();
    if (ms > 0)
        QThread::msleep(ulong(ms));
    if (mRecording)
        mRecording->pauses.append({begin, nowNs()});
}

void ScreenPort::progressStep()
{
    if (mGauge)
        mGauge->setValue(qMin(mGauge->value() + 1, mGauge->maximum()));
}

bool ScreenPort::abortRequested()
{
    return abortFlag();
}

void ScreenPort::phaseBegins()
{
    mPhaseEnd = nowNs() + FlashLink::kPhaseNs;
    if (mRecording)
        mRecording->phaseStarts.append(nowNs());
}

} // namespace robomichi
