#include "cellcode.h"

namespace robomichi {

QString timeCaption(std::int32_t tenths)
{
    return QString::asprintf("%3.1f", double(tenths) / 10.0);
}

QString countCaption(std::int32_t count)
{
    return QString::asprintf("%.3d", count);
}

QString valueCaption(std::int32_t number, int kind)
{
    const std::int32_t low = number & 255;
    if (kind == kKindTime)
        return timeCaption(low);
    if (kind == kKindCount)
        return countCaption(low);
    return QString();
}

CellCode paletteCode(int icon)
{
    if (icon >= 1 && icon <= 4)
        return kForwardCode + (icon - 1);
    if (icon >= 5 && icon <= 13)
        return timePresetCode(icon - 5);
    if (icon >= 14 && icon <= 22)
        return lightConditionCode(icon - 14);
    switch (icon) {
    case 23: return kRepeatCode;
    case 24: return kRepeatStartCode;
    case 25: return kCallSub2Code;
    case 26: return kCallSub1Code;
    case 27: return kTouchCode;
    default: return kEmptyCode;
    }
}

bool laneOfCategory(int cat, Lane *lane)
{
    switch (cat) {
    case kCatRepeat:
    case kCatRepeatStart: *lane = Lane::Repeat; return true;
    case kCatMotion:
    case kCatCallSub1:
    case kCatCallSub2:
    case kCatTouch: *lane = Lane::Action; return true;
    case kCatTimePreset:
    case kCatLight: *lane = Lane::Condition; return true;
    default: return false;
    }
}

} // namespace robomichi
