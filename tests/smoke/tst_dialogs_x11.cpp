// Where the dialogs of the real program stand under a window manager. The
// program runs on the X display; each dialog is opened as a person opens it
// (menu keys, a double-click on a time preset, a name typed into Save As) and
// measured from outside by its frame, title bar and borders included: every
// dialog's frame centred on the main window's frame within a pixel, the
// listing window's frame right- and top-aligned with it on its first and its
// second showing, and the main window's frame centred on the screen.

#include "mainwindow.h"
#include "programsetup.h"
#include "realeditor.h"
#include "testfiles.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace robomichi;
using realeditor::activeWindow;
using realeditor::xdotool;

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// How far the centre of `frame` lies right of and below the centre of `over`,
// in half pixels.
QPoint halfPixelOffset(const QRect &frame, const QRect &over)
{
    return QPoint(2 * frame.x() + frame.width() - 2 * over.x() - over.width(),
                  2 * frame.y() + frame.height() - 2 * over.y() - over.height());
}

QString describeOffset(const QPoint &halves)
{
    return QStringLiteral("centre %1 px right, %2 px down of the main window's centre")
        .arg(halves.x() / 2.0)
        .arg(halves.y() / 2.0);
}

bool windowManagerRunning()
{
    const QString check = realeditor::runTool(QStringLiteral("xprop"), {"-root", "-notype", "_NET_SUPPORTING_WM_CHECK"});
    return check.contains(QLatin1String("window id"));
}

} // namespace

class tst_DialogsX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void mainWindowCentredOnScreen();
    void aboutBoxCentred();
    void listingAlignedTopRight();
    void instructionsCentred();
    void transferCheckCentredAndSafe_data();
    void transferCheckCentredAndSafe();
    void timePresetDialogCentred();
    void overwriteQuestionCentred();
    void fileDialogAndErrorBoxCentred();

private:
    enum class Place { Centred, TopRight };

    // Waits until a window other than `besides` (and the main window) is
    // active and returns it, or an empty string.
    QString waitForDialog(const QString &besides = QString()) const;
    // Brings the main window forward, presses the keys and returns the dialog
    // they open, or an empty string.
    QString openWith(const QStringList &keys) const;
    // Presses the key in `dialog`; true once the main window is active again.
    bool closeWith(const QString &dialog, const QString &key) const;
    // Waits until the frame of `dialog` stands as `place` says on the main
    // window's frame: centred within one pixel, or right and top edges on the
    // main window's. `seen` tells where it stood at last.
    bool settles(const QString &dialog, Place place, bool framed, QString &seen) const;

    QProcess mEditor;
    QString mMain;
};

void tst_DialogsX11::initTestCase()
{
    if (const QString missing = realeditor::missingForRealWindows({"xdotool", "xwininfo", "xprop"});
        !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY2(windowManagerRunning(), "no window manager on the display (scripts/with-window-manager starts one)");
    setUpApplication(*qApp);
    mMain = realeditor::startAndFindWindow(mEditor);
    QVERIFY2(!mMain.isEmpty(), "the window ロボミチ did not appear");
    QVERIFY2(QTest::qWaitFor([this] {
                 const realeditor::ScreenRects r = realeditor::windowRects(mMain);
                 return r.frame != r.client;
             }, 20000),
             "the main window got no frame");
}

// Each case starts from the main window alone and active.
void tst_DialogsX11::init()
{
    xdotool({"windowactivate", "--sync", mMain});
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), mMain, 10000);
}

void tst_DialogsX11::cleanupTestCase()
{
    if (mEditor.state() != QProcess::NotRunning) {
        mEditor.kill();
        mEditor.waitForFinished(10000);
    }
}

QString tst_DialogsX11::waitForDialog(const QString &besides) const
{
    QString dialog;
    const bool found = QTest::qWaitFor([&] {
        dialog = activeWindow();
        return !dialog.isEmpty() && dialog != mMain && dialog != besides;
    }, 20000);
    return found ? dialog : QString();
}

QString tst_DialogsX11::openWith(const QStringList &keys) const
{
    xdotool({"windowactivate", "--sync", mMain});
    realeditor::press(keys, 150);
    return waitForDialog();
}

bool tst_DialogsX11::closeWith(const QString &dialog, const QString &key) const
{
    if (activeWindow() == dialog)
        xdotool({"key", key});
    return QTest::qWaitFor([this] { return activeWindow() == mMain; }, 20000);
}

bool tst_DialogsX11::settles(const QString &dialog, Place place, bool framed, QString &seen) const
{
    return QTest::qWaitFor([&] {
        const realeditor::ScreenRects d = realeditor::windowRects(dialog);
        const QRect main = realeditor::windowRects(mMain).frame;
        const QPoint off = halfPixelOffset(d.frame, main);
        seen = QStringLiteral("frame %1 on the main window's frame %2: %3; right edge %4 px right, top %5 px "
                              "down of the main window's")
                   .arg(describe(d.frame), describe(main), describeOffset(off))
                   .arg(d.frame.right() - main.right())
                   .arg(d.frame.top() - main.top());
        if (framed && d.frame == d.client) {
            seen += QStringLiteral(" (no frame yet)");
            return false;
        }
        if (place == Place::TopRight)
            return d.frame.right() == main.right() && d.frame.top() == main.top();
        return qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2;
    }, 5000);
}

void tst_DialogsX11::mainWindowCentredOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = realeditor::windowRects(mMain).frame;
    const QPoint off = halfPixelOffset(frame, screen);
    QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
             qPrintable(QStringLiteral("main window frame %1 on the screen %2: centre %3 px right, %4 px down")
                            .arg(describe(frame), describe(screen))
                            .arg(off.x() / 2.0)
                            .arg(off.y() / 2.0)));
}

void tst_DialogsX11::aboutBoxCentred()
{
    const QString about = openWith({"alt+h", "a"});
    QVERIFY(!about.isEmpty());
    QString seen;
    const bool centred = settles(about, Place::Centred, true, seen);
    QVERIFY(closeWith(about, QStringLiteral("Escape")));
    QVERIFY2(centred, qPrintable(QStringLiteral("About box: ") + seen));
}

void tst_DialogsX11::instructionsCentred()
{
    // The editor starts with an empty menu, which the menu checker reports
    // first; "このまま転送" (Shift+Tab from 戻る, where the question opens, then
    // Space) goes on to the instructions.
    const QString check = openWith({"alt+r", "t"});
    QVERIFY(!check.isEmpty());
    QCOMPARE(xdotool({"getwindowname", check}), QStringLiteral("メニューの確認"));
    xdotool({"key", "--delay", "150", "shift+Tab", "space"});
    const QString instructions = waitForDialog(check);
    QVERIFY(!instructions.isEmpty());
    QCOMPARE(xdotool({"getwindowname", instructions}), QStringLiteral("メニュー転送"));
    QString seen;
    const bool centred = settles(instructions, Place::Centred, true, seen);
    // Escape cancels: no transfer runs.
    QVERIFY(closeWith(instructions, QStringLiteral("Escape")));
    QVERIFY2(centred, qPrintable(QStringLiteral("instructions: ") + seen));
}

void tst_DialogsX11::transferCheckCentredAndSafe_data()
{
    QTest::addColumn<QString>("key");
    QTest::addRow("Enter") << QStringLiteral("Return");
    QTest::addRow("Escape") << QStringLiteral("Escape");
}

// The question about what the checker found (here: the empty menu) stands
// centred on the main window, and both Enter and Escape go back to the menu:
// the main window is active again and no instructions appear.
void tst_DialogsX11::transferCheckCentredAndSafe()
{
    QFETCH(QString, key);
    const QString check = openWith({"alt+r", "t"});
    QVERIFY(!check.isEmpty());
    QCOMPARE(xdotool({"getwindowname", check}), QStringLiteral("メニューの確認"));
    QString seen;
    const bool centred = settles(check, Place::Centred, true, seen);
    QVERIFY(closeWith(check, key));
    QVERIFY2(centred, qPrintable(QStringLiteral("findings question: ") + seen));
    QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "^メニュー転送$"}), QString());
}

void tst_DialogsX11::listingAlignedTopRight()
{
    for (int showing = 1; showing <= 2; ++showing) {
        const QString listing = openWith({"alt+e", "z"});
        QVERIFY(!listing.isEmpty());
        QString seen;
        const bool aligned = settles(listing, Place::TopRight, true, seen);
        QVERIFY(closeWith(listing, QStringLiteral("Escape")));
        QVERIFY2(aligned, qPrintable(QStringLiteral("listing, showing %1: ").arg(showing) + seen));
    }
}

void tst_DialogsX11::timePresetDialogCentred()
{
    // Preset ① on the first palette page, found where a main window built
    // here lays it out, below the real window's menu bar.
    MainWindow layout;
    const QWidget *preset = layout.findChild<QWidget *>(QStringLiteral("FlatImage5"));
    QVERIFY(preset);
    const QPoint inClient = preset->mapTo(layout.client(), preset->rect().center());
    const QRect client = realeditor::windowRects(mMain).client;
    const QPoint onScreen(client.left() + inClient.x(), client.bottom() + 1 - MainWindow::kClientHeight + inClient.y());

    xdotool({"windowactivate", "--sync", mMain});
    xdotool({"mousemove", "--sync", QString::number(onScreen.x()), QString::number(onScreen.y())});
    xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
    const QString dialog = waitForDialog();
    QVERIFY(!dialog.isEmpty());
    QString seen;
    const bool centred = settles(dialog, Place::Centred, false, seen);
    QVERIFY(closeWith(dialog, QStringLiteral("Escape")));
    QVERIFY2(centred, qPrintable(QStringLiteral("time preset dialog: ") + seen));
}

void tst_DialogsX11::overwriteQuestionCentred()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("exists.dat"));
    testkit::writeFile(path, "keep");

    const QString fileDialog = openWith({"alt+f", "s"});
    QVERIFY(!fileDialog.isEmpty());
    xdotool({"type", "--delay", "20", path});
    xdotool({"key", "Return"});
    const QString question = waitForDialog(fileDialog);
    QVERIFY(!question.isEmpty());
    QCOMPARE(xdotool({"getwindowname", question}), QStringLiteral("名前を付けて保存の確認"));
    QString seen;
    const bool centred = settles(question, Place::Centred, true, seen);
    // Escape answers no: the file stays as it was.
    QVERIFY(closeWith(question, QStringLiteral("Escape")));
    QVERIFY2(centred, qPrintable(QStringLiteral("overwrite question: ") + seen));
    QCOMPARE(testkit::readFile(path), QByteArray("keep"));
}

void tst_DialogsX11::fileDialogAndErrorBoxCentred()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("not-a-menu.dat"));
    testkit::writeFile(path, "no menu here");

    const QString fileDialog = openWith({"alt+f", "o"});
    QVERIFY(!fileDialog.isEmpty());
    QString seen;
    const bool dialogCentred = settles(fileDialog, Place::Centred, true, seen);
    const QString dialogSeen = seen;
    xdotool({"type", "--delay", "20", path});
    xdotool({"key", "Return"});
    const QString error = waitForDialog(fileDialog);
    QVERIFY(!error.isEmpty());
    QCOMPARE(xdotool({"getwindowname", error}), QStringLiteral("错误"));
    const bool errorCentred = settles(error, Place::Centred, true, seen);
    QVERIFY(closeWith(error, QStringLiteral("Return")));
    QVERIFY2(dialogCentred, qPrintable(QStringLiteral("Open dialog: ") + dialogSeen));
    QVERIFY2(errorCentred, qPrintable(QStringLiteral("error box: ") + seen));
}

QTEST_MAIN(tst_DialogsX11)
#include "tst_dialogs_x11.moc"
