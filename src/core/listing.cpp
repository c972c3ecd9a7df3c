#include "listing.h"
#include "transferentry.h"

namespace robomichi {

namespace {

const QChar kTab = u'\t';

constexpr int kSensorReferenceArgument = 8;

// List numbers of the listing: 1 main list, 2 sub-list 1, 3 sub-list 2.
enum ListNumber : int { kListMain = 1, kListSub1 = 2, kListSub2 = 3 };

// Appends the lines of one list. Only the main list expands a sub-list call:
// a call inside a sub-list (which only a stored menu can hold) is listed as its
// own line, so a sub-list that calls itself or the other one cannot make the
// listing endless.
void listMenuSteps(QStringList &lines, int listNumber, const QByteArray &s,
                   const TransferStrings &strings)
{
    for (const TransferEntry &entry : decodeEntries(s)) {
        const QString text = entryText(entry.command, entry.argument);
        if (!text.isEmpty())
            lines << QString::asprintf("%.2d. ", entry.position) + kTab + text;

        if (listNumber != kListMain)
            continue;
        const int action = entry.action();
        if (action == kActCallSub1) {
            lines << QString() << actionWord(kActCallSub1);
            listMenuSteps(lines, kListSub1, strings.sub1, strings);
        } else if (action == kActCallSub2) {
            lines << QString() << actionWord(kActCallSub2);
            listMenuSteps(lines, kListSub2, strings.sub2, strings);
        }
    }
    if (listNumber != kListMain)
        lines << QString() << QStringLiteral(u"基本動作!");
}

} // namespace

QString actionWord(int action)
{
    switch (action) {
    case kActForward: return QStringLiteral(u"前進");
    case kActRightTurn: return QStringLiteral(u"右折");
    case kActLeftTurn: return QStringLiteral(u"左折");
    case kActStop: return QStringLiteral(u"停止");
    case kActRepeat: return QStringLiteral(u"リピート");
    case kActCallSub1: return QStringLiteral(u"サブ１");
    case kActCallSub2: return QStringLiteral(u"サブ２");
    case kActTouch: return QStringLiteral(u"タッチセンサー");
    default: return QString();
    }
}

LightConditionWords lightConditionWords(int index)
{
    static const char16_t *const sensors[8] = {u"両方", u"片側", u"両方", u"片側", u"左側", u"左側", u"右側", u"右側"};
    static const bool black[8] = {false, false, true, true, false, true, false, true};
    if (index < 0 || index >= 8)
        return {};
    return {QString::fromUtf16(sensors[index]), black[index] ? QStringLiteral(u"黒") : QStringLiteral(u"白")};
}

// Light-sensor condition texts 0 to 7: "両方のセンサーで白色を検出するまで" and
// so on; 8 (sensor reference) is handled apart.
QString lightConditionText(int argument)
{
    const LightConditionWords w = lightConditionWords(argument);
    if (w.sensors.isEmpty())
        return QString();
    const QString particle = w.sensors == u"両方" ? QStringLiteral(u"で") : QStringLiteral(u"が");
    return w.sensors + QStringLiteral(u"のセンサー") + particle + w.colour + QStringLiteral(u"色を検出するまで");
}

QString secondsText(int tenths)
{
    return QString::number(tenths / 10.0, 'f', 1) + u' ' + QStringLiteral(u"秒");
}

QString entryText(quint8 command, quint8 argument)
{
    const int action = entryAction(command);
    QString text;
    // Every word but the two sub-list calls is followed by a blank.
    const QString word = actionWord(action);
    if (!word.isEmpty())
        text = word + (action == kActCallSub1 || action == kActCallSub2 ? QString() : QStringLiteral(" ")) + kTab;

    if (action == kActRepeat) {
        text += QString::asprintf("%.3d ", int(argument)) + QStringLiteral(u"回");
    } else {
        switch (entryKind(command)) {
        case kCondTime:
            text += secondsText(argument);
            break;
        case kCondLight:
            if (argument == kSensorReferenceArgument)
                text = kTab + QStringLiteral(u"センサ－基準の設定");
            else
                text += lightConditionText(argument);
            break;
        default:
            break;
        }
    }

    const bool repeatStart = entryRepeatStart(command);
    if (text.isEmpty() && !repeatStart)
        return QString();
    return (repeatStart ? QStringLiteral(u"リピート開始点：はい  ") : QStringLiteral(u"リピート開始点：いいえ"))
        + kTab + text;
}

QStringList fillMenuText(const TransferStrings &strings)
{
    QStringList lines;
    lines << QStringLiteral(u"動作開始!") << QString() << QStringLiteral(u"基本動作!");
    listMenuSteps(lines, kListMain, strings.main, strings);
    lines << QString() << QStringLiteral(u"動作終了!");
    return lines;
}

} // namespace robomichi
