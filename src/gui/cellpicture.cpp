/*
 * Chooses the picture for a cell from its lane and code. Empty and blocked codes are matched whole
 * before the category is looked at, and a code that fits no case of its lane gets the unknown
 * picture of that lane's size.
 */
#include "cellpicture.h"

#include "pictures.h"

namespace robomichi::Pictures {

QPixmap cellPicture(Lane lane, CellCode code)
{
    const int cat = category(code);
    const int idx = codeIndex(code);
    if (lane == Lane::Repeat) {
        if (code == kEmptyCode)
            return emptySmallCell();
        if (code == kBlockedCode)
            return blockedSmallCell();
        if (cat == kCatRepeat)
            return smallRepeat();
        if (cat == kCatRepeatStart)
            return smallRepeatStart();
        return unknownSmallCell();
    }
    if (code == kEmptyCode)
        return emptyLargeCell();
    if (code == kBlockedCode)
        return blockedLargeCell();
    if (lane == Lane::Action) {
        // Motion indexes 0 to 3 give icons 1 to 4; a higher one falls through to the switch and
        // ends as unknown.
        if (cat == kCatMotion && idx <= 3)
            return paletteIcon(1 + idx);
        switch (cat) {
        case kCatRepeat: return paletteIcon(23);
        case kCatCallSub1: return paletteIcon(26);
        case kCatCallSub2: return paletteIcon(25);
        case kCatTouch: return paletteIcon(27);
        default: return unknownLargeCell();
        }
    }
    // Indexes 0 to 8 map to icons 5 to 13 for time presets and 14 to 22 for lights, so light 2 is
    // icon 16.
    if (cat == kCatTimePreset && idx <= 8)
        return paletteIcon(5 + idx);
    if (cat == kCatLight && idx <= 8)
        return paletteIcon(14 + idx);
    return unknownLargeCell();
}

} // namespace robomichi::Pictures
