// A real transfer on the X display, watched from outside the program: a second
// X client (this same executable started with --sample) reads the pixels under
// the two squares from the screen and reports each change of what it sees. The
// test decodes the frames from that report alone.

#include "mainwindow.h"
#include "samplemenus.h"
#include "positionpanel.h"
#include "programsetup.h"
#include "transferanswers.h"
#include "transfercommand.h"
#include "transferinstructions.h"
#include "qtseam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace robomichi;
using testkit::answerInstructions;

namespace {

// Sampler mode: --sample <x> <clock y> <data y> <seconds>. Grabs the screen
// column between the two points over and over and prints
// "<ns> <clock 0|1> <data 0|1>" whenever either point changes, after a first
// line "ready".
int runSampler(int argc, char **argv)
{
    if (argc < 6)
        return 2;
    QGuiApplication app(argc, argv);
    const int x = std::atoi(argv[2]);
    const int yClock = std::atoi(argv[3]);
    const int yData = std::atoi(argv[4]);
    const qint64 limitMs = qint64(std::atof(argv[5]) * 1000);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 3;
    const int top = qMin(yClock, yData);
    const int height = qAbs(yClock - yData) + 1;
    QElapsedTimer timer;
    timer.start();
    int last = -1;
    bool ready = false;
    while (timer.elapsed() < limitMs) {
        const QImage column = screen->grabWindow(0, x, top, 1, height).toImage();
        if (column.height() < height)
            return 4;
        const bool clock = qGray(column.pixel(0, yClock - top)) > 127;
        const bool data = qGray(column.pixel(0, yData - top)) > 127;
        const int state = (clock ? 2 : 0) | (data ? 1 : 0);
        if (!ready) {
            std::puts("ready");
            ready = true;
        }
        if (state != last) {
            std::printf("%lld %d %d\n", static_cast<long long>(timer.nsecsElapsed()), clock, data);
            std::fflush(stdout);
            last = state;
        }
    }
    return 0;
}

struct Frame {
    QByteArray bytes;
    int partialBits = 0;
};

// Start mark: data falls while the clock stays white; stop mark: data rises
// while the clock stays white; a bit is the data seen when the clock rises,
// taken once the clock falls again.
QList<Frame> decode(const QList<std::pair<bool, bool>> &states)
{
    QList<Frame> frames;
    bool clock = false, data = false, inFrame = false, pendingSet = false, pending = false;
    QList<bool> bits;
    for (const auto &[c, d] : states) {
        if (clock && c && data && !d) {
            inFrame = true;
            bits.clear();
            pendingSet = false;
        } else if (clock && c && !data && d) {
            if (inFrame) {
                Frame f;
                for (qsizetype i = 0; i + 8 <= bits.size(); i += 8) {
                    int b = 0;
                    for (int k = 0; k < 8; ++k)
                        b = (b << 1) | (bits[i + k] ? 1 : 0);
                    f.bytes.append(char(b));
                }
                f.partialBits = int(bits.size() % 8);
                frames.append(f);
            }
            inFrame = false;
            pendingSet = false;
        } else if (!clock && c) {
            pendingSet = true;
            pending = d;
        } else if (clock && !c) {
            if (inFrame && pendingSet)
                bits.append(pending);
            pendingSet = false;
        }
        clock = c;
        data = d;
    }
    return frames;
}

} // namespace

class tst_TransferX11 : public QObject
{
    Q_OBJECT

private slots:
    void transferSeenFromOutside();
};

void tst_TransferX11::transferSeenFromOutside()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display (the test command provides one)");

    MainWindow window;
    Menu menu;
    menu.cell(0, Lane::Action, 0) = kForwardCode;
    menu.cell(0, Lane::Condition, 0) = timePresetCode(0);
    menu.lists[0].labels[0].number = 10;   // forward 1.0 s: 11 0A
    testkit::showMenu(window.document(), menu);
    window.positionPanel()->scrollBar()->setValue(40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TransferPositionPanel *positions = window.positionPanel();
    const QPoint clockPoint = positions->mapToGlobal(positions->upperTarget().center());
    const QPoint dataPoint = positions->mapToGlobal(positions->lowerTarget().center());
    QCOMPARE(clockPoint.x(), dataPoint.x());

    QProcess sampler;
    sampler.setProcessChannelMode(QProcess::SeparateChannels);
    sampler.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    sampler.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--sample"), QString::number(clockPoint.x()),
                   QString::number(clockPoint.y()), QString::number(dataPoint.y()),
                   QStringLiteral("120")});
    QVERIFY(sampler.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(sampler.canReadLine(), 30000);
    QCOMPARE(sampler.readLine().trimmed(), QByteArray("ready"));

    answerInstructions(true);
    window.sendMenu();
    QCOMPARE(toQByteArray(window.transfer()->strings().main), QByteArray("\x1B\x11\x0A", 3));

    sampler.kill();
    sampler.waitForFinished();
    const QList<QByteArray> lines = sampler.readAllStandardOutput().split('\n');
    QList<std::pair<bool, bool>> states;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> f = line.trimmed().split(' ');
        if (f.size() == 3)
            states.append({f[1] == "1", f[2] == "1"});
    }
    QVERIFY2(states.size() > 50, qPrintable(QStringLiteral("%1 changes seen").arg(states.size())));

    const QList<Frame> frames = decode(states);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[0].bytes, QByteArray("\x03", 1));
    QCOMPARE(frames[1].bytes, QByteArray("\x02", 1));
    QCOMPARE(frames[2].bytes, QByteArray("\x01\x1B\x11\x0A", 4));
    for (const Frame &f : frames)
        QCOMPARE(f.partialBits, 0);
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--sample") == 0)
        return runSampler(argc, argv);
    QApplication app(argc, argv);
    setUpApplication(app);
    tst_TransferX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_transfer_x11.moc"
