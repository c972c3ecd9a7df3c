#include "picturewidget.h"

#include <QMouseEvent>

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

} // namespace robomichi
