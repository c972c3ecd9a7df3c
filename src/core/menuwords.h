#pragma once
// The words the program shows for the parts of a menu: the names of the three
// lists, the time presets' circled numbers and titles, and a time in seconds.
// The tabs, the printed sheet, the dialogs, the screen-reader names, the check
// and the listing all take them from here.

#include <QString>

namespace robomichi {

// A list (0 main, 1 sub-list 1, 2 sub-list 2) as its tab and the printed sheet
// title it: "メニュー", "サブメニュー 1", "サブメニュー２".
QString listTitle(int list);
// A list in running text, as the screen-reader names and the check say it:
// "メニュー", "サブメニュー 1", "サブメニュー 2" (the two sub-lists written alike).
QString listName(int list);

// ① to ⑨ for time preset 0 to 8.
QString circledNumber(int k);
// Time preset k (0-8) as its dialog is titled: "③時間設定".
QString presetTitle(int k);

// A time in tenths of a second as the listing shows it: "1.0 秒".
QString secondsText(int tenths);

} // namespace robomichi
