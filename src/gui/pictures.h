#pragma once
// Every picture of the program, drawn in code and kept here: palette icons, grid
// templates, lane headers, dialog backgrounds and buttons, the About picture, the
// two cursors and the program icon. Each picture is painted once on first use and
// cached; callers get implicitly shared copies.

#include <QCursor>
#include <QIcon>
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
QPixmap targetPicture();       // 110 x 109, black with a light ring in the centre

// Digit dialogs (time preset and repeat count).
QPixmap digitDialogBackground();  // 298 x 298, light grey with a blue title band
QPixmap plusButton();             // 33 x 33
QPixmap minusButton();            // 33 x 33
QPixmap okButton();               // 98 x 31, "OK"
QPixmap cancelButton();           // 98 x 31, "キャンセル"

// Overwrite confirmation.
QPixmap messageBand();            // 489 x 83, yellow warning triangle on white
QPixmap messageButtonBand();      // 491 x 58, plain light grey
QPixmap yesButton();              // 113 x 30, "はい（Y）"
QPixmap noButton();               // 113 x 30, "いいえ（N）"

QPixmap transferInstructions();   // 586 x 337, heading and the four instructions
QPixmap abortTransferButton();    // 102 x 28, "転送中止"
QPixmap aboutPicture();           // 414 x 313, the program's name and version 1.1

QCursor dragCursor();             // black arrow, shown while an icon is dragged
QCursor paletteCursor();          // white arrow, on palette icons and captions
QIcon programIcon();

} // namespace robomichi::Pictures
