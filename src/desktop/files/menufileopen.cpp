/*
 * Completes typed menu file names, and opens a menu file under a lock to decode its record. read()
 * runs open(), hands the leading bytes to readMenuFile() and closes again; open() called alone
 * leaves mFile open on Ok, until close(). The kind, reason, error, size and stamp describe the
 * latest attempt, since open() resets them first.
 */
#include "menufileopen.h"

#include "fileaccess.h"
#include "menufile.h"

#include <QFileInfo>

#include <cerrno>

namespace robomichi {

namespace {

// Any dot in the last part counts: "menu.txt" and ".menu" have an extension, "a.b/menu" has none.
// A name ending in "/" answers true, so no suffix is added to a folder.
bool hasExtension(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.isEmpty() || name.contains(QLatin1Char('.'));
}

} // namespace

QString menuFileNameToOpen(const QString &typed)
{
    if (typed.isEmpty() || QFileInfo::exists(typed))
        return typed;
    return menuFileNameToSave(typed);
}

QString menuFileNameToSave(const QString &typed)
{
    return hasExtension(typed) ? typed : typed + QStringLiteral(".dat");
}

QString MenuFileOpen::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Regular:
        return QStringLiteral("a regular file");
    case Kind::Folder:
        return QStringLiteral("a folder");
    case Kind::Pipe:
        return QStringLiteral("a named pipe (FIFO)");
    case Kind::Socket:
        return QStringLiteral("a socket");
    case Kind::Device:
        return QStringLiteral("a device");
    case Kind::Other:
        break;
    }
    return QStringLiteral("a special file");
}

MenuFileOpen::Status MenuFileOpen::fail(Status status, int error)
{
    close();
    // With error 0 the reason and number already set stay, which is how open() keeps the text from
    // fileaccess.
    if (error != 0) {
        mError = error;
        mReason = qt_error_string(error);
    }
    return status;
}

MenuFileOpen::Status MenuFileOpen::open()
{
    close();
    mKind = Kind::Regular;
    mReason.clear();
    mError = 0;
    mSize = 0;
    mStamp = FileStamp{};
    const fileaccess::Opened opened = fileaccess::openLockedForReading(mPath, mFile);
    // Converts by number, so both enums must give the same kind the same value.
    mKind = Kind(opened.kind);
    switch (opened.status) {
    case fileaccess::Status::Ok:
        mSize = opened.size;
        mStamp = FileStamp::ofOpenFile(mFile);
        return Status::Ok;
    case fileaccess::Status::Missing:
        return fail(Status::Missing);
    case fileaccess::Status::NotRegular:
        return fail(Status::NotRegular);
    case fileaccess::Status::InUse:
        return fail(Status::InUse);
    case fileaccess::Status::CannotOpen:
        break;
    }
    mReason = opened.reason;
    mError = opened.error;
    return fail(Status::CannotOpen);
}

MenuFileOpen::Status MenuFileOpen::read(MenuSnapshot &record)
{
    if (const Status opened = open(); opened != Status::Ok)
        return opened;
    // A menu file is its first 739 bytes; whatever follows is not read.
    const QByteArray bytes = mFile.read(kMenuFileSize);
    const ReadResult result = readMenuFile(
        std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())), record);
    Status status = result == ReadResult::Ok ? Status::Ok
        : result == ReadResult::Short        ? Status::Short
                                             : Status::BadSignature;
    // Checked after decoding because a failed read can leave too few bytes and would otherwise
    // pass as Short; QFile gives no errno, so EIO is used.
    if (mFile.error() != QFileDevice::NoError) {
        mReason = mFile.errorString();
        mError = EIO;
        status = Status::CannotRead;
    }
    close();
    return status;
}

void MenuFileOpen::close()
{
    if (mFile.isOpen())
        mFile.close();
}

} // namespace robomichi
