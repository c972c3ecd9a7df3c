#pragma once
// The drawing helpers the pictures are painted with: the picture font, a blank
// pixmap, the painter's render hints, text squeezed to fit a box, vertical
// text and rounded rectangles, plus the dark ink of words and outlines.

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

// A w x h pixmap filled with one colour.
QPixmap blank(int w, int h, const QColor &fill = Qt::transparent);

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

} // namespace robomichi::Pictures
