#pragma once
// The drawing helpers the pictures are painted with: the picture font, a blank
// pixmap for a device pixel ratio, the painter's render hints, text squeezed
// to fit a box, vertical text, rounded rectangles and pixel frames, plus the
// dark ink of words and outlines. Pictures are drawn in logical pixels; a
// painter on a blank pixmap scales them to its ratio.

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace robomichi::Pictures {

inline constexpr QColor kInk(38, 52, 84);   // dark navy for words and outlines

// The user-interface font at a pixel size, with full hinting.
QFont pictureFont(qreal pixelSize, bool bold);

// A pixmap of w x h logical pixels for ratio, filled with one colour: w * ratio
// x h * ratio device pixels, rounded up, with ratio as its devicePixelRatio.
// At ratio 1 it is exactly w x h.
QPixmap blank(int w, int h, qreal ratio, const QColor &fill = Qt::transparent);

// Antialiased shapes and text, smooth pixmap scaling.
void prepare(QPainter &g);

// Draws one line of text inside r with the given alignment; a text wider than
// r is squeezed horizontally so that it always fits.
void text(QPainter &g, const QRectF &r, const QString &s, qreal px, bool bold, const QColor &colour,
          Qt::Alignment align = Qt::AlignCenter);

// A vertical run of characters centred on column x between top and bottom.
// Long-vowel marks and dashes are turned upright, as in vertical writing.
void verticalText(QPainter &g, qreal x, qreal top, qreal bottom, const QString &s, qreal px, bool bold,
                  const QColor &colour);

QPainterPath roundedRect(const QRectF &r, qreal radius);

// A frame one logical pixel wide just inside r: at ratio 1 the pixels of a
// rectangle outlined with a one-pixel pen without antialiasing, at any other
// ratio the same frame with sharp edges.
void frame(QPainter &g, const QRect &r, const QColor &colour);

} // namespace robomichi::Pictures
