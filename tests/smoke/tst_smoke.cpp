// Starts the real program on the X display, waits for its window "ロボミチ",
// and ends it through its own menu (Alt+F, X), which must exit cleanly.

#include <QProcess>
#include <QTest>

class tst_Smoke : public QObject
{
    Q_OBJECT

private slots:
    void startsAndClosesCleanly();

private:
    static QString run(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
};

void tst_Smoke::startsAndClosesCleanly()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display (the test command provides one)");
    QProcess editor;
    editor.setProgram(QStringLiteral(ROBOMICHI_BINARY_DIR "/src/robomichi"));
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.start();
    QVERIFY(editor.waitForStarted());

    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = run({"search", "--onlyvisible", "--name", "^ロボミチ$"})).isEmpty(), 60000);
    window = window.section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(run({"getwindowname", window}), QStringLiteral("ロボミチ"));

    run({"windowfocus", "--sync", window});
    run({"key", "--window", window, "--delay", "100", "alt+f", "x"});
    QVERIFY2(editor.waitForFinished(30000), "the editor did not close from its menu");
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_Smoke)
#include "tst_smoke.moc"
