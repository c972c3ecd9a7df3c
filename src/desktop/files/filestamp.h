#pragma once
// What identifies one state of a file on disk: which file it is (device and
// inode), its size and the time of its last change. Two stamps of the same name
// differ when another program has written or replaced the file in between.

#include <QString>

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
    // The file open as descriptor fd; invalid when it cannot be examined.
    static FileStamp ofDescriptor(int fd);
};

} // namespace robomichi
