#include "cellpicture.h"

#include "celllook.h"
#include "pictures.h"

namespace robomichi::Pictures {

QPixmap cellPicture(Lane lane, CellCode code, std::int32_t repeatCount)
{
    const CellLook look = cellLook(lane, code);
    const bool small = lane == Lane::Repeat;
    switch (look.kind) {
    case CellLook::Kind::Empty: return small ? emptySmallCell() : emptyLargeCell();
    case CellLook::Kind::Blocked: return small ? blockedSmallCell() : blockedLargeCell();
    case CellLook::Kind::Unknown: return small ? unknownSmallCell() : unknownLargeCell();
    case CellLook::Kind::Icon: break;
    }
    // The repeat lane draws its two icons small, the repeat one with the count.
    if (small)
        return look.icon == kIconRepeat ? smallRepeat(repeatCount) : smallRepeatStart();
    return paletteIcon(look.icon);
}

} // namespace robomichi::Pictures
