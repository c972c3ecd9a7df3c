/*
 * Draws one frame around whichever watched control has the focus. watch() installs an event
 * filter, through which focus, move and resize events lead to follow() and a loss of focus or a
 * hide leads to leave(). mTarget ties these together, so late events from a control that is no
 * longer the target are ignored.
 */
#include "focusframe.h"

#include <QEvent>
#include <QPainter>

namespace robomichi {

const QColor FocusFrame::kColour(0, 45, 160);

FocusFrame::FocusFrame(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusFrame::watch(QWidget *w)
{
    w->installEventFilter(this);
    // Only the pointer is compared, as w is already being destroyed.
    connect(w, &QObject::destroyed, this, [this, w] {
        if (mTarget == w)
            mTarget = nullptr;
    });
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        follow(w);
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (w == mTarget)
            leave();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (w == mTarget)
            follow(w);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::follow(QWidget *w)
{
    mTarget = w;
    // Geometry is relative to the parent, so the frame must share the control's parent.
    // setParent() also hides the frame, which is why show() follows.
    if (parentWidget() != w->parentWidget())
        setParent(w->parentWidget());
    // The margin is 1 + 2 = 3, so a 28 by 28 control gets a 34 by 34 frame.
    const int m = kGap + kWidth;
    setGeometry(w->geometry().adjusted(-m, -m, m, m));
    raise();
    show();
    update();
}

void FocusFrame::leave()
{
    mTarget = nullptr;
    hide();
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kColour, kWidth));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path; an inset of 1 keeps its full width of 2 inside the widget.
    const qreal half = kWidth / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
}

} // namespace robomichi
