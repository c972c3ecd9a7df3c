// Times a real transfer in the real window: the menu whose main list string is
// 9 bytes with its checksum (sub-lists empty), sent through the screen port on
// the X display. Every colour change is timestamped once the display server has
// processed it; a phase is the time from one phase's change reaching the
// display to the next one's. Prints the phase figures, the total against the
// shortest possible transfer, the pre-roll and the CPU time used.
//
// Run through bench/transfer, which provides the X display.

#include "abortflag.h"
#include "encoder.h"
#include "flashlink.h"
#include "mainwindow.h"
#include "programsetup.h"
#include "screenport.h"
#include "transfercommand.h"
#include "transferinstructions.h"

#include <QApplication>
#include <QPushButton>
#include <QElapsedTimer>
#include <QWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace robomichi;

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
           + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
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

double percentile(QList<qint64> sorted, double p)
{
    if (sorted.isEmpty())
        return 0;
    const qsizetype i = std::min<qsizetype>(sorted.size() - 1, qsizetype(p * double(sorted.size() - 1) + 0.5));
    return ms(sorted[i]);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::fprintf(stderr, "warning: platform %s, not an X display; use bench/transfer\n",
                     qPrintable(QGuiApplication::platformName()));
    setUpApplication(app);
    MainWindow window;
    window.document().setMenu(exampleMenu());
    window.show();
    QElapsedTimer shown;
    shown.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && shown.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.windowHandle()->isExposed()) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }

    ScreenPort::Recording rec;
    window.transfer()->setPortFactory([&rec](TransferCommand &c) {
        auto port = c.makeScreenPort();
        static_cast<ScreenPort *>(port.get())->setRecording(&rec);
        return port;
    });
    QTimer confirm;
    QObject::connect(&confirm, &QTimer::timeout, [] {
        if (TransferInstructions *d = TransferInstructions::FrmWarn; d && d->isVisible())
            d->findChild<QPushButton *>(QStringLiteral("FlatButton1"))->click();
    });
    confirm.start(10);

    const double cpu0 = cpuSeconds();
    window.sendMenu();
    const double cpu = cpuSeconds() - cpu0;
    confirm.stop();

    const TransferStrings &s = window.transfer()->strings();
    const QByteArray expected("\xD0\x91\x0A\x22\x03\x06\x00\x05\x05", 9);
    if (s.main != expected || !s.sub1.isEmpty() || !s.sub2.isEmpty() || rec.phaseStarts.isEmpty()) {
        std::fprintf(stderr, "the example menu was not sent as expected\n");
        return 1;
    }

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
    const qint64 minimumMs = FlashLink::shortestTransferMs(s.sub2.size(), s.sub1.size(), s.main.size());
    const double wall = ms(rec.endNs - rec.changes.first()) / 1000.0;

    const double median = percentile(sorted, 0.5);
    const double p99 = percentile(sorted, 0.99);
    std::printf("transfer of the example menu (main list 9 bytes, sub-lists empty), platform %s\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("phases            %lld (expected %lld)\n", static_cast<long long>(phases.size()),
                static_cast<long long>(FlashLink::phaseCount(0, 0, expected.size())));
    std::printf("phase min         %.3f ms   goal >= 40.0  %s\n", ms(sorted.first()),
                ms(sorted.first()) >= 40.0 ? "met" : "MISSED");
    std::printf("phase median      %.3f ms   goal <= 40.5  %s\n", median, median <= 40.5 ? "met" : "MISSED");
    std::printf("phase p99         %.3f ms   goal <= 42.0  %s\n", p99, p99 <= 42.0 ? "met" : "MISSED");
    std::printf("phase max         %.3f ms\n", ms(sorted.last()));
    std::printf("  wait past 40 ms     median %.3f  p99 %.3f  max %.3f ms\n", percentile(overshoot, 0.5),
                percentile(overshoot, 0.99), ms(overshoot.last()));
    std::printf("  change to display   median %.3f  p99 %.3f  max %.3f ms\n", percentile(display, 0.5),
                percentile(display, 0.99), ms(display.last()));
    std::printf("pauses            %lld, %.3f ms in all (expected 160)\n",
                static_cast<long long>(rec.pauses.size()), ms(pauseNs));
    std::printf("total             %.3f ms   minimum %lld ms (318 x 40 + 160)   ratio %.4f   goal <= 1.02  %s\n",
                ms(total), static_cast<long long>(minimumMs), ms(total) / double(minimumMs),
                ms(total) / double(minimumMs) <= 1.02 ? "met" : "MISSED");
    std::printf("pre-roll          %.3f ms (65,536 pumps, not in the total)\n", ms(preRoll));
    std::printf("cpu time          %.3f s over %.3f s of transfer (%.0f%% of one core)\n", cpu, wall,
                wall > 0 ? 100.0 * cpu / wall : 0.0);
    return 0;
}
