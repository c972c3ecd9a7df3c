#pragma once
// Where every file dialog of the program starts (menu files, PDF, PNG): the
// folder of the last file opened or saved in this run; before that, the
// program's folder if the user may write into it, else the user's documents
// folder (or home, when there is none). Installed, the program's folder is a
// system folder such as /usr/bin, where nothing can be saved. Nothing of this
// is kept between runs.

#include <QString>

namespace robomichi::StartFolder {

// The folder the next file dialog starts in.
QString folder();

// A file was opened or saved at path: its folder is where the next dialog
// starts.
void remember(const QString &path);

// The rule itself: lastFolder first while it exists, then programFolder while
// it exists and is writable, then documentsFolder while it exists, else
// homeFolder.
QString choose(const QString &lastFolder, const QString &programFolder, const QString &documentsFolder,
               const QString &homeFolder);

} // namespace robomichi::StartFolder
