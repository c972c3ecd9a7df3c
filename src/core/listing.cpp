#include "listing.h"
#include "transferentry.h"

#include <cstdio>

namespace robomichi {

namespace {

constexpr char kTab = '\t';

// printf of one int, for the listing's zero-padded numbers.
std::string formatted(const char *format, int value)
{
    char text[32];
    const int n = std::snprintf(text, sizeof text, format, value);
    return std::string(text, std::size_t(n > 0 ? n : 0));
}

// List numbers of the listing: 1 main list, 2 sub-list 1, 3 sub-list 2.
enum ListNumber : int { kListMain = 1, kListSub1 = 2, kListSub2 = 3 };

// Appends the lines of one list. Only the main list expands a sub-list call:
// a call inside a sub-list (which only a stored menu can hold) is listed as its
// own line, so a sub-list that calls itself or the other one cannot make the
// listing endless.
void listMenuSteps(std::vector<std::string> &lines, int listNumber, const TransferString &s,
                   const TransferStrings &strings)
{
    for (const TransferEntry &entry : decodeEntries(s)) {
        const std::string text = entryText(entry.command, entry.argument);
        if (!text.empty())
            lines.push_back(lineNumberText(entry.position) + kTab + text);

        if (listNumber != kListMain)
            continue;
        const int action = entry.action();
        if (action == kActCallSub1) {
            lines.insert(lines.end(), {std::string(), actionWord(kActCallSub1)});
            listMenuSteps(lines, kListSub1, strings.sub1, strings);
        } else if (action == kActCallSub2) {
            lines.insert(lines.end(), {std::string(), actionWord(kActCallSub2)});
            listMenuSteps(lines, kListSub2, strings.sub2, strings);
        }
    }
    if (listNumber != kListMain)
        lines.insert(lines.end(), {std::string(), "基本動作!"});
}

} // namespace

std::string actionWord(int action)
{
    switch (action) {
    case kActForward: return "前進";
    case kActRightTurn: return "右折";
    case kActLeftTurn: return "左折";
    case kActStop: return "停止";
    case kActRepeat: return "リピート";
    case kActCallSub1: return "サブ１";
    case kActCallSub2: return "サブ２";
    case kActTouch: return "タッチセンサー";
    default: return {};
    }
}

std::string lineNumberText(int counter)
{
    return formatted("%.2d. ", counter);
}

std::string repeatStartText(bool repeatStart)
{
    return repeatStart ? "リピート開始点：はい  " : "リピート開始点：いいえ";
}

// Every word but the two sub-list calls is followed by a blank.
std::string actionColumnText(int action)
{
    const std::string word = actionWord(action);
    if (word.empty() || action == kActCallSub1 || action == kActCallSub2)
        return word;
    return word + ' ';
}

std::string entryText(std::uint8_t command, std::uint8_t argument)
{
    const int action = entryAction(command);
    std::string text;
    const std::string word = actionColumnText(action);
    if (!word.empty())
        text = word + kTab;

    if (action == kActRepeat) {
        text += formatted("%.3d ", int(argument)) + "回";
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
    if (text.empty() && !repeatStart)
        return {};
    return repeatStartText(repeatStart) + kTab + text;
}

std::vector<std::string> fillMenuText(const TransferStrings &strings)
{
    std::vector<std::string> lines{"動作開始!", "", "基本動作!"};
    listMenuSteps(lines, kListMain, strings.main, strings);
    lines.insert(lines.end(), {std::string(), "動作終了!"});
    return lines;
}

} // namespace robomichi
