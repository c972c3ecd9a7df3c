/*
 * Tests the three standard descriptors and fills each closed one from /dev/null, keeping count of
 * which they were.
 */
#include "standardstreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace robomichi::standardstreams {

namespace {

bool holdIfClosed(int fd)
{
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int null = ::open("/dev/null", O_RDONLY);
    if (null >= 0 && null != fd) {
        ::dup2(null, fd);
        ::close(null);
    }
    return true;
}

} // namespace

Closed holdClosedStreams()
{
    Closed closed;
    // Lowest number first: open returns the lowest free descriptor, so it normally lands on the
    // one being held.
    closed.in = holdIfClosed(STDIN_FILENO);
    closed.out = holdIfClosed(STDOUT_FILENO);
    closed.err = holdIfClosed(STDERR_FILENO);
    return closed;
}

} // namespace robomichi::standardstreams
