/*
 * Builds stamps from QFileInfo by name, for open files too; device and inode keep their defaults.
 */
#include "filestamp.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace robomichi {

namespace {

FileStamp fromInfo(const QFileInfo &info)
{
    if (!info.exists())
        return {};
    FileStamp stamp;
    stamp.size = info.size();
    // Milliseconds to nanoseconds: 1500 ms becomes 1500000000, so the last six digits are always
    // 0.
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    return stamp;
}

} // namespace

FileStamp FileStamp::ofPath(const QString &path)
{
    return path.isEmpty() ? FileStamp{} : fromInfo(QFileInfo(path));
}

FileStamp FileStamp::ofOpenFile(const QFile &file)
{
    return file.isOpen() && !file.fileName().isEmpty() ? fromInfo(QFileInfo(file.fileName())) : FileStamp{};
}

} // namespace robomichi
