#pragma once
// Checks a loaded menu record for contents that the editor's own commands never
// produce: codes without a picture in their lane, unpartnered blocked markers, a
// broken repeat block, light conditions without the sensor reference, calls
// inside sub-lists, out-of-range presets, counts, kinds and tabs. Pure and
// read-only; the menu file tools report the findings, the record loads anyway,
// and the transfer command shows them before it sends. Every finding carries
// its text twice: in English for robomichi-cli and in Japanese for the editor.

#include "encoder.h"
#include "menusnapshot.h"

#include <string>
#include <vector>

namespace robomichi {

struct MenuIssue {
    enum class Place { Menu, Repeat, Action, Condition, ValueLabel };

    Place place = Place::Menu;
    int list = -1;      // 0 main list, 1 sub-list 1, 2 sub-list 2; -1 for a menu-wide value
    int step = -1;      // step number, or repeat cell number in the repeat lane
    std::string subject;    // the menu-wide value concerned ("repeat count"), else empty
    std::string message;
    std::string japaneseSubject;   // the same in Japanese ("リピート回数")
    std::string japaneseMessage;

    // "main list step 3 action cell", "main list repeat cell 25", "repeat count";
    // steps and cells are numbered from 1 as the grid shows them.
    std::string where() const;
    std::string text() const { return where() + ": " + message; }

    // "メニュー 3 番", "サブメニュー 1 の 2 番", "メニュー 24 番の後ろ" (the
    // 25th repeat cell), "リピート回数"; the lane is named in the message.
    std::string japaneseWhere() const;
    // "メニュー 3 番: …", or the message alone for a finding about the whole menu.
    std::string japaneseText() const;

    bool operator==(const MenuIssue &) const = default;
};

// Every finding, menu-wide values first, then list by list and step by step
// (repeat cell, action cell, condition cell, value label).
std::vector<MenuIssue> checkMenu(const MenuSnapshot &record);

// What the transfer command shows before it sends the live menu: first "the
// menu is empty" ("メニューが空です") when a transfer would send nothing at all,
// then every finding of checkMenu.
std::vector<MenuIssue> checkBeforeTransfer(const Menu &menu);
// The same with the menu's transfer strings as the caller has them already.
std::vector<MenuIssue> checkBeforeTransfer(const Menu &menu, const TransferStrings &strings);

} // namespace robomichi
