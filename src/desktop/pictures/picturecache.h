#pragma once
// The cache every picture goes through: each picture is painted once per
// device pixel ratio, on first use, and callers get implicitly shared copies.
// Ratios of screens (up to 4) stay cached for the run; pictures at larger
// ratios stay while they fit in a memory budget.
// The cache also knows every pixmap it handed out, so a picture in hand (a
// label's pixmap, a cursor's) can be asked for again at another ratio. It is
// emptied when the application object goes away, because pixmaps must not
// outlive it.

#include <QPixmap>
#include <QString>

#include <functional>

namespace robomichi::Pictures {

// Paints one picture for a device pixel ratio: a picture of w x h logical
// pixels becomes a pixmap of w * ratio x h * ratio device pixels (rounded up)
// whose devicePixelRatio is ratio, so its logical size stays w x h.
using RatioPainter = std::function<QPixmap(qreal ratio)>;

// The ratios pictures are painted at. Beyond the largest a picture would take
// tens of megabytes; a caller that needs more scales the largest one.
inline constexpr qreal kSmallestRatio = 0.25;
inline constexpr qreal kLargestRatio = 8.0;

// The ratio a picture asked for at ratio is painted at: ratio itself within
// the bounds above, the nearest bound beyond them, and 1 for a ratio that
// means nothing (zero, negative, not a number).
qreal paintingRatio(qreal ratio);

// The picture stored under name at ratio, painted by paint the first time it
// is asked for at that ratio. Ratio 1 gives the picture at its written size.
QPixmap cached(const QString &name, qreal ratio, const RatioPainter &paint);

// The picture that picture shows, painted for ratio. picture is any pixmap
// this cache handed out, at any ratio, or a copy of one; a pixmap that did
// not come from the cache is returned as it is.
QPixmap atRatio(const QPixmap &picture, qreal ratio);

} // namespace robomichi::Pictures
