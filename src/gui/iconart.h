#pragma once
// The pictures of the palette and the lists: the 27 palette icons, the grid
// templates of the three lanes, the lane headers and the end cover. Painted
// in code on rounded cards, one soft colour per kind of icon.

#include <QPixmap>

namespace robomichi::Pictures {

// Palette icon n, 1 to 27, in the palette's own numbering (1-4 forward, left
// turn, right turn, stop; 5-13 time presets 1-9; 14-22 light conditions 0-8;
// 23 repeat; 24 repeat start; 25 call sub-list 2; 26 call sub-list 1; 27 touch
// sensor). About 55 x 55. The time preset and repeat pictures leave room at the
// bottom right for the caption that lies on them.
QPixmap paletteIcon(int n);

// Grid templates. Small pictures are for the repeat lane (29 x 28), large ones
// for the action and condition lanes (57 x 56).
QPixmap emptySmallCell();      // plain white square
QPixmap blockedSmallCell();    // white square crossed by a diagonal line
QPixmap smallRepeat();         // circling arrows, "005 回", "リピート"
QPixmap smallRepeatStart();    // hook arrow
QPixmap unknownSmallCell();    // a code this lane has no picture for
QPixmap emptyLargeCell();
QPixmap blockedLargeCell();
QPixmap unknownLargeCell();

// Lane headers, 30 wide, as high as their lane's cells (28, 56, 56).
QPixmap repeatHeaderMain();    // 順序 and リピート side by side
QPixmap repeatHeaderSub1();    // 順序 on light blue
QPixmap repeatHeaderSub2();    // 順序 on a darker blue
QPixmap actionHeaderMain();    // 動作 and タッチセンサー
QPixmap actionHeaderSub();     // 動作
QPixmap conditionHeader();     // 時間 and 光センサー

QPixmap endCover();            // 31 x 30 in the main list's background colour

} // namespace robomichi::Pictures
