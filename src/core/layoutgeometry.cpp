/*
 * Derives the list positions from a few constants through cellBox, which returns an empty box for
 * a cell the list does not have. The label and number functions test for that zero width and
 * return an empty box in turn, and the content width is the largest right edge among the boxes.
 * Palette icon places are separate: a table plus two computed blocks.
 */
#include "layoutgeometry.h"

#include "menu.h"

#include <algorithm>

namespace robomichi {

namespace {

// Must be kept in step with the cell sizes by hand: the next repeat cell starts 7 pixels before
// the large cells end, 31 + 57 - 7 = 81 = 10 + 71.
constexpr int kStepPitch = 71;
constexpr int kRepeatLeft = 10, kRepeatTop = 10;
// The large cells stand three quarters of a small cell's width right of the
// repeat cell, 10 pixels apart below it.
constexpr int kLargeShift = (kSmallCellWidth * 3) / 4;
constexpr int kActionTop = kRepeatTop + kSmallCellHeight + 10;
constexpr int kConditionTop = kActionTop + kLargeCellHeight + 10;

bool hasCell(int list, Lane lane, int cell)
{
    if (list < 0 || list >= kListCount || cell < 0)
        return false;
    return cell < (lane == Lane::Repeat ? repeatCellCount(list) : stepCount(list));
}

} // namespace

LayoutBox cellBox(int list, Lane lane, int cell)
{
    if (!hasCell(list, lane, cell))
        return {};
    const int left = kRepeatLeft + kStepPitch * cell;
    switch (lane) {
    case Lane::Repeat: return {left, kRepeatTop, kSmallCellWidth, kSmallCellHeight};
    case Lane::Action: return {left + kLargeShift, kActionTop, kLargeCellWidth, kLargeCellHeight};
    case Lane::Condition: break;
    }
    return {left + kLargeShift, kConditionTop, kLargeCellWidth, kLargeCellHeight};
}

LayoutBox endCoverBox()
{
    const LayoutBox last = cellBox(0, Lane::Repeat, kMainSteps);
    // One pixel beyond the 29 x 28 cell on each side, so the cover starts at (1713, 9).
    return {last.x - 1, last.y - 1, 31, 30};
}

LayoutBox valueLabelBox(int list, int step, int labelHeight)
{
    const LayoutBox cond = cellBox(list, Lane::Condition, step);
    if (cond.width == 0)
        return {};
    // 3 pixels narrower than a caption of an icon, its foot 3 pixels above the
    // cell's bottom edge.
    return {cond.x, cond.y + cond.height - 1 - labelHeight - 2, 28, labelHeight};
}

LayoutBox stepNumberBox(int list, int step, int labelHeight)
{
    const LayoutBox cond = cellBox(list, Lane::Condition, step);
    const LayoutBox rep = cellBox(list, Lane::Repeat, step);
    // Tests the condition cell, not the repeat cell, so the main list's 25th repeat cell gets no
    // number.
    if (cond.width == 0)
        return {};
    return {cond.x + 14, rep.y + (rep.height - labelHeight) / 2, rep.width, labelHeight};
}

int listContentWidth(int list)
{
    if (list < 0 || list >= kListCount)
        return 0;
    int right = 0;
    for (int k = 0; k < stepCount(list); ++k)
        right = std::max({right, cellBox(list, Lane::Repeat, k).right(), cellBox(list, Lane::Condition, k).right()});
    // The cover reaches furthest in the main list, to 1713 + 31 = 1744, past the last condition
    // cell's 1721.
    if (list == 0)
        right = std::max({right, cellBox(0, Lane::Repeat, kMainSteps).right(), endCoverBox().right()});
    return right;
}

LayoutBox paletteIconPlace(int icon)
{
    // Only x and y are set; width and height stay 0, so a width test cannot tell a real icon from
    // none.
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
    // Times and light conditions: two blocks of three by three.
    if (isPresetIcon(icon)) {
        const int k = icon - kIconFirstPreset;
        return {192 + 64 * (k % 3), 40 + 64 * (k / 3)};
    }
    if (icon >= kIconFirstLight && icon <= kIconSensorReference) {
        const int k = icon - kIconFirstLight;
        return {384 + 64 * (k % 3), 40 + 64 * (k / 3)};
    }
    return {};
}

} // namespace robomichi
