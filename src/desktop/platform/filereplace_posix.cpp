#include "filereplace.h"

#include "filestamp_posix.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace robomichi {

namespace {

// The kernel gives up after 40 links in one name; so does the resolver.
constexpr int kMaxLinks = 40;
// Old contents up to this size are kept whole for a restore; a larger file
// keeps only the part the new bytes cover.
constexpr qint64 kKeepWholeLimit = 64 * 1024 * 1024;

int retryOpen(const char *name, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(name, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Repeats a positional read or write, step(done) moving the bytes from
// `done` on, until `size` bytes are through; false with errno set on failure
// (a step that moves nothing counts as EIO). *done says how far it got.
template <typename Step>
bool stepAll(qint64 size, qint64 &done, Step step)
{
    done = 0;
    while (done < size) {
        const ssize_t n = step(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// Writes all of bytes at offset.
bool writeAllAt(int fd, const char *data, qint64 size, off_t offset, qint64 *written = nullptr)
{
    qint64 scratch = 0;
    return stepAll(size, written ? *written : scratch,
                   [&](qint64 done) { return ::pwrite(fd, data + done, size_t(size - done), offset + done); });
}

// Reads the file's first `size` bytes.
bool readAllAt(int fd, QByteArray *into, qint64 size)
{
    into->resize(size);
    qint64 done = 0;
    return stepAll(size, done,
                   [&](qint64 at) { return ::pread(fd, into->data() + at, size_t(size - at), at); });
}

bool syncData(int fd)
{
    int rc;
    do {
        rc = ::fdatasync(fd);
    } while (rc != 0 && errno == EINTR);
    // A file system that cannot sync has nothing to lose by it.
    return rc == 0 || errno == EINVAL || errno == EROFS;
}

QList<QByteArray> nameParts(const QByteArray &name)
{
    QList<QByteArray> parts = name.split('/');
    parts.removeAll(QByteArray());
    return parts;
}

bool onlyDots(const QList<QByteArray> &parts)
{
    for (const QByteArray &p : parts) {
        if (p != ".")
            return false;
    }
    return true;
}

// The names of a file's extended attributes (fd, or the name when fd < 0);
// false when they cannot be listed. A file system without them has none.
bool attributeNames(int fd, const QByteArray &name, QList<QByteArray> *names)
{
    names->clear();
    ssize_t size = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(name.constData(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP;
    QByteArray list(size, '\0');
    size = fd >= 0 ? ::flistxattr(fd, list.data(), size_t(size)) : ::listxattr(name.constData(), list.data(), size_t(size));
    if (size < 0)
        return false;
    list.truncate(size);
    for (const QByteArray &n : list.split('\0')) {
        if (!n.isEmpty())
            names->append(n);
    }
    return true;
}

bool attributeValue(int fd, const QByteArray &file, const QByteArray &attribute, QByteArray *value)
{
    ssize_t size = fd >= 0 ? ::fgetxattr(fd, attribute.constData(), nullptr, 0)
                           : ::getxattr(file.constData(), attribute.constData(), nullptr, 0);
    if (size < 0)
        return false;
    value->resize(size);
    size = fd >= 0 ? ::fgetxattr(fd, attribute.constData(), value->data(), size_t(size))
                   : ::getxattr(file.constData(), attribute.constData(), value->data(), size_t(size));
    if (size < 0)
        return false;
    value->truncate(size);
    return true;
}

// Gives the temporary file tmp the old file's extended attributes (its ACL
// among them) and only those. False when one cannot be read or copied.
bool copyAttributes(int oldFd, const QByteArray &oldName, int tmp)
{
    QList<QByteArray> wanted;
    QList<QByteArray> present;
    if (!attributeNames(oldFd, oldName, &wanted) || !attributeNames(tmp, {}, &present))
        return false;
    for (const QByteArray &attribute : present) {
        if (!wanted.contains(attribute) && ::fremovexattr(tmp, attribute.constData()) != 0)
            return false;
    }
    for (const QByteArray &attribute : wanted) {
        QByteArray value;
        QByteArray now;
        if (!attributeValue(oldFd, oldName, attribute, &value))
            return false;
        if (attributeValue(tmp, {}, attribute, &now) && now == value)
            continue;
        if (::fsetxattr(tmp, attribute.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return false;
    }
    return true;
}

// A temporary file beside target ("<name>.XXXXXX"), created with mode; -1 with
// errno set when the folder refuses it.
int createTemporary(const QByteArray &target, mode_t mode, QByteArray *tmpName)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = target + '.';
        for (int i = 0; i < 6; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int fd = retryOpen(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            *tmpName = name;
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

void syncFolder(const QByteArray &target)
{
    const QByteArray folder = target.left(target.lastIndexOf('/'));
    const int fd = retryOpen(folder.isEmpty() ? "/" : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

ResolvedName resolveName(const QString &path)
{
    ResolvedName result;
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) {
        result.status = ResolvedName::Status::Failed;
        result.error = ENOENT;
        return result;
    }
    QByteArray current;  // resolved so far, free of links; empty for "/"
    if (!name.startsWith('/')) {
        char *cwd = ::getcwd(nullptr, 0);
        if (!cwd) {
            result.status = ResolvedName::Status::Failed;
            result.error = errno;
            return result;
        }
        current = cwd;
        ::free(cwd);
        if (current == "/")
            current.clear();
    }
    QList<QByteArray> rest = nameParts(name);
    int links = 0;
    while (!rest.isEmpty()) {
        const QByteArray part = rest.takeFirst();
        if (part == ".")
            continue;
        if (part == "..") {
            current.truncate(std::max<qsizetype>(current.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray candidate = current + '/' + part;
        struct stat st{};
        if (::lstat(candidate.constData(), &st) != 0) {
            const int error = errno;
            if (error == ENOENT && onlyDots(rest)) {
                current = candidate;   // a new file
                break;
            }
            result.status = ResolvedName::Status::Failed;
            result.error = error;
            return result;
        }
        if (S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks) {
                result.status = ResolvedName::Status::Failed;
                result.error = ELOOP;
                return result;
            }
            // A link in a sticky folder that anyone may write is followed
            // only when it belongs to the user or to the folder's owner.
            struct stat folder{};
            if (::stat(current.isEmpty() ? "/" : current.constData(), &folder) == 0
                && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && st.st_uid != ::geteuid()
                && st.st_uid != folder.st_uid) {
                result.status = ResolvedName::Status::UnsafeLink;
                result.link = QFile::decodeName(candidate);
                result.target = result.link;
                return result;
            }
            QByteArray to(qMax<qint64>(st.st_size, 255) + 1, '\0');
            ssize_t n;
            while ((n = ::readlink(candidate.constData(), to.data(), size_t(to.size()))) == to.size())
                to.resize(to.size() * 2);
            if (n < 0) {
                result.status = ResolvedName::Status::Failed;
                result.error = errno;
                return result;
            }
            to.truncate(n);
            if (to.startsWith('/'))
                current.clear();
            rest = nameParts(to) + rest;
            continue;
        }
        if (!onlyDots(rest) && !S_ISDIR(st.st_mode)) {
            result.status = ResolvedName::Status::Failed;
            result.error = ENOTDIR;
            return result;
        }
        current = candidate;
    }
    result.target = QFile::decodeName(current.isEmpty() ? QByteArray("/") : current);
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
    switch (resolved.status) {
    case ResolvedName::Status::UnsafeLink:
        mUnsafeLink = resolved.link;
        return fail(Status::UnsafeLink, EPERM);
    case ResolvedName::Status::Failed:
        return fail(Status::CannotCreate, resolved.error);
    case ResolvedName::Status::Ok:
        break;
    }
    mTarget = resolved.target;
    const QByteArray target = QFile::encodeName(mTarget);

    // The existing file stays open and locked until this function returns. A
    // file that cannot even be opened for reading may still be replaced.
    MenuFileOpen existing(mTarget);
    struct stat old{};
    bool exists = true;
    switch (existing.open()) {
    case MenuFileOpen::Status::NotRegular:
        mKind = existing.kind();
        return fail(Status::NotRegular, 0);
    case MenuFileOpen::Status::InUse:
        return fail(Status::InUse, EWOULDBLOCK);
    case MenuFileOpen::Status::Missing:
        exists = false;
        break;
    case MenuFileOpen::Status::Ok:
        if (::fstat(existing.handle(), &old) != 0)
            return fail(Status::CannotCreate, errno);
        break;
    default:
        if (::stat(target.constData(), &old) != 0)
            exists = false;
        break;
    }
    const int oldFd = existing.handle();

    // A file with other names would be split from them by a replacement.
    if (exists && old.st_nlink > 1)
        return writeInPlace(bytes, oldFd);

    QByteArray tmpName;
    const int tmp = createTemporary(target, exists ? 0600 : 0666, &tmpName);
    if (tmp < 0) {
        const int error = errno;
        // The folder refuses new files: the existing file may still be
        // written itself.
        return exists ? writeInPlace(bytes, oldFd) : fail(Status::CannotCreate, error);
    }
    const auto discard = [&] {
        ::close(tmp);
        ::unlink(tmpName.constData());
    };
    if (exists) {
        // The replacement takes the old file's owner and group, attributes
        // and mode (in that order: a change of owner clears set-id bits, and
        // an ACL sets the group bits the mode then confirms). Where one cannot
        // be kept, the file is written in place instead.
        struct stat made{};
        const bool kept = ::fstat(tmp, &made) == 0
            && ((made.st_uid == old.st_uid && made.st_gid == old.st_gid)
                || ::fchown(tmp, old.st_uid, old.st_gid) == 0)
            && copyAttributes(oldFd, target, tmp) && ::fchmod(tmp, old.st_mode & 07777) == 0;
        if (!kept) {
            discard();
            return writeInPlace(bytes, oldFd);
        }
    }
    if (!writeAllAt(tmp, bytes.constData(), bytes.size(), 0) || (mDurable && !syncData(tmp))) {
        const int error = errno;
        discard();
        return fail(Status::CannotWrite, error);
    }
    struct stat written{};
    if (::fstat(tmp, &written) != 0 || written.st_size != bytes.size()) {
        discard();
        return fail(Status::CannotWrite, EIO);
    }
    if (::rename(tmpName.constData(), target.constData()) != 0) {
        const int error = errno;
        discard();
        return fail(Status::CannotCommit, error);
    }
    mStamp = stampOfDescriptor(tmp);
    ::close(tmp);
    if (mDurable)
        syncFolder(target);
    return Status::Ok;
}

FileReplace::Status FileReplace::writeInPlace(const QByteArray &bytes, int readFd)
{
    mInPlace = true;
    const QByteArray target = QFile::encodeName(mTarget);
    bool restorable = true;
    int fd = retryOpen(target.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        fd = retryOpen(target.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        restorable = readFd >= 0;
    } else {
        readFd = fd;
    }
    if (fd < 0)
        return fail(Status::CannotCreate, errno);
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat st{};
    if (::fstat(fd, &st) != 0)
        return fail(Status::CannotCreate, errno);
    if (!S_ISREG(st.st_mode)) {
        mKind = MenuFileOpen::Kind::Other;
        return fail(Status::NotRegular, 0);
    }
    const qint64 newSize = bytes.size();
    const qint64 oldSize = st.st_size;

    // What can be checked before the first byte: the process's file size
    // limit and the free space for the blocks the file grows by.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(newSize) > limit.rlim_cur)
        return fail(Status::CannotWrite, EFBIG);
    struct statvfs space{};
    if (::fstatvfs(fd, &space) == 0 && space.f_blocks > 0) {
        const qint64 block = qint64(space.f_frsize ? space.f_frsize : space.f_bsize);
        const qint64 needed = (newSize + block - 1) / block * block - qint64(st.st_blocks) * 512;
        const qint64 free = qint64(::geteuid() == 0 ? space.f_bfree : space.f_bavail) * block;
        if (needed > 0 && needed > free)
            return fail(Status::CannotWrite, ENOSPC);
    }

    // The old bytes, kept to be put back.
    QByteArray keep;
    const qint64 keepSize = oldSize <= kKeepWholeLimit ? oldSize : qMin(oldSize, newSize);
    if (restorable && !readAllAt(readFd, &keep, keepSize))
        restorable = false;

    qint64 written = 0;
    const auto restore = [&](int error) {
        // Nothing written and nothing grown: the file is as it was.
        if (written == 0 && ::fstat(fd, &st) == 0 && st.st_size == oldSize) {
            mOldIntact = true;
            return fail(Status::CannotWrite, error);
        }
        bool ok = restorable && writeAllAt(fd, keep.constData(), keep.size(), 0);
        ok = ok && (::fstat(fd, &st) != 0 || st.st_size == oldSize || ::ftruncate(fd, oldSize) == 0);
        ok = ok && syncData(fd);
        QByteArray now;
        mOldIntact = ok && ::fstat(fd, &st) == 0 && st.st_size == oldSize && readAllAt(readFd, &now, keep.size())
            && now == keep;
        return fail(Status::CannotWrite, error);
    };

    // The new bytes over the old ones, never cut to zero first; the old tail
    // goes only once they are all on disk.
    mOldIntact = false;
    if (!writeAllAt(fd, bytes.constData(), newSize, 0, &written) || !syncData(fd))
        return restore(errno);
    if (oldSize > newSize) {
        if (keep.size() < oldSize)
            restorable = false;   // too large to keep whole: the tail goes for good
        if (::ftruncate(fd, newSize) != 0 || !syncData(fd))
            return restore(errno);
    }
    mOldIntact = true;
    mStamp = stampOfDescriptor(fd);
    return Status::Ok;
}

} // namespace robomichi
