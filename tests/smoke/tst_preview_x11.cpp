// The run preview as a person meets it on a real display: F5 opens it beside
// the main window, Space starts and pauses it, → runs one step and Home goes
// back; a screen reader finds every control by a Japanese name and hears the
// step that runs.

#include "atspisession.h"
#include "realeditor.h"

#include <QElapsedTimer>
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

private:
    atspisession::Session mSession;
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
    // A fresh user: the preview's remembered course and assumptions start empty.
    QProcessEnvironment env = mSession.environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), mConfig.path());
    mEditor.setProcessEnvironment(env);
    mWindow = realeditor::startAndFindWindow(mEditor);
    QVERIFY2(!mWindow.isEmpty(), "the window ロボミチ did not appear");
}

void tst_PreviewX11::cleanupTestCase()
{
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
    // → on the empty menu: the run ends at once, and the reader hears why.
    xdotool({"key", "Right"});
    QList<Node> tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) {
        return findStarting(t, "label", QStringLiteral(u"お知らせ: 終わり"));
    });
    QVERIFY(findStarting(tree, "label", QStringLiteral(u"お知らせ: 終わり: メインの最後まで")));
    // Home: back to the start; Space starts (and at once ends again).
    xdotool({"key", "Home"});
    tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) { return find(t, "label", QStringLiteral(u"お知らせ: 最初に戻りました。")); });
    QVERIFY(find(tree, "label", QStringLiteral(u"お知らせ: 最初に戻りました。")));
    xdotool({"key", "space"});
    tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) {
        return findStarting(t, "label", QStringLiteral(u"お知らせ: 終わり"));
    });
    QVERIFY(findStarting(tree, "label", QStringLiteral(u"お知らせ: 終わり")));
}

QTEST_MAIN(tst_PreviewX11)
#include "tst_preview_x11.moc"
