// Drag benchmark: the cost of one mouse move while a palette icon is dragged
// over the main list. A forward icon is lifted in the real window (offscreen
// platform), then the mouse sweeps back and forth over the visible steps, across
// cells, gaps and the grid's edges, so the drop target is found, kept, changed
// and lost. Each move is timed alone; the medians are printed in microseconds:
//
//   follow   followDrag called directly (moving the image and findDropTarget)
//   event    a mouse move event delivered to the pressed icon, as the window
//            system sends it, through the application-wide filter
//   idle     the same event with no drag in progress (baseline: delivery and
//            the filter's own cost)
//
//   bench_drag [moves]   (default 20000 moves per figure)

#include "dragcontroller.h"
#include "dragprobe.h"
#include "listgrid.h"
#include "mainwindow.h"
#include "palette.h"
#include "picturewidget.h"
#include "programsetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollArea>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace robomichi;

namespace {

void sendMouse(QWidget *to, QEvent::Type type, QPoint global, Qt::MouseButtons held)
{
    QMouseEvent e(type, to->mapFromGlobal(QPointF(global)), QPointF(global),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

// Mouse positions over the main list: a zigzag over the action and condition
// rows of the visible steps, one pixel at a time in x, plus a few points out of
// the grid.
std::vector<QPoint> sweep(const MainWindow &win)
{
    const QWidget *box = win.listGrid()->scrollBox(0);
    const QPoint origin = box->mapToGlobal(QPoint(0, 0));
    std::vector<QPoint> points;
    for (int x = -40; x < box->width() + 40; ++x) {
        const int y = (x / 50) % 2 == 0 ? 60 : 125;
        points.push_back(origin + QPoint(x, y));
    }
    return points;
}

double median(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns.empty() ? 0.0 : double(ns[ns.size() / 2]) / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    const int moves = argc > 1 ? std::max(100, std::atoi(argv[1])) : 20000;

    MainWindow win;
    win.show();
    QApplication::processEvents();
    DragController *controller = win.findChild<DragController *>(QStringLiteral("DragController"));
    const DragProbe drag(*controller);
    PictureWidget *forward = win.palette()->icon(1);
    const std::vector<QPoint> points = sweep(win);

    auto lift = [&] {
        const QPoint at = forward->mapToGlobal(QPoint(20, 20));
        sendMouse(forward, QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendMouse(forward, QEvent::MouseMove, at + QPoint(11, 0), Qt::LeftButton);
    };
    auto drop = [&] {
        // Released outside the grid: nothing changes.
        controller->followDrag(forward->mapToGlobal(QPoint(0, 0)));
        sendMouse(forward, QEvent::MouseButtonRelease, forward->mapToGlobal(QPoint(0, 0)), Qt::NoButton);
    };

    QElapsedTimer clock;
    auto measure = [&](auto &&oneMove) {
        std::vector<qint64> ns;
        ns.reserve(std::size_t(moves));
        int targets = 0;
        for (int i = 0; i < moves; ++i) {
            const QPoint p = points[std::size_t(i) % points.size()];
            clock.start();
            oneMove(p);
            ns.push_back(clock.nsecsElapsed());
            targets += drag->dropTarget().isSet() ? 1 : 0;
            // Let the window paint now and then, outside the timed part.
            if (i % 200 == 199)
                QApplication::processEvents();
        }
        return std::make_pair(median(std::move(ns)), targets);
    };

    lift();
    if (!drag->isDragging()) {
        std::fprintf(stderr, "the drag did not start\n");
        return 1;
    }
    const auto follow = measure([&](QPoint p) { controller->followDrag(p); });
    const auto event = measure([&](QPoint p) { sendMouse(forward, QEvent::MouseMove, p, Qt::LeftButton); });
    drop();
    const auto idle = measure([&](QPoint p) { sendMouse(forward, QEvent::MouseMove, p, Qt::LeftButton); });

    std::printf("drag over the main list, %d moves per figure, median per move\n", moves);
    std::printf("  follow  %8.2f us   (FollowDrag with FindDropTarget; %d%% of moves had a target)\n",
                follow.first, follow.second * 100 / moves);
    std::printf("  event   %8.2f us   (mouse move event through the filter to the pressed icon)\n", event.first);
    std::printf("  idle    %8.2f us   (the same event with no drag: baseline)\n", idle.first);
    std::printf("  goal    %8.2f us   per move\n", 50.0);
    return 0;
}
