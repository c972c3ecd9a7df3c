#pragma once
// The program's two cursors, arrows drawn in code with their hot spot at the tip.

#include <QCursor>

namespace robomichi::Pictures {

QCursor dragCursor();             // black arrow, shown while an icon is dragged
QCursor paletteCursor();          // white arrow, on palette icons and captions

} // namespace robomichi::Pictures
