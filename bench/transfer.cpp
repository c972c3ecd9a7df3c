// Times a real transfer in the real window: the menu whose main list string is
// 9 bytes with its checksum (sub-lists empty), blinked out by the link thread
// on the X display as the program does it. Every colour change is timestamped
// once the display server has processed it; a phase is the time from one
// phase's change reaching the display to the next one's. Prints the phase
// figures against their goals, the total against the shortest possible
// transfer, the pre-roll, the CPU time used and the link thread's priority.
//
// --load N  runs the transfer twice: first on the machine as it is, then with
//           N busy processes competing for the processors (started and
//           stopped by the benchmark), and prints both runs.
// --gui-thread  drives the link from the GUI thread instead (GuiThreadScreenPort), the
//           way the sequencer was first run, for comparison.
// On a platform other than xcb (bench/transfer --wayland) the link thread's
// lights take the portable path: the GUI thread repaints the squares.
//
// Run through bench/transfer, which provides the X display.

#include "abortflag.h"
#include "encoder.h"
#include "flashlink.h"
#include "linkthreadport.h"
#include "mainwindow.h"
#include "samplemenus.h"
#include "programsetup.h"
#include "guithreadscreenport.h"
#include "transfercheck.h"
#include "transfercommand.h"
#include "transferinstructions.h"
#include "transferpanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using namespace robomichi;

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

Menu exampleMenu()
{
    // Repeat start and forward 1.0 s, right turn until one sensor sees black,
    // call sub-list 1 with the repeat icon; repeat count 5:
    // D0 91 0A 22 03 06 00 05 05.
    Menu m;
    m.repeatCount = 5;
    m.cell(0, Lane::Repeat, 0) = kRepeatStartCode;
    m.cell(0, Lane::Action, 0) = kForwardCode;
    m.cell(0, Lane::Condition, 0) = timePresetCode(0);
    m.lists[0].labels[0].number = 10;
    m.cell(0, Lane::Action, 1) = kRightTurnCode;
    m.cell(0, Lane::Condition, 1) = lightConditionCode(3);
    m.cell(0, Lane::Repeat, 2) = kRepeatCode;
    m.cell(0, Lane::Action, 2) = kCallSub1Code;
    m.cell(0, Lane::Condition, 2) = kBlockedCode;
    return m;
}

double ms(qint64 ns) { return double(ns) / 1e6; }

double percentile(const QList<qint64> &sorted, double p)
{
    if (sorted.isEmpty())
        return 0;
    const qsizetype i = std::min<qsizetype>(sorted.size() - 1, qsizetype(p * double(sorted.size() - 1) + 0.5));
    return ms(sorted[i]);
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

// Processes that keep a processor busy until they are stopped. Each runs in a
// session of its own, as a program started from a terminal or the desktop
// does, not in the session of this benchmark and its X server (the kernel
// shares the processors between sessions first when it groups tasks by
// session, as Debian's does).
class BusyProcesses
{
public:
    explicit BusyProcesses(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setChildProcessModifier([] { ::setsid(); });
            p->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            p->waitForStarted();
            mProcesses.push_back(std::move(p));
        }
    }
    ~BusyProcesses()
    {
        for (auto &p : mProcesses) {
            p->kill();
            p->waitForFinished();
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> mProcesses;
};

// One transfer through the real menu command; false if it went wrong.
bool transfer(MainWindow &window, bool guiThread, LinkRecording &rec, double &cpu)
{
    TransferCommand *command = window.transfer();
    if (guiThread) {
        command->setPortFactory([&rec](TransferCommand &c) {
            auto port = std::make_unique<GuiThreadScreenPort>(c.panel()->clockSquare(), c.panel()->dataSquare(), c.panel()->gauge());
            port->setRecording(&rec);
            return std::unique_ptr<LinkPort>(std::move(port));
        });
        rec.scheduling = QStringLiteral("the GUI thread");
        rec.lights = QStringLiteral("the GUI thread's X connection");
    } else {
        command->setLinkRecording(&rec);
    }
    QTimer confirm;
    QObject::connect(&confirm, &QTimer::timeout, [] {
        // The example menu has a light condition without the sensor reference,
        // which the checker reports: send it anyway.
        if (TransferCheck *c = qobject_cast<TransferCheck *>(QApplication::activeModalWidget()); c && c->isVisible())
            c->sendButton()->click();
        if (TransferInstructions *d = qobject_cast<TransferInstructions *>(QApplication::activeModalWidget()); d && d->isVisible())
            d->findChild<QPushButton *>(QStringLiteral("FlatButton1"))->click();
    });
    confirm.start(10);
    const double cpu0 = cpuSeconds();
    window.sendMenu();
    cpu = cpuSeconds() - cpu0;
    confirm.stop();
    command->setLinkRecording(nullptr);

    const TransferStrings &s = command->strings();
    const TransferString expected{0xD0, 0x91, 0x0A, 0x22, 0x03, 0x06, 0x00, 0x05, 0x05};
    return s.main == expected && s.sub1.empty() && s.sub2.empty() && !rec.phaseStarts.isEmpty() && !abortFlag();
}

// Prints the figures of one run; true when every goal was met.
bool report(const char *title, const LinkRecording &rec, double cpu, const QString &load)
{
    // Phase lengths, each pause taken out of the phase it follows.
    const QList<qint64> &starts = rec.phaseStarts;
    QList<qint64> phases;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const qint64 end = i + 1 < starts.size() ? starts[i + 1] : rec.endNs;
        qint64 len = end - starts[i];
        for (const auto &[b, e] : rec.pauses)
            if (b >= starts[i] && e <= end)
                len -= e - b;
        phases.append(len);
    }
    // Each phase split in two: how far its wait ran past 40 ms, and how long
    // the next phase's colour changes took to reach the display.
    QList<qint64> overshoot, display;
    for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
        const auto first = std::upper_bound(rec.changeCalls.begin(), rec.changeCalls.end(), starts[i]);
        if (first == rec.changeCalls.end() || *first > starts[i + 1])
            continue;
        qint64 waited = *first - starts[i];
        for (const auto &[b, e] : rec.pauses)
            if (b >= starts[i] && e <= *first)
                waited -= e - b;
        overshoot.append(waited - FlashLink::kPhaseNs);
        display.append(starts[i + 1] - *first);
    }
    std::sort(overshoot.begin(), overshoot.end());
    std::sort(display.begin(), display.end());
    QList<qint64> sorted = phases;
    std::sort(sorted.begin(), sorted.end());

    qint64 pauseNs = 0;
    for (const auto &[b, e] : rec.pauses)
        pauseNs += e - b;
    const qint64 preRoll = starts.first() - rec.changes.first();
    const qint64 total = rec.endNs - starts.first();
    const qint64 minimumMs = FlashLink::shortestTransferMs(0, 0, 9);
    const double wall = ms(rec.endNs - rec.changes.first()) / 1000.0;
    const double ratio = ms(total) / double(minimumMs);

    const double minimum = ms(sorted.first());
    const double median = percentile(sorted, 0.5);
    const double p99 = percentile(sorted, 0.99);
    const bool met = minimum >= 40.0 && median <= 40.5 && p99 <= 42.0 && ratio <= 1.02;
    std::printf("\n%s\n", title);
    std::printf("load average      %s before the run\n", qPrintable(load));
    std::printf("link              %s; lights: %s\n", qPrintable(rec.scheduling), qPrintable(rec.lights));
    std::printf("phases            %lld (expected %lld)\n", static_cast<long long>(phases.size()),
                static_cast<long long>(FlashLink::phaseCount(0, 0, 9)));
    std::printf("phase min         %.3f ms   goal >= 40.0  %s\n", minimum, minimum >= 40.0 ? "met" : "MISSED");
    std::printf("phase median      %.3f ms   goal <= 40.5  %s\n", median, median <= 40.5 ? "met" : "MISSED");
    std::printf("phase p99         %.3f ms   goal <= 42.0  %s\n", p99, p99 <= 42.0 ? "met" : "MISSED");
    std::printf("phase max         %.3f ms\n", ms(sorted.last()));
    std::printf("  wait past 40 ms     median %.3f  p99 %.3f  max %.3f ms\n", percentile(overshoot, 0.5),
                percentile(overshoot, 0.99), overshoot.isEmpty() ? 0.0 : ms(overshoot.last()));
    std::printf("  change to display   median %.3f  p99 %.3f  max %.3f ms\n", percentile(display, 0.5),
                percentile(display, 0.99), display.isEmpty() ? 0.0 : ms(display.last()));
    std::printf("pauses            %lld, %.3f ms in all (expected 160)\n", static_cast<long long>(rec.pauses.size()),
                ms(pauseNs));
    std::printf("total             %.3f ms   minimum %lld ms (318 x 40 + 160)   ratio %.4f   goal <= 1.02  %s\n",
                ms(total), static_cast<long long>(minimumMs), ratio, ratio <= 1.02 ? "met" : "MISSED");
    std::printf("pre-roll          %.3f ms (65,536 pumps, not in the total)\n", ms(preRoll));
    std::printf("cpu time          %.3f s over %.3f s of transfer (%.0f%% of one core)\n", cpu, wall,
                wall > 0 ? 100.0 * cpu / wall : 0.0);
    return met;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int load = 0;
    bool guiThread = false;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == QLatin1String("--load") && i + 1 < args.size())
            load = args[++i].toInt(&ok);
        else if (args[i] == QLatin1String("--gui-thread"))
            guiThread = true;
        else
            ok = false;
        if (!ok || load < 0) {
            std::fprintf(stderr, "usage: bench_transfer [--load N] [--gui-thread]\n");
            return 2;
        }
    }
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        std::fprintf(stderr, "warning: platform %s, no display; use bench/transfer\n",
                     qPrintable(QGuiApplication::platformName()));
    setUpApplication(app);
    MainWindow window;
    testkit::showMenu(window.document(), exampleMenu());
    window.show();
    QElapsedTimer shown;
    shown.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && shown.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.windowHandle()->isExposed()) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }

    std::printf("transfer of the example menu (main list 9 bytes, sub-lists empty), platform %s, %ld processors\n",
                qPrintable(QGuiApplication::platformName()), sysconf(_SC_NPROCESSORS_ONLN));
    bool met = true;
    {
        LinkRecording rec;
        double cpu = 0;
        const QString before = loadAverage();
        if (!transfer(window, guiThread, rec, cpu)) {
            std::fprintf(stderr, "the example menu was not sent as expected\n");
            return 1;
        }
        met = report("run 1: the machine as it is", rec, cpu, before) && met;
    }
    if (load > 0) {
        LinkRecording rec;
        double cpu = 0;
        const QString before = loadAverage();
        {
            const BusyProcesses busy(load);
            if (!transfer(window, guiThread, rec, cpu)) {
                std::fprintf(stderr, "the example menu was not sent as expected\n");
                return 1;
            }
        }
        const QByteArray title = QStringLiteral("run 2: with %1 busy process%2 competing").arg(load).arg(load == 1 ? "" : "es").toUtf8();
        met = report(title.constData(), rec, cpu, before) && met;
    }
    std::printf("\nall goals %s\n", met ? "met" : "NOT met");
    return 0;
}
