#pragma once
// Replacing a file's contents without harming it: the one policy behind saving
// a menu, exporting a PDF or a picture, and keeping the recovery copy.
//
// The name is resolved first, link by link. A symbolic link that stands in a
// sticky folder anyone may write (such as /tmp) is followed only when it
// belongs to the user or to the folder's owner, as the kernel's own rule for
// such links has it: otherwise anyone could lead the save into a file of
// theirs choosing. An existing file is opened as Open opens it (regular files
// only, never waiting) and keeps its exclusive lock until the save is done.
//
// The bytes normally go to a temporary file in the same folder, which is given
// the old file's owner, group, extended attributes (with its ACL) and mode and
// then replaces it once every byte is written and flushed: any failure leaves
// the old file exactly as it was. Where that replacement cannot keep what the
// file carries (a file with more than one name, an owner or group the temporary
// file cannot take, an attribute it cannot copy) or the folder refuses the
// temporary file, the bytes are written into the file itself, as desktop file
// libraries do: what can be checked is checked before the first byte (the
// process's file size limit, the free space), the file is never cut to zero
// first, and the old bytes are kept in memory and put back on any failure, so
// oldIntact() can say plainly whether the old contents survived.

#include "filestamp.h"
#include "menufileopen.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace robomichi {

// Where a name really leads once its symbolic links are followed.
struct ResolvedName {
    enum class Status {
        Ok,          // target names the file (which need not exist yet)
        UnsafeLink,  // link is another user's link in a sticky, world-writable folder
        Failed,      // a part of the name could not be examined: see error
    };
    Status status = Status::Ok;
    QString target;   // absolute, free of links, "." and ".."
    QString link;     // the link refused, for UnsafeLink
    int error = 0;    // an errno value, for Failed
};

// Follows the links of path part by part, as the kernel would for a file being
// created, with the kernel's rule for links in sticky world-writable folders
// applied whatever the system's own setting. A missing last part is fine (a
// new file); a missing folder fails with ENOENT.
ResolvedName resolveName(const QString &path);

// Why a name that leads through the link is not followed, for an error box.
QString unsafeLinkReason(const QString &link);

class FileReplace
{
public:
    enum class Status {
        Ok,            // written and in place
        NotRegular,    // a folder, named pipe, socket or device: see kind()
        InUse,         // another program holds the existing file's lock
        UnsafeLink,    // the name leads through another user's link: see unsafeLink()
        CannotCreate,  // the system refused the file: see error()
        CannotWrite,   // a write failed or fell short, or could not even start: see error()
        CannotCommit,  // the written file could not replace the old one: see error()
    };

    explicit FileReplace(const QString &path) : mPath(path) {}

    // Whether a replacement waits until the new file is on the disk itself
    // (fdatasync) before it takes the old one's place: true unless set. A copy
    // that only has to survive the program's end, not a power cut, can spare
    // the wait.
    void setDurable(bool durable) { mDurable = durable; }

    // Makes the file at the path hold exactly bytes.
    Status write(const QByteArray &bytes) { return mStatus = replace(bytes); }
    // What the last write() answered.
    Status status() const { return mStatus; }

    const QString &path() const { return mPath; }
    // The file the path leads to (links followed), once write() has resolved it.
    const QString &target() const { return mTarget; }
    // What stands at the name, for NotRegular.
    MenuFileOpen::Kind kind() const { return mKind; }
    // The refused link, for UnsafeLink.
    const QString &unsafeLink() const { return mUnsafeLink; }
    // The system's error (an errno value) for CannotCreate, CannotWrite and
    // CannotCommit, and its words (fileErrorText) for every failure.
    int error() const { return mError; }
    QString reason() const;
    // True when the bytes went straight into the existing file.
    bool wroteInPlace() const { return mInPlace; }
    // After a failure: true when the file at the name holds what it held before
    // (or there was none and none is left behind); false only when a write in
    // place failed and the old bytes could not all be put back.
    bool oldIntact() const { return mOldIntact; }
    // After Ok: the file as written, to tell later whether another program has
    // changed it.
    const FileStamp &stamp() const { return mStamp; }

private:
    Status replace(const QByteArray &bytes);
    Status fail(Status status, int error);
    Status writeInPlace(const QByteArray &bytes, int readFd);

    QString mPath;
    Status mStatus = Status::Ok;
    QString mTarget;
    QString mUnsafeLink;
    MenuFileOpen::Kind mKind = MenuFileOpen::Kind::Regular;
    int mError = 0;
    bool mInPlace = false;
    bool mOldIntact = true;
    bool mDurable = true;
    FileStamp mStamp;
};

} // namespace robomichi
