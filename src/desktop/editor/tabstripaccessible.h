#pragma once
// A tab strip as a screen reader sees it: a page tab list whose children are
// its tabs (every caption, a hidden one marked invisible, the selected one
// selected, and focused while the strip has the focus; pressing one selects
// it) and then its pages, which hold the palette icons or the lists.

namespace robomichi {

// Makes every TabStrip answer with these interfaces; the main window calls it
// before it builds its strips, further calls do nothing.
void installTabStripAccessibility();

} // namespace robomichi
