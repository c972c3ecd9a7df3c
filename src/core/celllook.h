#pragma once
// What a grid cell shows for the code it holds, decided once for every
// screen: the lane's empty or blocked template, the picture of a palette
// icon, or, for a code that has no picture in that lane, the lane's distinct
// "unknown" picture rather than a stale one. The repeat lane shows the repeat
// and repeat start icons as its own small pictures (the repeat one with the
// menu's count); the key names the picture the same way for the desktop's
// painter and the browser's rendered files.

#include "cellcode.h"
#include "paletteicons.h"

#include <string>

namespace robomichi {

struct CellLook {
    enum class Kind { Empty, Blocked, Icon, Unknown };

    Kind kind = Kind::Empty;
    Lane lane = Lane::Action;
    PaletteIcon icon = kNoPaletteIcon;   // for Kind::Icon

    // "icon-<1..27>", "empty-<lane>", "blocked-<lane>" or "unknown-<lane>",
    // lane "repeat", "action" or "condition".
    std::string key() const;

    bool operator==(const CellLook &) const = default;
};

CellLook cellLook(Lane lane, CellCode code);

} // namespace robomichi
