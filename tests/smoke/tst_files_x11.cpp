// The file commands with real X input, as a person uses them from the keyboard:
// xdotool types into the program's own dialogs and the test watches the
// program's windows come and go.

#include "menufile.h"
#include "realeditor.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace robomichi;

namespace {

using realeditor::focusedWindow;
using realeditor::visibleWindow;
using realeditor::xdotool;

// Waits until a window of that title is shown and has the keyboard focus, so
// that what is typed next reaches it (or, with shown false, until it is gone).
bool waitForWindow(const QString &title, bool shown, QProcess &editor)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000 && editor.state() == QProcess::Running) {
        const QString id = visibleWindow(title);
        if (shown ? !id.isEmpty() && focusedWindow() == id : id.isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

void press(const QStringList &keys)
{
    realeditor::press(keys, 150);
}

void type(const QString &text)
{
    xdotool({"type", "--delay", "40", text});
}

void writeMenuFile(const QString &path)
{
    testkit::writeFile(path, testkit::menuFileBytes(MenuSnapshot{}));
}

} // namespace

class tst_FilesX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyboardReachesWindowAfterOpen();
    void saveUnderFileSizeLimitReportsError();

private:
    // Starts the editor with the keyboard in its window.
    void start(QProcess &editor)
    {
        mWindow = realeditor::startAndFindWindow(editor);
        QVERIFY2(!mWindow.isEmpty(), "the window ロボミチ did not appear");
        xdotool({"windowfocus", "--sync", mWindow});
    }
    // Ends the editor through its own menu; it must still be alive to do so.
    void quit(QProcess &editor)
    {
        QCOMPARE(editor.state(), QProcess::Running);
        xdotool({"windowfocus", "--sync", mWindow});
        press({"alt+f", "x"});
        QVERIFY2(editor.waitForFinished(30000), "the editor did not close from its menu");
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 0);
    }

    QString mWindow;
};

void tst_FilesX11::initTestCase()
{
    if (const QString missing = realeditor::missingForRealWindows(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
}

// A full path typed into the Open dialog shows the name-completion list;
// Enter opens the file, and afterwards the keyboard must reach the main window
// again: Alt+F, O opens the Open dialog a second time.
void tst_FilesX11::keyboardReachesWindowAfterOpen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("menu.dat"));
    writeMenuFile(file);

    QProcess editor;
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished(10000);
    });
    start(editor);
    const QString openTitle = QStringLiteral("Open Data File");

    press({"alt+f", "o"});
    QVERIFY2(waitForWindow(openTitle, true, editor), "Alt+F, O did not open the Open dialog");
    type(QDir::toNativeSeparators(file));
    QTest::qWait(500);  // the completion list follows the typing
    press({"Return"});
    QVERIFY2(waitForWindow(openTitle, false, editor), "Enter did not close the Open dialog");
    QVERIFY(visibleWindow(QStringLiteral("错误")).isEmpty());
    // A window manager gives the focus back to the main window when a dialog
    // closes; without one, do the same by hand.
    if (focusedWindow() != mWindow)
        xdotool({"windowfocus", "--sync", mWindow});

    press({"alt+f", "o"});
    QVERIFY2(waitForWindow(openTitle, true, editor),
             "after Open the keyboard no longer reaches the window: Alt+F, O did nothing");
    press({"Escape"});
    QVERIFY(waitForWindow(openTitle, false, editor));
    quit(editor);
}

// Under a file size limit below the 739 bytes of a menu file, Save As must
// report the failure in its error box and leave the program running, not be
// ended by the signal the system sends for a write past the limit.
void tst_FilesX11::saveUnderFileSizeLimitReportsError()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("limited.dat"));

    QProcess editor;
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished(10000);
    });
    editor.setChildProcessModifier([] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 500;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    start(editor);

    press({"alt+f", "s"});
    QVERIFY2(waitForWindow(QStringLiteral("Data file Save"), true, editor), "Alt+F, S did not open the Save dialog");
    type(QDir::toNativeSeparators(file));
    press({"Return"});
    QVERIFY2(waitForWindow(QStringLiteral("错误"), true, editor), "no error box after a save past the size limit");
    press({"Return"});
    QVERIFY(waitForWindow(QStringLiteral("错误"), false, editor));
    QVERIFY(!QFile::exists(file));
    quit(editor);
}

QTEST_GUILESS_MAIN(tst_FilesX11)
#include "tst_files_x11.moc"
