#pragma once
// What identifies one state of a file on disk: which file it is (device and
// inode), its size and the time of its last change. Two stamps of the same name
// differ when another program has written or replaced the file in between.
//
// platform/filestamp_posix.cpp: stat and fstat (device, inode, size, the
// change time to the nanosecond). platform/filestamp_portable.cpp: Qt's file
// information (size and change time to the millisecond, no device or inode).

#include <QString>

class QFile;

#include <cstdint>

namespace robomichi {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;        // -1: no file
    std::int64_t modifiedNs = 0;   // nanoseconds since the epoch

    bool isValid() const { return size >= 0; }
    bool operator==(const FileStamp &) const = default;

    // The file at path now (links followed); invalid when there is none.
    static FileStamp ofPath(const QString &path);
    // The file open in file; invalid when it cannot be examined.
    static FileStamp ofOpenFile(const QFile &file);
};

} // namespace robomichi
