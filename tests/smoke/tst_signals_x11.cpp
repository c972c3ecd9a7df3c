// The real program ended by a signal (a logout, a shutdown, a closed terminal,
// Ctrl+C) with an unsaved menu: it ends cleanly without a question, the copy
// of the menu stays in the user's data folder, and the next start offers it.

#include "realeditor.h"

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using realeditor::press;
using realeditor::xdotool;

namespace {

// Waits until a visible window has exactly this title; its id, or empty.
QString waitForTitle(const QString &title, const QProcess &editor)
{
    QString found;
    QTest::qWaitFor([&] {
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
    const QString copy = data.filePath(QStringLiteral("robomichi/unsaved-menu.dat"));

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
    QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(copy).size() == 739; }, 10000), "no recovery copy was written");

    ::kill(pid_t(editor.processId()), signal);
    QVERIFY2(editor.waitForFinished(30000), "the signal did not end the program");
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    QCOMPARE(QFileInfo(copy).size(), 739);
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
    QVERIFY(QFileInfo::exists(copy));
}

QTEST_GUILESS_MAIN(tst_SignalsX11)
#include "tst_signals_x11.moc"
