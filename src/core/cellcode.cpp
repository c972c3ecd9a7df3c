/*
 * Formats label numbers as captions and maps a category to its lane.
 */
#include "cellcode.h"

namespace robomichi {

QString timeCaption(std::int32_t tenths)
{
    // 5 tenths become "0.5" and 120 become "12.0".
    return QString::asprintf("%3.1f", double(tenths) / 10.0);
}

QString countCaption(std::int32_t count)
{
    // Pads with zeros to three digits, so 5 becomes "005".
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

bool laneOfCategory(int cat, Lane *lane)
{
    // When false is returned, *lane keeps its old value, so callers must check the result first.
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
