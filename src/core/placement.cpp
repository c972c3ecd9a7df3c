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
    return dropRefusal(menu, list, lane, step, dragged) == DropRefusal::None;
}

DropRefusal dropRefusal(const Menu &menu, int list, Lane lane, int step, CellCode dragged)
{
    if (list < 0 || list >= kListCount || step < 0)
        return DropRefusal::OutsideList;
    const int cat = category(dragged);
    Lane wanted;
    if (!laneOfCategory(cat, &wanted))
        return DropRefusal::UnknownIcon;
    if (wanted != lane)
        return DropRefusal::OtherLane;

    if (lane == Lane::Repeat) {
        // Only the main list's repeat lane takes icons, its 25th cell included.
        if (list != 0)
            return DropRefusal::RepeatOnlyInMain;
        if (step >= kMainRepeatCells)
            return DropRefusal::OutsideList;
        if (menu.lists[0].repeat[step] == kBlockedCode)
            return DropRefusal::Blocked;
        if (cat == kCatRepeatStart)
            return mainListHas(menu, kCatRepeatStart) ? DropRefusal::RepeatStartTwice : DropRefusal::None;
        // The repeat icon closes the block: one only, after its start.
        if (mainListHas(menu, kCatRepeat))
            return DropRefusal::RepeatTwice;
        const int start = firstRepeatStart(menu);
        return start >= 0 && step > start ? DropRefusal::None : DropRefusal::RepeatBeforeStart;
    }

    if (step > lastStep(list))
        return DropRefusal::OutsideList;

    const CellCode cell = menu.lists[list].condition[step];
    if (lane == Lane::Action)
        return menu.lists[list].action[step] != kBlockedCode ? DropRefusal::None : DropRefusal::Blocked;

    // A time preset or a light condition needs a free, non-reference
    // condition cell in a step whose action cell is filled.
    const auto takesValue = [&] {
        if (cell == kBlockedCode)
            return DropRefusal::Blocked;
        if (isSensorReference(cell))
            return DropRefusal::HoldsReference;
        if (menu.lists[list].action[step] == kEmptyCode)
            return DropRefusal::ConditionNeedsAction;
        return DropRefusal::None;
    };
    if (cat == kCatTimePreset)
        return takesValue();

    // Light-sensor conditions.
    if (isSensorReference(dragged)) {
        // The sensor reference belongs to step 0 of the main list alone.
        if (list != 0 || step != 0)
            return DropRefusal::ReferenceOnlyFirst;
        if (cell == kBlockedCode)
            return DropRefusal::Blocked;
        return isSensorReference(cell) ? DropRefusal::ReferenceTwice : DropRefusal::None;
    }
    if (codeIndex(dragged) > kSensorReferenceIndex)
        return DropRefusal::UnknownIcon;
    if (!hasSensorReference(menu))
        return DropRefusal::NeedsReference;
    return takesValue();
}

std::string dropRefusalText(DropRefusal refusal)
{
    switch (refusal) {
    case DropRefusal::None: break;
    case DropRefusal::OtherLane: return "このアイコンは別の段に置きます";
    case DropRefusal::OutsideList: return "ここはリストの外です";
    case DropRefusal::RepeatOnlyInMain: return "リピートはメニューでだけ使えます";
    case DropRefusal::Blocked: return "このセルは使えません";
    case DropRefusal::RepeatStartTwice: return "リピート開始点はもう置いてあります";
    case DropRefusal::RepeatTwice: return "リピートはもう置いてあります";
    case DropRefusal::RepeatBeforeStart: return "リピートは、リピート開始点より後ろに置きます";
    case DropRefusal::ConditionNeedsAction: return "条件は、同じ番号に動作を置いてから使えます";
    case DropRefusal::ReferenceOnlyFirst: return "センサー基準は、メニュー 1 番にだけ置けます";
    case DropRefusal::HoldsReference: return "ここにはセンサー基準があります";
    case DropRefusal::ReferenceTwice: return "センサー基準はもう置いてあります";
    case DropRefusal::NeedsReference:
        return "光センサーの条件は、メニュー 1 番にセンサー基準を置いてから使えます";
    case DropRefusal::UnknownIcon: return "このアイコンは置けません";
    }
    return {};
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
