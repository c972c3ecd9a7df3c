// The real program as a desktop starts it: with a menu file on its command
// line (as the file manager does through the desktop entry), the title naming
// the file and marking unsaved changes, the desktop's keys, and the question
// before unsaved changes would be lost, centred on the main window and
// answered from the keyboard. Driven with xdotool keys under a window manager.

#include "menufile.h"
#include "realeditor.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace robomichi;
using realeditor::xdotool;

namespace {

QString visibleWindow(const QString &title)
{
    return xdotool({"search", "--onlyvisible", "--name", realeditor::wholeTitle(title)}).section(QLatin1Char('\n'), 0, 0);
}

// Waits until a window of that title is shown and active (or, with shown
// false, until none is shown); its id, or an empty string.
QString waitForWindow(const QString &title, bool shown, const QProcess &editor)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000 && editor.state() == QProcess::Running) {
        const QString id = visibleWindow(title);
        if (!shown && id.isEmpty())
            return QStringLiteral("gone");
        if (shown && !id.isEmpty() && xdotool({"getactivewindow"}) == id)
            return id;
        QTest::qWait(100);
    }
    return {};
}

// Waits until the window manager has framed the main window and the program
// has put it in its place, centred on the screen, as a person sees it before
// using it.
bool settled(const QString &window)
{
    const QStringList screen = xdotool({"getdisplaygeometry"}).split(QLatin1Char(' '));
    return QTest::qWaitFor([&] {
        const QRect frame = realeditor::windowRects(window).frame;
        const QRect client = realeditor::windowRects(window).client;
        return screen.size() == 2 && frame != client
            && qAbs(2 * frame.x() + frame.width() - screen[0].toInt()) <= 2
            && qAbs(2 * frame.y() + frame.height() - screen[1].toInt()) <= 2;
    }, 20000);
}

void press(const QStringList &keys)
{
    xdotool(QStringList{"key", "--delay", "150"} + keys);
}

} // namespace

class tst_DesktopX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileOnCommandLine();
    void missingFileOnCommandLine();

private:
    QTemporaryDir mDir;
    QString mFile;
    QByteArray mBytes;
};

void tst_DesktopX11::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display (the test command provides one)");
    for (const char *tool : {"xdotool", "xwininfo", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs %1").arg(QString::fromLatin1(tool))));
    }
    QVERIFY(mDir.isValid());
    // Times other than the initial ones, so "時間初期化" changes the menu.
    MenuSnapshot record;
    for (int k = 0; k < kPresetCount; ++k)
        record.presets[k] = 11 + k;
    mFile = mDir.filePath(QStringLiteral("start.dat"));
    mBytes = testkit::menuFileBytes(record);
    testkit::writeFile(mFile, mBytes);
}

void tst_DesktopX11::fileOnCommandLine()
{
    QProcess editor;
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished(10000);
    });
    const QString title = QStringLiteral("start.dat - ロボミチ");
    const QString main = realeditor::startAndFindWindow(editor, {mFile}, title);
    QVERIFY2(!main.isEmpty(), "the window \"start.dat - ロボミチ\" did not appear");
    QVERIFY2(settled(main), "the main window was not framed and centred");
    xdotool({"windowactivate", "--sync", main});

    // An edit marks the title; Ctrl+Z undoes it, back to the file's menu.
    press({"alt+e", "t"});
    QVERIFY2(!waitForWindow(QStringLiteral("start.dat* - ロボミチ"), true, editor).isEmpty(),
             "時間初期化 did not mark the title");
    press({"ctrl+z"});
    QVERIFY2(!waitForWindow(title, true, editor).isEmpty(), "Ctrl+Z did not undo back to the file's menu");

    // Ctrl+Q with unsaved changes asks, centred on the main window.
    press({"alt+e", "t"});
    QVERIFY(!waitForWindow(QStringLiteral("start.dat* - ロボミチ"), true, editor).isEmpty());
    press({"ctrl+q"});
    const QString question = waitForWindow(QStringLiteral("保存の確認"), true, editor);
    QVERIFY2(!question.isEmpty(), "Ctrl+Q did not ask about the unsaved changes");
    QString seen;
    const bool centred = QTest::qWaitFor([&] {
        const realeditor::ScreenRects q = realeditor::windowRects(question);
        const QRect m = realeditor::windowRects(main).frame;
        // Twice the distance between the centres, in pixels.
        const int dx = 2 * q.frame.x() + q.frame.width() - 2 * m.x() - m.width();
        const int dy = 2 * q.frame.y() + q.frame.height() - 2 * m.y() - m.height();
        seen = QStringLiteral("question frame at (%1, %2) %3 x %4, main frame at (%5, %6) %7 x %8")
                   .arg(q.frame.x()).arg(q.frame.y()).arg(q.frame.width()).arg(q.frame.height())
                   .arg(m.x()).arg(m.y()).arg(m.width()).arg(m.height());
        return q.frame != q.client && qAbs(dx) <= 2 && qAbs(dy) <= 2;
    }, 5000);
    QVERIFY2(centred, qPrintable(seen));

    // Escape cancels: the program runs on with its changes.
    press({"Escape"});
    QVERIFY(!waitForWindow(QStringLiteral("start.dat* - ロボミチ"), true, editor).isEmpty());
    QCOMPARE(editor.state(), QProcess::Running);

    // Alt+N leaves the changes: the program ends, the file as it was.
    press({"ctrl+q"});
    QVERIFY(!waitForWindow(QStringLiteral("保存の確認"), true, editor).isEmpty());
    press({"alt+n"});
    QVERIFY2(editor.waitForFinished(30000), "保存しない did not end the program");
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    QFile f(mFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), mBytes);
}

// A file that is not there is reported as "開く" reports it; the program
// stays with its empty menu and closes without a question.
void tst_DesktopX11::missingFileOnCommandLine()
{
    QProcess editor;
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished(10000);
    });
    const QString main = realeditor::startAndFindWindow(editor, {mDir.filePath(QStringLiteral("gone.dat"))});
    QVERIFY2(!main.isEmpty(), "the window ロボミチ did not appear");
    QVERIFY2(!waitForWindow(QStringLiteral("错误"), true, editor).isEmpty(), "no error box for a missing file");
    press({"Return"});
    QVERIFY(!waitForWindow(QStringLiteral("错误"), false, editor).isEmpty());
    QCOMPARE(xdotool({"getwindowname", main}), QStringLiteral("ロボミチ"));

    xdotool({"windowactivate", "--sync", main});
    press({"ctrl+q"});
    QVERIFY2(editor.waitForFinished(30000), "Ctrl+Q did not end the program");
    QCOMPARE(editor.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_DesktopX11)
#include "tst_desktop_x11.moc"
