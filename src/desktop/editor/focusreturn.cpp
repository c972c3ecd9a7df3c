#include "focusreturn.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace robomichi {

namespace {

FocusReturn *gFocusReturn = nullptr;
QAccessible::UpdateHandler gPassOn = nullptr;
// A popup menu opened or closed over a window, and the window's change of
// "active" state that comes with it has not passed yet.
bool gPopupMoved = false;

} // namespace

FocusReturn::FocusReturn(QWidget &window, QWidget &resting, std::function<void()> firstPane)
    : QObject(&window), mWindow(window), mResting(resting), mFirstPane(std::move(firstPane))
{
    setObjectName(QStringLiteral("FocusReturn"));
    qApp->installEventFilter(this);
    if (!gFocusReturn) {
        gFocusReturn = this;
        gPassOn = QAccessible::installUpdateHandler(&FocusReturn::tell);
    }
}

FocusReturn::~FocusReturn()
{
    if (gFocusReturn == this) {
        QAccessible::installUpdateHandler(gPassOn);
        gFocusReturn = nullptr;
        gPassOn = nullptr;
    }
}

// Every accessibility event passes here on its way to a screen reader. A
// focus event for a control that is not shown is held back: a dialog focuses
// its first control while it is being built, before its window exists for a
// screen reader, and the reader would hear of an object it cannot find.
void FocusReturn::tell(QAccessibleEvent *event)
{
    // A popup menu opening or closing over the window changes the window's
    // "active" state to a screen reader, which then reads the window's name
    // as if the focus had gone back to it: for a reader the window stays as
    // it was.
    if (event->type() == QAccessible::PopupMenuStart || event->type() == QAccessible::PopupMenuEnd)
        gPopupMoved = true;
    if (event->type() == QAccessible::StateChanged
        && static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active) {
        if (auto *w = qobject_cast<QWidget *>(event->object()); w && w->isWindow() && w->windowType() != Qt::Popup
            && (gPopupMoved || QApplication::activePopupWidget())) {
            if (!QApplication::activePopupWidget())
                gPopupMoved = false;
            return;
        }
    }
    if (event->type() == QAccessible::Focus) {
        if (auto *w = qobject_cast<QWidget *>(event->object()); w && !w->isVisible())
            return;
        if (gFocusReturn)
            gFocusReturn->mTold = event->object();
    }
    // On to the handler before this one, or to the platform's; then back to
    // whichever handler was installed.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(gPassOn);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

bool FocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Only a control of the window counts, not the window's own resting
        // place and not a menu of its menu bar.
        if (auto *w = qobject_cast<QWidget *>(watched); w && w != &mResting && w->window() == &mWindow
            && w->focusPolicy() != Qt::NoFocus)
            mLast = w;
        break;
    case QEvent::WindowDeactivate:
        if (watched == &mWindow)
            mLeft = true;
        break;
    case QEvent::Hide:
        // A dialog or box of the window that hides gives up its focus at
        // once: else its focused control may hand the focus on to another of
        // its controls while it is destroyed, and a screen reader hears of an
        // object that is gone.
        if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow() && w != &mWindow
            && w->parentWidget() && w->parentWidget()->window() == &mWindow) {
            if (QWidget *focused = QApplication::focusWidget(); focused && focused->window() == w)
                focused->clearFocus();
        }
        break;
    case QEvent::WindowActivate:
        if (watched == &mWindow && mLeft) {
            mLeft = false;
            mTold = nullptr;
            // After Qt has done its own restoring, and after the dialog's
            // widgets have gone: only then is the focus event the last word.
            QTimer::singleShot(0, this, &FocusReturn::giveBack);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusReturn::giveBack()
{
    if (!mWindow.isActiveWindow() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    QWidget *target = mLast;
    if (target && (!target->isVisible() || !target->isEnabled() || target->focusPolicy() == Qt::NoFocus))
        target = nullptr;
    QWidget *now = QApplication::focusWidget();
    if (!target) {
        // No control had it (it rested on the window), or it is gone.
        if (!now || now->window() != &mWindow) {
            if (mFirstPane)
                mFirstPane();   // (setFocus tells a screen reader)
            return;
        }
        target = now;
    } else if (now != target) {
        target->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    // The focus is where it should be, maybe silently: tell a screen reader
    // which control has it, unless Qt has told it since the window came back.
    if (mTold != target) {
        QAccessibleEvent focused(target, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

} // namespace robomichi
