#pragma once
// The words the program shows for the parts of a menu: the names of the three
// lists, the time presets' circled numbers and titles, and a time in seconds.
// The tabs, the printed sheet, the dialogs, the screen-reader names, the check
// and the listing all take them from here.

#include <string>

namespace robomichi {

// A list (0 main, 1 sub-list 1, 2 sub-list 2) as its tab and the printed sheet
// title it: "メニュー", "サブメニュー 1", "サブメニュー２".
std::string listTitle(int list);
// A list in running text, as the screen-reader names and the check say it:
// "メニュー", "サブメニュー 1", "サブメニュー 2" (the two sub-lists written alike).
std::string listName(int list);

// A step of a list as the grid numbers it, from 1: "メニュー 3 番", but
// "サブメニュー 1 の 2 番", so a sub-list's own number does not read as part of
// the step's. Step 24 of the main list is its 25th repeat cell, which stands
// after the last step: "メニュー 24 番の後". The names a screen reader reads,
// the check and the grid's step numbers all say a step's place with this.
std::string stepPlace(int list, int step);

// ① to ⑨ for time preset 0 to 8.
std::string circledNumber(int k);
// Time preset k (0-8) as its dialog is titled: "③時間設定".
std::string presetTitle(int k);

// A time in tenths of a second as the listing shows it: "1.0 秒".
std::string secondsText(int tenths);

} // namespace robomichi
