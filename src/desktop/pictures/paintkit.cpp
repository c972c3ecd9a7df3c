/*
 * Turns sizes in logical pixels into fonts, pixmaps, text and borders. A picture starts as a
 * pixmap from blank, whose device pixel ratio lets a painter work in logical units, and prepare
 * sets that painter's hints. text measures with the font from pictureFont, and verticalText places
 * its characters through text, so both fit their boxes by the same squeeze. Nothing is kept
 * between calls.
 */
#include "paintkit.h"

#include "uifont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace robomichi::Pictures {

QFont pictureFont(qreal pixelSize, bool bold)
{
    // Rounds to whole pixels, so 10.5 asks for 11, and stops at 1 because a font's pixel size has
    // to be positive.
    QFont f = uiFont(qMax(1, qRound(pixelSize)), bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QPixmap blank(int w, int h, qreal ratio, const QColor &fill)
{
    // The small allowance keeps a product such as 29 x 1.1 = 31.900000000000002
    // from rounding up a whole pixel too far.
    const auto device = [ratio](int logical) { return qMax(1, qCeil(logical * ratio - 1e-6)); };
    QPixmap p(device(w), device(h));
    p.setDevicePixelRatio(ratio);
    // A new QPixmap has undefined contents, so the fill is needed even for a transparent picture.
    p.fill(fill);
    return p;
}

void prepare(QPainter &g)
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
}

void text(QPainter &g, const QRectF &r, const QString &s, qreal px, bool bold, const QColor &colour,
          Qt::Alignment align)
{
    const QFont f = pictureFont(px, bold);
    const QFontMetricsF fm(f);
    const qreal width = fm.horizontalAdvance(s);
    qreal squeeze = 1.0;
    if (width > r.width() && width > 0)
        squeeze = r.width() / width;
    g.save();
    g.setFont(f);
    g.setPen(colour);
    if (squeeze < 1.0) {
        qreal anchor = r.left();
        if (align & Qt::AlignHCenter)
            anchor = r.center().x();
        else if (align & Qt::AlignRight)
            anchor = r.right();
        // Scaling about the aligned edge or centre keeps that point in place while the text
        // narrows.
        g.translate(anchor, 0);
        g.scale(squeeze, 1.0);
        g.translate(-anchor, 0);
        // The box is widened by the same factor the painter shrinks it, so it lands on r again.
        // Centred text 100 wide in a box from 0 to 50 gives squeeze 0.5 and anchor 25; wide then
        // runs from -25 to 75, which the painter maps back to 0 to 50.
        QRectF wide(anchor - (anchor - r.left()) / squeeze, r.top(), r.width() / squeeze, r.height());
        g.drawText(wide, int(align), s);
    } else {
        g.drawText(r, int(align), s);
    }
    g.restore();
}

void verticalText(QPainter &g, qreal x, qreal top, qreal bottom, const QString &s, qreal px, bool bold,
                  const QColor &colour)
{
    // The step below divides by the length.
    if (s.isEmpty())
        return;
    const qreal step = (bottom - top) / s.size();
    // Characters shrink to the cell height when the run is tight: four between 0 and 40 at px 12
    // get a step and size of 10.
    const qreal size = qMin(px, step);
    for (int i = 0; i < s.size(); ++i) {
        // Twice the character size in width, so that text has room and does not squeeze an
        // ordinary full-width character.
        const QRectF cellRect(x - size, top + i * step, size * 2, step);
        const QChar c = s.at(i);
        if (c == QChar(0x30FC) || c == QChar(0x2015) || c == QChar(0x2014)) {
            g.save();
            g.setPen(QPen(colour, qMax(1.0, size * 0.11), Qt::SolidLine, Qt::RoundCap));
            const qreal len = size * 0.38;
            g.drawLine(QPointF(x, cellRect.center().y() - len), QPointF(x, cellRect.center().y() + len));
            g.restore();
        } else if (c == QChar(0x30C3) || c == QChar(0x30E3) || c == QChar(0x30E5) || c == QChar(0x30E7)
                   || c == QChar(0x30A1) || c == QChar(0x30A3) || c == QChar(0x30A5) || c == QChar(0x30A7)
                   || c == QChar(0x30A9)) {
            // Small kana sit in the upper right quarter in vertical writing.
            text(g, cellRect.translated(size * 0.14, -step * 0.1), QString(c), size, bold, colour);
        } else {
            text(g, cellRect, QString(c), size, bold, colour);
        }
    }
}

QPainterPath roundedRect(const QRectF &r, qreal radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

void frame(QPainter &g, const QRect &r, const QColor &colour)
{
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal h = r.height();
    g.fillRect(QRectF(x, y, w, 1), colour);
    g.fillRect(QRectF(x, y + h - 1, w, 1), colour);
    // The sides leave out the corner pixels the rows above already cover, so a translucent colour
    // is not laid on twice there.
    g.fillRect(QRectF(x, y + 1, 1, h - 2), colour);
    g.fillRect(QRectF(x + w - 1, y + 1, 1, h - 2), colour);
}

} // namespace robomichi::Pictures
