#pragma once
// The live menu: three lists of steps, nine time presets and one repeat count.
// A plain copyable value; MenuDocument owns the one being edited and is the only
// way the windows change it. Every list is stored at the main list's size; a
// sub-list uses the first 8 steps and 8 repeat cells and leaves the rest 0.

#include "cellcode.h"

#include <array>
#include <cstdint>
#include <string>

namespace robomichi {

inline constexpr int kListCount = 3;          // 0 main list, 1 sub-list 1, 2 sub-list 2
inline constexpr int kMainSteps = 24;
inline constexpr int kMainRepeatCells = 25;   // one per step plus the 25th after step 23
inline constexpr int kSubSteps = 8;
inline constexpr int kMaxSteps = kMainSteps;
inline constexpr int kMaxRepeatCells = kMainRepeatCells;

constexpr int stepCount(int list) { return list == 0 ? kMainSteps : kSubSteps; }
constexpr int repeatCellCount(int list) { return list == 0 ? kMainRepeatCells : kSubSteps; }
constexpr int lastStep(int list) { return stepCount(list) - 1; }

// The label over a step's condition cell that shows its time or count. Its
// caption text and visibility are state of their own: a refresh with value kind 0
// keeps the caption, and the preset and count updates keep the visibility.
struct ValueLabel {
    std::int32_t number = 0;
    std::string caption = "1";
    bool shown = false;

    void clear() { number = 0; shown = false; }
    bool operator==(const ValueLabel &) const = default;
};

struct MenuList {
    std::array<CellCode, kMaxRepeatCells> repeat{};
    std::array<CellCode, kMaxSteps> action{};
    std::array<CellCode, kMaxSteps> condition{};
    std::array<ValueLabel, kMaxSteps> labels{};

    bool operator==(const MenuList &) const = default;
};

struct Menu {
    std::array<std::int32_t, kPresetCount> presets{10, 20, 30, 40, 50, 60, 70, 80, 90};
    std::int32_t repeatCount = 5;
    std::array<MenuList, kListCount> lists{};

    // The cell of a lane; step is the repeat cell number for Lane::Repeat.
    CellCode &cell(int list, Lane lane, int step);
    CellCode cell(int list, Lane lane, int step) const;

    std::string presetCaption(int k) const { return timeCaption(presets[k]); }
    std::string repeatCountCaption() const { return countCaption(repeatCount); }

    bool operator==(const Menu &) const = default;
};

} // namespace robomichi
