// The program on a Wayland compositor: weston, started by the test, and the
// program on Qt's wayland platform with no X display in its environment at
// all. It opens a menu file named on the command line, shows it in the title,
// sends it to its end through the portable light path (the GUI thread repaints
// the squares, the countdown runs) and ends, with nothing on standard error.
//
// Two compositors, because weston's headless backend has no seat with a
// keyboard, and weston offers no protocol through which a client could type
// (wtype needs the virtual-keyboard protocol of wlroots compositors):
// - On the headless backend the test acts as a screen reader does, through
//   AT-SPI on a private session bus (atspisession.h): it presses
//   "メニュー転送", the instructions' OK and "終了".
// - On weston's X11 backend, whose window stands on the test's X display, the
//   X keyboard is the seat's keyboard: keys pressed there through the X
//   server's test extension reach the program as Wayland key events, as a
//   person's do. The transfer is started from the menu's keys, the keyboard
//   lock is tried while the squares blink (the focus stays on 転送中止, the
//   window's shortcuts do not act), and Ctrl+Q ends the program. What is
//   shown and focused is read through AT-SPI.

#include "atspisession.h"
#include "menusnapshot.h"
#include "realeditor.h"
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
                    # An action that opens a modal dialog answers only when
                    # the dialog closes: the call is given a second, and the
                    # command runs on after its time is up.
                    action = o.queryAction()
                    pyatspi.setTimeout(1000, -1)
                    try:
                        action.doAction(0)
                    except Exception:
                        pass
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

} // namespace

class tst_Wayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void transferUnderWeston();
    void keysUnderWeston();

private:
    // Starts weston with these backend options, its socket named `socket` in
    // the session's runtime folder; mEnv then points programs at it.
    bool startWeston(const QString &socket, const QStringList &backend);
    // Starts the program on the one-step menu; its file's name.
    QString startProgram(QProcess &program);
    // Runs the driver; its standard output, or nothing when it failed.
    std::optional<QString> drive(const QStringList &args, int seconds);

    atspisession::Session mSession;
    atspisession::Listener mListener;
    QProcessEnvironment mSessionEnv; // the session's, with the X display
    QProcessEnvironment mEnv;        // the program's: Wayland only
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
    QVERIFY(mListener.start(mSession));
    mSessionEnv = mSession.environment();
    mScript = mDir.filePath(QStringLiteral("driver.py"));
    testkit::writeFile(mScript, kDriverScript);
}

void tst_Wayland::cleanup()
{
    if (mWeston.state() != QProcess::NotRunning) {
        mWeston.terminate();
        if (!mWeston.waitForFinished(10000))
            mWeston.kill();
        mWeston.waitForFinished();
    }
}

void tst_Wayland::cleanupTestCase()
{
    cleanup();
    mListener.stop();
}

bool tst_Wayland::startWeston(const QString &socket, const QStringList &backend)
{
    const QString log = mDir.filePath(socket + QStringLiteral(".log"));
    mWeston.setProcessEnvironment(mSessionEnv);
    mWeston.setProcessChannelMode(QProcess::MergedChannels);
    mWeston.setStandardOutputFile(log);
    mWeston.start(QStringLiteral("weston"),
                  backend + QStringList{"--socket=" + socket, "--idle-time=0", "--no-config"});
    if (!mWeston.waitForStarted())
        return false;
    const QString socketPath = mSessionEnv.value(QStringLiteral("XDG_RUNTIME_DIR")) + QLatin1Char('/') + socket;
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(socketPath) || mWeston.state() == QProcess::NotRunning; },
                         30000)
        || mWeston.state() != QProcess::Running) {
        qWarning().noquote() << testkit::readFile(log);
        return false;
    }
    // The program sees Wayland only.
    mEnv = mSessionEnv;
    mEnv.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    mEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    mEnv.remove(QStringLiteral("DISPLAY"));
    return true;
}

QString tst_Wayland::startProgram(QProcess &program)
{
    const QString file = mDir.filePath(QStringLiteral("forward.dat"));
    testkit::writeFile(file, testkit::menuFileBytes(makeSnapshot(testkit::oneStepMenu(), 0, 0)));
    program.setProcessEnvironment(mEnv);
    program.start(QStringLiteral(ROBOMICHI_BINARY_DIR "/src/robomichi"), {file});
    return program.waitForStarted() ? file : QString();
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
    QVERIFY(startWeston(QStringLiteral("robomichi-headless"),
                        {"--backend=headless-backend.so", "--width=1280", "--height=1024"}));
    QProcess program;
    QVERIFY(!startProgram(program).isEmpty());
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

void tst_Wayland::keysUnderWeston()
{
    if (const QString missing = realeditor::missingForRealWindows(); !missing.isEmpty())
        QSKIP(qPrintable(missing + QStringLiteral(": weston's X11 backend takes its keyboard from an X display")));
    QVERIFY(startWeston(QStringLiteral("robomichi-keys"),
                        {"--backend=x11-backend.so", "--use-pixman", "--width=1024", "--height=768"}));
    // Weston's window on the X display holds the keyboard.
    const QString westonWindow = realeditor::xdotool({"search", "--sync", "--class", "weston"}).section(u'\n', 0, 0);
    QVERIFY(!westonWindow.isEmpty());
    realeditor::xdotool({"windowactivate", "--sync", westonWindow});

    QProcess program;
    QVERIFY(!startProgram(program).isEmpty());
    auto stderrText = [&program] { return QString::fromLocal8Bit(program.readAllStandardError()); };
    QCOMPARE(drive({"title"}, 60).value_or(QString()), QStringLiteral("forward.dat - ロボミチ"));

    // 実行 > メニュー転送, then Enter on the instructions' OK.
    realeditor::press({"alt+r", "t"}, 150);
    QVERIFY(drive({"shown", "push button", "OK"}, 30).has_value());
    qsizetype from = mListener.mark();
    realeditor::press({"Return"}, 150);
    QVERIFY(drive({"shown", "label", "残り"}, 30).has_value());
    // The window is active again, with the keyboard on 転送中止.
    auto onCancel = [](const atspisession::Heard &h) {
        return h.isFocus() && h.role + u':' + h.name == QStringLiteral(u"push button:転送中止");
    };
    QVERIFY2(mListener.waitFor(from, onCancel) >= 0, qPrintable(mListener.log(from)));

    // While the squares blink the keyboard stays there: Tab and F6 (to the
    // next pane) would lead under the panel, and Ctrl+Q is one of the
    // window's shortcuts, which do not act.
    from = mListener.mark();
    realeditor::press({"Tab", "F6", "ctrl+q"}, 150);
    QTest::qWait(1000);
    const QStringList focused = mListener.focusEvents(from);
    QVERIFY2(!focused.isEmpty() && focused.constLast() == QStringLiteral(u"push button:転送中止"),
             qPrintable(mListener.log(from)));
    QCOMPARE(program.state(), QProcess::Running);
    // The transfer goes on to its end, not cancelled.
    QVERIFY(drive({"shown", "label", "転送が終わりました"}, 120).has_value());
    QVERIFY(drive({"hidden", "label", "残り"}, 30).has_value());

    realeditor::press({"ctrl+q"}, 150);
    QVERIFY2(program.waitForFinished(30000), qPrintable(stderrText()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(stderrText(), QString());
}

QTEST_MAIN(tst_Wayland)
#include "tst_wayland.moc"
