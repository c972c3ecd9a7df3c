#include "windowplacement.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace robomichi {

namespace {

// Half of n, rounded towards minus infinity.
int halfDown(int n)
{
    return n >= 0 ? n / 2 : -((-n + 1) / 2);
}

bool isFrameless(const QWidget &window)
{
    return window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The window system's own view of a shown window, when there is one.
const QWindow *shownHandle(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle && handle->handle() && window.isVisible() ? handle : nullptr;
}

// The frame margins of a window as the window system reports them now.
QMargins frameMarginsNow(const QWidget &window)
{
    if (const QWindow *handle = shownHandle(window))
        return handle->frameMargins();
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// The outer rectangle a window is placed on.
QRect referenceFrame(const QWidget &window, const QWidget *reference)
{
    if (reference) {
        const QWidget &top = *reference->window();
        return top.geometry().marginsAdded(frameMarginsNow(top));
    }
    const QScreen *screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Puts the client area of `window` where a frame with these margins stands as
// the placement wants it.
void applyPlacement(QWidget &window, const QWidget *reference, WindowPlace place, const QMargins &margins)
{
    const QRect over = referenceFrame(window, reference);
    if (!over.isValid())
        return;
    const QRect frame = placedFrame(over, window.size().grownBy(margins), place);
    const QRect client = frame.marginsRemoved(margins);
    if (window.geometry() != client)
        window.setGeometry(client);
}

// Watches a placed window until it is first on the screen with its frame
// known, then places it once more by the frame the window manager has given it.
class FrameCorrection : public QObject
{
public:
    FrameCorrection(QWidget &window, const QWidget *reference, WindowPlace place, const QMargins &expected)
        : QObject(&window), mWindow(&window), mReference(reference), mHasReference(reference != nullptr),
          mPlace(place), mExpected(expected)
    {
        window.installEventFilter(this);
        watchHandle();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == mWindow)
                watchHandle();
            break;
        case QEvent::Expose:
            if (watched == mHandle && mHandle->isExposed())
                correct();
            break;
        case QEvent::Move:
            if (watched == mWindow && mHandle && mHandle->isExposed())
                correct();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The window's handle exists from its first showing on; its expose event
    // is the first moment the frame is known.
    void watchHandle()
    {
        QWindow *handle = mWindow ? mWindow->windowHandle() : nullptr;
        if (handle && handle != mHandle) {
            if (mHandle)
                mHandle->removeEventFilter(this);
            mHandle = handle;
            mHandle->installEventFilter(this);
        }
    }

    void correct()
    {
        if (mWindow) {
            const QMargins margins = frameMarginsNow(*mWindow);
            // A window manager that frames the window but has not yet told
            // the frame's size is waited for: the next move or exposure
            // brings it. (With no window manager at all the wait is endless
            // and harmless: there is no frame to correct for.)
            if (margins.isNull() && !isFrameless(*mWindow))
                return;
            // A reference window that has gone meanwhile leaves the window where it is.
            if (margins != mExpected && (mReference || !mHasReference))
                applyPlacement(*mWindow, mReference.data(), mPlace, margins);
            mWindow->removeEventFilter(this);
        }
        if (mHandle)
            mHandle->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> mWindow;
    QPointer<const QWidget> mReference;
    bool mHasReference;
    QPointer<QWindow> mHandle;
    WindowPlace mPlace;
    QMargins mExpected;
};

} // namespace

QRect placedFrame(const QRect &reference, const QSize &frameSize, WindowPlace place)
{
    QPoint topLeft;
    switch (place) {
    case WindowPlace::Centred:
        topLeft = QPoint(reference.left() + halfDown(reference.width() - frameSize.width()),
                         reference.top() + halfDown(reference.height() - frameSize.height()));
        break;
    case WindowPlace::TopRight:
        topLeft = QPoint(reference.left() + reference.width() - frameSize.width(), reference.top());
        break;
    }
    return QRect(topLeft, frameSize);
}

void placeWindow(QWidget &window, const QWidget *reference, WindowPlace place)
{
    // A Wayland compositor places top-level windows itself (a dialog over the
    // window it belongs to, which Qt tells it) and lets no client choose a
    // position: nothing to do there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // A window placed while it is being shown (from its show event, say) has
    // its handle but no frame yet: it is placed as one not yet shown.
    const bool framed = shownHandle(window) && (isFrameless(window) || !frameMarginsNow(window).isNull());
    QMargins expected;
    if (!isFrameless(window)) {
        if (framed)
            expected = frameMarginsNow(window);
        else if (reference && !isFrameless(*reference->window()))
            expected = frameMarginsNow(*reference->window());
    }
    applyPlacement(window, reference, place, expected);
    const auto &children = window.children();
    const bool watched = std::any_of(children.begin(), children.end(),
                                     [](QObject *c) { return dynamic_cast<FrameCorrection *>(c); });
    if (!framed && !watched)
        new FrameCorrection(window, reference, place, expected);
}

} // namespace robomichi
