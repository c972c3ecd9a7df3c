// The palette icons, grid templates and lane headers. Each kind of icon has a
// card style (fill, rim, symbol, words); the symbols are built from arrows,
// arcs and simple shapes.
#include "iconart.h"

#include "cellcode.h"
#include "encoder.h"
#include "lightconditions.h"
#include "listing.h"
#include "listcolours.h"
#include "paintkit.h"
#include "paletteicons.h"
#include "picturecache.h"
#include "qtstd.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace robomichi::Pictures {
namespace {

// Paints the palette icons, lane cells and lane headers, and hands them out by name. Each public
// function at the end passes a key, the pixel ratio and a painting function to cached; the
// painting itself happens in the helpers of the unnamed namespace. Those start from a blank pixmap
// of fixed logical size, lay down a card, tab or plain ground, and then add symbols and words on
// top, so the order of the drawing calls decides what covers what. The style constants are the
// only shared state and never change.
struct CardStyle
{
    // The style constants below are filled in by position: fill, border, symbol, text. All four
    // are QColor, so reordering the fields would still compile and silently swap colours.
    QColor fill;
    QColor border;
    QColor symbol;
    QColor text;
};

// The pale cards take kInk for their words, while the dark ones (reference and repeat) take white.
// A fill changed from pale to dark needs its text colour changed with it.
const CardStyle kMotionStyle{QColor(228, 241, 255), QColor(118, 163, 214), QColor(46, 116, 201), kInk};
const CardStyle kTimeStyle{QColor(255, 247, 226), QColor(232, 172, 84), QColor(238, 146, 36), kInk};
const CardStyle kLightStyle{QColor(219, 225, 239), QColor(140, 151, 186), QColor(246, 190, 40), kInk};
const CardStyle kReferenceStyle{QColor(38, 104, 64), QColor(22, 72, 42), QColor(255, 214, 70), Qt::white};
const CardStyle kRepeatStyle{QColor(106, 66, 160), QColor(74, 42, 120), Qt::white, Qt::white};
const CardStyle kRepeatStartStyle{QColor(238, 229, 251), QColor(150, 116, 200), QColor(110, 70, 166), kInk};
// The fill is the list's own colour, which repeatHeaderSub1 also uses, so the call icon and the
// header match. The border is a literal repeated in that header; change both together.
const CardStyle kSub1Style{kSub1Colour, QColor(78, 146, 212), QColor(24, 66, 130), kInk};
// Tied to repeatHeaderSub2 in the same way: shared fill constant, and a rim literal that appears
// in both places.
const CardStyle kSub2Style{kSub2Colour, QColor(46, 118, 196), QColor(255, 255, 255), kInk};
const CardStyle kTouchStyle{QColor(255, 232, 226), QColor(226, 138, 120), QColor(214, 92, 72), kInk};

// ---------------------------------------------------------------- symbols

// The rounded card every palette icon stands on: a gentle top-down gradient of
// its fill colour with a darker rim.
void card(QPainter &g, const QRectF &r, const CardStyle &style, qreal radius = 8)
{
    // The gradient runs over the whole rectangle from slightly lighter to slightly darker than the
    // fill, so one fill colour per style is enough.
    QLinearGradient grad(r.topLeft(), r.bottomLeft());
    grad.setColorAt(0, style.fill.lighter(106));
    grad.setColorAt(1, style.fill.darker(104));
    g.save();
    g.setPen(QPen(style.border, 1.5));
    g.setBrush(grad);
    // The inset of 0.75 is half the 1.5 pen. A stroke is centred on its path, so without the inset
    // the outer half of the rim would fall outside r and be cut off at the pixmap's edge.
    g.drawPath(roundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), radius));
    g.restore();
}

// The card fills the whole 55 x 55 icon; the positions in the icon painters are measured from its
// top left corner.
QRectF iconCard() { return QRectF(0, 0, 55, 55); }

// An arrow along a centre line: a round-capped shaft and a pointed head at the
// line's end, in the direction the line leaves it.
void arrow(QPainter &g, const QPainterPath &line, const QColor &colour, qreal width, qreal headLength,
           qreal headWidth)
{
    // The line ends where the head begins, not at the tip. The tip lies headLength further on, so
    // callers must leave that room: the forward arrow ends its line at y = 17 and with a head of
    // 11 reaches y = 6.
    const QPointF base = line.pointAtPercent(1.0);
    const qreal angle = qDegreesToRadians(line.angleAtPercent(1.0));
    // Qt measures path angles counter-clockwise, but y grows downwards on the picture, hence the
    // minus sign. A line going straight up has an angle of 90 degrees and gives (0, -1).
    const QPointF dir(qCos(angle), -qSin(angle));
    const QPointF normal(-dir.y(), dir.x());
    const QPointF tip = base + dir * headLength;

    g.save();
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    g.setPen(pen);
    g.setBrush(Qt::NoBrush);
    g.drawPath(line);
    QPainterPath head;
    head.moveTo(tip);
    // The two back corners sit one unit behind the line's end, so the head overlaps the shaft and
    // no seam shows between them.
    head.lineTo(base + normal * (headWidth / 2) - dir * 1.0);
    head.lineTo(base - normal * (headWidth / 2) - dir * 1.0);
    head.closeSubpath();
    // The head gets a thin pen of its own with round joins, which softens its corners and makes it
    // slightly larger than the bare triangle.
    g.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(colour);
    g.drawPath(head);
    g.restore();
}

// An arc of a circle as a path, angles in degrees, counter-clockwise positive.
QPainterPath arcPath(const QPointF &centre, qreal radius, qreal startDeg, qreal sweepDeg)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2);
    QPainterPath p;
    // Moves to the arc's start first. arcTo joins the current point to the arc with a straight
    // line, so without this step a stray line would run in from the origin.
    p.arcMoveTo(box, startDeg);
    p.arcTo(box, startDeg, sweepDeg);
    return p;
}

// Two arrows chasing each other round a circle: the repeat symbol.
void circlingArrows(QPainter &g, const QPointF &centre, qreal radius, const QColor &colour, qreal width)
{
    const qreal head = width * 1.9;
    // The arcs start half a turn apart and sweep 120 degrees each, from 100 to 220 and from 280 to
    // 40. That leaves two gaps of 60 degrees for the heads, which stick out beyond the arcs. A
    // longer sweep or a much larger head would run into the other arrow's tail.
    arrow(g, arcPath(centre, radius, 100, 120), colour, width, head, head * 1.35);
    arrow(g, arcPath(centre, radius, 280, 120), colour, width, head, head * 1.35);
}

// ---------------------------------------------------------------- palette icons

QPixmap motionIcon(int index, qreal ratio)
{
    QPixmap p = blank(55, 55, ratio);
    QPainter g(&p);
    prepare(g);
    card(g, iconCard(), kMotionStyle);
    const QColor c = kMotionStyle.symbol;
    switch (index) {
    case 0: {   // forward: straight up
        QPainterPath line;
        line.moveTo(27.5, 36);
        line.lineTo(27.5, 17);
        arrow(g, line, c, 7, 11, 20);
        text(g, QRectF(0, 38, 55, 15), toQString(actionWord(kActForward)), 12, true, kMotionStyle.text);
        break;
    }
    case 1:     // left turn: up, then bending to the left
    case 2: {   // right turn: the mirror image
        const qreal s = index == 1 ? 1.0 : -1.0;
        // Mirrors an x position about the card's middle at 27.5 when s is -1, so both turns share
        // one path. The shaft at 35 for the left turn lands at 20 for the right turn, and the
        // line's end at 22 lands at 33.
        auto x = [s](qreal v) { return 27.5 + s * (v - 27.5); };
        QPainterPath line;
        line.moveTo(x(35), 37);
        line.lineTo(x(35), 26);
        // The curve's control point is the corner where the upright and level parts would meet, so
        // the bend leaves and joins both without a kink. The short level piece after it makes the
        // head point exactly sideways.
        line.quadTo(x(35), 17, x(25), 17);
        line.lineTo(x(22), 17);
        arrow(g, line, c, 7, 11, 20);
        text(g, QRectF(0, 38, 55, 15), toQString(actionWord(index == 1 ? kActLeftTurn : kActRightTurn)), 12,
             true, kMotionStyle.text);
        break;
    }
    default: {  // stop: a red square
        const QRectF sq(16, 7, 23, 23);
        QLinearGradient grad(sq.topLeft(), sq.bottomLeft());
        grad.setColorAt(0, QColor(240, 104, 92));
        grad.setColorAt(1, QColor(208, 66, 58));
        g.setPen(QPen(QColor(164, 44, 40), 1.5));
        g.setBrush(grad);
        g.drawPath(roundedRect(sq, 4));
        text(g, QRectF(0, 38, 55, 15), toQString(actionWord(kActStop)), 12, true, kMotionStyle.text);
        break;
    }
    }
    return p;
}

// Time preset k (0-8): a stopwatch whose face holds the preset number, and 秒.
// The lower left stays quiet and light: the preset's time is written there.
QPixmap timeIcon(int k, qreal ratio)
{
    QPixmap p = blank(55, 55, ratio);
    QPainter g(&p);
    prepare(g);
    card(g, iconCard(), kTimeStyle);

    const QPointF centre(27.5, 21.5);
    const qreal r = 14;
    const QColor body = kTimeStyle.symbol;
    g.setPen(Qt::NoPen);
    g.setBrush(body.darker(115));
    // The crown and side button are drawn before the rim, which then covers their inner ends. The
    // crown reaches down to y = 7 while the rim starts at 6.5.
    g.drawRoundedRect(QRectF(24, 2.5, 7, 4.5), 1.5, 1.5);       // crown
    g.save();
    g.translate(centre);
    g.rotate(45);
    // In the turned coordinates the button lies straight above the centre, from 18 down to 13
    // units away. The rim's radius is 15, so the last two units disappear under it.
    g.drawRoundedRect(QRectF(-2.5, -r - 4, 5, 5), 1.2, 1.2);    // side button
    g.restore();
    g.setBrush(body);
    g.drawEllipse(centre, r + 1, r + 1);                        // rim
    g.setBrush(Qt::white);
    // The white disc leaves a ring of 3.2 units of the body colour visible: radius 15 outside,
    // 11.8 inside.
    g.drawEllipse(centre, r - 2.2, r - 2.2);                    // face
    g.setPen(QPen(body.darker(110), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // Sine for x and minus cosine for y start the marks at twelve o'clock and go clockwise.
        // Each third mark, at 12, 3, 6 and 9, starts further in (8.8 instead of 9.8 from the
        // centre) and so is longer.
        const qreal a = qDegreesToRadians(i * 30.0);
        const qreal inner = (i % 3 == 0) ? r - 5.2 : r - 4.2;
        g.drawLine(centre + QPointF(qSin(a), -qCos(a)) * inner, centre + QPointF(qSin(a), -qCos(a)) * (r - 3.0));
    }
    // The index counts from zero but the face counts from one: k = 0 shows 1 and k = 8 shows 9.
    text(g, QRectF(centre.x() - 10, centre.y() - 9.5, 20, 20), QString::number(k + 1), 16, true, kInk);

    text(g, QRectF(33, 38, 20, 15), QStringLiteral("秒"), 13, true, kTimeStyle.text);
    return p;
}

// One sensor square: white, black or either colour (split along a diagonal).
void sensorSquare(QPainter &g, const QRectF &r, SensorSquare kind, const QColor &rim)
{
    g.save();
    g.setPen(Qt::NoPen);
    const QPainterPath shape = roundedRect(r, 2.5);
    if (kind == SensorSquare::Either) {
        // The whole square is painted white first, then the lower right triangle is painted dark
        // over it.
        g.setBrush(Qt::white);
        g.drawPath(shape);
        QPainterPath lower;
        lower.moveTo(r.topRight());
        lower.lineTo(r.bottomRight());
        lower.lineTo(r.bottomLeft());
        lower.closeSubpath();
        // The clip keeps the triangle's sharp lower right corner inside the rounded outline. It is
        // lifted before the diagonal and the rim are drawn, as it would otherwise cut away the
        // outer half of the rim.
        g.setClipPath(shape);
        g.setBrush(QColor(30, 30, 34));
        g.drawPath(lower);
        g.setClipping(false);
        g.setPen(QPen(QColor(150, 150, 156), 1.2));
        g.drawLine(r.bottomLeft() + QPointF(1, -1), r.topRight() + QPointF(-1, 1));
    } else {
        // A kind that is neither Either nor White ends up dark here.
        g.setBrush(kind == SensorSquare::White ? QColor(Qt::white) : QColor(30, 30, 34));
        g.drawPath(shape);
    }
    g.setPen(QPen(rim, 1.3));
    g.setBrush(Qt::NoBrush);
    g.drawPath(shape);
    g.restore();
}

// Light condition n (0-8): the left and right sensor squares, the light signal
// that links them and the word that says which sensors must see it.
QPixmap lightIcon(int n, qreal ratio)
{
    const LightConditionLook look = lightConditionLook(n);
    const bool reference = n == kSensorReferenceIndex;
    const CardStyle &style = reference ? kReferenceStyle : kLightStyle;

    QPixmap p = blank(55, 55, ratio);
    QPainter g(&p);
    prepare(g);
    card(g, iconCard(), style);

    // The reference card is dark green, so its squares need a light rim; the ordinary pale card
    // gets a dark one.
    const QColor rim = reference ? QColor(210, 236, 216) : QColor(74, 82, 110);
    sensorSquare(g, QRectF(6.5, 6.5, 15, 15), look.left, rim);
    sensorSquare(g, QRectF(33.5, 6.5, 15, 15), look.right, rim);

    // Signal: a small lamp between the squares with rays, a sensor at work.
    const QPointF lamp(27.5, 14);
    g.setPen(QPen(style.symbol.darker(120), 1));
    g.setBrush(style.symbol);
    g.drawEllipse(lamp, 2.8, 2.8);
    g.setPen(QPen(style.symbol.darker(110), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal a = qDegreesToRadians(-40.0 + i * 40.0);
        // With sine for x and cosine for y, an angle of 0 points straight down. The three rays at
        // -40, 0 and 40 degrees fan out below the lamp, and the middle one runs from y = 19 to
        // 22.5.
        const QPointF d(qSin(a), qCos(a));
        g.drawLine(lamp + d * 5.0, lamp + d * 8.5);
    }

    const QString word = toQString(look.word);
    // Words of one or two characters get the large size. Full-width characters are about as wide
    // as their size, so four of them at 14 would need 56 units on a card of 55.
    if (word.size() > 2)
        text(g, QRectF(2, 31, 51, 18), word, 10.5, true, style.text);
    else
        text(g, QRectF(0, 30, 55, 20), word, 14, true, style.text);
    return p;
}

// The repeat icon: circling arrows at the top, 回 to the right of the count
// (which is laid on the picture in white) and リピート along the bottom. The
// whole card is dark so that the white count stays readable.
void paintRepeat(QPainter &g)
{
    card(g, iconCard(), kRepeatStyle);
    // The arrows keep to the top of the card, which leaves the lower left free for the count.
    circlingArrows(g, QPointF(27.5, 14), 9, QColor(255, 226, 120), 3.5);
    text(g, QRectF(33, 30, 16, 14), QStringLiteral("回"), 12, true, kRepeatStyle.text);
    text(g, QRectF(2, 44, 51, 10), toQString(actionWord(kActRepeat)), 9.5, true, QColor(232, 222, 250));
}

QPixmap repeatIcon(qreal ratio)
{
    QPixmap p = blank(55, 55, ratio);
    QPainter g(&p);
    prepare(g);
    paintRepeat(g);
    return p;
}

// A hook arrow that comes round and points at a start dot.
void hookArrow(QPainter &g, qreal scale, const QPointF &origin, const QColor &colour, qreal width)
{
    g.save();
    g.translate(origin);
    // The scale applies to the pen as well as the positions, so width is given in unscaled units:
    // 3.8 at scale 1.05 comes out as about 4.
    g.scale(scale, scale);
    QPainterPath line;
    line.moveTo(8, 4);
    line.lineTo(20, 4);
    // Half a turn clockwise round (20, 11) with radius 7, from (20, 4) to (20, 18). The line then
    // runs left to x = 17; with width 3.8 the head's tip comes to about x = 10, just short of the
    // dot, whose right edge is at 8.1.
    line.arcTo(QRectF(13, 4, 14, 14), 90, -180);
    line.lineTo(17, 18);
    arrow(g, line, colour, width, width * 1.8, width * 2.6);
    g.setPen(QPen(colour.darker(130), 1));
    g.setBrush(QColor(255, 190, 60));
    g.drawEllipse(QPointF(4.5, 18), 3.6, 3.6);
    g.restore();
}

QPixmap repeatStartIcon(qreal ratio)
{
    QPixmap p = blank(55, 55, ratio);
    QPainter g(&p);
    prepare(g);
    card(g, iconCard(), kRepeatStartStyle);
    hookArrow(g, 1.05, QPointF(13, 4), kRepeatStartStyle.symbol, 3.8);
    text(g, QRectF(2, 29, 51, 12), toQString(actionWord(kActRepeat)), 11, true, kRepeatStartStyle.text);
    text(g, QRectF(2, 41, 51, 12), QStringLiteral("開始点"), 11, true, kRepeatStartStyle.text);
    return p;
}

// Call sub-list 1 or 2: the list's number, large, over サブメニュー, on the
// colour of that list.
QPixmap callIcon(int list, qreal ratio)
{
    // Any list number other than 1 gets the second list's colours, while the number drawn is the
    // one passed in.
    const CardStyle &style = list == 1 ? kSub1Style : kSub2Style;
    QPixmap p = blank(55, 55, ratio);
    QPainter g(&p);
    prepare(g);
    card(g, iconCard(), style);
    // A page of a list behind the number.
    const QRectF sheet(14, 4, 27, 32);
    g.setPen(QPen(style.border.darker(110), 1.2));
    // The page is slightly see-through, so a little of the list's colour tints it.
    g.setBrush(QColor(255, 255, 255, 215));
    g.drawPath(roundedRect(sheet, 4));
    text(g, sheet.adjusted(0, 1, 0, 1), QString::number(list), 28, true, QColor(24, 66, 130));
    text(g, QRectF(2, 38, 51, 14), QStringLiteral("サブメニュー"), 10.5, true, style.text);
    return p;
}

// A hand pointing up with its forefinger, with little lines of a touch
// around the fingertip: the touch sensor.
void pointingHand(QPainter &g)
{
    const QColor skin(255, 218, 184);
    const QColor outline(168, 98, 70);
    g.save();
    g.setPen(QPen(outline, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(skin);
    g.drawPath(roundedRect(QRectF(21.5, 6, 8, 20), 4));          // forefinger
    g.drawPath(roundedRect(QRectF(19, 19, 19, 18), 6));           // fist
    g.setPen(QPen(outline, 1.1, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(30, 23.5), QPointF(37, 23.5));             // curled fingers
    g.drawLine(QPointF(30, 28), QPointF(37.5, 28));
    g.drawLine(QPointF(30, 32.5), QPointF(37, 32.5));
    g.setPen(QPen(outline, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Uses the skin brush set at the top, so it must come before the brush is changed for the
    // nail.
    g.drawPath(roundedRect(QRectF(16, 25.5, 15, 7), 3.5));        // thumb across the front
    g.setBrush(QColor(255, 240, 228));
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(23.5, 7.5, 4, 3));                       // nail
    g.restore();

    g.save();
    g.setPen(QPen(kTouchStyle.symbol, 1.6, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(17.5, 9), QPointF(13, 6.5));
    g.drawLine(QPointF(17, 14), QPointF(12, 14));
    g.drawLine(QPointF(33.5, 9), QPointF(38, 6.5));
    g.drawLine(QPointF(34, 14), QPointF(39, 14));
    g.restore();
}

QPixmap touchIcon(qreal ratio)
{
    QPixmap p = blank(55, 55, ratio);
    QPainter g(&p);
    prepare(g);
    card(g, iconCard(), kTouchStyle);
    pointingHand(g);
    text(g, QRectF(2, 40, 51, 13), toQString(actionWord(kActTouch)), 9.5, true, kTouchStyle.text);
    return p;
}

// ---------------------------------------------------------------- grid cells

const QColor kCellRim(168, 192, 220);

QPixmap plainCell(int w, int h, qreal ratio)
{
    QPixmap p = blank(w, h, ratio, Qt::white);
    QPainter g(&p);
    frame(g, QRect(0, 0, w, h), kCellRim);
    return p;
}

QPixmap crossedCell(int w, int h, qreal ratio)
{
    // Starts from the finished empty cell, so both kinds keep the same ground and rim. The line
    // stops 3 units short of the corners to stay clear of the frame.
    QPixmap p = plainCell(w, h, ratio);
    QPainter g(&p);
    prepare(g);
    g.setPen(QPen(QColor(176, 184, 196), 1.6, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(3, h - 3), QPointF(w - 3, 3));
    return p;
}

// A code with no picture: grey, hatched, with a question mark in a disc.
QPixmap unknownCell(int w, int h, qreal ratio)
{
    QPixmap p = blank(w, h, ratio, QColor(214, 214, 214));
    QPainter g(&p);
    prepare(g);
    g.setPen(QPen(QColor(186, 186, 186), 2));
    // Each stroke climbs at 45 degrees and ends h further right than it starts. Starting at -h is
    // what fills the upper left corner; starting at 0 would leave a bare triangle there.
    for (int x = -h; x < w; x += 6)
        g.drawLine(QPointF(x, h), QPointF(x + h, 0));
    // Drawn after the hatching so that the frame covers the strokes' ends.
    frame(g, QRect(0, 0, w, h), QColor(130, 130, 130));
    // The disc and the question mark scale with the shorter side, so one function serves the small
    // cell, the large cell and the palette card. A height of 28 gives a disc of about 17.4.
    const qreal d = qMin(w, h) * 0.62;
    const QRectF disc((w - d) / 2, (h - d) / 2, d, d);
    g.setPen(QPen(QColor(120, 120, 120), 1.2));
    g.setBrush(QColor(250, 250, 250));
    g.drawEllipse(disc);
    text(g, disc.adjusted(0, 0.5, 0, 0.5), QStringLiteral("?"), d * 0.78, true, QColor(90, 90, 90));
    return p;
}

// Small repeat picture, 29 x 28: the circling arrows, large and faint, behind
// the count ("005" at start) with 回, and リピート.
QPixmap smallRepeatPicture(const QString &count, qreal ratio)
{
    QPixmap p = blank(29, 28, ratio);
    QPainter g(&p);
    prepare(g);
    card(g, QRectF(0, 0, 29, 28), kRepeatStyle, 5);
    // Painted before the words and in a muted violet, because the count and リピート lie right across
    // the arrows.
    circlingArrows(g, QPointF(14.5, 14), 9.5, QColor(168, 128, 226), 3.4);
    text(g, QRectF(1, 1.5, 27, 13), count + QStringLiteral("回"), 10, true, Qt::white);
    text(g, QRectF(1.5, 14.5, 26, 11), toQString(actionWord(kActRepeat)), 8, true, QColor(255, 232, 140));
    return p;
}

QPixmap smallRepeatStartPicture(qreal ratio)
{
    QPixmap p = blank(29, 28, ratio);
    QPainter g(&p);
    prepare(g);
    card(g, QRectF(0, 0, 29, 28), kRepeatStartStyle, 5);
    hookArrow(g, 0.85, QPointF(2.5, 3), kRepeatStartStyle.symbol, 3.0);
    return p;
}

// ---------------------------------------------------------------- lane headers

// A header tab: rounded on its left, square where it meets the list.
void headerTab(QPainter &g, int w, int h, const QColor &fill, const QColor &rim)
{
    QPainterPath shape;
    // The half-unit inset centres the one-unit rim inside the picture, so that none of it is cut
    // off at the edges.
    const QRectF r(0.5, 0.5, w - 1.0, h - 1.0);
    const qreal rad = 6;
    shape.moveTo(r.right(), r.top());
    shape.lineTo(r.left() + rad, r.top());
    shape.quadTo(r.left(), r.top(), r.left(), r.top() + rad);
    shape.lineTo(r.left(), r.bottom() - rad);
    shape.quadTo(r.left(), r.bottom(), r.left() + rad, r.bottom());
    shape.lineTo(r.right(), r.bottom());
    // Closing the path draws the straight right edge, from the bottom corner back to the starting
    // point at the top.
    shape.closeSubpath();
    QLinearGradient grad(r.topLeft(), r.topRight());
    grad.setColorAt(0, fill.lighter(104));
    grad.setColorAt(1, fill.darker(103));
    g.setPen(QPen(rim, 1));
    g.setBrush(grad);
    g.drawPath(shape);
}

// Two vertical words side by side: the lane's name, large, and what else the
// lane takes, small.
QPixmap twoWordHeader(int h, const QColor &fill, const QColor &rim, const QString &name, const QString &extra,
                      qreal ratio)
{
    QPixmap p = blank(30, h, ratio);
    QPainter g(&p);
    prepare(g);
    headerTab(g, 30, h, fill, rim);
    // Low headers of 28 get a smaller name than the tall ones of 56.
    const qreal nameSize = h > 30 ? 13 : 11.5;
    // Allows each character its size plus 1.5, but at most the height less 4. Two characters in a
    // header of 28 would want 26 and get 24, so they run from y = 2 to 26; in a header of 56 they
    // take 29 and are centred.
    const qreal used = qMin<qreal>(h - 4, name.size() * (nameSize + 1.5));
    verticalText(g, 10, (h - used) / 2, (h + used) / 2, name, nameSize, true, kInk);
    g.setPen(QPen(rim, 1));
    g.drawLine(QPointF(18.5, 4), QPointF(18.5, h - 4));
    // The small word is given nearly the full height, whatever its length.
    verticalText(g, 24.5, 1.5, h - 1.5, extra, 8.5, true, QColor(60, 76, 112));
    return p;
}

QPixmap oneWordHeader(int h, const QColor &fill, const QColor &rim, const QString &name, qreal ratio)
{
    QPixmap p = blank(30, h, ratio);
    QPainter g(&p);
    prepare(g);
    headerTab(g, 30, h, fill, rim);
    const qreal size = h > 30 ? 14 : 12;
    // There is no upper limit here: two characters at size 12 take exactly the 28 units of a low
    // header. A longer name there would need a smaller size.
    const qreal used = name.size() * (size + 2);
    verticalText(g, 15, (h - used) / 2, (h + used) / 2, name, size, true, kInk);
    return p;
}

} // namespace

QPixmap paletteIcon(int n, qreal ratio)
{
    // The key must differ for each picture and name everything the painting depends on except the
    // ratio, which is passed separately. Icon 5 has the key "palette5".
    return cached(QStringLiteral("palette%1").arg(n), ratio, [n](qreal r) {
        // The ranges are tested first and turn n into the zero-based index that each painter
        // expects. The switch takes the single icons, and a number that matches nothing gets the
        // question mark card instead of an empty picture.
        if (n >= kIconForward && n <= kIconStop)
            return motionIcon(n - kIconForward, r);
        if (isPresetIcon(n))
            return timeIcon(n - kIconFirstPreset, r);
        if (n >= kIconFirstLight && n <= kIconSensorReference)
            return lightIcon(n - kIconFirstLight, r);
        switch (n) {
        case kIconRepeat: return repeatIcon(r);
        case kIconRepeatStart: return repeatStartIcon(r);
        case kIconCallSub2: return callIcon(2, r);
        case kIconCallSub1: return callIcon(1, r);
        case kIconTouch: return touchIcon(r);
        default: return unknownCell(55, 55, r);
        }
    });
}

QPixmap emptySmallCell(qreal ratio)
{
    return cached(QStringLiteral("emptySmall"), ratio, [](qreal r) { return plainCell(29, 28, r); });
}

QPixmap blockedSmallCell(qreal ratio)
{
    return cached(QStringLiteral("blockedSmall"), ratio, [](qreal r) { return crossedCell(29, 28, r); });
}

QPixmap smallRepeat(std::int32_t count, qreal ratio)
{
    // The caption is part of the key, so each count shown gets a picture of its own: "005" gives
    // "smallRepeat005". Leaving it out would make all counts share one picture.
    const QString caption = toQString(countCaption(count));
    return cached(QStringLiteral("smallRepeat") + caption, ratio,
                  [caption](qreal r) { return smallRepeatPicture(caption, r); });
}
// The painting function takes just the ratio, so it is passed as it stands, without a lambda.
QPixmap smallRepeatStart(qreal ratio) { return cached(QStringLiteral("smallRepeatStart"), ratio, smallRepeatStartPicture); }

QPixmap unknownSmallCell(qreal ratio)
{
    return cached(QStringLiteral("unknownSmall"), ratio, [](qreal r) { return unknownCell(29, 28, r); });
}

QPixmap emptyLargeCell(qreal ratio)
{
    // The large cells use the same painters as the small ones and differ only in size and key.
    return cached(QStringLiteral("emptyLarge"), ratio, [](qreal r) { return plainCell(57, 56, r); });
}

QPixmap blockedLargeCell(qreal ratio)
{
    return cached(QStringLiteral("blockedLarge"), ratio, [](qreal r) { return crossedCell(57, 56, r); });
}

QPixmap unknownLargeCell(qreal ratio)
{
    return cached(QStringLiteral("unknownLarge"), ratio, [](qreal r) { return unknownCell(57, 56, r); });
}

QPixmap repeatHeaderMain(qreal ratio)
{
    return cached(QStringLiteral("repeatHeaderMain"), ratio, [](qreal r) {
        // The height of 28 matches the small cells of this lane, and also selects the smaller
        // lettering in twoWordHeader.
        return twoWordHeader(28, kMainListColour, QColor(120, 166, 214), QStringLiteral("順序"),
                             QStringLiteral("リピート"), r);
    });
}

QPixmap repeatHeaderSub1(qreal ratio)
{
    return cached(QStringLiteral("repeatHeaderSub1"), ratio, [](qreal r) {
        return oneWordHeader(28, kSub1Colour, QColor(78, 146, 212), QStringLiteral("順序"), r);
    });
}

QPixmap repeatHeaderSub2(qreal ratio)
{
    return cached(QStringLiteral("repeatHeaderSub2"), ratio, [](qreal r) {
        return oneWordHeader(28, kSub2Colour, QColor(46, 118, 196), QStringLiteral("順序"), r);
    });
}

QPixmap actionHeaderMain(qreal ratio)
{
    return cached(QStringLiteral("actionHeaderMain"), ratio, [](qreal r) {
        return twoWordHeader(56, QColor(255, 236, 205), QColor(222, 168, 96), QStringLiteral("動作"),
                             QStringLiteral("タッチセンサー"), r);
    });
}

QPixmap actionHeaderSub(qreal ratio)
{
    return cached(QStringLiteral("actionHeaderSub"), ratio, [](qreal r) {
        // Same fill and rim as actionHeaderMain, written out again here, so a change of colour has
        // to be made in both.
        return oneWordHeader(56, QColor(255, 236, 205), QColor(222, 168, 96), QStringLiteral("動作"), r);
    });
}

QPixmap conditionHeader(qreal ratio)
{
    return cached(QStringLiteral("conditionHeader"), ratio, [](qreal r) {
        return twoWordHeader(56, QColor(222, 242, 214), QColor(122, 178, 112), QStringLiteral("時間"),
                             QStringLiteral("光センサー"), r);
    });
}

QPixmap endCover(qreal ratio)
{
    // A plain fill with nothing drawn on it. Using the list's colour constant keeps the cover
    // invisible against the main list if that colour changes.
    return cached(QStringLiteral("endCover"), ratio, [](qreal r) { return blank(31, 30, r, kMainListColour); });
}

} // namespace robomichi::Pictures
