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
    realeditor::PrivateDisplay mDisplay;
    QProcess mEditor;
};

void tst_SmallScreenX11::initTestCase()
{
    if (const QString missing = realeditor::PrivateDisplay::missing(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(mDisplay.start(QSize(800, 500)));
}

void tst_SmallScreenX11::cleanupTestCase()
{
    mDisplay.stop(&mEditor);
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
