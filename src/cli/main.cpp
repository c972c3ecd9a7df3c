// robomichi-cli: menu files on the command line (list, encode, check, trace).

#include "clitool.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly) || !err.open(stderr, QIODevice::WriteOnly))
        return robomichi::CliTool::kExitFileError;
    robomichi::CliTool tool(out, err);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const int status = tool.run(args);
    out.flush();
    err.flush();
    return status;
}
