#include "recoverycopy.h"

#include "filereplace.h"
#include "fileerrors.h"
#include "editordocument.h"
#include "menufile.h"
#include "menufileopen.h"
#include "qtstd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>

namespace robomichi {

namespace {

const QString kPrefix = QStringLiteral("unsaved-menu-");

QString lockFileOf(const QString &copy)
{
    return copy.left(copy.size() - 4) + QStringLiteral(".lock");
}

// True while a running program holds the lock beside the copy.
bool inUse(const QString &copy)
{
    return FileLock::heldElsewhere(lockFileOf(copy));
}

} // namespace

RecoveryCopy::RecoveryCopy(EditorDocument &document, const QString &folder, QObject *parent)
    : QObject(parent), mDocument(document), mFolder(folder),
      mId(QString::number(QRandomGenerator::global()->generate64(), 36))
{
}

RecoveryCopy::~RecoveryCopy()
{
    if (!mLock.isOpen())
        return;
    // Without a copy, the lock file has nothing left to guard.
    if (!QFileInfo::exists(path()))
        QFile::remove(lockFileOf(path()));
    mLock.release();
}

QString RecoveryCopy::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString RecoveryCopy::path() const
{
    return mFolder + QLatin1Char('/') + kPrefix + mId + QStringLiteral(".dat");
}

bool RecoveryCopy::findLeftCopy(MenuSnapshot *record, QDateTime *lastChanged)
{
    mLeftCopy.clear();
    const QFileInfoList copies = QDir(mFolder).entryInfoList({kPrefix + QStringLiteral("*.dat")}, QDir::Files,
                                                             QDir::Time);
    for (const QFileInfo &copy : copies) {
        if (copy.filePath() == path() || inUse(copy.filePath()))
            continue;
        MenuFileOpen file(copy.filePath());
        MenuSnapshot read{};
        if (file.read(read) != MenuFileOpen::Status::Ok)
            continue;
        *record = read;
        *lastChanged = QDateTime::fromMSecsSinceEpoch(file.stamp().modifiedNs / 1000000);
        mLeftCopy = copy.filePath();
        return true;
    }
    return false;
}

void RecoveryCopy::dropLeftCopy()
{
    if (mLeftCopy.isEmpty())
        return;
    QFile::remove(mLeftCopy);
    QFile::remove(lockFileOf(mLeftCopy));
    mLeftCopy.clear();
}

void RecoveryCopy::start()
{
    if (mStarted)
        return;
    mStarted = true;
    connect(&mDocument, &EditorDocument::changed, this, &RecoveryCopy::follow);
    connect(&mDocument, &EditorDocument::modifiedChanged, this, &RecoveryCopy::follow);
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
    const MenuSnapshot record = mDocument.recordToSave(mDocument.tabIndexes(), [](int, int) { return MenuDocument::LabelPlace{}; });
    const QByteArray bytes = toQByteArray(writeMenuFile(record));
    if (bytes == mWritten)
        return;
    if (!QDir().mkpath(mFolder)) {
        mLastError = fileErrorText(EACCES);
        return;
    }
    // The lock says this program runs: taken before its first copy.
    if (!mLock.isOpen())
        mLock.take(lockFileOf(path()));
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
    if (QFileInfo::exists(path()) && !QFile::remove(path()))
        mLastError = fileErrorText(EACCES);
    mWritten.clear();
}

} // namespace robomichi
