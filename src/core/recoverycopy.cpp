#include "recoverycopy.h"

#include "filereplace.h"
#include "fileerrors.h"
#include "menudocument.h"
#include "menufile.h"
#include "menufileopen.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

namespace robomichi {

RecoveryCopy::RecoveryCopy(MenuDocument &document, const QString &folder, QObject *parent)
    : QObject(parent), mDocument(document), mFolder(folder)
{
}

QString RecoveryCopy::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString RecoveryCopy::path() const
{
    return mFolder + QStringLiteral("/unsaved-menu.dat");
}

bool RecoveryCopy::findLeftCopy(MenuSnapshot *record, QDateTime *lastChanged) const
{
    MenuFileOpen file(path());
    MenuSnapshot read{};
    if (file.read(read) != MenuFileOpen::Status::Ok)
        return false;
    *record = read;
    *lastChanged = QDateTime::fromMSecsSinceEpoch(file.stamp().modifiedNs / 1000000);
    return true;
}

void RecoveryCopy::start()
{
    if (mStarted)
        return;
    mStarted = true;
    // The copy on disk now (one left by an earlier run is replaced by the
    // first change, or removed when the menu is not unsaved).
    mWritten = QFileInfo::exists(path()) ? QByteArray("?") : QByteArray();
    connect(&mDocument, &MenuDocument::changed, this, &RecoveryCopy::follow);
    connect(&mDocument, &MenuDocument::modifiedChanged, this, &RecoveryCopy::follow);
    follow();
}

void RecoveryCopy::follow()
{
    mLastError.clear();
    if (!mDocument.isModified()) {
        discard();
        return;
    }
    // The positions of the value labels do not matter to a copy.
    const MenuSnapshot record = mDocument.recordToSave(mDocument.tabIndexes(), [](int, int) { return QPoint(); });
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeMenuFile(buffer, record);
    if (bytes == mWritten)
        return;
    if (!QDir().mkpath(mFolder)) {
        mLastError = fileErrorText(EACCES);
        return;
    }
    // Rewritten after every change on the window's thread: whole at every
    // moment (a temporary file renamed over it) without waiting for the disk
    // each time; a clean shutdown writes the caches out.
    FileReplace file(path());
    file.setDurable(false);
    if (file.write(bytes) != FileReplace::Status::Ok) {
        mLastError = file.reason();
        return;
    }
    mWritten = bytes;
}

void RecoveryCopy::discard()
{
    if (QFile::exists(path()) && !QFile::remove(path()))
        mLastError = fileErrorText(EACCES);
    mWritten.clear();
}

} // namespace robomichi
