// Starts the real program on the X display, waits for its window "ロボミチ",
// and ends it through its own menu (Alt+F, X), which must exit cleanly.

#include "realeditor.h"

#include <QProcess>
#include <QTest>

class tst_Smoke : public QObject
{
    Q_OBJECT

private slots:
    void startsAndClosesCleanly();
};

void tst_Smoke::startsAndClosesCleanly()
{
    if (const QString missing = realeditor::missingForRealWindows(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QProcess editor;
    const QString window = realeditor::startAndFindWindow(editor);
    QVERIFY2(!window.isEmpty(), "the window ロボミチ did not appear");
    QCOMPARE(realeditor::xdotool({"getwindowname", window}), QStringLiteral("ロボミチ"));

    realeditor::xdotool({"windowfocus", "--sync", window});
    // Through the X test extension, as a person types: keys sent to a chosen
    // window can leave the display in a state where a later program's dialogs
    // no longer take Enter.
    realeditor::xdotool({"key", "--delay", "100", "alt+f", "x"});
    const bool finished = editor.waitForFinished(30000);
    // The editor is gone as X goes down, before xdotool can let the key up
    // again; a key left down repeats on the display for every test after this.
    realeditor::xdotool({"keyup", "x", "f", "alt"});
    QVERIFY2(finished, "the editor did not close from its menu");
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_Smoke)
#include "tst_smoke.moc"
