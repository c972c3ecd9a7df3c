#include "rowcommands.h"

namespace robomichi {

namespace {

bool validList(int list) { return list >= 0 && list < kListCount; }

bool validStep(int list, int step) { return validList(list) && step >= 0 && step <= lastStep(list); }

// Empties the action and condition cells of a step and clears its value label;
// a repeat cell blocked by the sensor reference is freed with them.
void emptyStepBody(MenuList &l, int step)
{
    l.action[step] = kEmptyCode;
    l.condition[step] = kEmptyCode;
    l.labels[step].clear();
    if (l.repeat[step] == kBlockedCode)
        l.repeat[step] = kEmptyCode;
}

} // namespace

int findStepOfCell(int list, Lane /*lane*/, int cell)
{
    // Every lane numbers its cells by step; the main list's 25th repeat cell
    // lies past the last step and so belongs to none.
    return validStep(list, cell) ? cell : -1;
}

void clearRepeatIcons(Menu &menu, int list)
{
    if (!validList(list))
        return;
    MenuList &l = menu.lists[list];
    for (int r = 0; r < repeatCellCount(list); ++r) {
        if (category(l.repeat[r]) == kCatRepeat)
            l.repeat[r] = kEmptyCode;
    }
}

void eraseCell(Menu &menu, int list, Lane lane, int cell)
{
    if (!validList(list) || cell < 0)
        return;
    const int cells = lane == Lane::Repeat ? repeatCellCount(list) : stepCount(list);
    if (cell >= cells)
        return;
    MenuList &l = menu.lists[list];
    const CellCode code = menu.cell(list, lane, cell);
    if (code == kEmptyCode || code == kBlockedCode)
        return;
    switch (category(code)) {
    case kCatRepeat:
        menu.cell(list, lane, cell) = kEmptyCode;
        break;
    case kCatRepeatStart:
        // A repeat block without its start makes no sense: its end goes too.
        clearRepeatIcons(menu, list);
        menu.cell(list, lane, cell) = kEmptyCode;
        break;
    default:
        // An action and its condition go together, whichever half is erased.
        // A code that only a stored file can put where it stands (a time preset
        // in an action cell, a motion in a repeat cell, a code of no category)
        // is erased by the lane it stands in, so the clicked cell never keeps it.
        if (lane == Lane::Repeat)
            menu.cell(list, lane, cell) = kEmptyCode;
        else
            emptyStepBody(l, cell);
        break;
    }
}

void deleteStep(Menu &menu, int list, int step)
{
    if (!validStep(list, step))
        return;
    MenuList &l = menu.lists[list];
    const int n = lastStep(list);
    if (category(l.repeat[step]) == kCatRepeatStart)
        clearRepeatIcons(menu, list);
    for (int t = step + 1; t <= n; ++t) {
        l.action[t - 1] = l.action[t];
        l.condition[t - 1] = l.condition[t];
        l.labels[t - 1] = l.labels[t];
    }
    if (list == 0) {
        // The repeat lane moves with the steps, the 25th cell into step 23's.
        for (int t = step + 1; t < kMainRepeatCells; ++t)
            l.repeat[t - 1] = l.repeat[t];
        l.repeat[kMainRepeatCells - 1] = kEmptyCode;
    }
    l.action[n] = kEmptyCode;
    l.condition[n] = kEmptyCode;
    l.labels[n].clear();
}

void insertStep(Menu &menu, int list, int step)
{
    if (!validStep(list, step))
        return;
    MenuList &l = menu.lists[list];
    const int n = lastStep(list);
    // The last step falls off the end; the main list's 25th repeat cell stays.
    for (int t = n - 1; t >= step; --t) {
        l.repeat[t + 1] = l.repeat[t];
        l.action[t + 1] = l.action[t];
        l.condition[t + 1] = l.condition[t];
        l.labels[t + 1] = l.labels[t];
    }
    l.repeat[step] = kEmptyCode;
    l.action[step] = kEmptyCode;
    l.condition[step] = kEmptyCode;
    l.labels[step].clear();
}

void initialiseMenu(Menu &menu)
{
    for (int list = 0; list < kListCount; ++list) {
        MenuList &l = menu.lists[list];
        for (int r = 0; r < repeatCellCount(list); ++r)
            l.repeat[r] = kEmptyCode;
        for (int s = 0; s < stepCount(list); ++s) {
            l.action[s] = kEmptyCode;
            l.condition[s] = kEmptyCode;
            l.labels[s].clear();
        }
    }
}

void initialiseTimes(Menu &menu)
{
    for (int k = 0; k < kPresetCount; ++k) {
        const std::int32_t time = (k + 1) * 10;
        menu.presets[k] = time;
        applyPresetTime(menu, k, time);
    }
}

void applyPresetTime(Menu &menu, int k, std::int32_t time)
{
    const std::string caption = timeCaption(time);
    for (int list = 0; list < kListCount; ++list) {
        MenuList &l = menu.lists[list];
        for (int s = 0; s < stepCount(list); ++s) {
            const CellCode code = l.condition[s];
            if (category(code) == kCatTimePreset && codeIndex(code) == k) {
                l.labels[s].number = time;
                l.labels[s].caption = caption;
            }
        }
    }
}

void applyRepeatCount(Menu &menu, std::int32_t count)
{
    const std::string caption = countCaption(count);
    for (int list = 0; list < kListCount; ++list) {
        MenuList &l = menu.lists[list];
        for (int s = 0; s < stepCount(list); ++s) {
            if (category(l.action[s]) == kCatRepeat) {
                l.labels[s].number = count;
                l.labels[s].caption = caption;
            }
        }
    }
}

} // namespace robomichi
