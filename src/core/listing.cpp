#include "listing.h"
#include "transferentry.h"

namespace robomichi {

namespace {

const QChar kTab = u'\t';

// List numbers of the listing: 1 main list, 2 sub-list 1, 3 sub-list 2.
enum ListNumber : int { kListMain = 1, kListSub1 = 2, kListSub2 = 3 };

// Appends the lines of one list. Only the main list expands a sub-list call:
// a call inside a sub-list (which only a stored menu can hold) is listed as its
// own line, so a sub-list that calls itself or the other one cannot make the
// listing endless.
void listMenuSteps(QStringList &lines, int listNumber, const TransferString &s,
                   const TransferStrings &strings)
{
    for (const TransferEntry &entry : decodeEntries(s)) {
        const QString text = entryText(entry.command, entry.argument);
        if (!text.isEmpty())
            lines << lineNumberText(entry.position) + kTab + text;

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

QString lineNumberText(int counter)
{
    return QString::asprintf("%.2d. ", counter);
}

QString repeatStartText(bool repeatStart)
{
    return repeatStart ? QStringLiteral(u"リピート開始点：はい  ") : QStringLiteral(u"リピート開始点：いいえ");
}

// Every word but the two sub-list calls is followed by a blank.
QString actionColumnText(int action)
{
    const QString word = actionWord(action);
    if (word.isEmpty() || action == kActCallSub1 || action == kActCallSub2)
        return word;
    return word + u' ';
}

QString entryText(quint8 command, quint8 argument)
{
    const int action = entryAction(command);
    QString text;
    const QString word = actionColumnText(action);
    if (!word.isEmpty())
        text = word + kTab;

    if (action == kActRepeat) {
        text += QString::asprintf("%.3d ", int(argument)) + QStringLiteral(u"回");
    } else {
        switch (entryKind(command)) {
        case kCondTime:
            text += secondsText(argument);
            break;
        case kCondLight:
            if (argument == kSensorReferenceIndex)
                text = kTab + sensorReferenceText();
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
    return repeatStartText(repeatStart) + kTab + text;
}

QStringList fillMenuText(const TransferStrings &strings)
{
    QStringList lines;
    lines << QStringLiteral(u"動作開始!") << QString() << QStringLiteral(u"基本動作!");
    listMenuSteps(lines, kListMain, strings.main, strings);
    lines << QString() << QStringLiteral(u"動作終了!");
    return lines;
}

int listingLineOf(const TransferStrings &strings, int list, int entryIndex, int callerIndex)
{
    // "動作開始!", an empty line and "基本動作!" come first; a call is followed by
    // an empty line, the sub-list's name, its lines, an empty line and
    // "基本動作!".
    int line = 3;
    const std::vector<TransferEntry> main = decodeEntries(strings.main);
    for (int i = 0; i < int(main.size()); ++i) {
        const TransferEntry &e = main[i];
        const bool listed = !entryText(e.command, e.argument).isEmpty();
        if (list == 0 && i == entryIndex)
            return listed ? line : -1;
        if (listed)
            ++line;
        if (e.action() != kActCallSub1 && e.action() != kActCallSub2)
            continue;
        const int sub = e.action() == kActCallSub1 ? 1 : 2;
        line += 2;
        const std::vector<TransferEntry> entries = decodeEntries(sub == 1 ? strings.sub1 : strings.sub2);
        for (int j = 0; j < int(entries.size()); ++j) {
            const bool subListed = !entryText(entries[j].command, entries[j].argument).isEmpty();
            if (list == sub && i == callerIndex && j == entryIndex)
                return subListed ? line : -1;
            if (subListed)
                ++line;
        }
        line += 2;
    }
    return -1;
}

} // namespace robomichi
