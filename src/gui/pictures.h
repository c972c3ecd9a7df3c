#pragma once
// Every picture of the program, drawn in code: palette icons, grid templates,
// lane headers, dialog backgrounds and buttons, the About picture, the two
// cursors and the program icon. Each picture is painted once on first use and
// cached; callers get implicitly shared copies. This header gathers the kinds:
//   iconart    palette icons, grid templates, lane headers, end cover
//   dialogart  dialog backgrounds and buttons, transfer and About pictures
//   cursorart  the two cursors
//   robotart   the robot and the program icon
// (paintkit holds the drawing helpers, picturecache the cache.)

#include "cursorart.h"
#include "dialogart.h"
#include "iconart.h"
#include "robotart.h"
