// robomichi-cli: menu files on the command line (list, encode, check, trace).

#include "clitool.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Holds a standard stream's number that the caller left closed on /dev/null,
// opened for reading only, before anything else opens a file: the first file
// opened would otherwise take that number, and the output (or the error
// messages) would go into it. Writes to the held number fail, so output meant
// for a closed standard output is reported as not written. True when the
// stream was closed.
bool holdIfClosed(int fd)
{
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int null = open("/dev/null", O_RDONLY);
    if (null >= 0 && null != fd) {
        dup2(null, fd);
        close(null);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    holdIfClosed(STDIN_FILENO);
    const bool outClosed = holdIfClosed(STDOUT_FILENO);
    holdIfClosed(STDERR_FILENO);

    QCoreApplication app(argc, argv);
    // Unbuffered: each write reaches the stream at once, so its failure is
    // seen where it happens. A closed standard output stays an unopened device.
    QFile out;
    QFile err;
    if (!outClosed)
        out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    robomichi::CliTool tool(out, err);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return tool.run(args);
}
