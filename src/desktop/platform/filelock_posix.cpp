/*
 * Keeps a flock on one open descriptor, so closing it in release() also lets go of the lock.
 */
#include "filelock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace robomichi {

struct FileLock::State {
    int fd = -1;
};

FileLock::FileLock() : mState(std::make_unique<State>()) {}

FileLock::~FileLock()
{
    release();
}

bool FileLock::take(const QString &path)
{
    release();
    mState->fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A refused lock leaves the descriptor open, so isOpen() is true though take() returned false.
    return mState->fd >= 0 && ::flock(mState->fd, LOCK_EX | LOCK_NB) == 0;
}

bool FileLock::isOpen() const
{
    return mState->fd >= 0;
}

void FileLock::release()
{
    if (mState->fd >= 0)
        ::close(mState->fd);
    mState->fd = -1;
}

bool FileLock::heldElsewhere(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only EWOULDBLOCK means there is a holder; a lock won by this test goes with the close below.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace robomichi
