#pragma once
// A menu's transfer strings together with where each entry came from: the
// grid step that made it and the line the text listing gives it. Made once by
// encodeMenuWithOrigins; the run preview lights the step and the line of the
// entry it runs, and the listing window and the check read the same record,
// so no window encodes or decodes a menu again to find its way back.

#include "encoder.h"

#include <array>
#include <string>
#include <vector>

namespace robomichi {

struct EntryOrigin {
    // The step of its list the entry came from, from 0; kMainSteps for the
    // main list's 25th repeat cell; -1 when not known (strings from no menu).
    int step = -1;
    // Main list: the entry's listing line, from 0. Sub-list: its line counted
    // from the first line of a call's expansion. -1 for an entry with no line.
    int line = -1;
    // A main-list entry that calls a sub-list: the listing line where the
    // called list's first entry line stands; -1 for any other entry.
    int callLine = -1;

    bool operator==(const EntryOrigin &) const = default;
};

struct EncodedMenu {
    TransferStrings strings;
    std::array<std::vector<EntryOrigin>, kListCount> origins;

    // The grid step of entry `entry` of `list`, -1 for none.
    int stepOf(int list, int entry) const;
    // The listing line (from 0) of an entry as the listing window shows it: an
    // entry of the main list, or one of a sub-list as listed under the main
    // list's entry `caller` (a call of that sub-list). -1 for an entry that has
    // no line there.
    int listingLineOf(int list, int entry, int caller) const;
    // The step an entry came from as the grid numbers it ("メニュー 3 番",
    // "サブメニュー 1 の 2 番"); empty for none.
    std::string stepPlaceOf(int list, int entry) const;

    bool operator==(const EncodedMenu &) const = default;
};

// Encodes the menu as encodeMenu does, with every entry's origin.
EncodedMenu encodeMenuWithOrigins(const Menu &menu);

// The listing places of strings that came from no menu (steps unknown).
EncodedMenu describeStrings(const TransferStrings &strings);

} // namespace robomichi
