#pragma once
// The background colours of the three lists: the grids, the list tabs, the
// end cover, the lane headers and the sub-list call icons all show them.

#include "menu.h"

#include <QColor>

#include <array>

namespace robomichi {

inline constexpr QColor kMainListColour(201, 229, 253);
inline constexpr QColor kSub1Colour(150, 206, 253);
inline constexpr QColor kSub2Colour(100, 183, 253);

// By list: main list, sub-list 1, sub-list 2.
inline constexpr std::array<QColor, kListCount> kListColours{kMainListColour, kSub1Colour, kSub2Colour};

} // namespace robomichi
