#include "placement.h"

namespace robomichi {

namespace {

bool mainListHas(const Menu &menu, int cat)
{
    const MenuList &main = menu.lists[0];
    for (int r = 0; r < kMainRepeatCells; ++r) {
        if (category(main.repeat[r]) == cat)
            return true;
    }
    return false;
}

// Number of the first main-list repeat cell holding the repeat-start icon, -1
// when there is none.
int firstRepeatStart(const Menu &menu)
{
    const MenuList &main = menu.lists[0];
    for (int r = 0; r < kMainRepeatCells; ++r) {
        if (category(main.repeat[r]) == kCatRepeatStart)
            return r;
    }
    return -1;
}

bool hasSensorReference(const Menu &menu)
{
    return isSensorReference(menu.lists[0].condition[0]);
}

// A time preset or a light condition needs a free, non-reference condition cell
// in a step whose action cell is filled.
bool conditionTakesValue(const Menu &menu, int list, int step)
{
    const CellCode cell = menu.lists[list].condition[step];
    return cell != kBlockedCode && !isSensorReference(cell)
        && menu.lists[list].action[step] != kEmptyCode;
}

void showPresetLabel(Menu &menu, int list, int step, int k)
{
    ValueLabel &label = menu.lists[list].labels[step];
    label.number = menu.presets[k];
    label.caption = menu.presetCaption(k);
    label.shown = true;
}

} // namespace

bool isEligible(const Menu &menu, int list, Lane lane, int step, CellCode dragged)
{
    if (list < 0 || list >= kListCount || step < 0)
        return false;
    const int cat = category(dragged);
    Lane wanted;
    if (!laneOfCategory(cat, &wanted) || wanted != lane)
        return false;

    if (lane == Lane::Repeat) {
        // Only the main list's repeat lane takes icons, its 25th cell included.
        if (list != 0 || step >= kMainRepeatCells)
            return false;
        if (menu.lists[0].repeat[step] == kBlockedCode)
            return false;
        if (cat == kCatRepeatStart)
            return !mainListHas(menu, kCatRepeatStart);
        // The repeat icon closes the block: one only, after its start.
        if (mainListHas(menu, kCatRepeat))
            return false;
        const int start = firstRepeatStart(menu);
        return start >= 0 && step > start;
    }

    if (step > lastStep(list))
        return false;

    if (lane == Lane::Action)
        return menu.lists[list].action[step] != kBlockedCode;

    if (cat == kCatTimePreset)
        return conditionTakesValue(menu, list, step);

    // Light-sensor conditions.
    if (isSensorReference(dragged)) {
        // The sensor reference belongs to step 0 of the main list alone.
        const CellCode cell = menu.lists[list].condition[step];
        return list == 0 && step == 0 && cell != kBlockedCode && !isSensorReference(cell);
    }
    if (codeIndex(dragged) > kSensorReferenceIndex)
        return false;
    return hasSensorReference(menu) && conditionTakesValue(menu, list, step);
}

void applyDrop(Menu &menu, const DropTarget &target, CellCode dragged)
{
    const int list = target.list;
    const int step = target.step;
    if (list < 0 || list >= kListCount || step < 0)
        return;
    if (target.lane == Lane::Repeat) {
        if (step < repeatCellCount(list))
            menu.lists[list].repeat[step] = dragged;
        return;
    }
    if (step > lastStep(list))
        return;

    MenuList &l = menu.lists[list];
    ValueLabel &label = l.labels[step];
    const int cat = category(dragged);

    if (target.lane == Lane::Action) {
        l.action[step] = dragged;
        if (cat == kCatMotion) {
            // A motion runs for preset 1 until the user picks another condition.
            l.condition[step] = timePresetCode(0);
            showPresetLabel(menu, list, step, 0);
            if (l.repeat[step] == kBlockedCode)
                l.repeat[step] = kEmptyCode;
        } else if (cat == kCatCallSub1 || cat == kCatCallSub2 || cat == kCatTouch) {
            // These actions end by themselves and take no condition.
            label.clear();
            l.condition[step] = kBlockedCode;
        }
        return;
    }

    l.condition[step] = dragged;
    if (cat == kCatTimePreset) {
        // The preset number stands in bits 16-23 of the dragged code; a code that
        // names no preset there falls back to its index, and one that names none
        // at all gets no time.
        int k = int((std::uint32_t(dragged) >> 16) & 255u);
        if (k >= kPresetCount)
            k = codeIndex(dragged);
        if (k < kPresetCount)
            showPresetLabel(menu, list, step, k);
        else
            label.clear();
        return;
    }
    label.clear();
    if (isSensorReference(dragged)) {
        // Setting the sensor reference takes the whole step.
        l.repeat[step] = kBlockedCode;
        l.action[step] = kBlockedCode;
    }
}

} // namespace robomichi
