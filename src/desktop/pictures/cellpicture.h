#pragma once
// The picture a grid cell shows for the code it holds: the lane's empty or
// blocked template, the palette icon of the code, or, for a code that has no
// picture in that lane, the lane's "unknown" picture rather than a stale one.
// The repeat lane's repeat picture carries the menu's repeat count.

#include "cellcode.h"

#include <QPixmap>

#include <cstdint>

namespace robomichi::Pictures {

QPixmap cellPicture(Lane lane, CellCode code, std::int32_t repeatCount);

} // namespace robomichi::Pictures
