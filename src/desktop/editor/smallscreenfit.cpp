#include "smallscreenfit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace robomichi {

SmallScreenFit::SmallScreenFit(QMainWindow &window, QWidget &client)
    : QObject(&window), mWindow(window), mClient(client)
{
    setObjectName(QStringLiteral("SmallScreenFit"));
    // A screen nobody looks at (the offscreen and minimal platforms, whose
    // made-up screen is smaller than the window) keeps the window whole.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    mWindow.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { showFocused(now); });
}

bool SmallScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    // On showing (the frame not known yet), and whenever the window manager
    // has framed or moved the window.
    if (watched == &mWindow && !mFitting
        && (event->type() == QEvent::Show || event->type() == QEvent::Move))
        fit();
    return QObject::eventFilter(watched, event);
}

void SmallScreenFit::fit()
{
    const QScreen *screen = mWindow.screen();
    if (!screen || !mWindow.isVisible())
        return;
    const QRect free = screen->availableGeometry();
    const QRect inner = mWindow.geometry();
    const QRect outer = mWindow.frameGeometry();
    const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
    // A window manager may tell the frame's size after its last move of the
    // window, with no event for it: look again shortly, a few times, until
    // the frame is known.
    if (frame.isNull() && mFrameChecks < 20) {
        ++mFrameChecks;
        QTimer::singleShot(100, this, [this] {
            if (!mFitting)
                fit();
        });
    }
    const int menuHeight = mWindow.menuBar() ? mWindow.menuBar()->sizeHint().height() : 0;
    const QSize whole(mClient.width(), mClient.height() + menuHeight);
    const QSize room = free.size() - frame;
    if (!mScroll && whole.width() <= room.width() && whole.height() <= room.height())
        return;

    mFitting = true;
    if (!mScroll) {
        mWindow.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        QWidget *client = mWindow.takeCentralWidget();
        mScroll = new QScrollArea;
        mScroll->setObjectName(QStringLiteral("ClientScroll"));
        mScroll->setAccessibleName(client->accessibleName());
        mScroll->setFrameShape(QFrame::NoFrame);
        mScroll->setFocusPolicy(Qt::NoFocus);
        mScroll->setWidgetResizable(false);
        mScroll->setWidget(client);
        mScroll->horizontalScrollBar()->setAccessibleName(QStringLiteral(u"横のスクロール"));
        mScroll->verticalScrollBar()->setAccessibleName(QStringLiteral(u"縦のスクロール"));
        mWindow.setCentralWidget(mScroll);
    }
    // As large as the client wants (with the bars it then needs), no larger
    // than the screen's free area less the frame.
    const int bar = mWindow.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size(std::min(whole.width() + bar, room.width()), std::min(whole.height() + bar, room.height()));
    size = size.expandedTo(QSize(160, 120));
    if (mWindow.size() != size)
        mWindow.setFixedSize(size);
    // The whole frame on the screen.
    const QSize outerSize = size + frame;
    const int x = std::clamp(outer.x(), free.left(), std::max(free.left(), free.right() + 1 - outerSize.width()));
    const int y = std::clamp(outer.y(), free.top(), std::max(free.top(), free.bottom() + 1 - outerSize.height()));
    if (QPoint(x, y) != outer.topLeft())
        mWindow.move(x, y);
    mFitting = false;
}

void SmallScreenFit::showFocused(QWidget *focused)
{
    if (mScroll && focused && focused != &mClient && mClient.isAncestorOf(focused))
        mScroll->ensureWidgetVisible(focused, 8, 8);
}

} // namespace robomichi
