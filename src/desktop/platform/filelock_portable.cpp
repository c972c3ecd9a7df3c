/*
 * Keeps a QLockFile in State while the lock is held; release() and the destructor let go by
 * deleting that object.
 */
#include "filelock.h"

#include <QFileDevice>
#include <QLockFile>

namespace robomichi {

struct FileLock::State {
    std::unique_ptr<QLockFile> lock;
};

FileLock::FileLock() : mState(std::make_unique<State>()) {}

FileLock::~FileLock()
{
    release();
}

bool FileLock::take(const QString &path)
{
    release();
    auto lock = std::make_unique<QLockFile>(path);
    // Never taken as stale while its holder runs, however long that is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    // Stored only once locked, so a refused take() leaves isOpen() false.
    mState->lock = std::move(lock);
    return true;
}

bool FileLock::isOpen() const
{
    return mState->lock != nullptr;
}

void FileLock::release()
{
    mState->lock.reset();
}

bool FileLock::heldElsewhere(const QString &path)
{
    QLockFile probe(path);
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    // Other errors, such as a folder that refuses the file, do not count as held.
    return probe.error() == QLockFile::LockFailedError;
}

} // namespace robomichi
