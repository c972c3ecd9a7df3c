/*
 * Fills stamps from stat for a name and from fstat for an open file, all through fromStat(); what
 * cannot be examined gives a default FileStamp.
 */
#include "filestamp.h"
#include "filestamp_posix.h"

#include <QFile>

#include <sys/stat.h>

namespace robomichi {

namespace {

FileStamp fromStat(const struct stat &st)
{
    FileStamp stamp;
    stamp.device = std::uint64_t(st.st_dev);
    stamp.inode = std::uint64_t(st.st_ino);
    stamp.size = std::int64_t(st.st_size);
    // 2 s and 5 ns give 2000000005; widening the seconds first keeps the product in 64 bits.
    stamp.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

} // namespace

FileStamp FileStamp::ofPath(const QString &path)
{
    struct stat st{};
    const QByteArray name = QFile::encodeName(path);
    return !name.isEmpty() && ::stat(name.constData(), &st) == 0 ? fromStat(st) : FileStamp{};
}

FileStamp FileStamp::ofOpenFile(const QFile &file)
{
    struct stat st{};
    const int fd = file.handle();
    // handle() is -1 for a file that is not open.
    return fd >= 0 && ::fstat(fd, &st) == 0 ? fromStat(st) : FileStamp{};
}

FileStamp stampOfDescriptor(int fd)
{
    struct stat st{};
    return fd >= 0 && ::fstat(fd, &st) == 0 ? fromStat(st) : FileStamp{};
}

} // namespace robomichi
