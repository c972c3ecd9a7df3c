/*
 * Computes fixed pixel places from a step or icon number, with no state and no check of the step
 * against a list's length. valueLabelPlace builds on cellBox, so a label follows its condition
 * cell; paletteIconPlace stands alone.
 */
#include "gridgeometry.h"

#include "paletteicons.h"

namespace robomichi {

CellBox cellBox(Lane lane, int step)
{
    // The integer divisions matter: 21 + 57 - 7 = 71, so step 1 starts at x = 81.
    const int pitch = (kSmallCellWidth * 3) / 4 + kLargeCellWidth - kSmallCellWidth / 4;
    const int x = 10 + pitch * step;
    const int repeatTop = 10;
    const int actionTop = repeatTop + kSmallCellHeight + 10;
    switch (lane) {
    case Lane::Repeat: return {x, repeatTop, kSmallCellWidth, kSmallCellHeight};
    case Lane::Action: return {x + (kSmallCellWidth * 3) / 4, actionTop, kLargeCellWidth, kLargeCellHeight};
    case Lane::Condition: return {x + (kSmallCellWidth * 3) / 4, actionTop + kLargeCellHeight + 10, kLargeCellWidth, kLargeCellHeight};
    }
    return {};
}

PlacePoint valueLabelPlace(int step)
{
    const CellBox cond = cellBox(Lane::Condition, step);
    return {cond.x, cond.y + cond.height - 1 - kValueLabelHeight - 2};
}

PlacePoint paletteIconPlace(int icon)
{
    switch (icon) {
    case kIconForward: return {72, 40};
    case kIconLeftTurn: return {24, 104};
    case kIconRightTurn: return {120, 104};
    case kIconStop: return {72, 168};
    case kIconRepeatStart: return {72, 87};
    case kIconRepeat: return {152, 87};
    case kIconCallSub1: return {258, 87};
    case kIconCallSub2: return {346, 87};
    case kIconTouch: return {453, 87};
    default: break;
    }
    // Icons numbered below the block give a negative index, which the range test rejects; preset 4
    // lands in the middle at (256, 104).
    const int preset = icon - presetIcon(0);
    if (preset >= 0 && preset < 9)
        return {192 + 64 * (preset % 3), 40 + 64 * (preset / 3)};
    const int light = icon - lightConditionIcon(0);
    if (light >= 0 && light < 9)
        return {384 + 64 * (light % 3), 40 + 64 * (light / 3)};
    return {};
}

} // namespace robomichi
