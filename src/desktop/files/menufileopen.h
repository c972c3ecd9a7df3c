#pragma once
// Opening a menu file to read it: the one policy behind "開く" and robomichi-cli.
// Only a regular file is opened. A folder, named pipe, socket or device is
// refused before it is opened, and the open itself never waits (O_NONBLOCK): a
// name that turns into a pipe between the test and the open is caught by a
// second test of what was opened. While open, the file holds an exclusive lock
// (flock), as a file being saved does, so a file another instance is reading or
// writing is refused as in use instead of being read half-written. The system's
// part of it is fileaccess (platform/).

#include "filestamp.h"
#include "menusnapshot.h"

#include <QFile>
#include <QString>

namespace robomichi {

// The name Open uses for the name the user typed: the name itself when a file
// of that name exists; otherwise a name without an extension means its ".dat"
// file.
QString menuFileNameToOpen(const QString &typed);
// The name Save As writes for the name the user typed: a name without an
// extension gets ".dat", whether or not a file of that name exists.
QString menuFileNameToSave(const QString &typed);

class MenuFileOpen
{
public:
    enum class Status {
        Ok,            // open(): open and locked; read(): the record is filled
        Missing,       // no file of that name
        NotRegular,    // a folder, named pipe, socket or device: see kind()
        CannotOpen,    // the system refused the open: see reason()
        InUse,         // another program holds the file's lock
        CannotRead,    // a read failed: see reason()
        BadSignature,  // not a menu file (also: shorter than the signature)
        Short,         // signed, but fewer than 739 bytes
    };
    enum class Kind { Regular, Folder, Pipe, Socket, Device, Other };

    explicit MenuFileOpen(const QString &path) : mPath(path) {}
    MenuFileOpen(const MenuFileOpen &) = delete;
    MenuFileOpen &operator=(const MenuFileOpen &) = delete;

    // Opens the file for reading and takes its lock, kept until close() or
    // destruction. On any result but Ok nothing is left open.
    Status open();
    // Opens, reads the menu file into record and closes. On any result but Ok
    // the record is left exactly as it was.
    Status read(MenuSnapshot &record);
    void close();

    const QString &path() const { return mPath; }
    Kind kind() const { return mKind; }
    // The system's reason for CannotOpen and CannotRead.
    const QString &reason() const { return mReason; }
    // The system's error number (errno) behind reason(), or 0.
    int error() const { return mError; }
    // The file's size in bytes, once it has been opened.
    qint64 size() const { return mSize; }
    // The file as it was opened (kept after close()), to tell later whether
    // another program has changed it.
    const FileStamp &stamp() const { return mStamp; }
    // The open file's descriptor while it is open, else -1.
    int handle() const { return mFile.isOpen() ? mFile.handle() : -1; }

    // "a folder", "a named pipe (FIFO)", ...: the kind in words, for messages
    // of the form "<file> is <kind>".
    static QString kindName(Kind kind);

private:
    Status fail(Status status, int error = 0);

    QString mPath;
    QFile mFile;
    Kind mKind = Kind::Regular;
    QString mReason;
    qint64 mSize = 0;
    int mError = 0;
    FileStamp mStamp;
};

} // namespace robomichi
