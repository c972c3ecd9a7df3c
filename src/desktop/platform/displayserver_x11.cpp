#include "displayserver.h"

#include "lightsquare.h"
#include "squarewindow.h"

#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

namespace robomichi::displayserver {
namespace {

// The application's connection to the X server when it runs on the xcb
// platform; null on every other platform.
xcb_connection_t *connection()
{
    static xcb_connection_t *const c = []() -> xcb_connection_t * {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->connection() : nullptr;
    }();
    return c;
}

} // namespace

void sync()
{
    if (xcb_connection_t *c = connection()) {
        // A reply can only come back once the server has handled every
        // request sent before it, the drawing of the square included.
        displayRoundTrip(c);
    } else {
        QGuiApplication::sync();
    }
}

quint32 createSquareWindow(LightSquare *square)
{
    xcb_connection_t *c = connection();
    if (!square || !square->isVisible() || !c)
        return 0;
    return robomichi::createSquareWindow(c, square);
}

void setSquareWindowWhite(quint32 window, bool white)
{
    if (xcb_connection_t *c = connection(); c && window)
        robomichi::setSquareWindowWhite(c, window, white);
}

void destroySquareWindow(quint32 window)
{
    if (xcb_connection_t *c = connection(); c && window)
        xcb_destroy_window(c, window);
}

void holdScreenSaverOff(QObject *owner)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    auto reset = [c] {
        xcb_force_screen_saver(c, XCB_SCREEN_SAVER_RESET);
        xcb_flush(c);
    };
    reset();
    // Well within the shortest time a screen saver is usually set to wait.
    auto *timer = new QTimer(owner);
    timer->setInterval(30'000);
    QObject::connect(timer, &QTimer::timeout, owner, reset);
    timer->start();
}

} // namespace robomichi::displayserver
