#include "encoder.h"

namespace robomichi {

namespace {

void appendEntry(TransferString &s, int command, int argument)
{
    s.push_back(std::uint8_t(command));
    s.push_back(std::uint8_t(argument));
}

} // namespace

// Action number of an action cell. The robot numbers right turn 2 and left
// turn 3, the other way round from the palette's motion indexes.
int actionNumber(CellCode a)
{
    switch (category(a)) {
    case kCatMotion: {
        const int index = codeIndex(a);
        if (index == 1)
            return kActLeftTurn;
        if (index == 2)
            return kActRightTurn;
        return index + 1;
    }
    case kCatCallSub1:
    case kCatCallSub2:
    case kCatTouch:
        return category(a);
    default:
        return kActNone;
    }
}

TransferString encodeList(const Menu &menu, int list, std::vector<int> *entrySteps)
{
    TransferString s;
    if (entrySteps)
        entrySteps->clear();
    if (list < 0 || list >= kListCount)
        return s;
    const MenuList &l = menu.lists[list];
    const int repeatArg = int(std::uint32_t(menu.repeatCount) & 0xFFu);
    const int steps = stepCount(list);

    for (int step = 0; step < steps; ++step) {
        const CellCode r = l.repeat[step];
        const CellCode a = l.action[step];
        const CellCode c = l.condition[step];
        if (r == kEmptyCode && a == kEmptyCode && c == kEmptyCode)
            continue;

        int argument = int(std::uint32_t(l.labels[step].number) & 0xFFu);
        int kind = kCondNone;
        if (category(c) == kCatTimePreset) {
            kind = kCondTime;
        } else if (category(c) == kCatLight) {
            kind = kCondLight;
            argument = codeIndex(c);
        }

        int command = actionNumber(a) | (kind << 4);
        if (category(r) == kCatRepeatStart)
            command |= 0x80;
        // A 00 00 entry would mean nothing to the robot, so it is left out.
        if (command != 0 || argument != 0) {
            appendEntry(s, command, argument);
            if (entrySteps)
                entrySteps->push_back(step);
        }
        if (category(r) == kCatRepeat) {
            appendEntry(s, kActRepeat | (kind << 4), repeatArg);
            if (entrySteps)
                entrySteps->push_back(step);
        }
    }

    // The main list's last repeat cell stands after step 23 and has no action or
    // condition of its own: only a repeat icon there produces anything.
    if (list == 0 && category(l.repeat[kMainSteps]) == kCatRepeat) {
        appendEntry(s, kActRepeat, repeatArg);
        if (entrySteps)
            entrySteps->push_back(kMainSteps);
    }
    return s;
}

TransferStrings encodeMenu(const Menu &menu)
{
    return {encodeList(menu, 0), encodeList(menu, 1), encodeList(menu, 2)};
}

void addChecksum(TransferString &s)
{
    if (s.empty())
        return;
    std::uint8_t sum = 0;
    for (std::uint8_t byte : s)
        sum = std::uint8_t(sum + byte);
    s.insert(s.begin(), sum);
}

void addChecksums(TransferStrings &strings)
{
    addChecksum(strings.main);
    addChecksum(strings.sub1);
    addChecksum(strings.sub2);
}

std::size_t progressMaximum(const TransferStrings &strings)
{
    return strings.main.size() + strings.sub1.size() + strings.sub2.size() + 5;
}

} // namespace robomichi
