#pragma once
// The 27 icons of the action palette, numbered as the palette numbers them
// (their run-time names are "FlatImage1" to "FlatImage27"), and what each one
// means: the code it puts into a cell, the page it stands on, and which icon's
// picture a cell code shows. Every other place names an icon through this.

#include "cellcode.h"

namespace robomichi {

enum PaletteIcon : int {
    kNoPaletteIcon = 0,
    kIconForward = 1,
    kIconLeftTurn = 2,
    kIconRightTurn = 3,
    kIconStop = 4,
    kIconFirstPreset = 5,        // time presets ① to ⑨: 5 to 13
    kIconLastPreset = 13,
    kIconFirstLight = 14,        // light-sensor conditions 0 to 8: 14 to 22
    kIconSensorReference = 22,   // light-sensor condition 8
    kIconRepeat = 23,
    kIconRepeatStart = 24,
    kIconCallSub2 = 25,
    kIconCallSub1 = 26,
    kIconTouch = 27,
};

inline constexpr int kPaletteIconCount = 27;

// The palette's two pages: motions, times and light conditions on the basic
// page, the repeat block, the sub-list calls and the touch sensor on the
// applied one.
enum PalettePage : int { kBasicPage = 0, kAppliedPage = 1 };
constexpr PalettePage palettePageOf(int icon) { return icon >= kIconRepeat ? kAppliedPage : kBasicPage; }
// The icon a page shows first, at its top left: forward, and repeat start.
constexpr PaletteIcon firstIconOn(int page) { return page == kAppliedPage ? kIconRepeatStart : kIconForward; }

constexpr PaletteIcon presetIcon(int k) { return PaletteIcon(kIconFirstPreset + k); }         // k 0-8
constexpr PaletteIcon lightConditionIcon(int index) { return PaletteIcon(kIconFirstLight + index); }   // index 0-8
constexpr bool isPresetIcon(int icon) { return icon >= kIconFirstPreset && icon <= kIconLastPreset; }

// The code palette icon n puts into a cell; kEmptyCode for any number that
// names no icon.
CellCode paletteCode(int icon);

// The palette icon whose picture a code shows, read from its category and
// index (bits 0-7) as every reader of a code does: a motion 0-3, a time preset
// or light condition 0-8, or one of the categories that have one icon each
// (repeat, repeat start, the two calls, touch), whatever their index.
// kNoPaletteIcon for an empty cell, the blocked marker and any other code.
PaletteIcon paletteIconOf(CellCode code);

} // namespace robomichi
