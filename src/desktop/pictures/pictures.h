#pragma once
// Every picture of the program, drawn in code: palette icons, grid templates,
// lane headers, dialog backgrounds and buttons, the About picture, the two
// cursors and the program icon. Each picture is painted once per device pixel
// ratio on first use and cached; callers get implicitly shared copies. Every
// picture function takes the ratio last, 1 by default, and keeps its logical
// size at any ratio: Pictures::paletteIcon(5, 2.0) is 110 x 110 pixels with a
// devicePixelRatio of 2, painted afresh at that resolution.
// This header gathers the kinds:
//   iconart         palette icons, grid templates, lane headers, end cover
//   dialogart       dialog backgrounds and buttons, transfer and About pictures
//   cursorart       the two cursors
//   robotart        the robot and the program icon
//   picturecache    the cache, and any picture in hand at another ratio
//   picturedisplay  pictures on widgets at the ratio of their screen
// (paintkit holds the drawing helpers.)

#include "cursorart.h"
#include "dialogart.h"
#include "iconart.h"
#include "picturecache.h"
#include "picturedisplay.h"
#include "robotart.h"
