// A whole menu built with the keyboard alone on the real display: xdotool
// presses keys (F6, arrows, Enter, Ctrl+PgDn, Ctrl+Tab, F2, digits), never the
// mouse, with the window manager giving the focus as on a desktop. The menu
// has a forward step with preset ①, a light condition after the sensor
// reference, a call of sub-list 1 and what that sub-list does, the repeat start
// and the repeat icon; preset ① and the repeat count are set in their dialogs,
// and "名前をつけて保存" writes it. The file must equal the one the document's
// own verbs make of the same menu, as the mouse's drops make it.

#include "listgrid.h"
#include "mainwindow.h"
#include "menufile.h"
#include "programsetup.h"
#include "realeditor.h"
#include "testfiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace robomichi;
using realeditor::focusedWindow;
using realeditor::xdotool;

namespace {

// Keys through the X server's test extension, to whatever has the focus, as a
// person types them.
void press(const QString &keys)
{
    realeditor::press(keys.split(QLatin1Char(' ')), 120);
    QTest::qWait(200);
}

// Waits until the focus is in another window than `than` (a dialog opened),
// or, with away false, back in `than`.
bool waitForFocus(const QString &than, bool away)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        const QString now = focusedWindow();
        if (away ? !now.isEmpty() && now != than : now == than)
            return true;
        QTest::qWait(100);
    }
    return false;
}

// The same menu made by the document's verbs, as Save As writes it.
QByteArray referenceFile()
{
    MainWindow window;
    EditorDocument &doc = window.document();
    doc.dropIcon({0, 0, Lane::Condition}, kSensorReferenceCode);
    doc.dropIcon({0, 1, Lane::Action}, kForwardCode);
    doc.dropIcon({0, 2, Lane::Action}, kLeftTurnCode);
    doc.dropIcon({0, 2, Lane::Condition}, lightConditionCode(5));
    doc.dropIcon({0, 3, Lane::Action}, kCallSub1Code);
    doc.dropIcon({0, 1, Lane::Repeat}, kRepeatStartCode);
    doc.dropIcon({0, 3, Lane::Repeat}, kRepeatCode);
    doc.editRepeatCount(12);
    doc.dropIcon({1, 0, Lane::Action}, kRightTurnCode);
    doc.editPresetTime(0, 25);
    const MenuSnapshot record = doc.recordToSave(
        {0, 0}, [&window](int list, int step) { return window.listGrid()->valueLabelPosition(list, step); });
    return testkit::menuFileBytes(record);
}

} // namespace

class tst_KeyboardX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildAndSaveWithKeysOnly();
};

void tst_KeyboardX11::initTestCase()
{
    if (const QString missing = realeditor::missingForRealWindows(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    setUpApplication(*qApp);
}

void tst_KeyboardX11::buildAndSaveWithKeysOnly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("keys.dat"));

    QProcess editor;
    const auto stop = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished(10000);
    });
    const QString window = realeditor::startAndFindWindow(editor);
    QVERIFY2(!window.isEmpty(), "the window ロボミチ did not appear");
    xdotool({"windowactivate", "--sync", window});
    QVERIFY2(waitForFocus(window, false), "the window did not get the keyboard");

    // Main list step 1: the sensor reference (the palette's last icon), which
    // blocks the step's action and repeat cells.
    press("F6 End Return Return");
    // Step 2: forward, which brings preset ①.
    press("F6 Home Return Right Return");
    // Step 3: left turn, then the light condition "左側 黒" in its condition cell.
    press("F6 Left Return Right Return");
    press("F6 Right Right Right Right Right Right Right Return Return");
    // Step 4: the call of sub-list 1, from the applied page.
    press("F6 ctrl+Next Right Right Return Right Return");
    // The repeat block: its start in step 2's repeat cell, the repeat icon in
    // step 4's.
    press("F6 Left Left Return Left Left Return");
    press("F6 Right Return Right Right Return");

    // The repeat count through its dialog: 12.
    press("F6 F2");
    QVERIFY2(waitForFocus(window, true), "F2 on the repeat icon opened no dialog");
    press("0 1 2 Return");
    QVERIFY2(waitForFocus(window, false), "Enter did not close the repeat count dialog");

    // Sub-list 1, step 1: right turn. The sub-lists are chosen with the
    // palette's first page shown.
    press("ctrl+Prior F6 ctrl+Tab");
    press("F6 Home Left Right Return Return");

    // Preset ① through its dialog: 2.5 s.
    press("F6 Home Right F2");
    QVERIFY2(waitForFocus(window, true), "F2 on preset ① opened no dialog");
    press("0 2 5 Return");
    QVERIFY2(waitForFocus(window, false), "Enter did not close the time preset dialog");

    // Back to the main list, and save.
    press("F6 ctrl+shift+Tab");
    press("alt+f s");
    QVERIFY2(waitForFocus(window, true), "Alt+F, S opened no Save dialog");
    xdotool({"type", "--delay", "40", file});
    press("Return");
    QVERIFY2(waitForFocus(window, false), "the Save dialog did not close");

    QFile saved(file);
    QTRY_VERIFY_WITH_TIMEOUT(saved.exists() && saved.size() == kMenuFileSize, 20000);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const QByteArray expected = referenceFile();
    QCOMPARE(bytes.size(), expected.size());
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("byte %1: %2, expected %3").arg(i).arg(quint8(bytes[i])).arg(quint8(expected[i]))));
    }
}

QTEST_MAIN(tst_KeyboardX11)
#include "tst_keyboard_x11.moc"
