#include "clitool.h"

#include "abortflag.h"
#include "encoder.h"
#include "flashlink.h"
#include "lighttrace.h"
#include "listing.h"
#include "menucheck.h"
#include "menufile.h"
#include "menufileopen.h"
#include "programinfo.h"
#include "qtstd.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

namespace robomichi {

namespace {

const QString kProgram = QStringLiteral("robomichi-cli");

QString hexString(const TransferString &s)
{
    return s.empty() ? QStringLiteral("(empty)") : QString::fromLatin1(toQByteArray(s).toHex(' ').toUpper());
}

QString secondsText(qint64 ms)
{
    return QString::number(double(ms) / 1000.0, 'f', 3) + QStringLiteral(" s");
}

// The argument that named an unknown option, as it was typed (with its
// "=value" if it had one), for the error message.
QString typedOption(const QStringList &args, const QString &name)
{
    for (const QString &a : args) {
        const qsizetype dashes = a.startsWith(QLatin1String("--")) ? 2 : 1;
        if (a.size() > 1 && a.startsWith(QLatin1Char('-')) && a.mid(dashes).section(QLatin1Char('='), 0, 0) == name)
            return a;
    }
    return QStringLiteral("--") + name;
}

} // namespace

QString CliTool::helpText()
{
    return QStringLiteral(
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
        "arguments; 5 the output cannot be written.\n");
}

void CliTool::print(const QString &text)
{
    if (!mOutError.isEmpty())
        return;
    if (!mOut.isOpen()) {
        mOutError = QStringLiteral("standard output is closed");
        return;
    }
    // A nearly full disk takes part of a write without an error; the next
    // write of the rest then fails and says why.
    const QByteArray bytes = text.toUtf8();
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = mOut.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            mOutError = mOut.errorString();
            return;
        }
        done += written;
    }
}

void CliTool::printError(const QString &text)
{
    mErr.write((kProgram + QStringLiteral(": ") + text + QLatin1Char('\n')).toUtf8());
}

int CliTool::usageError(const QString &message)
{
    printError(message + QStringLiteral(" (try --help)"));
    return kExitUsage;
}

int CliTool::run(const QStringList &args)
{
    const int status = runCommand(args);
    if (auto *file = qobject_cast<QFileDevice *>(&mOut); file && file->isOpen() && mOutError.isEmpty()
        && !file->flush())
        mOutError = file->errorString();
    if (mOutError.isEmpty())
        return status;
    // What the command found never reached its reader: this failure is the
    // one to report.
    printError(QStringLiteral("cannot write the output: %1").arg(mOutError));
    return kExitOutputError;
}

int CliTool::runCommand(const QStringList &args)
{
    // The command comes first; trace alone has options besides help.
    const QString command = args.value(0);
    if (command == QLatin1String("run") && !args.contains(QLatin1String("--help")) && !args.contains(QLatin1String("-h")))
        return runMenu(args.mid(1));
    const bool isTrace = command == QLatin1String("trace");

    QCommandLineParser parser;
    // "-name" is one option, like "--name", so an unknown one is named as typed.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("csv|vcd"));
    const QCommandLineOption abortAfterPhases(QStringLiteral("abort-after-phases"), QString(), QStringLiteral("N"));
    parser.addOption(help);
    parser.addOption(version);
    if (isTrace) {
        parser.addOption(format);
        parser.addOption(abortAfterPhases);
    }
    // The parser reads its first argument as the program's name.
    parser.parse(QStringList{kProgram} + args);

    if (parser.isSet(help)) {
        print(helpText());
        return kExitOk;
    }
    if (parser.isSet(version)) {
        print(kProgram + QLatin1Char(' ') + QString::fromLatin1(kProgramVersion) + QLatin1Char('\n'));
        return kExitOk;
    }
    if (args.isEmpty())
        return usageError(QStringLiteral("no command given"));
    if (!isTrace && command != QLatin1String("list") && command != QLatin1String("encode")
        && command != QLatin1String("check"))
        return usageError(QStringLiteral("unknown command '%1'").arg(command));
    if (!parser.unknownOptionNames().isEmpty())
        return usageError(QStringLiteral("unknown option '%1' for %2")
                              .arg(typedOption(args, parser.unknownOptionNames().first()), command));

    const QString formatError = QStringLiteral("--format needs csv or vcd");
    const QString abortError = QStringLiteral("--abort-after-phases needs a whole number of 0 or more");
    bool vcd = false;
    qint64 abortAfter = -1;
    if (isTrace) {
        const QStringList formats = parser.values(format);
        for (const QString &value : formats) {
            if (value != QLatin1String("csv") && value != QLatin1String("vcd"))
                return usageError(QStringLiteral("unknown format '%1': use csv or vcd").arg(value));
        }
        vcd = formats.value(formats.size() - 1) == QLatin1String("vcd");
        const QStringList abortValues = parser.values(abortAfterPhases);
        for (const QString &value : abortValues) {
            bool ok = false;
            abortAfter = value.toLongLong(&ok);
            if (!ok || abortAfter < 0)
                return usageError(abortError);
        }
        // An option named last with no value after it.
        const QStringList named = parser.optionNames();
        if (named.count(QStringLiteral("format")) > formats.size())
            return usageError(formatError);
        if (named.count(QStringLiteral("abort-after-phases")) > abortValues.size())
            return usageError(abortError);
    }

    const QStringList files = parser.positionalArguments().mid(1);
    if (files.size() != 1)
        return usageError(files.isEmpty() ? QStringLiteral("%1 needs a FILE.dat").arg(command)
                                          : QStringLiteral("%1 takes one FILE.dat, not %2").arg(command).arg(files.size()));

    const QString &path = files.first();
    if (command == QLatin1String("list"))
        return list(path);
    if (command == QLatin1String("encode"))
        return encode(path);
    if (command == QLatin1String("check"))
        return check(path);
    return trace(path, vcd, abortAfter);
}

int CliTool::load(const QString &path, Loaded &loaded, bool verdictToOutput)
{
    MenuFileOpen file(path);
    const MenuFileOpen::Status status = file.read(loaded.record);
    loaded.size = file.size();

    QString refusal;
    switch (status) {
    case MenuFileOpen::Status::Ok:
        applySnapshot(loaded.record, loaded.menu);
        return kExitOk;
    case MenuFileOpen::Status::Missing:
        printError(QStringLiteral("%1: no such file").arg(path));
        return kExitFileError;
    case MenuFileOpen::Status::NotRegular:
        printError(QStringLiteral("%1: is %2, not a menu file").arg(path, MenuFileOpen::kindName(file.kind())));
        return kExitFileError;
    case MenuFileOpen::Status::CannotOpen:
        printError(QStringLiteral("%1: cannot be opened: %2").arg(path, file.reason()));
        return kExitFileError;
    case MenuFileOpen::Status::InUse:
        printError(QStringLiteral("%1: cannot be opened: another program is using it").arg(path));
        return kExitFileError;
    case MenuFileOpen::Status::CannotRead:
        printError(QStringLiteral("%1: cannot be read: %2").arg(path, file.reason()));
        return kExitFileError;
    case MenuFileOpen::Status::BadSignature:
        refusal = QStringLiteral("not a menu file (it does not begin with \"%1\")").arg(QLatin1String(kMenuSignature));
        break;
    case MenuFileOpen::Status::Short:
        refusal = QStringLiteral("a short menu file: %1 of %2 bytes").arg(loaded.size).arg(kMenuFileSize);
        break;
    }
    if (verdictToOutput)
        print(QStringLiteral("%1: refused: %2\n").arg(path, refusal));
    else
        printError(QStringLiteral("%1: refused: %2").arg(path, refusal));
    return kExitRefused;
}

int CliTool::list(const QString &path)
{
    Loaded l;
    if (const int status = load(path, l, false); status != kExitOk)
        return status;
    print(toQStringList(fillMenuText(encodeMenu(l.menu))).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return kExitOk;
}

int CliTool::encode(const QString &path)
{
    Loaded l;
    if (const int status = load(path, l, false); status != kExitOk)
        return status;
    TransferStrings s = encodeMenu(l.menu);
    const qsizetype gaugeMaximum = progressMaximum(s);
    addChecksums(s);
    const bool nothing = s.isEmpty();

    QString text;
    text += QStringLiteral("main list:  ") + hexString(s.main) + QLatin1Char('\n');
    text += QStringLiteral("sub-list 1: ") + hexString(s.sub1) + QLatin1Char('\n');
    text += QStringLiteral("sub-list 2: ") + hexString(s.sub2) + QLatin1Char('\n');
    text += QStringLiteral("progress maximum: %1\n").arg(gaugeMaximum);
    if (nothing) {
        text += QStringLiteral("phases: 0\nshortest time: 0.000 s (all three lists are empty: nothing is sent)\n");
    } else {
        text += QStringLiteral("phases: %1\n").arg(FlashLink::phaseCount(s.sub2.size(), s.sub1.size(), s.main.size()));
        text += QStringLiteral("shortest time: %1 (without the pre-roll)\n")
                    .arg(secondsText(qint64(FlashLink::shortestTransferMs(s))));
    }
    print(text);
    return kExitOk;
}

int CliTool::check(const QString &path)
{
    Loaded l;
    if (const int status = load(path, l, true); status != kExitOk)
        return status;
    QStringList lines;
    if (l.size > kMenuFileSize)
        lines << QStringLiteral("file size: %1 bytes; the %2 after the menu's %3 are ignored")
                     .arg(l.size)
                     .arg(l.size - kMenuFileSize)
                     .arg(kMenuFileSize);
    for (const MenuIssue &issue : checkMenu(l.record))
        lines << toQString(issue.text());

    QString text;
    for (const QString &line : std::as_const(lines))
        text += path + QStringLiteral(": ") + line + QLatin1Char('\n');
    if (lines.isEmpty())
        text += path + QStringLiteral(": clean\n");
    else
        text += path + QStringLiteral(": %1 warning%2\n").arg(lines.size()).arg(lines.size() == 1 ? "" : "s");
    print(text);
    return lines.isEmpty() ? kExitOk : kExitWarnings;
}

int CliTool::trace(const QString &path, bool vcd, qint64 abortAfterPhases)
{
    Loaded l;
    if (const int status = load(path, l, false); status != kExitOk)
        return status;
    TransferStrings s = encodeMenu(l.menu);
    addChecksums(s);

    // Every phase exactly 40 ms and the pre-roll no time: the sequence as the
    // robot should see it, independent of how fast a machine pumps messages.
    VirtualLinkPort port(VirtualLinkPort::Timing::ExactPhases);
    if (abortAfterPhases >= 0)
        port.abortAtPhaseStart(abortAfterPhases + 1);
    if (s.isEmpty()) {
        // The transfer command sends nothing for an empty menu.
        printError(QStringLiteral("%1: all three lists are empty: a transfer sends nothing").arg(path));
    } else {
        // The cancel goes through the process-wide abort flag as a real one
        // does: down when the transfer starts, and put down again after it.
        setAbortFlag(false);
        FlashLink link(port);
        link.sendMenu(s.main, s.sub1, s.sub2);
        setAbortFlag(false);
    }
    const LightTrace trace(port, port.nowNs());
    print(vcd ? trace.vcd() : trace.csv());
    return kExitOk;
}

} // namespace robomichi
