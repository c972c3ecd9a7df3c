#include "lightwindows.h"

#include "lightsquare.h"
#include "squarewindow.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>

#include <xcb/xcb.h>

namespace robomichi {
namespace {

// The root windows of a connection's screens; two connections to the same
// display have the same ones.
QList<xcb_window_t> roots(xcb_connection_t *connection)
{
    QList<xcb_window_t> list;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
        list.append(it.data->root);
    return list;
}

} // namespace

std::unique_ptr<LightWindows> LightWindows::create(LightSquare *clock, LightSquare *data)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !clock || !data || !clock->isVisible()
        || !data->isVisible())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    // The application's own display; Qt opens the one DISPLAY names.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    std::unique_ptr<LightWindows> lights(new LightWindows);
    lights->mConnection = connection;
    if (roots(connection) != roots(x11->connection()))
        return nullptr;
    // The application's connection must have made the main window before ours
    // can put windows into it.
    displayRoundTrip(x11->connection());
    lights->mClockWindow = createSquareWindow(connection, clock);
    lights->mDataWindow = lights->mClockWindow ? createSquareWindow(connection, data) : 0;
    if (!lights->mClockWindow || !lights->mDataWindow)
        return nullptr;
    displayRoundTrip(connection);
    return lights;
}

LightWindows::~LightWindows()
{
    if (!mConnection)
        return;
    for (xcb_window_t w : {mDataWindow, mClockWindow}) {
        if (w)
            xcb_destroy_window(mConnection, w);
    }
    displayRoundTrip(mConnection);
    xcb_disconnect(mConnection);
}

void LightWindows::set(bool clockWindow, bool white)
{
    const xcb_window_t window = clockWindow ? mClockWindow : mDataWindow;
    setSquareWindowWhite(mConnection, window, white);
    displayRoundTrip(mConnection);
}

void LightWindows::dropEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(mConnection))
        std::free(event);
}

} // namespace robomichi
