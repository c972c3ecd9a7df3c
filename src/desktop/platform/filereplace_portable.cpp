#include "filereplace.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

// The portable form: Qt's file information resolves the name (no link in it
// is refused: the rule for links in sticky folders is the POSIX form's), and
// QSaveFile writes a temporary file beside the target and renames it over the
// old one. The old file's owner, attributes and other names are what that
// rename keeps on the system it runs on; no write in place.

namespace robomichi {

ResolvedName resolveName(const QString &path)
{
    ResolvedName result;
    if (path.isEmpty()) {
        result.status = ResolvedName::Status::Failed;
        result.error = ENOENT;
        return result;
    }
    const QFileInfo info(path);
    if (info.exists()) {
        result.target = info.canonicalFilePath();
        return result;
    }
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) {
        result.status = ResolvedName::Status::Failed;
        result.error = folder.exists() ? ENOTDIR : ENOENT;
        return result;
    }
    result.target = QDir(folder.canonicalFilePath()).filePath(info.fileName());
    return result;
}

FileReplace::Status FileReplace::replace(const QByteArray &bytes)
{
    mTarget.clear();
    mUnsafeLink.clear();
    mKind = MenuFileOpen::Kind::Regular;
    mError = 0;
    mInPlace = false;
    mOldIntact = true;
    mStamp = FileStamp{};

    const ResolvedName resolved = resolveName(mPath);
    if (resolved.status != ResolvedName::Status::Ok)
        return fail(Status::CannotCreate, resolved.error);
    mTarget = resolved.target;

    // The existing file stays open (and, where the form can, locked) until
    // this function returns.
    MenuFileOpen existing(mTarget);
    switch (existing.open()) {
    case MenuFileOpen::Status::NotRegular:
        mKind = existing.kind();
        return fail(Status::NotRegular, 0);
    case MenuFileOpen::Status::InUse:
        return fail(Status::InUse, EWOULDBLOCK);
    default:
        break;
    }

    QSaveFile file(mTarget);
    if (!file.open(QIODevice::WriteOnly))
        return fail(Status::CannotCreate, EACCES);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return fail(Status::CannotWrite, EIO);
    }
    existing.close();
    if (!file.commit())
        return fail(Status::CannotCommit, EIO);
    mStamp = FileStamp::ofPath(mTarget);
    return Status::Ok;
}

} // namespace robomichi
