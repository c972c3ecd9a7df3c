#include "picturewidget.h"

#include "picturecache.h"
#include "picturedisplay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace robomichi {

PictureWidget::PictureWidget(QWidget *parent)
    : QLabel(parent)
{
}

void PictureWidget::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(this, event->button(), event->modifiers(), event->position().toPoint());
}

void PictureWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(this, event->modifiers(), event->position().toPoint());
}

void PictureWidget::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(this, event->button(), event->modifiers(), event->position().toPoint());
}

// The double-click handler runs first; the window system's press for the second
// click follows it, as the press suppression of a drag expects.
void PictureWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked(this);
    emit mousePressed(this, event->button(), event->modifiers(), event->position().toPoint());
}

// On its screen the control shows the pixmap it was given, already at the
// screen's ratio. A painter of another ratio gets the picture painted for it.
void PictureWidget::paintEvent(QPaintEvent *event)
{
    const QPixmap shown = pixmap();
    if (shown.isNull() || hasScaledContents() || !isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const qreal ratio = Pictures::ratioOf(painter);
    const QPixmap sharp = Pictures::atRatio(shown, ratio);
    if (qFuzzyCompare(ratio, shown.devicePixelRatio()) || sharp.cacheKey() == shown.cacheKey()) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    drawFrame(&painter);
    const int m = margin();
    style()->drawItemPixmap(&painter, contentsRect().adjusted(m, m, -m, -m),
                            QStyle::visualAlignment(layoutDirection(), alignment()), sharp);
}

} // namespace robomichi
