// robomichi-cli: menu files on the command line (list, encode, check, trace).

#include "clitool.h"

#include "standardstreams.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    const bool outClosed = robomichi::standardstreams::holdClosedStreams().out;

    QCoreApplication app(argc, argv);
    // Unbuffered: each write reaches the stream at once, so its failure is
    // seen where it happens. A closed standard output stays an unopened device.
    QFile out;
    QFile err;
    if (!outClosed)
        out.open(robomichi::standardstreams::kOut, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(robomichi::standardstreams::kErr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    robomichi::CliTool tool(out, err);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return tool.run(args);
}
