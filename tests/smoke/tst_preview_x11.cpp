// The run preview as a person meets it on a real display: F5 opens it beside
// the main window, Space starts and pauses it, → runs one step and Home goes
// back (but chooses the first course in the course box); Escape and Ctrl+W
// close it, Ctrl+Q ends the program; a screen reader finds every control by a
// Japanese name and hears the start, the step that runs and the end.

#include "atspisession.h"
#include "realeditor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using atspisession::Node;
using realeditor::xdotool;

namespace {

const Node *find(const QList<Node> &tree, const QString &role, const QString &name)
{
    for (const Node &n : tree) {
        if (n.role == role && n.name == name)
            return &n;
    }
    return nullptr;
}

const Node *findStarting(const QList<Node> &tree, const QString &role, const QString &start)
{
    for (const Node &n : tree) {
        if (n.role == role && n.name.startsWith(start))
            return &n;
    }
    return nullptr;
}

} // namespace

class tst_PreviewX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensWithF5AndNamesEveryControl();
    void keysRunTheRobot();
    void keysOfTheWindow();

private:
    QString openPreview();

    atspisession::Session mSession;
    atspisession::Listener mListener;
    QTemporaryDir mConfig;
    QProcess mEditor;
    QString mWindow;
    QString mPreview;
};

void tst_PreviewX11::initTestCase()
{
    if (const QString missing = realeditor::missingForRealWindows(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (const QString missing = atspisession::Session::missing(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs %1 (scripts/setup installs it)").arg(missing)));
    QVERIFY2(mSession.start(), "no session bus with AT-SPI");
    QVERIFY2(mListener.start(mSession), "no AT-SPI listener");
    // A fresh user: the preview's remembered course and assumptions start empty.
    QProcessEnvironment env = mSession.environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), mConfig.path());
    mEditor.setProcessEnvironment(env);
    // A menu that runs for a few seconds: forward 1.0 s, then sub-list 1
    // (a right turn 1.0 s), twice.
    const QString menu = mConfig.filePath(QStringLiteral("run.dat"));
    QVERIFY(QFile::copy(QStringLiteral(QT_TESTCASE_SOURCEDIR "/cli/data/run.dat"), menu));
    mWindow = realeditor::startAndFindWindow(mEditor, {menu}, QStringLiteral(u"run.dat - ロボミチ"));
    QVERIFY2(!mWindow.isEmpty(), "the window ロボミチ did not appear");
}

void tst_PreviewX11::cleanupTestCase()
{
    mListener.stop();
    if (mEditor.state() != QProcess::NotRunning) {
        mEditor.kill();
        mEditor.waitForFinished(10000);
    }
    mSession.stop();
}

void tst_PreviewX11::opensWithF5AndNamesEveryControl()
{
    xdotool({"windowactivate", "--sync", mWindow});
    xdotool({"key", "F5"});
    QElapsedTimer waited;
    waited.start();
    while (mPreview.isEmpty() && waited.elapsed() < 30000) {
        mPreview = realeditor::visibleWindow(QStringLiteral(u"動作確認 - ロボミチ"));
        QTest::qWait(100);
    }
    QVERIFY2(!mPreview.isEmpty(), "F5 opened no preview window");
    QTRY_COMPARE_WITH_TIMEOUT(realeditor::activeWindow(), mPreview, 10000);

    const QList<Node> tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) { return find(t, "push button", QStringLiteral(u"開始")); });
    for (const QString &name : {QStringLiteral(u"開始"), QStringLiteral(u"1 ステップ"), QStringLiteral(u"最初から"),
                                QStringLiteral(u"コースを開く"), QStringLiteral(u"画像として保存"),
                                QStringLiteral(u"タッチセンサーを押す"), QStringLiteral(u"前提を初期値に戻す")})
        QVERIFY2(find(tree, "push button", name), qPrintable(name));
    QStringList combos;
    for (const Node &n : tree) {
        if (n.role == QLatin1String("combo box"))
            combos << n.name;
    }
    // On Linux Qt names a combo box by its current choice and links it to
    // its label, which a reader says with it.
    QVERIFY2(combos.contains(QStringLiteral(u"だ円")) && combos.contains(QStringLiteral(u"1×")),
             qPrintable(combos.join(u", "_qs)));
    QVERIFY(find(tree, "label", QStringLiteral(u"コース (C)")));
    QVERIFY(find(tree, "label", QStringLiteral(u"速さ (S)")));
    QVERIFY(find(tree, "spin button", QStringLiteral(u"前進の速さ (cm/秒)")));
    QVERIFY(find(tree, "spin button", QStringLiteral(u"回る速さ (度/秒)")));

    // Every control of the preview has a name.
    QStringList unnamed;
    static const QStringList roles{"push button", "combo box", "spin button", "check box", "text", "label"};
    bool inPreview = false;
    int depth = 0;
    for (const Node &n : tree) {
        if (n.role == QLatin1String("frame")) {
            inPreview = n.name == QStringLiteral(u"動作確認");
            depth = n.depth;
            continue;
        }
        if (inPreview && n.depth > depth && n.showing && (n.focusable || roles.contains(n.role))
            && n.role != QLatin1String("label") && n.name.trimmed().isEmpty())
            unnamed << n.role;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_qs)));
}

void tst_PreviewX11::keysRunTheRobot()
{
    if (mPreview.isEmpty())
        QSKIP("no preview window");
    xdotool({"windowactivate", "--sync", mPreview});
    const auto said = [](const QString &start) {
        return [start](const atspisession::Heard &h) {
            // The program's announcer: a notification, shown with the text as
            // its name.
            return h.type.startsWith(QLatin1String("object:state-changed:showing"))
                && h.role == QLatin1String("notification") && h.name.startsWith(start);
        };
    };
    // → on the course, before the run: the robot turns 5°, and where it
    // stands is heard.
    qsizetype from = mListener.mark();
    xdotool({"key", "Right"});
    QVERIFY2(mListener.waitFor(from, said(QStringLiteral(u"位置 横 45.0 cm · 縦 50.0 cm · 向き 95°"))) >= 0,
             qPrintable(mListener.log(from)));
    // Space starts, Space pauses, → runs on step by step: each is heard, the
    // step named as the grid names it.
    from = mListener.mark();
    xdotool({"key", "space"});
    QVERIFY2(mListener.waitFor(from, said(QStringLiteral(u"開始"))) >= 0, qPrintable(mListener.log(from)));
    // Paused once the robot's time has begun (at 0 → would place the robot).
    QVERIFY2(mListener.waitFor(from,
                               [](const atspisession::Heard &h) {
                                   return h.role == QLatin1String("label") && h.name.startsWith(u"時間 "_qs)
                                       && !h.name.startsWith(u"時間 0.00"_qs);
                               })
                 >= 0,
             qPrintable(mListener.log(from)));
    xdotool({"key", "space"});
    QVERIFY2(mListener.waitFor(from, said(QStringLiteral(u"一時停止"))) >= 0, qPrintable(mListener.log(from)));
    // (Forward, the call and the turn, then the repeat: the turn comes again
    // within four steps.)
    const qsizetype paused = mListener.mark();
    bool turned = false;
    for (int press = 0; press < 5 && !turned; ++press) {
        xdotool({"key", "Right"});
        turned = mListener.waitFor(paused, said(QStringLiteral(u"サブメニュー 1 の 1 番: 右折")), 5000) >= 0;
    }
    QVERIFY2(turned, qPrintable(mListener.log(from)));
    // Home: back to the start; Space runs to the end, heard with its reason.
    xdotool({"key", "Home"});
    QVERIFY2(mListener.waitFor(from, said(QStringLiteral(u"最初に戻りました。"))) >= 0,
             qPrintable(mListener.log(from)));
    from = mListener.mark();
    xdotool({"key", "space"});
    QVERIFY2(mListener.waitFor(from, said(QStringLiteral(u"終わり: ")), 60000) >= 0,
             qPrintable(mListener.log(from)));
    const QList<Node> tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) {
        return findStarting(t, "label", QStringLiteral(u"時間 "));
    });
    // The figures are read with their captions.
    for (const char *caption : {"時間 ", "センサー 左 ", "リピート ", "位置 横 "})
        QVERIFY2(findStarting(tree, "label", QString::fromUtf8(caption)), caption);
}

QString tst_PreviewX11::openPreview()
{
    xdotool({"windowactivate", "--sync", mWindow});
    xdotool({"key", "F5"});
    QString found;
    QElapsedTimer waited;
    waited.start();
    while (found.isEmpty() && waited.elapsed() < 30000) {
        found = realeditor::visibleWindow(QStringLiteral(u"動作確認 - ロボミチ"));
        QTest::qWait(100);
    }
    return found;
}

void tst_PreviewX11::keysOfTheWindow()
{
    if (mPreview.isEmpty())
        QSKIP("no preview window");
    xdotool({"windowactivate", "--sync", mPreview});
    // Home in the course box chooses the first course, 白紙.
    xdotool({"key", "alt+c"});
    xdotool({"key", "Home"});
    const QList<Node> tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) {
        return find(t, "combo box", QStringLiteral(u"白紙"));
    });
    QVERIFY(find(tree, "combo box", QStringLiteral(u"白紙")));

    // Escape and Ctrl+W close the window; opened again, Ctrl+Q ends the
    // program (its menu has no unsaved change to ask about).
    for (const char *key : {"Escape", "ctrl+w"}) {
        xdotool({"key", key});
        QTRY_VERIFY2_WITH_TIMEOUT(realeditor::visibleWindow(QStringLiteral(u"動作確認 - ロボミチ")).isEmpty(), key, 10000);
        mPreview = openPreview();
        QVERIFY(!mPreview.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(realeditor::activeWindow(), mPreview, 10000);
    }
    xdotool({"key", "ctrl+q"});
    QVERIFY(mEditor.waitForFinished(20000));
    QCOMPARE(mEditor.exitCode(), 0);
}

QTEST_MAIN(tst_PreviewX11)
#include "tst_preview_x11.moc"
