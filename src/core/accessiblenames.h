#pragma once
// The Japanese names a screen reader reads for what the editor shows: the lists,
// palette icons, grid cells, value labels and the places of the digit dialogs.
// They are built from the menu, so a name follows every change of what it
// names; the words of actions, light conditions and times are the listing's own.

#include "digitlogic.h"
#include "menu.h"
#include "menuwords.h"
#include "paletteicons.h"

#include <string>

namespace robomichi {

// What a code means, as its palette icon is named: "前進", "時間 ① 1.0 秒" (with
// the preset's current time), "光センサー 左側 黒", "リピート 5 回" (with the
// menu's count), "リピート開始点", "サブメニュー 1 呼び出し", "タッチセンサー";
// "空き" for an empty cell and "使用不可" for the blocked marker.
std::string codeName(const Menu &menu, CellCode code);

// A longer description where the name alone says little (the listing's sentence
// of a light-sensor condition); empty for other codes.
std::string codeDescription(CellCode code);

// Palette icon n (1-27, the palette's numbering).
std::string paletteIconName(const Menu &menu, int icon);

// A grid cell by list, step, lane and content: "メニュー 3 番 動作: 右折",
// "サブメニュー 1 の 2 番 時間: 空き". A time preset in a condition cell is named
// with the step's own time ("① 2.0 秒"); the main list's 25th repeat cell is
// "メニュー 24 番の後 リピート: …". `cell` is the repeat cell number in the
// repeat lane, else the step.
std::string cellName(const Menu &menu, int list, Lane lane, int cell);

// The value label of a step by list, step and what it shows:
// "メニュー 3 番 時間 1.0 秒", "メニュー 5 番 リピート 12 回".
std::string valueLabelName(const Menu &menu, int list, int step);

// What a screen reader hears about the focused cell while an icon is carried
// from the palette: "持っているアイコン: 前進。ここに置けます", or
// "…ここには置けません" where the placement rules refuse it.
std::string carryDescription(const Menu &menu, CellCode carried, bool takes);

// The places of the two digit dialogs, hundreds (position 0) first: the time
// dialog's "十の位", "一の位", "小数第一位" and the count dialog's "百の位",
// "十の位", "一の位".
enum class DigitDialogKind { Time, Count };
std::string digitPlaceName(DigitDialogKind kind, int position);
// A plus (+1) or minus (-1) button of a place: "十の位を 1 増やす",
// "十の位を 1 減らす".
std::string digitStepName(DigitDialogKind kind, int position, int step);
// A digit dialog's name, also its window title: "① の時間" for time preset k
// (0-8), "リピート回数".
std::string digitDialogName(DigitDialogKind kind, int preset = 0);
// The whole value a digit dialog shows, as it is read: "2.5 秒", "255 回".
std::string digitValueText(DigitDialogKind kind, int value);
// Why a change of one place did not give what was asked, or an empty string
// when it did: the place was asked to take `wanted` (below 0 or above 9 for a
// step past the end of the place) and the dialog now shows `shown`.
// "十の位は 9 までです", "最大は 255 回です", "最小は 0.5 秒です".
std::string digitRefusal(DigitDialogKind kind, const Digits &before, int position, int wanted, const Digits &shown);

} // namespace robomichi
