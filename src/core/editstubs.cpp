// Temporary bodies until the editing rules land; replaced by placement.cpp,
// rowcommands.cpp and digitlogic.cpp.
#include "digitlogic.h"
#include "placement.h"
#include "rowcommands.h"

namespace robomichi {
bool isEligible(const Menu &, int, Lane, int, CellCode) { return false; }
void applyDrop(Menu &, const DropTarget &, CellCode) {}
// Steps count from 0, so -1 can only mean that none was found.
int findStepOfCell(int, Lane, int) { return -1; }
void clearRepeatIcons(Menu &, int) {}
void eraseCell(Menu &, int, Lane, int) {}
void deleteStep(Menu &, int, int) {}
void insertStep(Menu &, int, int) {}
void initialiseMenu(Menu &) {}
void initialiseTimes(Menu &) {}
void ApplyPresetTime(Menu &, int, std::int32_t) {}
void ApplyRepeatCount(Menu &, std::int32_t) {}
// Empty braces zero the whole array, so even 255 gives 0, 0, 0.
Digits digitsOf(int) { return {}; }
int valueOf(const Digits &) { return 0; }
// The bounds are not applied either: 0, 0, 3 comes back unchanged even with a low of 5.
Digits StepDigit(const Digits &d, int, int, int, int) { return d; }
} // namespace robomichi
