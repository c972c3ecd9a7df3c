/*
 * Creates and recolours plain X windows that lie over widgets, and waits for the X server to catch
 * up. Creation checks its own request for an error, whereas mapping and recolouring are only
 * queued: a caller needs displayRoundTrip() afterwards to know that they have been carried out.
 * The flush at the end applies the same round trip to the application's own connection.
 */
#include "squarewindow.h"

#include "lightsquare.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>

#include <xcb/xcb.h>

namespace robomichi {
namespace {

constexpr quint32 kWhitePixel = 0xFFFFFF;
constexpr quint32 kBlackPixel = 0x000000;

} // namespace

quint32 createSquareWindow(xcb_connection_t *connection, LightSquare *square)
{
    QWidget *top = square->window();
    const qreal ratio = square->devicePixelRatioF();
    // Qt measures in logical pixels and X in device pixels: at a ratio of 1.5 a square 40 wide
    // becomes 60.
    const QRect r(square->mapTo(top, QPoint(0, 0)) * ratio, square->size() * ratio);
    // X counts a window's size without its border, so the two border pixels are taken off below:
    // 60 gives 58 inside. A side of 3 still leaves 1, and X refuses a size of 0.
    if (r.width() < 3 || r.height() < 3)
        return 0;
    const xcb_window_t window = xcb_generate_id(connection);
    const quint32 values[] = {square->brushColor() == Qt::white ? kWhitePixel : kBlackPixel, kBlackPixel};
    const xcb_void_cookie_t cookie = xcb_create_window_checked(
        connection, XCB_COPY_FROM_PARENT, window, xcb_window_t(top->winId()), qint16(r.x()), qint16(r.y()),
        quint16(r.width() - 2), quint16(r.height() - 2), 1, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
        XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL, values);
    // Waits for the server's verdict on this one request, so a refusal is known here and the
    // caller gets 0 instead of a dead id.
    if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
        std::free(error);
        return 0;
    }
    xcb_map_window(connection, window);
    return window;
}

void setSquareWindowWhite(xcb_connection_t *connection, quint32 window, bool white)
{
    const quint32 pixel = white ? kWhitePixel : kBlackPixel;
    // A new background pixel alone leaves the shown pixels as they are; the clear paints them.
    // Zero width and height mean the whole window from its origin, and the first 0 asks for no
    // expose events.
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection, 0, window, 0, 0, 0, 0);
}

void displayRoundTrip(xcb_connection_t *connection)
{
    xcb_flush(connection);
    // The focus itself is of no interest, only that its reply arrives after all earlier requests
    // are handled. On a broken connection the reply is null, which free() accepts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

xcb_connection_t *applicationDisplayConnection()
{
    // Looked up on the first call and kept, a null result included, so the application object must
    // exist by then.
    static xcb_connection_t *const connection = []() -> xcb_connection_t * {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->connection() : nullptr;
    }();
    return connection;
}

void flushDisplay()
{
    xcb_connection_t *connection = applicationDisplayConnection();
    if (!connection) {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QGuiApplication::sync();
        return;
    }
    // A reply can only come back once the server has handled every request
    // sent before it, the drawing of the square included.
    displayRoundTrip(connection);
}

} // namespace robomichi
