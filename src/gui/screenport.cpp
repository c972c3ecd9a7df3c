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

// The libxcb calls the port needs. They are looked up in the libxcb that the
// xcb platform plugin has already loaded, so the program does not link to it and
// runs the same on any platform.
struct Xcb {
    struct Cookie { unsigned int sequence; };
    using Flush = int (*)(void *);
    using GetInputFocus = Cookie (*)(void *);
    using GetInputFocusReply = void *(*)(void *, Cookie, void **);
    using GenerateId = quint32 (*)(void *);
    using CreateWindow = Cookie (*)(void *, quint8 depth, quint32 window, quint32 parent, qint16 x, qint16 y,
                                    quint16 width, quint16 height, quint16 border, quint16 windowClass,
                                    quint32 visual, quint32 mask, const void *values);
    using WindowCall = Cookie (*)(void *, quint32 window);
    using ChangeAttributes = Cookie (*)(void *, quint32 window, quint32 mask, const void *values);
    using ClearArea = Cookie (*)(void *, quint8 exposures, quint32 window, qint16 x, qint16 y, quint16 width,
                                 quint16 height);

    static constexpr quint32 kBackPixel = 2;      // XCB_CW_BACK_PIXEL
    static constexpr quint32 kBorderPixel = 8;    // XCB_CW_BORDER_PIXEL
    static constexpr quint16 kInputOutput = 1;    // XCB_WINDOW_CLASS_INPUT_OUTPUT
    static constexpr quint32 kWhite = 0xFFFFFF;
    static constexpr quint32 kBlack = 0x000000;

    void *connection = nullptr;
    Flush flush = nullptr;
    GetInputFocus getInputFocus = nullptr;
    GetInputFocusReply getInputFocusReply = nullptr;
    GenerateId generateId = nullptr;
    CreateWindow createWindow = nullptr;
    WindowCall mapWindow = nullptr;
    WindowCall destroyWindow = nullptr;
    ChangeAttributes changeAttributes = nullptr;
    ClearArea clearArea = nullptr;

    bool canDrawWindows() const
    {
        return connection && generateId && createWindow && mapWindow && destroyWindow && changeAttributes
            && clearArea;
    }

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
            r.generateId = reinterpret_cast<GenerateId>(lib.resolve("xcb_generate_id"));
            r.createWindow = reinterpret_cast<CreateWindow>(lib.resolve("xcb_create_window"));
            r.mapWindow = reinterpret_cast<WindowCall>(lib.resolve("xcb_map_window"));
            r.destroyWindow = reinterpret_cast<WindowCall>(lib.resolve("xcb_destroy_window"));
            r.changeAttributes = reinterpret_cast<ChangeAttributes>(lib.resolve("xcb_change_window_attributes"));
            r.clearArea = reinterpret_cast<ClearArea>(lib.resolve("xcb_clear_area"));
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
    // The data window is created second, so it lies over the clock window
    // where the two squares overlap, as the data square lies over the clock one.
    mClockWindow = createLightWindow(clockSquare);
    mDataWindow = createLightWindow(dataSquare);
    flushDisplay();
    mTimer.start();
}

ScreenPort::~ScreenPort()
{
    if (mRecording)
        mRecording->endNs = nowNs();
    showPendingProgress();
    const Xcb &x = Xcb::get();
    for (quint32 w : {mDataWindow, mClockWindow}) {
        if (w)
            x.destroyWindow(x.connection, w);
    }
    if (mClockWindow || mDataWindow)
        flushDisplay();
}

// A window of the X server over a visible square, with the square's one-pixel
// black outline as its border and its current colour as its background.
quint32 ScreenPort::createLightWindow(TShape *square)
{
    const Xcb &x = Xcb::get();
    if (!square || !square->isVisible() || !x.canDrawWindows())
        return 0;
    QWidget *top = square->window();
    const qreal ratio = square->devicePixelRatioF();
    const QRect r(square->mapTo(top, QPoint(0, 0)) * ratio, square->size() * ratio);
    if (r.width() < 3 || r.height() < 3)
        return 0;
    const quint32 window = x.generateId(x.connection);
    const quint32 values[] = {square->brushColor() == Qt::white ? Xcb::kWhite : Xcb::kBlack, Xcb::kBlack};
    x.createWindow(x.connection, 0, window, quint32(top->winId()), qint16(r.x()), qint16(r.y()),
                   quint16(r.width() - 2), quint16(r.height() - 2), 1, Xcb::kInputOutput, 0,
                   Xcb::kBackPixel | Xcb::kBorderPixel, values);
    x.mapWindow(x.connection, window);
    return window;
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

void ScreenPort::paint(TShape *square, quint32 window, bool white)
{
    if (mRecording)
        mRecording->changeCalls.append(nowNs());
    if (square)
        square->setBrushColor(white ? Qt::white : Qt::black);
    if (window) {
        const Xcb &x = Xcb::get();
        const quint32 pixel = white ? Xcb::kWhite : Xcb::kBlack;
        x.changeAttributes(x.connection, window, Xcb::kBackPixel, &pixel);
        x.clearArea(x.connection, 0, window, 0, 0, 0, 0);
    } else if (square) {
        square->repaint();
    }
    flushDisplay();
    if (mRecording)
        mRecording->changes.append(nowNs());
}

void ScreenPort::setClock(bool white) { paint(mClock, mClockWindow, white); }
void ScreenPort::setData(bool white) { paint(mData, mDataWindow, white); }

void ScreenPort::pump()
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

void ScreenPort::sleepMs(int ms)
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
void ScreenPort::progressStep()
{
    if (!mGauge)
        return;
    const int shown = mPendingGauge >= 0 ? mPendingGauge : mGauge->value();
    mPendingGauge = qMin(shown + 1, mGauge->maximum());
}

void ScreenPort::showPendingProgress()
{
    if (mPendingGauge < 0)
        return;
    if (mGauge)
        mGauge->setValue(mPendingGauge);
    mPendingGauge = -1;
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
