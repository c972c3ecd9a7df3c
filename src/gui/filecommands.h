#pragma once
// "開く" and "名前をつけて保存": the file dialogs, the overwrite question and the
// error messages around the menu file reader and writer. A command that fails
// says why in a box titled "错误" and leaves the menu and any existing file as
// they were (except a save written in place, see saveMenuFile); Open fills the
// staging record and never touches the undo history.

class QString;

namespace robomichi {

class MainWindow;

namespace FileCommands {

// The two commands of the file menu: each shows its file dialog ("OpenDialog1",
// "SaveDialog1"), made for the one use and starting in the program's folder,
// then does its work on the chosen name.
void openMenu(MainWindow &window);
void saveAs(MainWindow &window);

// The work after the dialog, for a name already chosen: Open reads the name as
// typed when it exists and else adds ".dat" to a name without extension; Save
// As always adds it to such a name. Only a regular file is read or replaced.
// Every failure is shown to the user; true when the menu was loaded or the
// file written.
bool openMenuFile(MainWindow &window, const QString &path);
// Writes the window's menu; no question is asked here about an existing file.
// Where the folder refuses the temporary file of the safe save, an existing
// file the user may write is written in place; a failure then can leave it
// cut, and the error box says so.
bool saveMenuFile(MainWindow &window, const QString &path);

} // namespace FileCommands

} // namespace robomichi
