#pragma once
// The command-line companion of the editor: lists, encodes, checks and traces
// menu files without a display. It reads a file exactly as the editor's Open
// does and never writes to it; results go to the output device, one-line error
// reports naming the file and the reason to the error device. Output that
// cannot be written (a full disk, a closed standard output) is an error of its
// own: reported in one line, with its own exit status, whatever the command
// found.

#include "menu.h"
#include "menusnapshot.h"

#include <QStringList>

class QIODevice;

namespace robomichi {

class CliTool
{
public:
    enum ExitStatus : int {
        kExitOk = 0,
        kExitWarnings = 1,   // check: the file holds findings; run: the run did not end at the main list's end
        kExitRefused = 2,    // not a menu file, or a short one
        kExitFileError = 3,  // the file cannot be opened or read
        kExitUsage = 4,      // bad arguments
        kExitOutputError = 5, // the output could not be written
    };

    // out is written unbuffered or is a file device that run() flushes; an out
    // that is not open stands for a closed standard output.
    CliTool(QIODevice &out, QIODevice &err) : mOut(out), mErr(err) {}

    // Runs one command line (without the program name); returns the exit status.
    int run(const QStringList &args);

    static QString helpText();

private:
    struct Loaded {
        MenuSnapshot record;
        Menu menu;
        qint64 size = 0;
    };

    int runCommand(const QStringList &args);
    int list(const QString &path);
    int encode(const QString &path);
    int check(const QString &path);
    int trace(const QString &path, bool vcd, qint64 abortAfterPhases);
    // run (runcommand.cpp): the arguments after the command.
    int runMenu(const QStringList &args);

    // Opens and reads the file. For a refused file the reason goes to the error
    // device, or with check to the output as its verdict.
    int load(const QString &path, Loaded &loaded, bool verdictToOutput);

    int usageError(const QString &message);
    void print(const QString &text);
    void printError(const QString &text);

    QIODevice &mOut;
    QIODevice &mErr;
    // Why the output could not be written, from the first write that failed.
    QString mOutError;
};

} // namespace robomichi
