#include "celllook.h"

namespace robomichi {

namespace {

// Whether a lane shows the picture of a category: the repeat lane its two
// icons, the action lane its motions, calls and touch sensor and the repeat
// icon a stored menu may hold there, the condition lane its times and light
// conditions.
bool showsIcon(Lane lane, int cat)
{
    switch (cat) {
    case kCatRepeatStart: return lane == Lane::Repeat;
    case kCatRepeat: return lane == Lane::Repeat || lane == Lane::Action;
    case kCatMotion:
    case kCatCallSub1:
    case kCatCallSub2:
    case kCatTouch: return lane == Lane::Action;
    case kCatTimePreset:
    case kCatLight: return lane == Lane::Condition;
    default: return false;
    }
}

const char *laneKey(Lane lane)
{
    switch (lane) {
    case Lane::Repeat: return "repeat";
    case Lane::Action: return "action";
    case Lane::Condition: break;
    }
    return "condition";
}

} // namespace

std::string CellLook::key() const
{
    switch (kind) {
    case Kind::Icon: return "icon-" + std::to_string(int(icon));
    case Kind::Empty: return std::string("empty-") + laneKey(lane);
    case Kind::Blocked: return std::string("blocked-") + laneKey(lane);
    case Kind::Unknown: break;
    }
    return std::string("unknown-") + laneKey(lane);
}

CellLook cellLook(Lane lane, CellCode code)
{
    if (code == kEmptyCode)
        return {CellLook::Kind::Empty, lane, kNoPaletteIcon};
    if (code == kBlockedCode)
        return {CellLook::Kind::Blocked, lane, kNoPaletteIcon};
    const PaletteIcon icon = paletteIconOf(code);
    if (icon != kNoPaletteIcon && showsIcon(lane, category(code)))
        return {CellLook::Kind::Icon, lane, icon};
    return {CellLook::Kind::Unknown, lane, kNoPaletteIcon};
}

} // namespace robomichi
