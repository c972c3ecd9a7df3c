// The run preview on a classroom screen (1366 × 768), on a private display
// with a window manager: F5 opens it beside the main window, not over it, so
// the palette and the grid stay in sight, and the whole of both windows,
// frames and the preview's bottom included, stands on the screen.

#include "realeditor.h"

#include <QProcess>
#include <QTemporaryDir>

using realeditor::xdotool;

class tst_PreviewPlaceX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void besideTheMainWindow();

private:
    realeditor::PrivateDisplay mDisplay;
    QTemporaryDir mConfig;
    QProcess mEditor;
};

void tst_PreviewPlaceX11::initTestCase()
{
    if (const QString missing = realeditor::PrivateDisplay::missing(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(mDisplay.start(QSize(1366, 768)));
}

void tst_PreviewPlaceX11::cleanupTestCase()
{
    mDisplay.stop(&mEditor);
}

void tst_PreviewPlaceX11::besideTheMainWindow()
{
    // A fresh user: no size or place of the preview remembered.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), mConfig.path());
    mEditor.setProcessEnvironment(env);
    const QString window = realeditor::startAndFindWindow(mEditor);
    QVERIFY2(!window.isEmpty(), "the window ロボミチ did not appear");
    QTRY_VERIFY_WITH_TIMEOUT(realeditor::windowRects(window).frame != realeditor::windowRects(window).client, 20000);
    xdotool({"windowactivate", "--sync", window});
    xdotool({"key", "F5"});
    QString preview;
    QTRY_VERIFY_WITH_TIMEOUT(!(preview = realeditor::visibleWindow(QStringLiteral(u"動作確認 - ロボミチ"))).isEmpty(),
                             30000);
    QTRY_COMPARE_WITH_TIMEOUT(realeditor::activeWindow(), preview, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(realeditor::windowRects(preview).frame != realeditor::windowRects(preview).client, 20000);

    const QRect screen(0, 0, 1366, 768);
    // Framed, the window is set right once if its frame is larger than the
    // main window's.
    QTRY_VERIFY_WITH_TIMEOUT(screen.contains(realeditor::windowRects(preview).frame), 10000);
    const realeditor::ScreenRects main = realeditor::windowRects(window);
    const realeditor::ScreenRects beside = realeditor::windowRects(preview);
    const auto where = [&] {
        const auto text = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        return QStringLiteral("main %1, preview %2").arg(text(main.frame), text(beside.frame));
    };
    QVERIFY2(screen.contains(main.frame), qPrintable(where()));
    QVERIFY2(screen.contains(beside.frame), qPrintable(where()));
    QVERIFY2(!main.frame.intersects(beside.frame), qPrintable(where()));
    // The main window keeps its whole size, and the preview is wide enough
    // for its controls and a course.
    QCOMPARE(main.client.size(), QSize(901, 524));
    QVERIFY2(beside.client.width() >= 400 && beside.client.height() >= 600, qPrintable(where()));
}

QTEST_GUILESS_MAIN(tst_PreviewPlaceX11)
#include "tst_previewplace_x11.moc"
