/*
 * Draws the robot from vector shapes in a 64 x 64 unit square and builds the program icon from it.
 * programIcon runs paintRobot once for each icon size through the picture cache, so each size is
 * painted from the shapes and not scaled from another. Shapes are laid from back to front, and
 * later ones cover parts of earlier ones.
 */
#include "robotart.h"

#include "paintkit.h"
#include "picturecache.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace robomichi::Pictures {

void paintRobot(QPainter &g, const QRectF &target, bool withGround)
{
    g.save();
    g.translate(target.topLeft());
    // Pen widths scale too: in a 128 x 128 target the 2-unit outline is 4 logical pixels wide. A
    // target that is not square stretches the robot.
    g.scale(target.width() / 64.0, target.height() / 64.0);
    const QColor outline(52, 58, 84);

    if (withGround) {
        QPainterPath ground = roundedRect(QRectF(3, 3, 58, 58), 13);
        QLinearGradient sky(0, 3, 0, 61);
        sky.setColorAt(0, QColor(222, 240, 255));
        sky.setColorAt(1, QColor(176, 214, 250));
        g.setPen(Qt::NoPen);
        g.setBrush(sky);
        g.drawPath(ground);
        // the line the robot follows
        QPainterPath track;
        track.moveTo(8, 53);
        track.cubicTo(22, 47, 42, 57, 56, 49);
        g.setPen(QPen(QColor(34, 36, 44), 5, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(Qt::NoBrush);
        g.drawPath(track);
        g.setPen(QPen(QColor(110, 160, 214), 2));
        g.setBrush(Qt::NoBrush);
        g.drawPath(ground);
    }

    // antenna
    g.setPen(QPen(outline, 2, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(32, 16), QPointF(32, 10));
    // The ball spans y 5 to 12 and covers the top of the rod, which ends at 10.
    g.setPen(QPen(outline, 1.5));
    g.setBrush(QColor(240, 84, 84));
    g.drawEllipse(QPointF(32, 8.5), 3.5, 3.5);
    // wheels
    g.setBrush(outline);
    g.setPen(Qt::NoPen);
    // Drawn before the body, whose lower edge at y 42 hides the tops of the wheels, which begin at
    // 39.
    g.drawEllipse(QPointF(21, 45), 6, 6);
    g.drawEllipse(QPointF(43, 45), 6, 6);
    g.setBrush(QColor(200, 204, 216));
    g.drawEllipse(QPointF(21, 45), 2.2, 2.2);
    g.drawEllipse(QPointF(43, 45), 2.2, 2.2);
    // body
    QLinearGradient bodyGrad(0, 16, 0, 44);
    bodyGrad.setColorAt(0, QColor(255, 186, 84));
    bodyGrad.setColorAt(1, QColor(246, 146, 44));
    g.setPen(QPen(outline, 2));
    g.setBrush(bodyGrad);
    g.drawPath(roundedRect(QRectF(13, 16, 38, 26), 8));
    // face plate and eyes
    g.setPen(QPen(outline, 1.5));
    g.setBrush(Qt::white);
    g.drawPath(roundedRect(QRectF(19, 21, 26, 12), 6));
    g.setPen(Qt::NoPen);
    g.setBrush(outline);
    g.drawEllipse(QPointF(26.5, 27), 2.6, 2.6);
    g.drawEllipse(QPointF(37.5, 27), 2.6, 2.6);
    g.setBrush(Qt::white);
    g.drawEllipse(QPointF(27.3, 26.2), 0.9, 0.9);
    g.drawEllipse(QPointF(38.3, 26.2), 0.9, 0.9);
    // smile and cheeks
    g.setPen(QPen(outline, 1.6, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 200 and sweeping 140 ends at 340, passing the bottom at 270, so the mouth curves
    // upwards at its ends.
    g.drawArc(QRectF(28, 33, 8, 5), 200 * 16, 140 * 16);
    g.setPen(Qt::NoPen);
    // Partly transparent, so the body's gradient tints the cheeks.
    g.setBrush(QColor(255, 120, 110, 150));
    g.drawEllipse(QPointF(18, 36.5), 2.4, 1.6);
    g.drawEllipse(QPointF(46, 36.5), 2.4, 1.6);
    g.restore();
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        // The size is part of the name because the cache tells pictures apart by name and ratio
        // alone. It is captured by value because the cache keeps the painter and may call it after
        // this loop has ended, when the picture is wanted at another ratio.
        icon.addPixmap(cached(QStringLiteral("programIcon%1").arg(size), 1.0, [size](qreal r) {
            QPixmap p = blank(size, size, r);
            QPainter g(&p);
            prepare(g);
            paintRobot(g, QRectF(0, 0, size, size));
            return p;
        }));
    }
    return icon;
}

} // namespace robomichi::Pictures
