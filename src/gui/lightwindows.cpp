/*
 * Shows the two lights as plain X11 windows inside the main window, driven over a display
 * connection separate from Qt's. create checks that both connections reach the same display, waits
 * until the server has the main window, and then makes the light windows; it returns null when any
 * step fails. After that, set changes a light and returns only after a round trip.
 */
#include "lightwindows.h"

#include "lightsquare.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>

#include <xcb/xcb.h>

namespace robomichi {
namespace {

constexpr quint32 kWhitePixel = 0xFFFFFF;
constexpr quint32 kBlackPixel = 0x000000;

// The root windows of a connection's screens; two connections to the same
// display have the same ones.
QList<xcb_window_t> roots(xcb_connection_t *connection)
{
    QList<xcb_window_t> list;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
        list.append(it.data->root);
    return list;
}

void roundTrip(xcb_connection_t *connection)
{
    // A reply comes back only once the server has handled every request sent
    // before it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

// Returns the new window's id, or 0 when the square is too small or the server refuses the
// request.
unsigned int createLightWindow(xcb_connection_t *connection, LightSquare *square)
{
    QWidget *top = square->window();
    const qreal ratio = square->devicePixelRatioF();
    // X11 counts device pixels, so Qt's logical position and size are scaled: at a ratio of 1.5, a
    // square at (10, 20) lands at (15, 30).
    const QRect r(square->mapTo(top, QPoint(0, 0)) * ratio, square->size() * ratio);
    if (r.width() < 3 || r.height() < 3)
        return 0;
    const xcb_window_t window = xcb_generate_id(connection);
    const quint32 values[] = {square->brushColor() == Qt::white ? kWhitePixel : kBlackPixel, kBlackPixel};
    // X draws the border outside the given width and height, so a 40-pixel square becomes a
    // 38-pixel interior with one pixel on each side. This is also why sizes below 3 are turned
    // away above.
    const xcb_void_cookie_t cookie = xcb_create_window_checked(
        connection, XCB_COPY_FROM_PARENT, window, xcb_window_t(top->winId()), qint16(r.x()), qint16(r.y()),
        quint16(r.width() - 2), quint16(r.height() - 2), 1, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
        XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL, values);
    if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
        std::free(error);
        return 0;
    }
    xcb_map_window(connection, window);
    return window;
}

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
    // xcb_connect returns an object even on failure, and that object must still be released.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // From here the object owns the connection, so each early return below destroys whatever
    // windows exist and disconnects.
    std::unique_ptr<LightWindows> lights(new LightWindows);
    lights->mConnection = connection;
    if (roots(connection) != roots(x11->connection()))
        return nullptr;
    // The application's connection must have made the main window before ours
    // can put windows into it.
    xcb_flush(x11->connection());
    roundTrip(x11->connection());
    lights->mClockWindow = createLightWindow(connection, clock);
    lights->mDataWindow = lights->mClockWindow ? createLightWindow(connection, data) : 0;
    if (!lights->mClockWindow || !lights->mDataWindow)
        return nullptr;
    xcb_flush(connection);
    roundTrip(connection);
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
    xcb_flush(mConnection);
    roundTrip(mConnection);
    xcb_disconnect(mConnection);
}

void LightWindows::set(bool clockWindow, bool white)
{
    const xcb_window_t window = clockWindow ? mClockWindow : mDataWindow;
    const quint32 pixel = white ? kWhitePixel : kBlackPixel;
    xcb_change_window_attributes(mConnection, window, XCB_CW_BACK_PIXEL, &pixel);
    // Changing the background pixel alone leaves the screen as it was. Clearing with zero width
    // and height covers the whole window and fills it with the new colour.
    xcb_clear_area(mConnection, 0, window, 0, 0, 0, 0);
    xcb_flush(mConnection);
    roundTrip(mConnection);
}

void LightWindows::dropEvents()
{
    // Polling does not block; it returns null once no event is waiting.
    while (xcb_generic_event_t *event = xcb_poll_for_event(mConnection))
        std::free(event);
}

} // namespace robomichi
