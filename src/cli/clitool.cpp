/*
 * Turns one command line into output text and an exit status. run wraps runCommand, which parses
 * the arguments and hands the path to one command method. list, encode, check and trace each start
 * with load, return its status if that is not kExitOk, and otherwise build their text from what it
 * loaded. Their output goes through print, which keeps the reason of the first failed write in
 * mOutError; run looks at that last, to decide the final status.
 */
#include "clitool.h"

#include "abortflag.h"
#include "clitext.h"
#include "encoder.h"
#include "flashlink.h"
#include "inputfile.h"
#include "lighttrace.h"
#include "listing.h"
#include "menucheck.h"
#include "menufile.h"
#include "programinfo.h"
#include "virtuallinkport.h"

#include <charconv>
#include <span>

namespace robomichi {

namespace {

const std::string kProgram = "robomichi-cli";

std::string hexString(const std::vector<std::uint8_t> &s)
{
    // An empty string gets a word of its own, so its line in the output does not look cut off.
    if (s.empty())
        return "(empty)";
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : s) {
        if (!text.empty())
            text += ' ';
        // High half first: for 0xA1 the shift gives 10, which picks 'A', and the mask gives 1. A
        // small byte keeps its leading zero, as in "0F".
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::string millisecondsAsSeconds(long long ms)
{
    // Three decimals keep each millisecond: 1240 becomes "1.240 s".
    return fixedText(double(ms) / 1000.0, 3) + " s";
}

// A whole number of 0 or more, the whole text.
bool parseCount(const std::string &text, long long *value)
{
    const char *end = text.data() + text.size();
    // from_chars accepts no leading blank or plus sign and reports overflow through ec. The ptr
    // test turns down trailing text: "12x" fails, although *value is 12 by then, so the caller
    // must not use the value after a false. "-1" parses and fails the last test.
    const auto [ptr, ec] = std::from_chars(text.data(), end, *value);
    return ec == std::errc() && ptr == end && *value >= 0;
}

} // namespace

std::string CliTool::helpText()
{
    return

        "Usage: robomichi-cli COMMAND FILE.dat [OPTIONS]\n"
        "\n"
        "Reads a menu file of the ロボミチ editor (739 bytes, \"Marlinox V1.0\") the way\n"
        "the editor opens it. The file is only read, never written.\n"
        "\n"
        "Commands:\n"
        "  list FILE.dat     the text listing, line for line as the listing window\n"
        "                    shows it (UTF-8)\n"
        "  encode FILE.dat   the three transfer strings in hex, each with its checksum\n"
        "                    byte, then the progress maximum, the number of phases and\n"
        "                    the shortest transfer time\n"
        "  check FILE.dat    one line for each thing in the file that the editor itself\n"
        "                    never produces, naming its list, step and cell\n"
        "  trace FILE.dat [--format csv|vcd] [--abort-after-phases N]\n"
        "                    the light sequence of a transfer, from the link sequencer\n"
        "                    on a virtual clock with 40 ms phases (the pre-roll takes\n"
        "                    no time): CSV rows time_ms,clock,data with 1 for white,\n"
        "                    or a VCD file for a logic-analyser viewer. With\n"
        "                    --abort-after-phases N the transfer is cancelled once N\n"
        "                    phases have run.\n"
        "  run FILE.dat [--course oval|line|eight|blank|IMAGE --width-cm W]\n"
        "      [--start X,Y,HEADING] [--seconds S] [--format text|csv]\n"
        "                    runs the menu on a course as the run preview does (oval\n"
        "                    unless named; a PNG or JPEG course needs its width in\n"
        "                    cm) and prints each event (time, step, pose, sensors)\n"
        "                    and how the run ended, or with csv the pose every 10 ms\n"
        "                    of robot time. --start is in millimetres from the\n"
        "                    sheet's top left corner and degrees clockwise from up\n"
        "                    (default: on the course's line); --seconds is the time\n"
        "                    limit (600). Exit status 0 when the main list ended,\n"
        "                    1 when the run ended otherwise.\n"
        "\n"
        "Options:\n"
        "  -h, --help        show this text\n"
        "  -v, --version     show the version\n"
        "\n"
        "Exit status: 0 success; 1 check found warnings; 2 the file is refused (not a\n"
        "menu file, or shorter than 739 bytes); 3 the file cannot be read; 4 bad\n"
        "arguments; 5 the output cannot be written.\n";
}

void CliTool::print(const std::string &text)
{
    // After one failed write nothing more is sent, so later text cannot follow a gap, and the
    // first reason is the one kept.
    if (!mOutError.empty() || text.empty())
        return;
    if (!mOut.write(text))
        mOutError = mOut.reason();
}

void CliTool::printError(const std::string &text)
{
    // The result of this write is ignored, as there is no further stream to report it on.
    mErr.write(kProgram + ": " + text + "\n");
}

int CliTool::usageError(const std::string &message)
{
    printError(message + " (try --help)");
    return kExitUsage;
}

int CliTool::run(const std::vector<std::string> &args)
{
    const int status = runCommand(args);
    // mOutError outranks any status, a refusal or usage error included. Only print sets it here,
    // so a failing error stream does not change the exit status.
    if (mOutError.empty())
        return status;
    // What the command found never reached its reader: this failure is the
    // one to report.
    printError("cannot write the output: " + mOutError);
    return kExitOutputError;
}

int CliTool::runCommand(const std::vector<std::string> &args)
{
    // The command comes first; trace and run alone have options besides help.
    const std::string command = args.empty() ? std::string() : args.front();
    // With no arguments the offset is 0, because an empty vector has nothing to step over.
    const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    std::vector<CliArgs::Option> options{{"h", false}, {"help", false}, {"v", false}, {"version", false}};
    const bool isTrace = command == "trace";
    const bool isRun = command == "run";
    // Options that take a value must be declared before the parse. Otherwise the csv of "--format
    // csv" would land among the positional arguments and be counted as a file.
    if (isTrace) {
        options.push_back({"format", true});
        options.push_back({"abort-after-phases", true});
    }
    if (isRun) {
        // So that a value such as "--start -h" is read as the value it is.
        for (const char *name : {"course", "width-cm", "start", "seconds", "format"})
            options.push_back({name, true});
    }
    const CliArgs parsed(args, options);
    // Answered ahead of the complaints below, so help works with no command at all and beside an
    // unknown option.
    if (parsed.isSet("h") || parsed.isSet("help")) {
        print(helpText());
        return kExitOk;
    }
    if (parsed.isSet("v") || parsed.isSet("version")) {
        print(kProgram + " " + kProgramVersion + "\n");
        return kExitOk;
    }
    if (args.empty())
        return usageError("no command given");
    if (isRun)
        return runMenu(rest);
    // command is simply the first argument, so options typed before it, as in "--format csv
    // trace", end here with "--format" as the unknown command.
    if (!isTrace && command != "list" && command != "encode" && command != "check")
        return usageError("unknown command '" + command + "'");
    // This has to come before the file count. In "list --format csv a.dat" both csv and a.dat are
    // positional, and a complaint about two files would hide the real cause.
    if (!parsed.firstUnknown().empty())
        return usageError("unknown option '" + parsed.firstUnknown() + "' for " + command);

    bool vcd = false;
    // -1 stands for no abort, because 0 is a valid request: cancel before the first phase has run.
    long long abortAfter = -1;
    if (isTrace) {
        // Each value is checked, even one that a later value overrides. The last one decides, so
        // "--format vcd --format csv" gives csv.
        for (const std::string &value : parsed.values("format")) {
            if (value != "csv" && value != "vcd")
                return usageError("unknown format '" + value + "': use csv or vcd");
            vcd = value == "vcd";
        }
        const std::string abortError = "--abort-after-phases needs a whole number of 0 or more";
        for (const std::string &value : parsed.values("abort-after-phases")) {
            if (!parseCount(value, &abortAfter))
                return usageError(abortError);
        }
        // An option named last with no value after it.
        if (parsed.missingValue("format"))
            return usageError("--format needs csv or vcd");
        if (parsed.missingValue("abort-after-phases"))
            return usageError(abortError);
    }

    // The first positional argument is the command itself. It passed the name test above, so it
    // has no leading dash and is sure to be in the list; without that, begin() + 1 could pass the
    // end.
    const std::vector<std::string> files(parsed.positional().begin() + 1, parsed.positional().end());
    if (files.size() != 1)
        return usageError(files.empty() ? command + " needs a FILE.dat"
                                        : command + " takes one FILE.dat, not " + std::to_string(files.size()));

    const std::string &path = files.front();
    if (command == "list")
        return list(path);
    if (command == "encode")
        return encode(path);
    if (command == "check")
        return check(path);
    // The name test above leaves trace as the one command still possible.
    return trace(path, vcd, abortAfter);
}

int CliTool::load(const std::string &path, Loaded &loaded, bool verdictToOutput)
{
    // At most kMenuFileSize bytes are read, however large the file is; file.size still gives its
    // whole length.
    const InputFile file = readInputFile(path, kMenuFileSize);
    // These failures go to the error stream even when verdictToOutput is set, since they say
    // nothing about the file's content.
    switch (file.status) {
    case InputFile::Status::Ok:
        break;
    case InputFile::Status::Missing:
        printError(path + ": no such file");
        return kExitFileError;
    case InputFile::Status::NotRegular:
        printError(path + ": is " + file.kind + ", not a menu file");
        return kExitFileError;
    case InputFile::Status::CannotOpen:
        printError(path + ": cannot be opened: " + file.reason);
        return kExitFileError;
    case InputFile::Status::CannotRead:
        printError(path + ": cannot be read: " + file.reason);
        return kExitFileError;
    }
    // Kept for check, which finds trailing bytes by it; the capped file.bytes cannot show them.
    loaded.size = file.size;

    std::string refusal;
    // Ok is the one result that fills loaded.menu, so a caller must not use the menu after any
    // other status. The other results set refusal and share the report below.
    switch (readMenuFile(std::span<const std::uint8_t>(file.bytes), loaded.record)) {
    case ReadResult::Ok:
        applySnapshot(loaded.record, loaded.menu);
        return kExitOk;
    case ReadResult::BadSignature:
        refusal = std::string("not a menu file (it does not begin with \"") + kMenuSignature + "\")";
        break;
    case ReadResult::Short:
        refusal = "a short menu file: " + std::to_string(file.bytes.size()) + " of " + std::to_string(kMenuFileSize)
            + " bytes";
        break;
    }
    // Only the stream differs; the exit status is kExitRefused either way.
    if (verdictToOutput)
        print(path + ": refused: " + refusal + "\n");
    else
        printError(path + ": refused: " + refusal);
    return kExitRefused;
}

int CliTool::list(const std::string &path)
{
    Loaded l;
    if (const int status = load(path, l, false); status != kExitOk)
        return status;
    std::string text;
    // The listing is derived from the encoded transfer strings, not from the menu's cells, and
    // without the checksums that encode and trace add.
    for (const std::string &line : fillMenuText(encodeMenu(l.menu)))
        text += line + "\n";
    print(text);
    return kExitOk;
}

int CliTool::encode(const std::string &path)
{
    Loaded l;
    if (const int status = load(path, l, false); status != kExitOk)
        return status;
    TransferStrings s = encodeMenu(l.menu);
    // Taken before addChecksums changes the strings, so the maximum is worked out without the
    // checksums. Moving it below that call could change the printed number.
    const auto gaugeMaximum = progressMaximum(s);
    addChecksums(s);

    std::string text;
    text += "main list:  " + hexString(s.main) + "\n";
    text += "sub-list 1: " + hexString(s.sub1) + "\n";
    text += "sub-list 2: " + hexString(s.sub2) + "\n";
    text += "progress maximum: " + std::to_string(gaugeMaximum) + "\n";
    if (s.isEmpty()) {
        text += "phases: 0\nshortest time: 0.000 s (all three lists are empty: nothing is sent)\n";
    } else {
        // The sizes go in as sub2, sub1, main, the reverse of the order sendMenu takes in trace.
        // All three have the same type, so the compiler would not notice a swap. They already
        // include the checksums.
        text += "phases: " + std::to_string(FlashLink::phaseCount(s.sub2.size(), s.sub1.size(), s.main.size())) + "\n";
        text += "shortest time: " + millisecondsAsSeconds(FlashLink::shortestTransferMs(s)) + " (without the pre-roll)\n";
    }
    print(text);
    return kExitOk;
}

int CliTool::check(const std::string &path)
{
    Loaded l;
    // The one caller that passes true: for check, a refusal is a result and not an error report.
    if (const int status = load(path, l, true); status != kExitOk)
        return status;
    std::vector<std::string> lines;
    // The test also keeps the unsigned subtraction from wrapping. A file of 741 bytes gives 2
    // ignored ones.
    if (l.size > std::uintmax_t(kMenuFileSize))
        lines.push_back("file size: " + std::to_string(l.size) + " bytes; the " + std::to_string(l.size - kMenuFileSize)
                        + " after the menu's " + std::to_string(kMenuFileSize) + " are ignored");
    // Examines the record as it was read, not the Menu that applySnapshot filled from it.
    for (const MenuIssue &issue : checkMenu(l.record))
        lines.push_back(issue.text());

    std::string text;
    for (const std::string &line : lines)
        text += path + ": " + line + "\n";
    // The summary comes last and counts the file size line as a warning too.
    if (lines.empty())
        text += path + ": clean\n";
    else
        text += path + ": " + std::to_string(lines.size()) + (lines.size() == 1 ? " warning\n" : " warnings\n");
    print(text);
    // One line of any kind is enough for kExitWarnings, even if it is only about extra bytes.
    return lines.empty() ? kExitOk : kExitWarnings;
}

int CliTool::trace(const std::string &path, bool vcd, long long abortAfterPhases)
{
    Loaded l;
    if (const int status = load(path, l, false); status != kExitOk)
        return status;
    TransferStrings s = encodeMenu(l.menu);
    // sendMenu is given the strings with their checksums in place, so they must be added first.
    addChecksums(s);

    // Every phase exactly 40 ms and the pre-roll no time: the sequence as the
    // robot should see it, independent of how fast a machine pumps messages.
    VirtualLinkPort port(VirtualLinkPort::Timing::ExactPhases);
    // Phase starts count from 1, so N finished phases means stopping as phase N + 1 starts: 3
    // becomes 4, and 0 becomes 1, before any phase has run.
    if (abortAfterPhases >= 0)
        port.abortAtPhaseStart(abortAfterPhases + 1);
    // An empty menu is remarked on in the error stream only; the trace of the unused port is still
    // printed and the status stays kExitOk.
    if (s.isEmpty()) {
        // The transfer command sends nothing for an empty menu.
        printError(path + ": all three lists are empty: a transfer sends nothing");
    } else {
        // The cancel goes through the process-wide abort flag as a real one
        // does: down when the transfer starts, and put down again after it.
        setAbortFlag(false);
        FlashLink link(port);
        link.sendMenu(s.main, s.sub1, s.sub2);
        setAbortFlag(false);
    }
    // The clock is read after the transfer, so the trace extends to the virtual time at which it
    // ended.
    const LightTrace trace(port, port.nowNs());
    print(vcd ? trace.vcd() : trace.csv());
    return kExitOk;
}

} // namespace robomichi
