#pragma once
// A lock file that says a program is running: held by the one program that
// took it for as long as it runs (the system lets go of it when the program
// ends, however it ends), and tested by the others.
//
// filelock_posix.cpp: flock on the open file. filelock_portable.cpp: QLockFile
// (a file holding the holder's process id; one left by a program that is gone
// counts as free).

#include <QString>

#include <memory>

namespace robomichi {

class FileLock
{
public:
    FileLock();
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Creates the lock file at path if need be (readable by the user alone)
    // and holds it. False when it cannot be created or another holds it.
    bool take(const QString &path);
    // Whether take() has opened the lock file (held or not) and it is not
    // released since.
    bool isOpen() const;
    // Lets go of the lock; the file stays.
    void release();

    // True while another program holds the lock file at path.
    static bool heldElsewhere(const QString &path);

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace robomichi
