#pragma once
// "開く" and "名前をつけて保存": the file dialogs, the overwrite question and the
// error messages around the menu file reader and writer. A command that fails
// says why in a box titled "错误" and leaves the menu and any existing file as
// they were; Open fills the staging record and never touches the undo history.

class QString;

namespace robomichi {

class TFrmMain;

namespace FileCommands {

// The two commands of the file menu: each shows its file dialog ("OpenDialog1",
// "SaveDialog1"), made for the one use and starting in the program's folder,
// then does its work on the chosen name.
void Open1Click(TFrmMain &window);
void Close1Click(TFrmMain &window);

// The work after the dialog, for a name already chosen (".dat" is added to a
// name without extension). Every failure is shown to the user; true when the
// menu was loaded or the file written.
bool OpenMenuFile(TFrmMain &window, const QString &path);
// Writes the window's menu; no question is asked here about an existing file.
bool SaveMenuFile(TFrmMain &window, const QString &path);

} // namespace FileCommands

} // namespace robomichi
