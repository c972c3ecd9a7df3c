/*
 * Formats value label numbers as captions and sorts icon categories into lanes.
 */
#include "cellcode.h"

#include <cstdio>

namespace robomichi {

std::string timeCaption(std::int32_t tenths)
{
    char text[32];
    // Tenths to one decimal: 5 gives "0.5", 255 gives "25.5".
    const int n = std::snprintf(text, sizeof text, "%3.1f", double(tenths) / 10.0);
    return std::string(text, std::size_t(n > 0 ? n : 0));
}

std::string countCaption(std::int32_t count)
{
    char text[32];
    // Padded with zeros to three digits: 5 gives "005".
    const int n = std::snprintf(text, sizeof text, "%.3d", int(count));
    return std::string(text, std::size_t(n > 0 ? n : 0));
}

std::optional<std::string> valueCaption(std::int32_t number, int kind)
{
    // Higher bits are dropped: 261 is captioned as 5.
    const std::int32_t low = number & 255;
    if (kind == kKindTime)
        return timeCaption(low);
    if (kind == kKindCount)
        return countCaption(low);
    return std::nullopt;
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
    // The caller's lane stays unchanged here, so the result must be checked first.
    default: return false;
    }
}

} // namespace robomichi
