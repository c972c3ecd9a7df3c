#pragma once
// The pictures of the dialogs and the transfer: the digit dialogs' background
// and buttons, the overwrite question, the transfer instructions, the target
// of the position panel, the transfer's cancel button and the About picture.
// Each takes the device pixel ratio of the screen it is shown on (see
// picturecache.h): the sizes below are logical pixels at every ratio.

#include <QPixmap>

namespace robomichi::Pictures {

QPixmap targetPicture(qreal ratio = 1.0);       // 110 x 109, black with a light ring in the centre

// Digit dialogs (time preset and repeat count).
QPixmap digitDialogBackground(qreal ratio = 1.0);  // 298 x 298, light grey with a blue title band
QPixmap plusButton(qreal ratio = 1.0);             // 33 x 33
QPixmap minusButton(qreal ratio = 1.0);            // 33 x 33
QPixmap okButton(qreal ratio = 1.0);               // 98 x 31, "OK"
QPixmap cancelButton(qreal ratio = 1.0);           // 98 x 31, "キャンセル"

// Overwrite confirmation.
QPixmap messageBand(qreal ratio = 1.0);            // 489 x 83, yellow warning triangle on white
QPixmap messageButtonBand(qreal ratio = 1.0);      // 491 x 58, plain light grey
QPixmap yesButton(qreal ratio = 1.0);              // 113 x 30, "はい（Y）"
QPixmap noButton(qreal ratio = 1.0);               // 113 x 30, "いいえ（N）"

QPixmap transferInstructions(qreal ratio = 1.0);   // 586 x 337, paper and the robot under the instructions
QPixmap abortTransferButton(qreal ratio = 1.0);    // 102 x 28, "転送中止"
QPixmap aboutPicture(qreal ratio = 1.0);           // 414 x 313, the program's name and version

} // namespace robomichi::Pictures
