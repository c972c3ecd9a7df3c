// Placeholder pictures until the drawn set lands: labelled rectangles of the
// right sizes so that every window lays out correctly.
#include "pictures.h"

#include <QHash>
#include <QPainter>

namespace robomichi::Pictures {
namespace {
// Each call paints a new pixmap at ratio 1. It does not go through cached(), so atRatio() knows no
// name for it and returns it unchanged on any screen.
QPixmap box(int w, int h, const QString &text, QColor fill = Qt::white)
{
    QPixmap p(w, h);
    p.fill(fill);
    QPainter g(&p);
    g.setPen(Qt::black);
    // A one-pixel outline covers one pixel more than the width and height it is given, so w - 1
    // and h - 1 put its right and bottom edges on the last pixels: 0 to 54 for a width of 55.
    g.drawRect(0, 0, w - 1, h - 1);
    g.drawText(QRect(0, 0, w, h), Qt::AlignCenter | Qt::TextWordWrap, text);
    return p;
}
} // namespace

// The palette lays its icons out by this size, on a grid of 64 pixels, so a larger picture would
// use up the gap of 9.
QPixmap paletteIcon(int n) { return box(55, 55, QString::number(n)); }
// The small cell pictures share 29 x 28, so one can replace another without moving its neighbours;
// the large ones below share 57 x 56 in the same way.
QPixmap emptySmallCell() { return box(29, 28, {}); }
QPixmap blockedSmallCell() { return box(29, 28, QStringLiteral("X")); }
QPixmap smallRepeat() { return box(29, 28, QStringLiteral("R")); }
QPixmap smallRepeatStart() { return box(29, 28, QStringLiteral("S")); }
QPixmap unknownSmallCell() { return box(29, 28, QStringLiteral("?")); }
QPixmap emptyLargeCell() { return box(57, 56, {}); }
QPixmap blockedLargeCell() { return box(57, 56, QStringLiteral("X")); }
QPixmap unknownLargeCell() { return box(57, 56, QStringLiteral("?")); }
// The three repeat headers have the same text and size and differ only in their fill. Their height
// of 28 matches the small cells, as the 56 of the action and condition headers matches the large
// ones.
QPixmap repeatHeaderMain() { return box(30, 28, QStringLiteral("順")); }
QPixmap repeatHeaderSub1() { return box(30, 28, QStringLiteral("順"), QColor(150, 206, 253)); }
QPixmap repeatHeaderSub2() { return box(30, 28, QStringLiteral("順"), QColor(100, 183, 253)); }
QPixmap actionHeaderMain() { return box(30, 56, QStringLiteral("動作")); }
QPixmap actionHeaderSub() { return box(30, 56, QStringLiteral("動作")); }
QPixmap conditionHeader() { return box(30, 56, QStringLiteral("時間")); }
QPixmap endCover() { QPixmap p(31, 30); p.fill(QColor(201, 229, 253)); return p; }
QPixmap targetPicture()
{
    QPixmap p(110, 109);
    p.fill(Qt::black);
    QPainter g(&p);
    g.setPen(QPen(Qt::white, 3));
    // Centred at (55, 54) in 110 x 109. With half the three-pixel pen the ring reaches 18.5 pixels
    // from the centre, well clear of the edges.
    g.drawEllipse(QPoint(55, 54), 17, 17);
    return p;
}
QPixmap digitDialogBackground() { return box(298, 298, {}, QColor(220, 220, 220)); }
QPixmap plusButton() { return box(33, 33, QStringLiteral("+")); }
QPixmap minusButton() { return box(33, 33, QStringLiteral("-")); }
QPixmap okButton() { return box(98, 31, QStringLiteral("OK")); }
QPixmap cancelButton() { return box(98, 31, QStringLiteral("キャンセル")); }
QPixmap messageBand() { return box(489, 83, {}); }
QPixmap messageButtonBand() { return box(491, 58, {}, QColor(230, 230, 230)); }
QPixmap yesButton() { return box(113, 30, QStringLiteral("はい（Y）")); }
QPixmap noButton() { return box(113, 30, QStringLiteral("いいえ（N）")); }
QPixmap transferInstructions() { return box(586, 337, QStringLiteral("メニュー転送方法")); }
QPixmap abortTransferButton() { return box(102, 28, QStringLiteral("転送中止")); }
QPixmap aboutPicture() { return box(414, 313, QStringLiteral("ロボミチ 1.1")); }
// Both cursors are standard shapes without a pixmap, so setCursor() passes them on as they are and
// there is nothing to renew at another ratio.
QCursor dragCursor() { return QCursor(Qt::ClosedHandCursor); }
QCursor paletteCursor() { return QCursor(Qt::OpenHandCursor); }
QIcon programIcon() { return QIcon(paletteIcon(1)); }

} // namespace robomichi::Pictures
