#pragma once
// The placement rules of a drop and what an accepted drop writes into its step.
// Pure functions on a Menu; the drag controller asks isEligible for every
// candidate cell under the drag image, MenuDocument::dropIcon applies the drop.

#include "menu.h"

#include <string>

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

// Why a cell refuses a dragged code, by the same rules as isEligible (which is
// true exactly when this is None).
enum class DropRefusal {
    None,
    OtherLane,            // the icon belongs to another lane
    OutsideList,          // no such cell in the list (or no list)
    RepeatOnlyInMain,     // a sub-list's repeat lane takes nothing
    Blocked,              // the cell is marked unusable by its step
    RepeatStartTwice,     // the main list has its repeat start already
    RepeatTwice,          // the main list has its repeat already
    RepeatBeforeStart,    // the repeat must come after the repeat start
    ConditionNeedsAction, // a condition needs the step's action first
    HoldsReference,       // the condition cell holds the sensor reference
    ReferenceOnlyFirst,   // the sensor reference goes to menu step 1 only
    ReferenceTwice,       // the sensor reference is there already
    NeedsReference,       // a light condition needs the sensor reference first
    UnknownIcon,          // a code no cell takes
};
DropRefusal dropRefusal(const Menu &menu, int list, Lane lane, int step, CellCode dragged);
// The sentence a person reads or hears for a refusal: "光センサーの条件は、メニュー
// 1 番にセンサー基準を置いてから使えます"; empty for None.
std::string dropRefusalText(DropRefusal refusal);

// Writes the dragged code into the target cell and completes its step (preset 1
// for a motion, blocked condition for a call or the touch sensor, blocked repeat
// and action cells for the sensor reference, the value label). Eligibility is
// not checked again; a target outside the lists is ignored.
void applyDrop(Menu &menu, const DropTarget &target, CellCode dragged);

} // namespace robomichi
