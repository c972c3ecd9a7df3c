// The run preview's window (the core's own speed is bench/runcore.cpp): the main window's event-loop latency (how late a timer due
//    every 10 ms fires) with no preview, and with the preview running on the
//    oval at 4× and at 最大; and how many frames a second the preview draws at
//    4× against the display's refresh rate.
// Run through bench/run, which builds in Release and provides the X display.

#include "course.h"
#include "courseview.h"
#include "encoder.h"
#include "mainwindow.h"
#include "editordocument.h"
#include "previewwindow.h"
#include "programsetup.h"
#include "robotrun.h"
#include "samplemenus.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace robomichi;

namespace {

struct Latency {
    double median = 0, p99 = 0, worst = 0;
};

// How late a 10 ms timer of the main window's thread fires, over `ms`.
Latency measureLatency(int ms)
{
    std::vector<double> late;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer since;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        late.push_back(qMax(0.0, since.nsecsElapsed() / 1e6 - 10.0));
        since.restart();
    });
    since.start();
    timer.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    timer.stop();
    std::sort(late.begin(), late.end());
    Latency l;
    if (!late.empty()) {
        l.median = late[late.size() / 2];
        l.p99 = late[std::min(late.size() - 1, late.size() * 99 / 100)];
        l.worst = late.back();
    }
    return l;
}

void printLatency(const char *what, const Latency &l)
{
    std::printf("main window event loop, %s: late by median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n", what,
                l.median, l.p99, l.worst);
}

} // namespace

int main(int argc, char *argv[])
{
    // The preview's settings of a fresh user: default course, start and
    // assumptions.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("robomichi"), QStringLiteral("preview")).clear();

    QApplication app(argc, argv);
    setUpApplication(app);
    MainWindow win;
    win.show();
    testkit::buildLineFollower(win.document());
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    printLatency("no preview", measureLatency(3000));

    win.showPreview();
    auto *preview = win.findChild<PreviewWindow *>();
    auto *choice = preview->findChild<QComboBox *>(QStringLiteral("CourseChoice"));
    choice->setCurrentIndex(choice->findData(QStringLiteral("oval")));
    emit choice->activated(choice->currentIndex());

    // Frames drawn at 4×: the course view's paint events.
    struct PaintCounter : QObject {
        int frames = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++frames;
            return false;
        }
    } counter;
    preview->courseView()->installEventFilter(&counter);
    preview->setSpeed(PreviewWindow::kSpeed4);
    preview->startOrPause();
    const qint64 robotBefore = preview->run()->timeMs();
    QElapsedTimer wall;
    wall.start();
    const Latency at4 = measureLatency(4000);
    const double seconds = wall.elapsed() / 1000.0;
    const double fps = counter.frames / seconds;
    const double robot = (preview->run()->timeMs() - robotBefore) / 1000.0;
    printLatency("preview running at 4x", at4);
    const QScreen *screen = preview->screen();
    std::printf("preview at 4x: %.1f frames/s drawn (display refresh %.0f Hz), robot time %.1f s in %.1f s\n", fps,
                screen ? screen->refreshRate() : 0.0, robot, seconds);

    preview->restart();
    preview->setSpeed(PreviewWindow::kSpeedMax);
    preview->startOrPause();
    const qint64 before = preview->run()->timeMs();
    wall.restart();
    const Latency atMax = measureLatency(4000);
    printLatency("preview running at max", atMax);
    std::printf("preview at max: robot time %.1f s in %.1f s of wall time%s\n",
                (preview->run()->timeMs() - before) / 1000.0, wall.elapsed() / 1000.0,
                preview->run()->ended() ? " (the run ended)" : "");
    return 0;
}
