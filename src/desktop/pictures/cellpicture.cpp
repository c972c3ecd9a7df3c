#include "cellpicture.h"

#include "paletteicons.h"
#include "pictures.h"

namespace robomichi::Pictures {

namespace {

// Whether a lane shows the palette picture of a category: the action lane its
// motions, calls and touch sensor and the repeat icon a stored menu may hold
// there; the condition lane its times and light conditions.
bool showsPaletteIcon(Lane lane, int cat)
{
    switch (cat) {
    case kCatMotion:
    case kCatRepeat:
    case kCatCallSub1:
    case kCatCallSub2:
    case kCatTouch: return lane == Lane::Action;
    case kCatTimePreset:
    case kCatLight: return lane == Lane::Condition;
    default: return false;
    }
}

} // namespace

QPixmap cellPicture(Lane lane, CellCode code, std::int32_t repeatCount)
{
    const int cat = category(code);
    if (lane == Lane::Repeat) {
        if (code == kEmptyCode)
            return emptySmallCell();
        if (code == kBlockedCode)
            return blockedSmallCell();
        if (cat == kCatRepeat)
            return smallRepeat(repeatCount);
        if (cat == kCatRepeatStart)
            return smallRepeatStart();
        return unknownSmallCell();
    }
    if (code == kEmptyCode)
        return emptyLargeCell();
    if (code == kBlockedCode)
        return blockedLargeCell();
    const PaletteIcon icon = paletteIconOf(code);
    if (icon != kNoPaletteIcon && showsPaletteIcon(lane, cat))
        return paletteIcon(icon);
    return unknownLargeCell();
}

} // namespace robomichi::Pictures
