#pragma once
// Starts the real program on the X display for the real-window tests and finds
// its window "ロボミチ" with xdotool.

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace realeditor {

inline QString xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Starts the editor and returns the X window id of its main window, or an
// empty string. A virtual display that is still busy with the previous test
// can refuse a connection for a moment; a program that could not connect ends
// at once and is started again, up to three times.
inline QString startAndFindWindow(QProcess &editor)
{
    editor.setProgram(QStringLiteral(ROBOMICHI_BINARY_DIR "/src/robomichi"));
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        editor.start();
        if (!editor.waitForStarted())
            return {};
        QElapsedTimer waited;
        waited.start();
        while (editor.state() == QProcess::Running && waited.elapsed() < 60000) {
            const QString found = xdotool({"search", "--onlyvisible", "--name", "^ロボミチ$"});
            if (!found.isEmpty())
                return found.section(QLatin1Char('\n'), 0, 0);
            QTest::qWait(100);
        }
        qWarning("attempt %d: no window (the editor %s, exit code %d)", attempt,
                 editor.state() == QProcess::Running ? "still runs" : "ended", editor.exitCode());
        editor.kill();
        editor.waitForFinished(10000);
        QTest::qWait(1000);
    }
    return {};
}

} // namespace realeditor
