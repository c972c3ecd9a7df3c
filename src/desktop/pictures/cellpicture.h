#pragma once
// The picture a grid cell shows for the code it holds, as the core's
// cellLook decides it: the lane's empty or blocked template, the palette icon
// of the code, or the lane's "unknown" picture. The repeat lane's repeat
// picture carries the menu's repeat count.

#include "cellcode.h"

#include <QPixmap>

#include <cstdint>

namespace robomichi::Pictures {

QPixmap cellPicture(Lane lane, CellCode code, std::int32_t repeatCount);

} // namespace robomichi::Pictures
