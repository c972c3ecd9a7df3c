// The real program ended by a signal (a logout, a shutdown, a closed terminal,
// Ctrl+C) with an unsaved menu: it ends cleanly without a question, the copy
// of the menu stays in the user's data folder, and the next start offers it.
// A display that goes away leaves the copy too.

#include "realeditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using realeditor::press;
using realeditor::xdotool;

namespace {

// Waits until a visible window has exactly this title; its id, or empty.
QString waitForTitle(const QString &title, const QProcess &editor)
{
    QString found;
    (void)QTest::qWaitFor([&] {
        found = realeditor::visibleWindow(title);
        return !found.isEmpty() || editor.state() != QProcess::Running;
    }, 30000);
    return found;
}

} // namespace

class tst_SignalsX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalKeepsUnsavedMenu_data();
    void signalKeepsUnsavedMenu();
    void lostDisplayKeepsUnsavedMenu();
    void pipeAsSettingsNeitherHangsNorDeafens();
};

void tst_SignalsX11::initTestCase()
{
    if (const QString missing = realeditor::missingForRealWindows(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
}

void tst_SignalsX11::signalKeepsUnsavedMenu_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("restart");
    QTest::addRow("SIGTERM, then the next start restores") << int(SIGTERM) << true;
    QTest::addRow("SIGHUP") << int(SIGHUP) << false;
    QTest::addRow("SIGINT") << int(SIGINT) << false;
}

void tst_SignalsX11::signalKeepsUnsavedMenu()
{
    QFETCH(int, signal);
    QFETCH(bool, restart);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    const QString folder = data.filePath(QStringLiteral("robomichi"));
    // The copy the program keeps of its unsaved menu.
    const auto copySize = [&folder] {
        const QFileInfoList copies = QDir(folder).entryInfoList({QStringLiteral("unsaved-menu-*.dat")}, QDir::Files);
        return copies.size() == 1 ? copies.first().size() : -copies.size();
    };

    QProcess editor;
    editor.setProcessEnvironment(environment);
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished(10000);
    });
    const QString main = realeditor::startAndFindWindow(editor);
    QVERIFY2(!main.isEmpty(), "the window ロボミチ did not appear");
    xdotool({"windowactivate", "--sync", main});

    // The first icon of the palette into the first step of the main list.
    press({"F6", "Return", "Return"}, 150);
    QVERIFY2(!waitForTitle(QStringLiteral("ロボミチ*"), editor).isEmpty(), "the placed icon did not mark the title");
    QVERIFY2(QTest::qWaitFor([&] { return copySize() == 739; }, 10000), "no recovery copy was written");

    ::kill(pid_t(editor.processId()), signal);
    QVERIFY2(editor.waitForFinished(30000), "the signal did not end the program");
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    QCOMPARE(copySize(), 739);
    if (!restart)
        return;

    // The next start asks; Enter restores the menu as an unsaved one.
    QProcess again;
    again.setProcessEnvironment(environment);
    const auto stopAgain = qScopeGuard([&again] {
        again.kill();
        again.waitForFinished(10000);
    });
    QVERIFY2(!realeditor::startAndFindWindow(again, {}, QStringLiteral("メニューの復元")).isEmpty(),
             "the next start did not offer the unsaved menu");
    press({"Return"}, 100);
    QVERIFY2(!waitForTitle(QStringLiteral("ロボミチ*"), again).isEmpty(), "the restored menu is not shown as unsaved");
    // One copy: the restored menu's, now the running program's.
    QVERIFY(QTest::qWaitFor([&] { return copySize() == 739; }, 10000));
}

// The display goes away (a closed remote session) while the program asks
// whether to restore a menu: the program ends, and the copy, not answered for,
// is still there for the next start.
void tst_SignalsX11::lostDisplayKeepsUnsavedMenu()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("needs Xvfb for a display of the test's own");
    QProcess display;
    display.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    const auto stopDisplay = qScopeGuard([&display] {
        display.kill();
        display.waitForFinished(10000);
    });
    QVERIFY(display.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return display.canReadLine() || display.state() != QProcess::Running; }, 30000));
    const QString number = QString::fromLatin1(display.readLine()).trimmed();
    QVERIFY2(!number.isEmpty(), "Xvfb named no display");

    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString copy = data.filePath(QStringLiteral("robomichi/unsaved-menu-earlier.dat"));
    QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
    QByteArray menu(739, '\0');
    menu.replace(0, 13, "Marlinox V1.0");
    {
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(menu), qint64(menu.size()));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setProgram(QStringLiteral(ROBOMICHI_BINARY_DIR "/src/robomichi"));
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished(10000);
    });
    editor.start();
    QVERIFY(editor.waitForStarted());
    // The question stands on the display of the test's own.
    QProcess search;
    search.setProcessEnvironment(environment);
    const bool asked = QTest::qWaitFor([&] {
        search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^メニューの復元$"});
        search.waitForFinished(10000);
        return !search.readAllStandardOutput().trimmed().isEmpty() || editor.state() != QProcess::Running;
    }, 60000);
    QVERIFY2(asked && editor.state() == QProcess::Running, "the program did not offer the copy");

    display.kill();
    QVERIFY2(editor.waitForFinished(30000), "the program outlived its display");
    QCOMPARE(QFileInfo(copy).size(), 739);
}

// A named pipe stands where the preview keeps its settings: F5 opens the
// preview all the same (its open would wait for a writer for good), and
// SIGTERM then ends the program as always.
void tst_SignalsX11::pipeAsSettingsNeitherHangsNorDeafens()
{
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("robomichi"))));
    QCOMPARE(::mkfifo(QFile::encodeName(config.filePath(QStringLiteral("robomichi/preview.conf"))).constData(), 0600),
             0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess editor;
    editor.setProcessEnvironment(environment);
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished(10000);
    });
    const QString main = realeditor::startAndFindWindow(editor);
    QVERIFY2(!main.isEmpty(), "the window ロボミチ did not appear");
    xdotool({"windowactivate", "--sync", main});
    press({"F5"}, 100);
    QVERIFY2(!waitForTitle(QStringLiteral("動作確認 - ロボミチ"), editor).isEmpty(), "the preview did not open");

    ::kill(pid_t(editor.processId()), SIGTERM);
    QVERIFY2(editor.waitForFinished(30000), "SIGTERM did not end the program");
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    // The pipe is left as it was.
    struct stat st{};
    QCOMPARE(::stat(QFile::encodeName(config.filePath(QStringLiteral("robomichi/preview.conf"))).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

QTEST_GUILESS_MAIN(tst_SignalsX11)
#include "tst_signals_x11.moc"
