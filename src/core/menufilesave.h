#pragma once
// Writing a menu file safely: the policy behind "名前をつけて保存". An existing
// file at the name is opened as Open opens it (regular files only, never
// waiting) and keeps its exclusive lock until it has been replaced, so no other
// instance reads it half-written; a folder, pipe or device is refused
// untouched. The 739 bytes go to a temporary file in the same folder (QSaveFile)
// that replaces the target only once every byte is written and flushed, so any
// failure leaves the old file exactly as it was. The writes are unbuffered and
// each is checked as it happens (a buffered QSaveFile can lose a short write at
// its final flush and still commit a cut file), and the size is checked before
// the commit.
//
// Only where the folder refuses the temporary file but the file itself may be
// written, the bytes go straight into the file: the same checks apply, but a
// failure part-way then leaves the file cut, which wroteInPlace() tells.

#include "menufileopen.h"
#include "menusnapshot.h"

#include <QString>

namespace robomichi {

class MenuFileSave
{
public:
    enum class Status {
        Ok,            // written and in place
        NotRegular,    // a folder, named pipe, socket or device: see kind()
        InUse,         // another program holds the existing file's lock
        CannotCreate,  // the system refused the file: see reason()
        CannotWrite,   // a write failed or fell short: see reason()
        CannotCommit,  // the written file could not replace the old one: see reason()
    };

    explicit MenuFileSave(const QString &path) : mPath(path) {}

    // Writes the record as the 739 bytes of a menu file at the path.
    Status save(const MenuSnapshot &record);

    const QString &path() const { return mPath; }
    // What stands at the name, for NotRegular.
    MenuFileOpen::Kind kind() const { return mKind; }
    // The system's reason for CannotCreate, CannotWrite and CannotCommit.
    const QString &reason() const { return mReason; }
    // True when the folder refused the temporary file and the bytes were
    // written straight into the existing file, which a failure can leave cut.
    bool wroteInPlace() const { return mInPlace; }

private:
    QString mPath;
    MenuFileOpen::Kind mKind = MenuFileOpen::Kind::Regular;
    QString mReason;
    bool mInPlace = false;
};

} // namespace robomichi
