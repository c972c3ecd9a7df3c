// Picture benchmark: the cost of painting every picture of the program at a
// device pixel ratio (each ratio is painted once, from a cold cache, as a
// screen or an export of that ratio first asks for them), the memory the set
// takes at that ratio, and the cost of asking again for a picture already
// painted, directly or from a picture in hand (atRatio). The figures at ratio 1
// are the baseline the others are compared with.
//
//   bench_pictures [repeats]   (default 20000 repeated look-ups per figure)

#include "pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <vector>

using namespace robomichi;

namespace {

// Every picture at one ratio.
std::vector<QPixmap> allPictures(qreal ratio)
{
    std::vector<QPixmap> all;
    for (int n = 1; n <= 27; ++n)
        all.push_back(Pictures::paletteIcon(n, ratio));
    all.push_back(Pictures::smallRepeat(5, ratio));
    for (auto picture : {&Pictures::emptySmallCell, &Pictures::blockedSmallCell,
                         &Pictures::smallRepeatStart, &Pictures::unknownSmallCell, &Pictures::emptyLargeCell,
                         &Pictures::blockedLargeCell, &Pictures::unknownLargeCell, &Pictures::repeatHeaderMain,
                         &Pictures::repeatHeaderSub1, &Pictures::repeatHeaderSub2, &Pictures::actionHeaderMain,
                         &Pictures::actionHeaderSub, &Pictures::conditionHeader, &Pictures::endCover,
                         &Pictures::targetPicture, &Pictures::digitDialogBackground, &Pictures::plusButton,
                         &Pictures::minusButton, &Pictures::okButton, &Pictures::cancelButton,
                         &Pictures::messageBand, &Pictures::messageButtonBand, &Pictures::yesButton,
                         &Pictures::noButton, &Pictures::transferInstructions, &Pictures::abortTransferButton,
                         &Pictures::aboutPicture})
        all.push_back(picture(ratio));
    all.push_back(Pictures::dragCursor(ratio).pixmap());
    all.push_back(Pictures::paletteCursor(ratio).pixmap());
    return all;
}

double mebibytes(const std::vector<QPixmap> &pictures)
{
    double bytes = 0;
    for (const QPixmap &p : pictures)
        bytes += double(p.width()) * p.height() * p.depth() / 8;
    return bytes / (1024 * 1024);
}

// Nanoseconds per call of f, over repeats calls.
double nanosecondsEach(int repeats, const std::function<void()> &f)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        f();
    return double(timer.nsecsElapsed()) / repeats;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20000;

    // Fonts and glyph caches are loaded once, by a set nobody reports.
    allPictures(0.5);

    std::printf("platform: %s, %zu pictures per set\n", qPrintable(QGuiApplication::platformName()),
                allPictures(0.5).size());
    std::printf("ratio  paint set (ms)  x ratio 1   memory (MiB)  x ratio 1\n");
    double baseTime = 0;
    double baseMemory = 0;
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 8.0}) {
        QElapsedTimer timer;
        timer.start();
        const std::vector<QPixmap> set = allPictures(ratio);
        const double ms = timer.nsecsElapsed() / 1e6;
        const double memory = mebibytes(set);
        if (ratio == 1.0) {
            baseTime = ms;
            baseMemory = memory;
        }
        std::printf("%5.2f  %14.1f  %9.2f  %13.2f  %9.2f\n", ratio, ms, ms / baseTime, memory, memory / baseMemory);
    }

    const QPixmap inHand = Pictures::paletteIcon(5);
    int sink = 0;
    const double direct = nanosecondsEach(repeats, [&] { sink += Pictures::paletteIcon(5, 2.0).width(); });
    const double fromHand = nanosecondsEach(repeats, [&] { sink += Pictures::atRatio(inHand, 2.0).width(); });
    std::printf("asking again for a painted picture: %.0f ns directly, %.0f ns from a picture in hand (%d)\n",
                direct, fromHand, sink > 0 ? repeats : 0);
    return 0;
}
