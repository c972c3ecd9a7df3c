#pragma once
// The three-digit logic of the time preset and repeat count dialogs: a digit
// steps by one without wrapping or carrying, and the whole value is held within
// the dialog's bounds (5-255 for a time, 1-255 for a count).

#include <array>

namespace robomichi {

using Digits = std::array<int, 3>;  // hundreds, tens, units

Digits digitsOf(int value);
int valueOf(const Digits &digits);
Digits stepDigit(const Digits &digits, int position, int step, int low, int high);
// A digit typed at a place: the place takes it, and the whole value is held
// within the bounds as a step holds it.
Digits typeDigit(const Digits &digits, int position, int digit, int low, int high);

// The values the dialogs can give: a time preset in tenths of a second and the
// repeat count. The menu check reports values outside them as never made by
// the editor.
inline constexpr int kTimeLow = 5, kTimeHigh = 255, kCountLow = 1, kCountHigh = 255;

} // namespace robomichi
