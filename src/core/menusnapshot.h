#pragma once
// One whole menu as a flat record: what the undo history keeps and what a menu
// file stores, fields in file order. Fixed-size, copied as a whole; a sub-list
// block uses the first 8 entries of each array and leaves the rest 0.

#include "menu.h"

#include <array>
#include <cstdint>

namespace robomichi {

struct MenuSnapshot {
    struct ListBlock {
        std::array<std::int32_t, kMaxRepeatCells> repeat{};
        std::array<std::int32_t, kMaxSteps> action{};
        std::array<std::int32_t, kMaxSteps> condition{};
        std::array<std::int32_t, kMaxSteps> numbers{};  // value label numbers; bits 0-7 are the value
        std::array<std::uint8_t, kMaxSteps> kinds{};    // value kinds, always 24 entries
        bool operator==(const ListBlock &) const = default;
    };

    std::array<std::int32_t, kPresetCount> presets{};
    std::int32_t repeatCount = 0;
    std::array<ListBlock, kListCount> lists{};
    std::uint8_t paletteTab = 0;  // selected page of the action palette
    std::uint8_t listTab = 0;     // selected list

    bool operator==(const MenuSnapshot &) const = default;
};

// Records a menu and the two tab selections, computing each step's value kind.
MenuSnapshot makeSnapshot(const Menu &menu, std::uint8_t paletteTab, std::uint8_t listTab);

// The menu part of showing a record: presets, repeat count, every cell code as
// stored, and each value label from the low byte of its number (hidden when that
// is 0, otherwise captioned by the stored kind and shown). Tabs are the window's.
void applySnapshot(const MenuSnapshot &record, Menu &menu);

} // namespace robomichi
