#pragma once
// Opening a file for reading the way menu files are opened: only a regular
// file, never waiting on what stands at the name, and with an exclusive lock
// on the file while it is open, so that a file another instance is reading
// or writing is refused as in use rather than read half-written.
//
// fileaccess_posix.cpp: stat before the open and fstat after it, O_NONBLOCK,
// flock. fileaccess_portable.cpp: Qt's file information and open, without a
// lock (see docs/PORTING.md for the lock on other systems).

#include <QString>

class QFile;

namespace robomichi::fileaccess {

enum class Kind { Regular, Folder, Pipe, Socket, Device, Other };
enum class Status { Ok, Missing, NotRegular, CannotOpen, InUse };

struct Opened {
    Status status = Status::CannotOpen;
    Kind kind = Kind::Regular;   // what stands at the name (or was opened)
    QString reason;              // the system's reason for CannotOpen
    int error = 0;               // the system's error number behind it, where known
    qint64 size = 0;             // the file's size once open
};

// Opens path into file (read-only) and locks it; on any status but Ok the
// file is left closed.
Opened openLockedForReading(const QString &path, QFile &file);

} // namespace robomichi::fileaccess
