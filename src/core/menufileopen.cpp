/*
 * Settles which name a typed path stands for, and opens a menu file for reading only when a
 * regular file is there. open() checks the name, opens a descriptor, checks that again and takes
 * the lock before mFile receives it. read() runs open(), parses the contents and closes. Failures
 * inside open() leave through fail(), which closes mFile and keeps the system's reason, while
 * mKind tells what was found instead of a file.
 */
#include "menufileopen.h"

#include "menufile.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace robomichi {

namespace {

MenuFileOpen::Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return MenuFileOpen::Kind::Regular;
    if (S_ISDIR(mode))
        return MenuFileOpen::Kind::Folder;
    if (S_ISFIFO(mode))
        return MenuFileOpen::Kind::Pipe;
    if (S_ISSOCK(mode))
        return MenuFileOpen::Kind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return MenuFileOpen::Kind::Device;
    return MenuFileOpen::Kind::Other;
}

// Only the part after the last slash counts, so "a.b/menu" has no extension. A path ending in a
// slash has an empty name and passes as having one, which keeps ".dat" from being added to a
// folder.
bool hasExtension(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.isEmpty() || name.contains(QLatin1Char('.'));
}

} // namespace

QString menuFileNameToOpen(const QString &typed)
{
    // A file that exists exactly as typed wins: "menu" becomes "menu.dat" only when there is no
    // "menu".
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
    // With error 0 the reason already stored stays, so a caller can set mReason itself first.
    if (error != 0) {
        mError = error;
        mReason = qt_error_string(error);
    }
    return status;
}

MenuFileOpen::Status MenuFileOpen::open()
{
    // A lock left from an earlier open() must go first: flock sets separately opened descriptors
    // against each other even within one process, so the file would come back as InUse.
    close();
    mKind = Kind::Regular;
    mReason.clear();
    mError = 0;
    mSize = 0;
    mStamp = FileStamp{};
    const QByteArray name = QFile::encodeName(mPath);

    // What stands at the name decides before anything is opened: opening a
    // device alone can have effects, and a pipe would wait for a writer.
    struct stat st{};
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0) {
        const int error = name.isEmpty() ? ENOENT : errno;
        // ENOTDIR means a parent in the path is no folder, so nothing can exist there either.
        return error == ENOENT || error == ENOTDIR ? fail(Status::Missing) : fail(Status::CannotOpen, error);
    }
    if ((mKind = kindOf(st.st_mode)) != Kind::Regular)
        return fail(Status::NotRegular);

    int fd;
    do {
        // O_NONBLOCK keeps a pipe swapped in after the check from blocking here, and O_CLOEXEC
        // keeps started programs from inheriting the descriptor and its lock.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        return error == ENOENT ? fail(Status::Missing) : fail(Status::CannotOpen, error);
    }
    // The name may have been replaced since the test above. O_NONBLOCK has no
    // effect on the reads of a regular file, so it stays set.
    if (::fstat(fd, &st) != 0) {
        // Copied before ::close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        return fail(Status::CannotOpen, error);
    }
    if ((mKind = kindOf(st.st_mode)) != Kind::Regular) {
        ::close(fd);
        return fail(Status::NotRegular);
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    // Only another holder refuses the file; where the file system has no
    // locks the file is read without one.
    if (rc != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return fail(Status::InUse);
    }
    // From here mFile owns the descriptor, so closing mFile also releases the lock.
    if (!mFile.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        mReason = mFile.errorString();
        return fail(Status::CannotOpen);
    }
    mSize = qint64(st.st_size);
    mStamp = FileStamp::ofDescriptor(mFile.handle());
    return Status::Ok;
}

MenuFileOpen::Status MenuFileOpen::read(MenuSnapshot &record)
{
    if (const Status opened = open(); opened != Status::Ok)
        return opened;
    const ReadResult result = readMenuFile(mFile, record);
    Status status = result == ReadResult::Ok ? Status::Ok
        : result == ReadResult::Short        ? Status::Short
                                             : Status::BadSignature;
    // A failed read can look like a file that ends early, so a device error overrides the parser's
    // result.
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
