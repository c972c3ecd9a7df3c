// The dialog and transfer pictures: light backgrounds with one coloured band,
// rounded gradient buttons with centred captions, and the robot where a
// picture has room for it.
#include "dialogart.h"

#include "commandwords.h"
#include "paintkit.h"
#include "picturecache.h"
#include "programinfo.h"
#include "qtstd.h"
#include "robotart.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace robomichi::Pictures {
namespace {

// ---------------------------------------------------------------- buttons

// A rounded button face with a soft vertical gradient and a centred caption.
QPixmap buttonFace(int w, int h, qreal ratio, const QColor &top, const QColor &bottom, const QColor &rim,
                   const QString &caption, qreal px, const QColor &ink, qreal radius = 6)
{
    QPixmap p = blank(w, h, ratio);
    QPainter g(&p);
    prepare(g);
    // The inset is half the rim's width, so the whole stroke stays inside: at w = 98 the outline
    // runs from 0.75 to 97.25 and the rim from 0 to 98.
    const QRectF r(0.75, 0.75, w - 1.5, h - 1.5);
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    grad.setColorAt(0, top);
    grad.setColorAt(1, bottom);
    g.setPen(QPen(rim, 1.5));
    g.setBrush(grad);
    g.drawPath(roundedRect(r, radius));
    // a thin highlight along the top edge
    g.setPen(QPen(QColor(255, 255, 255, 110), 1));
    // Shortened by the radius at both ends, the highlight keeps off the rounded corners; 1.5 down,
    // it lies just under the rim.
    g.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
    // plusMinus passes no caption and a text size of 0, so this test keeps that size from reaching
    // text.
    if (!caption.isEmpty())
        text(g, r.adjusted(4, 0, -4, 0), caption, px, true, ink);
    return p;
}

QPixmap plusMinus(bool plus, qreal ratio)
{
    QPixmap p = buttonFace(33, 33, ratio, QColor(250, 252, 255), QColor(206, 222, 242), QColor(96, 128, 172), {}, 0,
                           kInk, 6);
    // A pixmap takes one active painter at a time; the one in buttonFace ended with its return,
    // and this new one has to be prepared again.
    QPainter g(&p);
    prepare(g);
    g.setPen(QPen(QColor(40, 86, 160), 4, Qt::SolidLine, Qt::RoundCap));
    // Both strokes reach 7 to each side of 16.5, the middle of the 33-wide face; the round caps
    // add 2 more at each end.
    g.drawLine(QPointF(9.5, 16.5), QPointF(23.5, 16.5));
    if (plus)
        g.drawLine(QPointF(16.5, 9.5), QPointF(16.5, 23.5));
    return p;
}

QPixmap okFace(int w, int h, qreal ratio, const QString &caption, qreal px)
{
    // OK and Yes share this face, as Cancel and No share the plain one, so a colour changed here
    // changes both buttons of the pair.
    return buttonFace(w, h, ratio, QColor(104, 170, 240), QColor(48, 116, 206), QColor(34, 84, 160), caption, px, Qt::white);
}

QPixmap plainFace(int w, int h, qreal ratio, const QString &caption, qreal px)
{
    return buttonFace(w, h, ratio, QColor(255, 255, 255), QColor(218, 222, 230), QColor(130, 138, 156), caption, px, kInk);
}

} // namespace

QPixmap targetPicture(qreal ratio)
{
    // The drawing depends on nothing but the ratio, so the name and the ratio are enough to find
    // it again. A picture whose size or caption varied between calls would need that in its name;
    // the same holds for each cached picture below.
    return cached(QStringLiteral("target"), ratio, [](qreal r) {
        QPixmap p = blank(110, 109, r, Qt::black);
        QPainter g(&p);
        prepare(g);
        const QPointF c(55, 54.5);
        g.setPen(QPen(QColor(235, 235, 235), 3));
        g.setBrush(Qt::NoBrush);
        // With a pen of 3 this ring covers radii 15.5 to 18.5, and the thin one 22 to 23, which
        // leaves a black gap of 3.5.
        g.drawEllipse(c, 17, 17);
        g.setPen(QPen(QColor(90, 90, 90), 1));
        g.drawEllipse(c, 22.5, 22.5);
        return p;
    });
}

QPixmap digitDialogBackground(qreal ratio)
{
    return cached(QStringLiteral("digitDialog"), ratio, [](qreal r) {
        QPixmap p = blank(298, 298, r, QColor(238, 240, 244));
        QPainter g(&p);
        prepare(g);
        QLinearGradient field(0, 0, 0, 298);
        field.setColorAt(0, QColor(244, 246, 250));
        field.setColorAt(1, QColor(226, 230, 238));
        g.fillRect(QRectF(0, 0, 298, 298), field);
        // title band
        QLinearGradient band(0, 0, 0, 40);
        band.setColorAt(0, QColor(170, 212, 252));
        band.setColorAt(1, QColor(126, 184, 244));
        // The band runs to both side edges; the window frame is drawn last and so lies over its
        // ends.
        g.fillRect(QRectF(0, 0, 298, 39), band);
        g.setPen(QPen(QColor(80, 138, 206), 1));
        g.drawLine(QPointF(0, 39.5), QPointF(298, 39.5));
        // a soft panel behind the digits
        g.setPen(QPen(QColor(200, 206, 218), 1));
        g.setBrush(QColor(252, 252, 254));
        // The panel is centred across: 54.5 is left on either side of its 189 in the 298 width.
        g.drawPath(roundedRect(QRectF(54.5, 62.5, 189, 163), 12));
        // frame of the borderless window
        frame(g, QRect(0, 0, 298, 298), QColor(90, 120, 160));
        return p;
    });
}

QPixmap plusButton(qreal ratio)
{
    return cached(QStringLiteral("plus"), ratio, [](qreal r) { return plusMinus(true, r); });
}

QPixmap minusButton(qreal ratio)
{
    return cached(QStringLiteral("minus"), ratio, [](qreal r) { return plusMinus(false, r); });
}

QPixmap okButton(qreal ratio)
{
    return cached(QStringLiteral("ok"), ratio, [](qreal r) { return okFace(98, 31, r, QStringLiteral("OK"), 15); });
}

QPixmap cancelButton(qreal ratio)
{
    return cached(QStringLiteral("cancel"), ratio,
                  [](qreal r) { return plainFace(98, 31, r, toQString(commandWord("Cancel")), 14); });
}

QPixmap messageBand(qreal ratio)
{
    return cached(QStringLiteral("messageBand"), ratio, [](qreal r) {
        QPixmap p = blank(489, 83, r, Qt::white);
        QPainter g(&p);
        prepare(g);
        // warning triangle
        QPainterPath tri;
        tri.moveTo(27, 19);
        tri.lineTo(47, 55);
        tri.lineTo(7, 55);
        // Closing the path gives the last corner a round join like the other two.
        tri.closeSubpath();
        g.setPen(QPen(QColor(196, 140, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The gradient spans the triangle's own height, 19 to 55, so both end colours are reached
        // inside it.
        QLinearGradient grad(0, 19, 0, 55);
        grad.setColorAt(0, QColor(255, 226, 80));
        grad.setColorAt(1, QColor(250, 196, 30));
        g.setBrush(grad);
        g.drawPath(tri);
        g.setPen(QPen(QColor(50, 40, 20), 3.6, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(27, 31), QPointF(27, 43));
        // Without this the dot would be outlined with the 3.6 pen as well, and its radius would
        // grow from 2.1 to 3.9.
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(50, 40, 20));
        g.drawEllipse(QPointF(27, 49.5), 2.1, 2.1);
        return p;
    });
}

QPixmap messageButtonBand(qreal ratio)
{
    return cached(QStringLiteral("messageButtonBand"), ratio, [](qreal r) {
        QPixmap p = blank(491, 58, r, QColor(236, 236, 236));
        QPainter g(&p);
        // Filled as a rectangle, the separator covers just the top row; a pen would need a
        // half-unit offset for that.
        g.fillRect(QRectF(0, 0, 491, 1), QColor(214, 214, 214));
        return p;
    });
}

QPixmap yesButton(qreal ratio)
{
    return cached(QStringLiteral("yes"), ratio,
                  [](qreal r) { return okFace(113, 30, r, toQString(commandWord("Yes")), 14); });
}

QPixmap noButton(qreal ratio)
{
    return cached(QStringLiteral("no"), ratio,
                  [](qreal r) { return plainFace(113, 30, r, toQString(commandWord("No")), 14); });
}

QPixmap transferInstructions(qreal ratio)
{
    return cached(QStringLiteral("instructions"), ratio, [](qreal r) {
        // Only the top left 464 x 312 is seen; the dialog writes the heading
        // and the steps over the paper, and the robot keeps the top right.
        QPixmap p = blank(586, 337, r, QColor(255, 253, 244));
        QPainter g(&p);
        prepare(g);
        // The robot ends at 448 across, 16 short of the visible edge at 464.
        paintRobot(g, QRectF(384, 8, 64, 64), false);
        return p;
    });
}

QPixmap abortTransferButton(qreal ratio)
{
    return cached(QStringLiteral("abortTransfer"), ratio, [](qreal r) {
        // The red face has no second user, so its colours are given here directly.
        return buttonFace(102, 28, r, QColor(250, 112, 100), QColor(210, 60, 52), QColor(150, 34, 30),
                          toQString(commandWord("transferCancel")), 14, Qt::white);
    });
}

QPixmap aboutPicture(qreal ratio)
{
    return cached(QStringLiteral("about"), ratio, [](qreal r) {
        // The OK button sits at (168, 212), 89 x 25; the picture keeps that
        // place calm: name and version above it, the robot on its line below.
        QPixmap p = blank(414, 313, r);
        QPainter g(&p);
        prepare(g);
        QLinearGradient sky(0, 0, 0, 313);
        sky.setColorAt(0, QColor(236, 246, 255));
        sky.setColorAt(1, QColor(201, 229, 253));
        g.fillRect(QRectF(0, 0, 414, 313), sky);

        text(g, QRectF(0, 38, 414, 64), QStringLiteral("ロボミチ"), 48, true, kInk);
        text(g, QRectF(0, 108, 414, 26), QStringLiteral("バージョン ") + QString::fromLatin1(kProgramVersion), 18, true, QColor(70, 96, 140));
        g.setPen(QPen(QColor(238, 146, 36), 3, Qt::SolidLine, Qt::RoundCap));
        // The rule is centred on 207, half of the picture's 414 width.
        g.drawLine(QPointF(137, 142), QPointF(277, 142));

        // the line, and the robot following it
        QPainterPath track;
        // The track starts at -5 and ends at 420, outside the picture on both sides, so its flat
        // ends are cut off.
        track.moveTo(-5, 290);
        track.cubicTo(110, 262, 270, 306, 420, 270);
        g.setPen(QPen(QColor(34, 36, 44), 9, Qt::SolidLine, Qt::FlatCap));
        // With a brush set, drawPath would also fill the area between the open curve and the
        // straight line joining its ends.
        g.setBrush(Qt::NoBrush);
        g.drawPath(track);
        const qreal at = 0.2;
        const QPointF foot = track.pointAtPercent(at);
        // The shift and the turn are for the robot alone. Moving the origin to the track point
        // first makes the rotation turn about that point.
        g.save();
        g.translate(foot);
        // angleAtPercent counts counter-clockwise and rotate turns clockwise, hence the minus.
        g.rotate(-track.angleAtPercent(at));
        // in the robot's 64-unit box the wheels touch the line at (32, 51)
        const qreal size = 84;
        // At size 84 the wheels are 84 * 51 / 64, about 66.9, below the box's top. The box starts
        // at about -69.9, so they stand 3 above the track's middle, just inside its upper edge at
        // 4.5. size is a qreal, so nothing is cut off in the division.
        paintRobot(g, QRectF(-size / 2, -size * 51 / 64 - 3, size, size), false);
        g.restore();
        return p;
    });
}

} // namespace robomichi::Pictures
