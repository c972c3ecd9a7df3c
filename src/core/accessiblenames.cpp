/*
 * Builds the spoken names from the menu's current content on each call and stores nothing, so
 * callers have to ask again after a change. Cell and palette names both end in codeName, which
 * words a bare code; cells first try the step's own value label, because it can differ from the
 * menu-wide preset or count. The digit dialog functions work without a menu and build on each
 * other, from the name of a place up to the reason a change was refused.
 */
#include "accessiblenames.h"

#include "encoder.h"
#include "lightconditions.h"
#include "listing.h"
#include "menuwords.h"
#include "paletteicons.h"

#include <cstdio>

namespace robomichi {

namespace {

std::string laneName(Lane lane)
{
    switch (lane) {
    case Lane::Repeat: return "リピート";
    case Lane::Action: return "動作";
    case Lane::Condition: break;
    }
    return "時間";
}

std::string repeatName(std::int32_t count)
{
    return actionWord(kActRepeat) + ' ' + std::to_string(count) + ' ' + "回";
}

// What a cell holds: its code's name, except that a time preset in a condition
// cell says the step's own time (the value label's number), and a repeat icon
// in an action cell the count its value label shows.
std::string cellContent(const Menu &menu, int list, Lane lane, int cell)
{
    const CellCode code = menu.cell(list, lane, cell);
    // Value labels are kept per step, while the repeat lane has its own cell numbering that can
    // run past the last step, so that lane and cells out of range skip the lookup.
    if (lane != Lane::Repeat && cell < stepCount(list)) {
        const ValueLabel &label = menu.lists[list].labels[cell];
        // Only the low byte counts, as in valueCaption: 300 reads as 44.
        const int value = label.number & 255;
        // A zero label leaves just the circled number, without a time. Indexes from 9 up name no
        // preset and fall through to codeName.
        if (lane == Lane::Condition && category(code) == kCatTimePreset && codeIndex(code) < kPresetCount)
            return value ? circledNumber(codeIndex(code)) + ' ' + secondsText(value) : circledNumber(codeIndex(code));
        if (lane == Lane::Action && category(code) == kCatRepeat && value)
            return repeatName(value);
    }
    return codeName(menu, code);
}

} // namespace

std::string codeName(const Menu &menu, CellCode code)
{
    // The two special codes are compared whole, before the category is looked at; the blocked
    // marker would otherwise end up as unknown content.
    if (code == kEmptyCode)
        return "空き";
    if (code == kBlockedCode)
        return "使用不可";
    const int index = codeIndex(code);
    switch (category(code)) {
    case kCatMotion:
        if (paletteIconOf(code) != kNoPaletteIcon)
            return actionWord(actionNumber(code));
        break;
    case kCatTimePreset:
        // The time comes from the menu, not from the copy in the code's upper bits, which holds
        // the preset's time at start.
        if (index < kPresetCount)
            return "時間 " + circledNumber(index) + ' ' + secondsText(menu.presets[index]);
        break;
    case kCatLight:
        if (index == kSensorReferenceIndex)
            return "光センサー 基準の設定";
        if (waitsForColour(index)) {
            const LightConditionWords w = lightConditionWords(index);
            return "光センサー " + w.sensors + ' ' + w.colour;
        }
        break;
    case kCatRepeat:
        return repeatName(menu.repeatCount);
    case kCatRepeatStart:
        return "リピート開始点";
    case kCatCallSub1:
        return listName(1) + " 呼び出し";
    case kCatCallSub2:
        return listName(2) + " 呼び出し";
    case kCatTouch:
        return actionWord(kActTouch);
    default:
        break;
    }
    // Reached by codes no case could name, for example 0x29, a time preset with index 9, which is
    // read as "29". The cast to unsigned shows a negative code as its 32-bit pattern.
    char hex[16];
    const int n = std::snprintf(hex, sizeof hex, "%x", unsigned(std::uint32_t(code)));
    return "不明な内容 " + std::string(hex, std::size_t(n > 0 ? n : 0));
}

std::string codeDescription(CellCode code)
{
    if (category(code) == kCatLight) {
        if (codeIndex(code) == kSensorReferenceIndex)
            return "光センサーの基準を設定する。メニュー 1 番にだけ置ける";
        return lightConditionText(codeIndex(code));
    }
    return {};
}

std::string paletteIconName(const Menu &menu, int icon)
{
    return codeName(menu, paletteCode(icon));
}

std::string cellName(const Menu &menu, int list, Lane lane, int cell)
{
    return stepPlace(list, cell) + ' ' + laneName(lane) + ": " + cellContent(menu, list, lane, cell);
}

std::string valueLabelName(const Menu &menu, int list, int step)
{
    const MenuList &l = menu.lists[list];
    const ValueLabel &label = l.labels[step];
    const std::string prefix = stepPlace(list, step) + " ";
    // A repeat icon in the action cell takes precedence over a time preset in the condition cell.
    // With neither, the label's stored caption is read as it is.
    switch (valueKind(l.action[step], l.condition[step])) {
    case kKindTime: return prefix + laneName(Lane::Condition) + ' ' + secondsText(label.number & 255);
    case kKindCount: return prefix + repeatName(label.number & 255);
    default: break;
    }
    return prefix + label.caption;
}

std::string carryDescription(const Menu &menu, CellCode carried, bool takes)
{
    // The caller decides whether the cell takes the icon; this only words the answer.
    return "持っているアイコン: " + codeName(menu, carried)
        + (takes ? "。ここに置けます" : "。ここには置けません");
}

std::string digitPlaceName(DigitDialogKind kind, int position)
{
    static const char *const time[3] = {"十の位", "一の位", "小数第一位"};
    static const char *const count[3] = {"百の位", "十の位", "一の位"};
    // Keeps the table lookup in range; digitStepName then returns its ending without a place.
    if (position < 0 || position > 2)
        return {};
    return kind == DigitDialogKind::Time ? time[position] : count[position];
}

std::string digitStepName(DigitDialogKind kind, int position, int step)
{
    return digitPlaceName(kind, position) + (step > 0 ? "を 1 増やす" : "を 1 減らす");
}

std::string digitDialogName(DigitDialogKind kind, int preset)
{
    if (kind == DigitDialogKind::Count)
        return "リピート回数";
    return circledNumber(preset) + " の時間";
}

std::string digitValueText(DigitDialogKind kind, int value)
{
    if (kind == DigitDialogKind::Time)
        return secondsText(value);
    return std::to_string(value) + " 回";
}

std::string digitRefusal(DigitDialogKind kind, const Digits &before, int position, int wanted, const Digits &shown)
{
    if (position < 0 || position > 2)
        return {};
    // A step past the end of a place is answered first, so asked below holds a single digit in
    // that place.
    if (wanted > 9)
        return digitPlaceName(kind, position) + "は 9 までです";
    if (wanted < 0)
        return digitPlaceName(kind, position) + "は 0 からです";
    Digits asked = before;
    asked[position] = wanted;
    if (asked == shown)
        return {};
    const bool time = kind == DigitDialogKind::Time;
    // The dialog shows something other than what was asked, and the direction tells which limit
    // was hit. Count 200 with the tens asked to be 6 makes 260; if 255 is shown, the maximum is
    // named.
    if (valueOf(asked) > valueOf(shown))
        return "最大は " + digitValueText(kind, time ? kTimeHigh : kCountHigh) + "です";
    return "最小は " + digitValueText(kind, time ? kTimeLow : kCountLow) + "です";
}

} // namespace robomichi
