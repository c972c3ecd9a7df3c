/*
 * Paints the fill first, then the outline over its edge.
 */
#include "lightsquare.h"

#include <QPainter>

namespace robomichi {

LightSquare::LightSquare(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LightSquare::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), mBrush);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel past the rectangle's width and height, hence the -1.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace robomichi
