/*
 * Copies a menu into a flat record and back, and compares two menus by way of such records. Both
 * directions visit only the cells a list really has, so the unused entries of a new record stay 0
 * and whole records can be compared with ==. Value kinds are computed on the way in and taken as
 * stored on the way out.
 */
#include "menusnapshot.h"

#include <utility>

namespace robomichi {

MenuSnapshot makeSnapshot(const Menu &menu, std::uint8_t paletteTab, std::uint8_t listTab)
{
    MenuSnapshot s;
    s.presets = menu.presets;
    s.repeatCount = menu.repeatCount;
    for (int l = 0; l < kListCount; ++l) {
        const MenuList &src = menu.lists[l];
        MenuSnapshot::ListBlock &b = s.lists[l];
        for (int r = 0; r < repeatCellCount(l); ++r)
            b.repeat[r] = src.repeat[r];
        for (int k = 0; k < stepCount(l); ++k) {
            b.action[k] = src.action[k];
            b.condition[k] = src.condition[k];
            b.numbers[k] = src.labels[k].number;
            b.kinds[k] = valueKind(src.action[k], src.condition[k]);
        }
    }
    s.paletteTab = paletteTab;
    s.listTab = listTab;
    return s;
}

void applySnapshot(const MenuSnapshot &record, Menu &menu)
{
    menu.presets = record.presets;
    menu.repeatCount = record.repeatCount;
    for (int l = 0; l < kListCount; ++l) {
        const MenuSnapshot::ListBlock &b = record.lists[l];
        MenuList &dst = menu.lists[l];
        for (int r = 0; r < repeatCellCount(l); ++r)
            dst.repeat[r] = b.repeat[r];
        for (int k = 0; k < stepCount(l); ++k) {
            dst.action[k] = b.action[k];
            dst.condition[k] = b.condition[k];
            ValueLabel &label = dst.labels[k];
            // Words from a file carry the label's position above bit 7: number 5 at left 10, top 0
            // is stored as 2565, and 2565 & 255 gives 5 again.
            label.number = b.numbers[k] & 255;
            if (label.number == 0) {
                label.shown = false;
                continue;
            }
            // Without a caption for this number and kind, the label keeps its previous text and is
            // still shown.
            if (std::optional<std::string> caption = valueCaption(label.number, b.kinds[k]))
                label.caption = std::move(*caption);
            label.shown = true;
        }
    }
}

bool sameAsShown(const Menu &a, const Menu &b)
{
    // Equal tabs on both sides keep the tab selection out of the comparison.
    if (makeSnapshot(a, 0, 0) != makeSnapshot(b, 0, 0))
        return false;
    for (int list = 0; list < kListCount; ++list) {
        for (int s = 0; s < stepCount(list); ++s) {
            // Records hold no captions, so these are compared here; the text of a label hidden in
            // both menus does not count.
            const ValueLabel &x = a.lists[list].labels[s];
            const ValueLabel &y = b.lists[list].labels[s];
            if (x.shown != y.shown || (x.shown && x.caption != y.caption))
                return false;
        }
    }
    return true;
}

} // namespace robomichi
