#include "menufilesave.h"

#include "menufile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace robomichi {

namespace {

// True when the save writes straight into the existing file, because the
// folder refused the temporary file: the open file is the one at the name.
bool writesInPlace(const QSaveFile &out)
{
    struct stat opened{};
    struct stat named{};
    return ::fstat(out.handle(), &opened) == 0
        && ::stat(QFile::encodeName(out.fileName()).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

MenuFileSave::Status MenuFileSave::save(const MenuSnapshot &record)
{
    mKind = MenuFileOpen::Kind::Regular;
    mReason.clear();
    mInPlace = false;

    // The existing file stays open and locked until this function returns. A
    // file that cannot even be opened for reading may still be replaced, and
    // the save below says why not.
    MenuFileOpen existing(mPath);
    switch (existing.open()) {
    case MenuFileOpen::Status::NotRegular:
        mKind = existing.kind();
        return Status::NotRegular;
    case MenuFileOpen::Status::InUse:
        return Status::InUse;
    default:
        break;
    }

    QSaveFile out(mPath);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        mReason = out.errorString();
        return Status::CannotCreate;
    }
    mInPlace = writesInPlace(out);
    if (!writeMenuFile(out, record) || out.size() != kMenuFileSize) {
        mReason = out.error() != QFileDevice::NoError ? out.errorString() : qt_error_string(EIO);
        out.cancelWriting();
        return Status::CannotWrite;
    }
    if (!out.commit()) {
        mReason = out.errorString();
        return Status::CannotCommit;
    }
    return Status::Ok;
}

} // namespace robomichi
