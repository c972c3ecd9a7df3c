#pragma once
// The placement rules of a drop and what an accepted drop writes into its step.
// Pure functions on a Menu; the drag controller asks isEligible for every
// candidate cell under the drag image, MenuDocument::dropIcon applies the drop.

#include "menu.h"

namespace robomichi {

struct DropTarget {
    int list = -1;
    int step = -1;  // the repeat cell number for Lane::Repeat
    Lane lane = Lane::Repeat;
    bool isSet() const { return list >= 0 && step >= 0; }
    bool operator==(const DropTarget &) const = default;
};

// Whether the cell (list, lane, step) may take the dragged code while list
// `list` is shown. The repeat icon, repeat start and sensor-reference tests look
// at the main list whichever list is shown; the sensor reference itself is taken
// by the condition cell of main list step 0 only.
bool isEligible(const Menu &menu, int list, Lane lane, int step, CellCode dragged);

// Writes the dragged code into the target cell and completes its step (preset 1
// for a motion, blocked condition for a call or the touch sensor, blocked repeat
// and action cells for the sensor reference, the value label). Eligibility is
// not checked again; a target outside the lists is ignored.
void applyDrop(Menu &menu, const DropTarget &target, CellCode dragged);

} // namespace robomichi
