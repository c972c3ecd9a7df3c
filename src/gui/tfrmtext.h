#pragma once
// The listing window "テキスト表示": the menu as numbered Japanese lines.

namespace robomichi {

class TFrmMain;

// Encodes the window's menu and shows its listing modally.
void extShow1Click(TFrmMain &window);

} // namespace robomichi
