// The program on a Wayland compositor: weston with its headless backend,
// started by the test, and the program on Qt's wayland platform with no X
// display in its environment at all. It opens a menu file named on the
// command line, shows it in the title, sends it to its end through the
// portable light path (the GUI thread repaints the squares, the countdown
// runs) and ends through 終了, with nothing on standard error.
//
// Weston's headless backend has no input devices, and weston offers no
// protocol through which a client could type (wtype needs the virtual-keyboard
// protocol of wlroots compositors), so no key reaches a client there. The test
// acts as a screen reader does instead, through AT-SPI on a private session
// bus (atspisession.h): it presses "メニュー転送", the instructions' OK and
// "終了" — the actions the menu's keys (Ctrl+Q among them) trigger.

#include "atspisession.h"
#include "menusnapshot.h"
#include "samplemenus.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace robomichi;

namespace {

// Waits (up to the given seconds) for the running robomichi's accessible
// tree to satisfy a command, and carries it out:
//   title              prints the main window's title
//   press ROLE NAME    does the first action of the object (NAME a prefix)
//   shown ROLE NAME    waits until such an object shows
//   hidden ROLE NAME   waits until no such object shows
const char *kDriverScript = R"PY(
import sys, time
import pyatspi

def find(o, role, name, depth=0):
    if o is None or depth > 40:
        return None
    if o.getRoleName() == role and (o.name or '').startswith(name):
        return o
    for i in range(o.childCount):
        hit = find(o.getChildAtIndex(i), role, name, depth + 1)
        if hit is not None:
            return hit
    return None

def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == 'robomichi':
            return a
    return None

cmd, seconds = sys.argv[1], float(sys.argv[2])
last = None
deadline = time.time() + seconds
while time.time() < deadline:
    try:
        a = app()
        if a is not None:
            if cmd == 'title':
                for i in range(a.childCount):
                    c = a.getChildAtIndex(i)
                    if c is not None and c.getRoleName() == 'frame' and c.name:
                        print(c.name)
                        sys.exit(0)
            else:
                o = find(a, sys.argv[3], sys.argv[4])
                showing = o is not None and o.getState().contains(pyatspi.STATE_SHOWING)
                if cmd == 'press' and o is not None:
                    try:
                        o.queryAction().doAction(0)
                    except Exception:
                        pass  # the command runs on after the call's time is up
                    sys.exit(0)
                if cmd == 'shown' and showing:
                    sys.exit(0)
                if cmd == 'hidden' and not showing:
                    sys.exit(0)
    except Exception as e:
        last = e
    time.sleep(0.2)
print('not found: %s (%r)' % (' '.join(sys.argv[3:]), last), file=sys.stderr)
sys.exit(3)
)PY";

Menu oneStepMenu()
{
    Menu m;
    m.cell(0, Lane::Action, 0) = kForwardCode;
    m.cell(0, Lane::Condition, 0) = timePresetCode(0);
    m.lists[0].labels[0].number = 10;
    return m;
}

} // namespace

class tst_Wayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void transferUnderWeston();

private:
    // Runs the driver; its standard output, or nothing when it failed.
    std::optional<QString> drive(const QStringList &args, int seconds);

    atspisession::Session mSession;
    QProcessEnvironment mEnv;
    QProcess mWeston;
    QTemporaryDir mDir;
    QString mScript;
};

void tst_Wayland::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
        QSKIP("weston is missing: scripts/setup installs weston and qt6-wayland");
    const QString missing = atspisession::Session::missing();
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" is missing (scripts/setup installs it)")));
    QVERIFY(mDir.isValid());
    QVERIFY(mSession.start());
    mEnv = mSession.environment();

    // The compositor, its socket in the session's runtime folder.
    const QString socket = QStringLiteral("robomichi-test");
    mWeston.setProcessEnvironment(mEnv);
    mWeston.setProcessChannelMode(QProcess::MergedChannels);
    mWeston.setStandardOutputFile(mDir.filePath(QStringLiteral("weston.log")));
    mWeston.start(QStringLiteral("weston"), {"--backend=headless-backend.so", "--socket=" + socket, "--width=1280",
                                            "--height=1024", "--idle-time=0", "--no-config"});
    QVERIFY(mWeston.waitForStarted());
    const QString socketPath = mEnv.value(QStringLiteral("XDG_RUNTIME_DIR")) + QLatin1Char('/') + socket;
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath) || mWeston.state() == QProcess::NotRunning, 30000);
    QVERIFY2(mWeston.state() == QProcess::Running, qPrintable(testkit::readFile(mDir.filePath("weston.log"))));

    // The program sees Wayland only.
    mEnv.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    mEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    mEnv.remove(QStringLiteral("DISPLAY"));

    mScript = mDir.filePath(QStringLiteral("driver.py"));
    testkit::writeFile(mScript, kDriverScript);
}

void tst_Wayland::cleanupTestCase()
{
    if (mWeston.state() != QProcess::NotRunning) {
        mWeston.terminate();
        if (!mWeston.waitForFinished(10000))
            mWeston.kill();
        mWeston.waitForFinished();
    }
}

std::optional<QString> tst_Wayland::drive(const QStringList &args, int seconds)
{
    QProcess driver;
    driver.setProcessEnvironment(mEnv);
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(QStringLiteral("/usr/bin/python3"), QStringList{mScript, args.first(), QString::number(seconds)} + args.mid(1));
    if (!driver.waitForFinished((seconds + 60) * 1000) || driver.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(driver.readAllStandardOutput()).trimmed();
}

void tst_Wayland::transferUnderWeston()
{
    const QString file = mDir.filePath(QStringLiteral("forward.dat"));
    testkit::writeFile(file, testkit::menuFileBytes(makeSnapshot(oneStepMenu(), 0, 0)));

    QProcess program;
    program.setProcessEnvironment(mEnv);
    program.start(QStringLiteral(ROBOMICHI_BINARY_DIR "/src/robomichi"), {file});
    QVERIFY(program.waitForStarted());
    auto stderrText = [&program] { return QString::fromLocal8Bit(program.readAllStandardError()); };

    QCOMPARE(drive({"title"}, 60).value_or(QString()), QStringLiteral("forward.dat - ロボミチ"));
    QVERIFY(drive({"press", "menu item", "メニュー転送"}, 30).has_value());
    QVERIFY(drive({"press", "push button", "OK"}, 30).has_value());
    // The countdown shows while the squares blink, and goes with the panel.
    QVERIFY(drive({"shown", "label", "残り"}, 30).has_value());
    QVERIFY(drive({"hidden", "label", "残り"}, 120).has_value());
    QVERIFY(drive({"press", "menu item", "終了"}, 30).has_value());

    QVERIFY2(program.waitForFinished(30000), qPrintable(stderrText()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(stderrText(), QString());
}

QTEST_MAIN(tst_Wayland)
#include "tst_wayland.moc"
