#include "accessiblenames.h"

#include "encoder.h"
#include "lightconditions.h"
#include "listing.h"
#include "menuwords.h"
#include "paletteicons.h"

namespace robomichi {

namespace {

QString laneName(Lane lane)
{
    switch (lane) {
    case Lane::Repeat: return QStringLiteral(u"リピート");
    case Lane::Action: return QStringLiteral(u"動作");
    case Lane::Condition: break;
    }
    return QStringLiteral(u"時間");
}

QString repeatName(std::int32_t count)
{
    return actionWord(kActRepeat) + u' ' + QString::number(count) + u' ' + QStringLiteral(u"回");
}

// What a cell holds: its code's name, except that a time preset in a condition
// cell says the step's own time (the value label's number), and a repeat icon
// in an action cell the count its value label shows.
QString cellContent(const Menu &menu, int list, Lane lane, int cell)
{
    const CellCode code = menu.cell(list, lane, cell);
    if (lane != Lane::Repeat && cell < stepCount(list)) {
        const ValueLabel &label = menu.lists[list].labels[cell];
        const int value = label.number & 255;
        if (lane == Lane::Condition && category(code) == kCatTimePreset && codeIndex(code) < kPresetCount)
            return value ? circledNumber(codeIndex(code)) + u' ' + secondsText(value) : circledNumber(codeIndex(code));
        if (lane == Lane::Action && category(code) == kCatRepeat && value)
            return repeatName(value);
    }
    return codeName(menu, code);
}

} // namespace

QString codeName(const Menu &menu, CellCode code)
{
    if (code == kEmptyCode)
        return QStringLiteral(u"空き");
    if (code == kBlockedCode)
        return QStringLiteral(u"使用不可");
    const int index = codeIndex(code);
    switch (category(code)) {
    case kCatMotion:
        if (paletteIconOf(code) != kNoPaletteIcon)
            return actionWord(actionNumber(code));
        break;
    case kCatTimePreset:
        if (index < kPresetCount)
            return QStringLiteral(u"時間 ") + circledNumber(index) + u' ' + secondsText(menu.presets[index]);
        break;
    case kCatLight:
        if (index == kSensorReferenceIndex)
            return QStringLiteral(u"光センサー 基準の設定");
        if (waitsForColour(index)) {
            const LightConditionWords w = lightConditionWords(index);
            return QStringLiteral(u"光センサー ") + w.sensors + u' ' + w.colour;
        }
        break;
    case kCatRepeat:
        return repeatName(menu.repeatCount);
    case kCatRepeatStart:
        return QStringLiteral(u"リピート開始点");
    case kCatCallSub1:
        return listName(1) + QStringLiteral(u" 呼び出し");
    case kCatCallSub2:
        return listName(2) + QStringLiteral(u" 呼び出し");
    case kCatTouch:
        return actionWord(kActTouch);
    default:
        break;
    }
    return QStringLiteral(u"不明な内容 %1").arg(quint32(code), 0, 16);
}

QString codeDescription(CellCode code)
{
    if (category(code) == kCatLight) {
        if (codeIndex(code) == kSensorReferenceIndex)
            return QStringLiteral(u"光センサーの基準を設定する。メニュー 1 番にだけ置ける");
        return lightConditionText(codeIndex(code));
    }
    return QString();
}

QString paletteIconName(const Menu &menu, int icon)
{
    return codeName(menu, paletteCode(icon));
}

// The list a step number follows: "メニュー 3 番", but "サブメニュー 1 の 3 番",
// so a sub-list's own number does not read as part of the step's.
static QString stepOwner(int list)
{
    return listName(list) + (list == 0 ? QStringLiteral(u" ") : QStringLiteral(u" の "));
}

QString cellName(const Menu &menu, int list, Lane lane, int cell)
{
    const QString step = list == 0 && lane == Lane::Repeat && cell == kMainSteps
        ? QString::number(kMainSteps) + QStringLiteral(u" 番の後")
        : QString::number(cell + 1) + QStringLiteral(u" 番");
    return stepOwner(list) + step + u' ' + laneName(lane) + QStringLiteral(u": ")
        + cellContent(menu, list, lane, cell);
}

QString valueLabelName(const Menu &menu, int list, int step)
{
    const MenuList &l = menu.lists[list];
    const ValueLabel &label = l.labels[step];
    const QString prefix = stepOwner(list) + QString::number(step + 1) + QStringLiteral(u" 番 ");
    switch (valueKind(l.action[step], l.condition[step])) {
    case kKindTime: return prefix + laneName(Lane::Condition) + u' ' + secondsText(label.number & 255);
    case kKindCount: return prefix + repeatName(label.number & 255);
    default: break;
    }
    return prefix + QString::fromStdString(label.caption);
}

QString carryDescription(const Menu &menu, CellCode carried, bool takes)
{
    return QStringLiteral(u"持っているアイコン: ") + codeName(menu, carried)
        + (takes ? QStringLiteral(u"。ここに置けます") : QStringLiteral(u"。ここには置けません"));
}

QString digitPlaceName(DigitDialogKind kind, int position)
{
    static const char16_t *const time[3] = {u"十の位", u"一の位", u"小数第一位"};
    static const char16_t *const count[3] = {u"百の位", u"十の位", u"一の位"};
    if (position < 0 || position > 2)
        return QString();
    return QString::fromUtf16(kind == DigitDialogKind::Time ? time[position] : count[position]);
}

QString digitStepName(DigitDialogKind kind, int position, int step)
{
    return digitPlaceName(kind, position) + (step > 0 ? QStringLiteral(u"を 1 増やす") : QStringLiteral(u"を 1 減らす"));
}

QString digitDialogName(DigitDialogKind kind, int preset)
{
    if (kind == DigitDialogKind::Count)
        return QStringLiteral(u"リピート回数");
    return circledNumber(preset) + QStringLiteral(u" の時間");
}

QString digitValueText(DigitDialogKind kind, int value)
{
    if (kind == DigitDialogKind::Time)
        return secondsText(value);
    return QStringLiteral(u"%1 回").arg(value);
}

QString digitRefusal(DigitDialogKind kind, const Digits &before, int position, int wanted, const Digits &shown)
{
    if (position < 0 || position > 2)
        return QString();
    if (wanted > 9)
        return digitPlaceName(kind, position) + QStringLiteral(u"は 9 までです");
    if (wanted < 0)
        return digitPlaceName(kind, position) + QStringLiteral(u"は 0 からです");
    Digits asked = before;
    asked[position] = wanted;
    if (asked == shown)
        return QString();
    const bool time = kind == DigitDialogKind::Time;
    if (valueOf(asked) > valueOf(shown))
        return QStringLiteral(u"最大は ") + digitValueText(kind, time ? kTimeHigh : kCountHigh) + QStringLiteral(u"です");
    return QStringLiteral(u"最小は ") + digitValueText(kind, time ? kTimeLow : kCountLow) + QStringLiteral(u"です");
}

} // namespace robomichi
