#pragma once
// "開く" and "名前をつけて保存": the file dialogs, the overwrite question and the
// error boxes around the core's menu file open and save. A command that fails
// says why in a box titled "错误" and leaves the menu and any existing file as
// they were (except a save written in place, see saveMenuFile); Open loads the
// file's record through the document and never touches the undo history.

#include "menudocument.h"

#include <QObject>

class QString;
class QWidget;

namespace robomichi {

class ListGrid;

class FileCommands : public QObject
{
    Q_OBJECT
public:
    // Dialogs and boxes stand on the window; a save takes the value labels'
    // places from the list grid.
    FileCommands(QWidget &window, MenuDocument &document, const ListGrid &lists);

    // The two commands of the file menu: each shows its file dialog
    // ("OpenDialog1", "SaveDialog1"), made for the one use and starting in the
    // program's folder, then does its work on the chosen name.
    void openMenu();
    void saveAs();

    // The work after the dialog, for a name already chosen: Open reads the name
    // as typed when it exists and else adds ".dat" to a name without extension;
    // Save As always adds it to such a name. Only a regular file is read or
    // replaced. Every failure is shown to the user; true when the menu was
    // loaded or the file written.
    bool openMenuFile(const QString &path);
    // Writes the document's menu; no question is asked here about an existing
    // file. Where the folder refuses the temporary file of the safe save, an
    // existing file the user may write is written in place; a failure then can
    // leave it cut, and the error box says so.
    bool saveMenuFile(const QString &path);

signals:
    // A file's menu is shown; the window selects these tabs.
    void menuLoaded(robomichi::MenuDocument::TabIndexes tabs);

private:
    QWidget &mWindow;
    MenuDocument &mDocument;
    const ListGrid &mLists;
};

} // namespace robomichi
