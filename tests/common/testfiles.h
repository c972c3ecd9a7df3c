#pragma once
// Files for the tests, and work run in a child process (for limits that hold
// for a whole process, such as the file size limit).

#include "menufile.h"
#include "menusnapshot.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testkit {

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The 739 bytes Save As writes for a record.
inline QByteArray menuFileBytes(const robomichi::MenuSnapshot &record)
{
    const std::vector<std::uint8_t> bytes = robomichi::writeMenuFile(record);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// The file's bytes; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lets this process write files of at most `bytes` bytes: a write past that
// fails as on a full disk (or, unless the signal is ignored, ends the process
// with SIGXFSZ).
inline bool limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Holds this process's soft file size limit at `bytes` while it lives and
// puts the old limit back when it ends. For a test that shows windows: a
// forked copy of a process that has painted would wait for ever on Qt's
// painting threads, which fork does not copy, so such a test sets the limit
// in its own process instead of in a child. The limit holds for regular files
// only; the test's log goes to a pipe or a terminal.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &mOld) != 0)
            return;
        rlimit limit = mOld;
        limit.rlim_cur = bytes;
        mHeld = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (mHeld)
            ::setrlimit(RLIMIT_FSIZE, &mOld);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isHeld() const { return mHeld; }

private:
    rlimit mOld{};
    bool mHeld = false;
};

// How a child process ended (as waitpid tells it) and what it sent back.
struct ChildOutcome {
    int status = 0;
    QByteArray sent;
};

// Runs `work` in a forked copy of this process, which must not have painted
// (see FileSizeLimit). What it puts into its
// argument is sent back through a pipe; what it returns is the child's exit
// code.
inline void runInChild(const std::function<int(QByteArray *send)> &work, ChildOutcome *outcome)
{
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    const pid_t pid = ::fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        ::close(fds[0]);
        QByteArray send;
        const int code = work(&send);
        if (::write(fds[1], send.constData(), size_t(send.size())) != send.size())
            ::_exit(4);
        ::_exit(code);
    }
    ::close(fds[1]);
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        outcome->sent.append(buffer, n);
    ::close(fds[0]);
    QCOMPARE(::waitpid(pid, &outcome->status, 0), pid);
}

} // namespace testkit
