#pragma once
// The command-line companion of the editor: lists, encodes, checks, traces and
// runs menu files without a display. It reads a file as the editor's Open
// does and never writes to it; results go to the output, one-line error
// reports naming the file and the reason to the error stream. Output that
// cannot be written (a full disk, a closed standard output) is an error of its
// own: reported in one line, with its own exit status, whatever the command
// found. Standard C++ on the core alone, so the same source runs natively and
// under node (Emscripten).

#include "cliargs.h"
#include "clistream.h"
#include "menu.h"
#include "menusnapshot.h"

#include <cstdint>
#include <string>
#include <vector>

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

    CliTool(CliStream &out, CliStream &err) : mOut(out), mErr(err) {}

    // Runs one command line (without the program name); returns the exit status.
    int run(const std::vector<std::string> &args);

    static std::string helpText();

private:
    struct Loaded {
        MenuSnapshot record;
        Menu menu;
        std::uintmax_t size = 0;
    };

    int runCommand(const std::vector<std::string> &args);
    int list(const std::string &path);
    int encode(const std::string &path);
    int check(const std::string &path);
    int trace(const std::string &path, bool vcd, long long abortAfterPhases);
    // run (runcommand.cpp): the arguments after the command.
    int runMenu(const std::vector<std::string> &args);

    // Opens and reads the file. For a refused file the reason goes to the error
    // stream, or with check to the output as its verdict.
    int load(const std::string &path, Loaded &loaded, bool verdictToOutput);

    int usageError(const std::string &message);
    void print(const std::string &text);
    void printError(const std::string &text);

    CliStream &mOut;
    CliStream &mErr;
    // Why the output could not be written, from the first write that failed.
    std::string mOutError;
};

} // namespace robomichi
