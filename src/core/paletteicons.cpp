/*
 * Converts between palette icon numbers and cell codes in both directions. Runs of icons are
 * converted by their offset from the first, so icons and codes must keep the same order; the
 * single icons are matched one by one.
 */
#include "paletteicons.h"

namespace robomichi {

CellCode paletteCode(int icon)
{
    // Icon 3 gives kForwardCode + 2, so the four motion codes must be consecutive.
    if (icon >= kIconForward && icon <= kIconStop)
        return kForwardCode + (icon - kIconForward);
    if (isPresetIcon(icon))
        return timePresetCode(icon - kIconFirstPreset);
    if (icon >= kIconFirstLight && icon <= kIconSensorReference)
        return lightConditionCode(icon - kIconFirstLight);
    switch (icon) {
    case kIconRepeat: return kRepeatCode;
    case kIconRepeatStart: return kRepeatStartCode;
    case kIconCallSub2: return kCallSub2Code;
    case kIconCallSub1: return kCallSub1Code;
    case kIconTouch: return kTouchCode;
    default: return kEmptyCode;
    }
}

PaletteIcon paletteIconOf(CellCode code)
{
    if (code == kEmptyCode || code == kBlockedCode)
        return kNoPaletteIcon;
    const int index = codeIndex(code);
    switch (category(code)) {
    // The index is checked before it becomes an icon: index 3 gives icon 4, but index 4 would run
    // into the presets and gives none.
    case kCatMotion: return index <= kIconStop - kIconForward ? PaletteIcon(kIconForward + index) : kNoPaletteIcon;
    case kCatTimePreset: return index < kPresetCount ? presetIcon(index) : kNoPaletteIcon;
    case kCatLight: return index <= kSensorReferenceIndex ? lightConditionIcon(index) : kNoPaletteIcon;
    case kCatRepeat: return kIconRepeat;
    case kCatRepeatStart: return kIconRepeatStart;
    case kCatCallSub1: return kIconCallSub1;
    case kCatCallSub2: return kIconCallSub2;
    case kCatTouch: return kIconTouch;
    default: return kNoPaletteIcon;
    }
}

} // namespace robomichi
