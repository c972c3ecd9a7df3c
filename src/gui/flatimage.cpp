#include "flatimage.h"

#include <QMouseEvent>

namespace robomichi {

FlatImage::FlatImage(QWidget *parent)
    : QLabel(parent)
{
}

void FlatImage::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(this, event->button(), event->modifiers(), event->position().toPoint());
}

void FlatImage::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(this, event->modifiers(), event->position().toPoint());
}

void FlatImage::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(this, event->button(), event->modifiers(), event->position().toPoint());
}

// The double-click handler runs first; the window system's press for the second
// click follows it, as the press suppression of a drag expects.
void FlatImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked(this);
    emit mousePressed(this, event->button(), event->modifiers(), event->position().toPoint());
}

} // namespace robomichi
