#pragma once
// "開く" and "名前をつけて保存": the file dialogs, the overwrite question and the
// error messages around the menu file reader and writer.

namespace robomichi {

class TFrmMain;

namespace FileCommands {
void Open1Click(TFrmMain &window);
void Close1Click(TFrmMain &window);
} // namespace FileCommands

} // namespace robomichi
