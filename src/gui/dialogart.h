#pragma once
// The pictures of the dialogs and the transfer: the digit dialogs' background
// and buttons, the overwrite question, the transfer instructions, the target
// of the position panel, the transfer's cancel button and the About picture.

#include <QPixmap>

namespace robomichi::Pictures {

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

} // namespace robomichi::Pictures
