/*
 * Draws one arrow outline in two colourings, dark with a white rim for dragging and the reverse
 * for the palette. Both cursors fetch their pixmap from the cache by name and ratio, so the two
 * names must stay different.
 */
#include "cursorart.h"

#include "paintkit.h"
#include "picturecache.h"

#include <QPainter>
#include <QPainterPath>

namespace robomichi::Pictures {
namespace {

// Arrow cursor, 32 x 32 with its hot spot at the tip (1, 1).
QPixmap arrowCursorPixmap(const QColor &fill, const QColor &rim, qreal ratio)
{
    QPixmap p = blank(32, 32, ratio);
    QPainter g(&p);
    prepare(g);
    QPainterPath a;
    a.moveTo(1.5, 1.5);
    a.lineTo(1.5, 19.5);
    a.lineTo(6, 15.3);
    a.lineTo(9.3, 22.6);
    a.lineTo(12.4, 21.2);
    a.lineTo(9.2, 14.2);
    a.lineTo(15.2, 14.2);
    a.closeSubpath();
    // Half the rim, 0.7, lies outside the outline; with the tip at 1.5 it still stays within the
    // pixmap.
    g.setPen(QPen(rim, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(fill);
    g.drawPath(a);
    return p;
}

} // namespace

QCursor dragCursor(qreal ratio)
{
    return QCursor(cached(QStringLiteral("dragCursor"), ratio,
                          [](qreal r) { return arrowCursorPixmap(QColor(20, 20, 24), Qt::white, r); }),
                   1, 1);
}

QCursor paletteCursor(qreal ratio)
{
    return QCursor(cached(QStringLiteral("paletteCursor"), ratio,
                          [](qreal r) { return arrowCursorPixmap(Qt::white, QColor(20, 20, 24), r); }),
                   1, 1);
}

} // namespace robomichi::Pictures
