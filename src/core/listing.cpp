#include "listing.h"

namespace robomichi {

namespace {

const QChar kTab = u'\t';

QString actionWord(int action)
{
    switch (action) {
    case kActForward: return QStringLiteral(u"前進 ");
    case kActRightTurn: return QStringLiteral(u"右折 ");
    case kActLeftTurn: return QStringLiteral(u"左折 ");
    case kActStop: return QStringLiteral(u"停止 ");
    case kActRepeat: return QStringLiteral(u"リピート ");
    case kActCallSub1: return QStringLiteral(u"サブ１");
    case kActCallSub2: return QStringLiteral(u"サブ２");
    case kActTouch: return QStringLiteral(u"タッチセンサー ");
    default: return QString();
    }
}

// Light-sensor condition texts 0 to 7; 8 (sensor reference) is handled apart.
QString lightText(int argument)
{
    switch (argument) {
    case 0: return QStringLiteral(u"両方のセンサーで白色を検出するまで");
    case 1: return QStringLiteral(u"片側のセンサーが白色を検出するまで");
    case 2: return QStringLiteral(u"両方のセンサーで黒色を検出するまで");
    case 3: return QStringLiteral(u"片側のセンサーが黒色を検出するまで");
    case 4: return QStringLiteral(u"左側のセンサーが白色を検出するまで");
    case 5: return QStringLiteral(u"左側のセンサーが黒色を検出するまで");
    case 6: return QStringLiteral(u"右側のセンサーが白色を検出するまで");
    case 7: return QStringLiteral(u"右側のセンサーが黒色を検出するまで");
    default: return QString();
    }
}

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
    int counter = 0;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2) {
        const quint8 command = quint8(s[i]);
        const quint8 argument = quint8(s[i + 1]);
        ++counter;

        const QString text = entryText(command, argument);
        if (!text.isEmpty())
            lines << QString::asprintf("%.2d. ", counter) + kTab + text;

        if (listNumber != kListMain)
            continue;
        const int action = entryAction(command);
        if (action == kActCallSub1) {
            lines << QString() << QStringLiteral(u"サブ１");
            listMenuSteps(lines, kListSub1, strings.sub1, strings);
        } else if (action == kActCallSub2) {
            lines << QString() << QStringLiteral(u"サブ２");
            listMenuSteps(lines, kListSub2, strings.sub2, strings);
        }
    }
    if (listNumber != kListMain)
        lines << QString() << QStringLiteral(u"基本動作!");
}

} // namespace

QString entryText(quint8 command, quint8 argument)
{
    const int action = entryAction(command);
    QString text;
    const QString word = actionWord(action);
    if (!word.isEmpty())
        text = word + kTab;

    if (action == kActRepeat) {
        text += QString::asprintf("%.3d ", int(argument)) + QStringLiteral(u"回");
    } else {
        switch (entryKind(command)) {
        case kCondTime:
            text += QString::number(argument / 10.0, 'f', 1) + u' ' + QStringLiteral(u"秒");
            break;
        case kCondLight:
            if (argument == kSensorReferenceArgument)
                text = kTab + QStringLiteral(u"センサ－基準の設定");
            else
                text += lightText(argument);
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
