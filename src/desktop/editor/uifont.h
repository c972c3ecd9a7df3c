#pragma once
// The one font of the program's texts and pictures: the Windows family the
// layout was designed with, then the Japanese fonts a Linux desktop has, so
// Japanese text never shows as empty boxes.

#include <QFont>

namespace robomichi {

QFont uiFont(int pixelSize, bool bold = false);

// Whether any installed font writes Japanese; without one every text of the
// program is a row of boxes.
bool japaneseFontInstalled();

} // namespace robomichi
