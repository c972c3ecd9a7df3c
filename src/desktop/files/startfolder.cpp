/*
 * Tests candidate folders in order on each call; the remembered one lives in a function-local
 * static that remember() sets and folder() reads.
 */
#include "startfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace robomichi::StartFolder {

namespace {

// The folder of the last file opened or saved in this run.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

bool isFolder(const QString &path)
{
    // An empty path, as before the first remember(), fails here, so choose() moves on.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString choose(const QString &lastFolder, const QString &programFolder, const QString &documentsFolder,
               const QString &homeFolder)
{
    if (isFolder(lastFolder))
        return lastFolder;
    if (isFolder(programFolder) && QFileInfo(programFolder).isWritable())
        return programFolder;
    if (isFolder(documentsFolder))
        return documentsFolder;
    // Returned untested, as the last resort.
    return homeFolder;
}

QString folder()
{
    return choose(lastFolder(), QCoreApplication::applicationDirPath(),
                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath());
}

void remember(const QString &path)
{
    // Drops the file name: /a/b/menu.dat leaves /a/b.
    lastFolder() = QFileInfo(path).absolutePath();
}

} // namespace robomichi::StartFolder
