#pragma once
// The row commands of the cell menu and the two initialise commands, plus the
// preset and count updates they share with the digit dialogs. Pure functions on
// a Menu; MenuDocument pushes the undo snapshot before calling them.

#include "menu.h"

namespace robomichi {

// The step of the shown list whose cell in `lane` is cell number `cell`; -1 for
// the main list's 25th repeat cell or a number past the list.
int findStepOfCell(int list, Lane lane, int cell);

void clearRepeatIcons(Menu &menu, int list);
void eraseCell(Menu &menu, int list, Lane lane, int cell);   // "消去"
void deleteStep(Menu &menu, int list, int step);             // "１行削除"
void insertStep(Menu &menu, int list, int step);             // "１行挿入"
void initialiseMenu(Menu &menu);                             // "メニュー初期化"
void initialiseTimes(Menu &menu);                            // "時間初期化"

// Copies a preset's time into the value label (number and caption, visibility
// unchanged) of every step whose condition cell holds preset k.
void applyPresetTime(Menu &menu, int k, std::int32_t time);
// Copies the count into the value label of every step whose action cell holds
// category 4.
void applyRepeatCount(Menu &menu, std::int32_t count);

} // namespace robomichi
