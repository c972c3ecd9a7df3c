// The window on a screen smaller than itself (as a 1024 × 600 netbook at
// 125 %): the program runs on a private 800 × 500 X display with a window
// manager, and its whole frame, title and menu bar included, stays on the
// screen, its client scrolling inside. The test's own display is left alone.

#include "realeditor.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using realeditor::xdotool;

class tst_SmallScreenX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowFitsTheScreen();

private:
    QProcess mServer;
    QProcess mWindowManager;
    QProcess mEditor;
};

void tst_SmallScreenX11::initTestCase()
{
    if (const QString missing = realeditor::missingForRealWindows(
            {QStringLiteral("xdotool"), QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("xwininfo"),
             QStringLiteral("xprop")});
        !missing.isEmpty())
        QSKIP(qPrintable(missing));
    // A display number nobody uses.
    int display = 70;
    while (display < 100
           && (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))
               || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display))))
        ++display;
    QVERIFY(display < 100);
    mServer.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), "-screen", "0", "800x500x24",
                                           "-nolisten", "tcp"});
    QVERIFY(mServer.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)), 20000);
    // From here on every tool and the program talk to the small display.
    qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
    mWindowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mWindowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
    QVERIFY(mWindowManager.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(realeditor::runTool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                                 .contains(QLatin1String("window id")),
                             20000);
}

void tst_SmallScreenX11::cleanupTestCase()
{
    for (QProcess *p : {&mEditor, &mWindowManager, &mServer}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(10000)) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
    }
}

void tst_SmallScreenX11::windowFitsTheScreen()
{
    const QString window = realeditor::startAndFindWindow(mEditor);
    QVERIFY2(!window.isEmpty(), "the window ロボミチ did not appear");
    const QRect screen(0, 0, 800, 500);
    // Framed by the window manager, and then fitted.
    QTRY_VERIFY_WITH_TIMEOUT(realeditor::windowRects(window).frame != realeditor::windowRects(window).client, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(screen.contains(realeditor::windowRects(window).frame), 20000);
    const realeditor::ScreenRects rects = realeditor::windowRects(window);
    // The frame's title bar is on the screen, and the window fills it.
    QVERIFY(rects.frame.top() >= 0 && rects.client.top() > rects.frame.top());
    QVERIFY2(rects.frame.width() >= 780 && rects.frame.height() >= 480,
             qPrintable(QStringLiteral("%1×%2").arg(rects.frame.width()).arg(rects.frame.height())));

    // The menu bar still answers: Alt+F opens the file menu, a window of its
    // own on the screen.
    xdotool({"windowactivate", "--sync", window});
    xdotool({"key", "alt+f"});
    QTRY_VERIFY_WITH_TIMEOUT(xdotool({"search", "--onlyvisible", "--class", "robomichi"}).split(u'\n').size() >= 2,
                             10000);
    xdotool({"key", "Escape"});
}

QTEST_GUILESS_MAIN(tst_SmallScreenX11)
#include "tst_smallscreen_x11.moc"
