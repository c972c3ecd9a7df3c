#pragma once
// The program's two cursors, arrows drawn in code with their hot spot at the tip.
// ratio is the device pixel ratio of the screen the cursor is shown on: the
// arrow keeps its logical size and hot spot and is painted with ratio times
// the pixels.

#include <QCursor>

namespace robomichi::Pictures {

QCursor dragCursor(qreal ratio = 1.0);     // black arrow, shown while an icon is dragged
QCursor paletteCursor(qreal ratio = 1.0);  // white arrow, on palette icons and captions

} // namespace robomichi::Pictures
