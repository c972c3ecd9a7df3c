#pragma once
// The places the layout fixes, in pixels, for every screen that draws the
// editor: where each palette icon stands on its page and where each cell,
// value label and step number of a list stands in the list's scrolling area.
// The desktop places its widgets by these and a browser its elements, and
// Save As packs the value labels' places into the file from them, so the
// saved bytes need no window to be made.
//
// Step k of a list: repeat cell at (10 + 71k, 10), action cell at
// (31 + 71k, 48), condition cell at (31 + 71k, 114); the main list's 25th
// repeat cell at (1714, 10), under the end cover.

#include "cellcode.h"
#include "paletteicons.h"

namespace robomichi {

struct LayoutBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }   // one past the last column
    bool operator==(const LayoutBox &) const = default;
};

// The grid templates' sizes: repeat cells are small, the others large.
inline constexpr int kSmallCellWidth = 29, kSmallCellHeight = 28;
inline constexpr int kLargeCellWidth = 57, kLargeCellHeight = 56;

// Cell `cell` of a lane (the repeat cell number in the repeat lane, else the
// step); an empty box for a cell the list does not have.
LayoutBox cellBox(int list, Lane lane, int cell);
// The cover over the main list's 25th repeat cell.
LayoutBox endCoverBox();
// The line height of the label font (the palette captions' font, 12 pixels
// bold) in the Japanese font the set-up installs, IPA P Gothic: what the
// desktop measures from that font at run time, and the figure a front end
// without the font's metrics (the browser's save) places value labels by. On
// another font the desktop measures its own; the labels' places in a saved file
// are layout data no reader uses, so only a byte-for-byte comparison of files
// sees the difference.
inline constexpr int kStandardLabelHeight = 13;
// A step's value label, captioned right-aligned along the bottom of its
// condition cell, for a label font whose lines are labelHeight high.
LayoutBox valueLabelBox(int list, int step, int labelHeight);
// A step's number, centred over its repeat cell, for the same font.
LayoutBox stepNumberBox(int list, int step, int labelHeight);
// The width of a list's scrolling area: the right edge of its furthest
// control.
int listContentWidth(int list);
inline constexpr int kListContentHeight = 215;

// The top left of palette icon n (1-27) on its page; (0, 0) for no icon.
LayoutBox paletteIconPlace(int icon);

} // namespace robomichi
