#pragma once
// Transfer encoding: the three byte strings that carry a menu to the robot and
// that the text listing reads back. Each string is a run of two-byte entries
// (command byte, argument byte); it may hold zero bytes, so it is always a
// counted byte vector, never zero-terminated text.

#include "menu.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace robomichi {

// The encoded lists: main list, sub-list 1, sub-list 2 (no checksum bytes).
using TransferString = std::vector<std::uint8_t>;

struct TransferStrings {
    TransferString main;
    TransferString sub1;
    TransferString sub2;

    // The string of list 0 (main), 1 or 2.
    const TransferString &of(int list) const { return list == 1 ? sub1 : list == 2 ? sub2 : main; }

    // A menu with no step in any list: a transfer would send nothing.
    bool isEmpty() const { return main.empty() && sub1.empty() && sub2.empty(); }
    bool operator==(const TransferStrings &) const = default;
};

// Fields of a command byte.
constexpr int entryAction(std::uint8_t command) { return command & 0x0F; }
constexpr int entryKind(std::uint8_t command) { return (command >> 4) & 0x07; }
constexpr bool entryRepeatStart(std::uint8_t command) { return (command & 0x80) != 0; }

// Action numbers as the robot knows them.
enum ActionNumber : int {
    kActNone = 0,
    kActForward = 1,
    kActRightTurn = 2,
    kActLeftTurn = 3,
    kActStop = 4,
    kActRepeat = 5,
    kActCallSub1 = 6,
    kActCallSub2 = 7,
    kActTouch = 8,
};

// The robot's action number of an action cell's code (kActNone for an empty,
// blocked or unknown cell, and for the repeat icon, which is its own entry).
int actionNumber(CellCode action);

// Condition kinds, bits 4-5 of a command byte.
enum ConditionKind : int { kCondNone = 0, kCondTime = 1, kCondLight = 2 };

// Encodes one list (0 main, 1 sub-list 1, 2 sub-list 2). The main list goes
// through its 24 steps and then its 25th repeat cell; a sub-list through 8 steps.
// With entrySteps, it also gives the step each entry came from, entry by entry
// (24 for the main list's last repeat cell), so a run can light its step.
TransferString encodeList(const Menu &menu, int list, std::vector<int> *entrySteps = nullptr);

// Encodes all three lists of the menu. Reads the menu only.
TransferStrings encodeMenu(const Menu &menu);

// Puts the 8-bit sum of the string's bytes in front of it; an empty string
// stays empty.
void addChecksum(TransferString &s);

// The checksum in front of each of the three strings, as they are sent.
void addChecksums(TransferStrings &strings);

// The maximum of the transfer's progress gauge for strings without their
// checksum bytes: their lengths plus 5. A transfer raises the gauge once for
// every type, checksum and data byte, so with all three lists non-empty it is
// full one byte before the end, with two at the end, and with one a step short.
std::size_t progressMaximum(const TransferStrings &strings);

} // namespace robomichi
