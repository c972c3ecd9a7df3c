#include "clistream.h"

#include <cerrno>
#include <cstring>

namespace robomichi {

bool FileCliStream::write(const std::string &bytes)
{
    errno = 0;
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), mFile);
    if (written == bytes.size() && std::fflush(mFile) == 0)
        return true;
    const int error = errno;
    // A descriptor that is not open (the caller closed it) or that was taken
    // by a file the program opened for reading.
    if (error == EBADF)
        mReason = mClosedText;
    else
        mReason = error != 0 ? std::strerror(error) : "write error";
    std::clearerr(mFile);
    return false;
}

} // namespace robomichi
