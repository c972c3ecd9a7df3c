#pragma once
// Where the cells of a list stand inside its scroll box, in window pixels, as
// the window builds them: from x = 10, each step a repeat cell (29 x 28) at
// top 10, an action cell and a condition cell (57 x 56) below it, 10 apart,
// the next step where the condition cell ends less a quarter repeat cell
// (a pitch of 71). The browser lays its grids out by this.

#include "cellcode.h"

namespace robomichi {

struct CellBox { int x = 0; int y = 0; int width = 0; int height = 0; };

inline constexpr int kSmallCellWidth = 29, kSmallCellHeight = 28;
inline constexpr int kLargeCellWidth = 57, kLargeCellHeight = 56;

// The cell of step (or repeat cell) step of a lane; steps past the list's end
// continue the same pitch.
CellBox cellBox(Lane lane, int step);

// Where a step's value label stands in its list (the place a saved file
// records in bits 8-31 of the label's word): laid on the condition cell,
// right-aligned and 28 wide, its bottom 3 pixels above the cell's, at the
// height of one line of the captions' font (13 pixels on the desktop).
inline constexpr int kValueLabelHeight = 13;
struct PlacePoint { int x = -1; int y = -1; };
PlacePoint valueLabelPlace(int step);

// Where palette icon n (1-27) stands on its page, top left (its size is its
// picture's): the motions as a cross, the presets and the light conditions
// in 3 x 3 blocks, the applied icons in their three frames. (-1, -1) for no icon.
PlacePoint paletteIconPlace(int icon);

} // namespace robomichi
