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

Digits stepDigit(const Digits &digits, int position, int step, int low, int high)
{
    if (position < 0 || position > 2)
        return digits;
    Digits changed = digits;
    // The digit stops at 0 and 9: no wrap-around and no carry into its neighbour.
    changed[position] = std::clamp(digits[position] + step, 0, 9);
    int v = valueOf(changed);
    if (v < low)
        v = low;
    if (v > high)
        v = high;
    return {v / 100, (v / 10) % 10, v % 10};
}

} // namespace robomichi
