#pragma once
// The pictures of the palette and the lists: the 27 palette icons, the grid
// templates of the three lanes, the lane headers and the end cover. Painted
// in code on rounded cards, one soft colour per kind of icon. Each takes the
// device pixel ratio of the screen it is shown on (see picturecache.h): the
// sizes below are logical pixels at every ratio.

#include <QPixmap>

#include <cstdint>

namespace robomichi::Pictures {

// Palette icon n, a PaletteIcon (paletteicons.h), 1 to 27. About 55 x 55. The
// time preset and repeat pictures leave room at the bottom right for the
// caption that lies on them. The light conditions show what lightConditionLook
// says.
QPixmap paletteIcon(int n, qreal ratio = 1.0);

// Grid templates. Small pictures are for the repeat lane (29 x 28), large ones
// for the action and condition lanes (57 x 56).
QPixmap emptySmallCell(qreal ratio = 1.0);      // plain white square
QPixmap blockedSmallCell(qreal ratio = 1.0);    // white square crossed by a diagonal line
// Circling arrows, the menu's repeat count as its caption shows it ("005")
// with 回, and リピート.
QPixmap smallRepeat(std::int32_t count, qreal ratio = 1.0);
QPixmap smallRepeat(qreal ratio) = delete;      // a ratio alone is no count
QPixmap smallRepeatStart(qreal ratio = 1.0);    // hook arrow
QPixmap unknownSmallCell(qreal ratio = 1.0);    // a code this lane has no picture for
QPixmap emptyLargeCell(qreal ratio = 1.0);
QPixmap blockedLargeCell(qreal ratio = 1.0);
QPixmap unknownLargeCell(qreal ratio = 1.0);

// Lane headers, 30 wide, as high as their lane's cells (28, 56, 56).
QPixmap repeatHeaderMain(qreal ratio = 1.0);    // 順序 and リピート side by side
QPixmap repeatHeaderSub1(qreal ratio = 1.0);    // 順序 on light blue
QPixmap repeatHeaderSub2(qreal ratio = 1.0);    // 順序 on a darker blue
QPixmap actionHeaderMain(qreal ratio = 1.0);    // 動作 and タッチセンサー
QPixmap actionHeaderSub(qreal ratio = 1.0);     // 動作
QPixmap conditionHeader(qreal ratio = 1.0);     // 時間 and 光センサー

QPixmap endCover(qreal ratio = 1.0);            // 31 x 30 in the main list's background colour

} // namespace robomichi::Pictures
