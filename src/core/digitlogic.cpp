#include "digitlogic.h"

#include <algorithm>

namespace robomichi {

Digits digitsOf(int value)
{
    // A stored value may be anything; only its low byte is ever shown, so
    // every digit stays within 0-9.
    const int v = value & 255;
    return {v / 100, (v / 10) % 10, v % 10};
}

int valueOf(const Digits &digits)
{
    return 100 * digits[0] + 10 * digits[1] + digits[2];
}

namespace {

// The three digits of the value with `digit` at `position`, held within the bounds.
Digits withDigit(const Digits &digits, int position, int digit, int low, int high)
{
    Digits changed = digits;
    changed[position] = digit;
    int v = valueOf(changed);
    if (v < low)
        v = low;
    if (v > high)
        v = high;
    return {v / 100, (v / 10) % 10, v % 10};
}

} // namespace

Digits stepDigit(const Digits &digits, int position, int step, int low, int high)
{
    if (position < 0 || position > 2)
        return digits;
    // The digit stops at 0 and 9: no wrap-around and no carry into its neighbour.
    return withDigit(digits, position, std::clamp(digits[position] + step, 0, 9), low, high);
}

Digits typeDigit(const Digits &digits, int position, int digit, int low, int high)
{
    if (position < 0 || position > 2 || digit < 0 || digit > 9)
        return digits;
    return withDigit(digits, position, digit, low, high);
}

} // namespace robomichi
