#pragma once
// "開く" and "名前をつけて保存": the file dialogs, the overwrite question and the
// error boxes around the core's menu file open and save. A command that fails
// says why in a box titled "错误" and leaves the menu and any existing file as
// they were (except a save written in place, see saveMenuFile); Open loads the
// file's record through the document and never touches the undo history.
// The dialog and box helpers are shared with every command that reads or
// writes a file, so its dialog and its errors look like those of menu files.

#include "filestamp.h"
#include "editordocument.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QObject>

class QString;
class QWidget;

namespace robomichi {

class FileReplace;
class ListGrid;

class FileCommands : public QObject
{
    Q_OBJECT
public:
    // Dialogs and boxes stand on the window; a save takes the value labels'
    // places from the list grid.
    FileCommands(QWidget &window, EditorDocument &document, const ListGrid &lists);

    // The two commands of the file menu: each shows its file dialog
    // ("OpenDialog1", "SaveDialog1"), made for the one use and starting in
    // StartFolder::folder(), then does its work on the chosen name. saveAs() is
    // true when the file was written (not when the user cancelled or the save
    // failed).
    void openMenu();
    bool saveAs();

    // Before a command drops the document's menu: when it differs from the
    // file last opened or saved (or, before any, from the empty menu), asks
    // once over the window whether to save it. True when the command may go
    // on: nothing to lose, saved through Save As, or left; false when the user
    // cancels, or cancels or fails the save.
    bool settleUnsavedWork();

    // The work after the dialog, for a name already chosen: Open reads the name
    // as typed when it exists and else adds ".dat" to a name without extension;
    // Save As always adds it to such a name. Only a regular file is read or
    // replaced. Every failure is shown to the user; true when the menu was
    // loaded or the file written.
    bool openMenuFile(const QString &path);
    // Writes the document's menu; no question is asked here about an existing
    // file. An existing file keeps its owner, group, mode, attributes and other
    // names (written in place where a replacement cannot keep them); a failure
    // leaves it as it was, or says plainly that it could not.
    bool saveMenuFile(const QString &path);

    // A file dialog made for one use ("name" its objectName) that starts in
    // StartFolder::folder() and neither checks for an existing file nor asks before
    // replacing one (the commands do); a save adds suffix to a bare name. The
    // chosen name, or an empty string when the user cancels.
    static QString chooseFile(QWidget &parent, const QString &name, const QString &title,
                              QFileDialog::AcceptMode mode, const QString &filter, const QString &suffix);
    // A "错误" box with text and one OK button, wide enough for its title.
    static void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text);
    // The "错误" box of a failed save, naming the file and the reason.
    static void showSaveFailure(QWidget *parent, const QString &path, const QString &reason);
    // Why path cannot be written over: it names a folder, named pipe, socket or
    // device. An empty string for a regular file or no file at all.
    static QString notRegularFileReason(const QString &path);
    // Why a replacement failed, in the words of the error box, with what
    // became of the old file when the bytes went straight into it.
    static QString replaceFailureReason(const FileReplace &file);
    // Before a file command writes path: refuses (with the error box) a name
    // that leads through another user's link in a sticky folder anyone may
    // write, and asks before replacing an existing file, naming the file the
    // name really leads to. True when the command may write.
    static bool mayReplace(QWidget &window, const QString &path);

signals:
    // A file's menu is shown; the window selects these tabs.
    void menuLoaded(robomichi::EditorDocument::TabIndexes tabs);

private:
    // True when path leads to the file last opened or saved and another
    // program has changed or replaced it since.
    bool changedSinceKnown(const QString &target) const;
    void remember(const QString &path, const FileStamp &stamp);

    QWidget &mWindow;
    EditorDocument &mDocument;
    const ListGrid &mLists;
    // The file last opened or saved (as resolved) and how it was then.
    QString mKnownFile;
    FileStamp mKnownStamp;
};

} // namespace robomichi
