#include "fileaccess.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace robomichi::fileaccess {
namespace {

Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISFIFO(mode))
        return Kind::Pipe;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    return Kind::Other;
}

Opened failed(Status status, int error = 0, Kind kind = Kind::Regular)
{
    Opened o;
    o.status = status;
    o.kind = kind;
    if (error != 0) {
        o.error = error;
        o.reason = qt_error_string(error);
    }
    return o;
}

} // namespace

Opened openLockedForReading(const QString &path, QFile &file)
{
    const QByteArray name = QFile::encodeName(path);

    // What stands at the name decides before anything is opened: opening a
    // device alone can have effects, and a pipe would wait for a writer.
    struct stat st{};
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0) {
        const int error = name.isEmpty() ? ENOENT : errno;
        return error == ENOENT || error == ENOTDIR ? failed(Status::Missing) : failed(Status::CannotOpen, error);
    }
    if (kindOf(st.st_mode) != Kind::Regular)
        return failed(Status::NotRegular, 0, kindOf(st.st_mode));

    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        return error == ENOENT ? failed(Status::Missing) : failed(Status::CannotOpen, error);
    }
    // The name may have been replaced since the test above. O_NONBLOCK has no
    // effect on the reads of a regular file, so it stays set.
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(Status::CannotOpen, error);
    }
    if (kindOf(st.st_mode) != Kind::Regular) {
        ::close(fd);
        return failed(Status::NotRegular, 0, kindOf(st.st_mode));
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    // Only another holder refuses the file; where the file system has no
    // locks the file is read without one.
    if (rc != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return failed(Status::InUse);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        Opened o = failed(Status::CannotOpen);
        o.reason = file.errorString();
        return o;
    }
    Opened o;
    o.status = Status::Ok;
    o.size = qint64(st.st_size);
    return o;
}

} // namespace robomichi::fileaccess
