// What a screen reader receives: the real program on the X display, on a
// private session bus with AT-SPI switched on as a desktop does it; a reader
// walks its tree through AT-SPI. Every interactive object it shows has a name,
// the palette icons, cells and tabs carry their Japanese names, and names and
// the focus follow what the keyboard does.

#include "atspisession.h"
#include "realeditor.h"

#include <QGuiApplication>
#include <QElapsedTimer>

#include <functional>
#include <QScopeGuard>

using atspisession::Node;
using realeditor::xdotool;

namespace {

// Roles a person acts on.
bool isInteractive(const Node &n)
{
    static const QStringList roles{"push button", "page tab", "table cell", "spin button", "scroll bar", "menu item",
                                   "check box", "radio button", "combo box", "slider", "text", "toggle button"};
    return n.focusable || roles.contains(n.role);
}

const Node *find(const QList<Node> &tree, const QString &role, const QString &name)
{
    for (const Node &n : tree) {
        if (n.role == role && n.name == name)
            return &n;
    }
    return nullptr;
}

QString focusedName(const QList<Node> &tree)
{
    for (const Node &n : tree) {
        if (n.focused)
            return n.role + u':' + n.name;
    }
    return QString();
}

} // namespace

class tst_AtspiX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everythingShownHasAName();
    void namesAndFocusFollowTheKeyboard();

private:
    atspisession::Session mSession;
    QProcess mEditor;
    QString mWindow;
};

void tst_AtspiX11::initTestCase()
{
    if (const QString missing = realeditor::missingForRealWindows(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (const QString missing = atspisession::Session::missing(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs %1 (scripts/setup installs it)").arg(missing)));
    QVERIFY2(mSession.start(), "no session bus with AT-SPI");
    mEditor.setProcessEnvironment(mSession.environment());
    mWindow = realeditor::startAndFindWindow(mEditor);
    QVERIFY2(!mWindow.isEmpty(), "the window ロボミチ did not appear");
}

void tst_AtspiX11::cleanupTestCase()
{
    if (mEditor.state() != QProcess::NotRunning) {
        mEditor.kill();
        mEditor.waitForFinished(10000);
    }
    mSession.stop();
}

void tst_AtspiX11::everythingShownHasAName()
{
    const QList<Node> tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) { return find(t, "push button", QStringLiteral(u"前進")); });
    QVERIFY2(find(tree, "frame", QStringLiteral(u"ロボミチ")), "no window ロボミチ on the AT-SPI bus");

    QStringList unnamed;
    int interactive = 0;
    for (const Node &n : tree) {
        if (!n.showing || !isInteractive(n))
            continue;
        ++interactive;
        if (n.name.trimmed().isEmpty())
            unnamed << n.role;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral(u"unnamed: ") + unnamed.join(QStringLiteral(u", "))));
    QVERIFY2(interactive > 100, qPrintable(QString::number(interactive)));

    // The palette by meaning, the grid by list, step, lane and content, the tabs.
    for (const QString &icon : {QStringLiteral(u"前進"), QStringLiteral(u"時間 ① 1.0 秒"), QStringLiteral(u"光センサー 左側 黒")})
        QVERIFY2(find(tree, "push button", icon), qPrintable(icon));
    const Node *light = find(tree, "push button", QStringLiteral(u"光センサー 右側 白"));
    QVERIFY(light);
    QCOMPARE(light->description, QStringLiteral(u"右側のセンサーが白色を検出するまで"));
    QVERIFY(find(tree, "push button", QStringLiteral(u"メニュー 3 番 動作: 空き")));
    QVERIFY(find(tree, "push button", QStringLiteral(u"メニュー 24 番の後 リピート: 空き")));
    for (const QString &tab : {QStringLiteral(u"基本動作"), QStringLiteral(u"応用動作"), QStringLiteral(u"メニュー"), QStringLiteral(u"サブメニュー 1")})
        QVERIFY2(find(tree, "page tab", tab), qPrintable(tab));
    QVERIFY(find(tree, "page tab", QStringLiteral(u"メニュー"))->selected);
    QVERIFY(!find(tree, "page tab", QStringLiteral(u"サブメニュー 1"))->selected);
}

void tst_AtspiX11::namesAndFocusFollowTheKeyboard()
{
    xdotool({"windowactivate", "--sync", mWindow});
    // F6 to the palette: the screen reader is at 前進.
    xdotool({"key", "F6"});
    QList<Node> tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) { return !focusedName(t).isEmpty(); });
    QCOMPARE(focusedName(tree), QStringLiteral(u"push button:前進"));

    // Picked up and dropped on step 1: the cell says what it holds now.
    xdotool({"key", "Return"});
    QTest::qWait(300);
    xdotool({"key", "Return"});
    tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) { return find(t, "push button", QStringLiteral(u"メニュー 1 番 動作: 前進")); });
    QVERIFY(find(tree, "push button", QStringLiteral(u"メニュー 1 番 動作: 前進")));
    QVERIFY(find(tree, "push button", QStringLiteral(u"メニュー 1 番 時間: ① 1.0 秒")));
    QCOMPARE(focusedName(tree), QStringLiteral(u"push button:メニュー 1 番 動作: 前進"));

    // The time preset dialog through F2: digit places as spin buttons with
    // their digits as values, the picture buttons by what they do.
    xdotool({"key", "--delay", "120", "F6", "Right", "F2"});
    tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) { return find(t, "spin button", QStringLiteral(u"十の位")); });
    const Node *tens = find(tree, "spin button", QStringLiteral(u"十の位"));
    QVERIFY(tens);
    QVERIFY(tens->focused);
    QCOMPARE(tens->value.toDouble(), 0.0);
    QCOMPARE(find(tree, "spin button", QStringLiteral(u"一の位"))->value.toDouble(), 1.0);
    for (const QString &button : {QStringLiteral(u"十の位を 1 増やす"), QStringLiteral(u"小数第一位を 1 減らす"), QStringLiteral(u"OK"), QStringLiteral(u"キャンセル")})
        QVERIFY2(find(tree, "push button", button), qPrintable(button));
    xdotool({"key", "--delay", "120", "Up", "Return"});
    tree = mSession.waitForTree(QStringLiteral("robomichi"), [](const QList<Node> &t) { return find(t, "push button", QStringLiteral(u"時間 ① 11.0 秒")); });
    QVERIFY(find(tree, "push button", QStringLiteral(u"時間 ① 11.0 秒")));
    QVERIFY(find(tree, "push button", QStringLiteral(u"メニュー 1 番 時間: ① 11.0 秒")));
}

QTEST_MAIN(tst_AtspiX11)
#include "tst_atspi_x11.moc"
