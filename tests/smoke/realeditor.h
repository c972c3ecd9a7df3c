#pragma once
// Starts the real program on the X display for the real-window tests, finds
// its window "ロボミチ" and others with xdotool, presses keys as a person does
// and tells where windows stand.

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QGuiApplication>
#include <QMap>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace realeditor {

// The standard output of a tool run to its end.
inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString xdotool(const QStringList &args)
{
    return runTool(QStringLiteral("xdotool"), args).trimmed();
}

// Why a real-window test cannot run here (no X display, or a tool missing),
// or an empty string.
inline QString missingForRealWindows(const QStringList &tools = {QStringLiteral("xdotool")})
{
    const auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (qEnvironmentVariableIsEmpty("DISPLAY") || (gui && QGuiApplication::platformName() != QLatin1String("xcb")))
        return QStringLiteral("needs an X display (the test command provides one)");
    for (const QString &tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("needs %1").arg(tool);
    }
    return {};
}

// The pattern xdotool's --name needs (a POSIX extended regular expression)
// to find a window by its whole title, which may hold "." or "*".
inline QString wholeTitle(const QString &title)
{
    QString pattern = QStringLiteral("^");
    for (const QChar c : title) {
        if (QStringLiteral(".[]()*+?{}|^$\\").contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('$');
}

// The id of a visible window whose title is exactly `title`, or an empty string.
inline QString visibleWindow(const QString &title)
{
    return xdotool({"search", "--onlyvisible", "--name", wholeTitle(title)}).section(QLatin1Char('\n'), 0, 0);
}

// The window that has the keyboard focus, and the one the window manager
// holds active.
inline QString focusedWindow() { return xdotool({"getwindowfocus"}); }
inline QString activeWindow() { return xdotool({"getactivewindow"}); }

// Presses keys through the X server's test extension, `delay` ms apart: they
// go where the keyboard goes for a person, to the focused window or to a popup
// holding the keyboard, not to a chosen window.
inline void press(const QStringList &keys, int delay)
{
    xdotool(QStringList{"key", "--delay", QString::number(delay)} + keys);
}

// Where a window stands on the screen: its client area and the frame the
// window manager draws around it (the same rectangle when it has no frame).
// xdotool's getwindowgeometry adds the frame's offset to the client's place
// under a reparenting window manager, so the client's place comes from
// xwininfo and the frame from _NET_FRAME_EXTENTS.
struct ScreenRects {
    QRect client;
    QRect frame;
};

inline ScreenRects windowRects(const QString &id)
{
    QMap<QString, int> info;
    for (const QString &line : runTool(QStringLiteral("xwininfo"), {"-id", id}).split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed().toInt());
    }
    ScreenRects r;
    r.client = QRect(info.value("Absolute upper-left X"), info.value("Absolute upper-left Y"), info.value("Width"),
                     info.value("Height"));
    // "_NET_FRAME_EXTENTS = left, right, top, bottom", or "... not found."
    const QString extents = runTool(QStringLiteral("xprop"), {"-id", id, "-notype", "_NET_FRAME_EXTENTS"});
    const QStringList parts = extents.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    QMargins margins;
    if (parts.size() == 4)
        margins = QMargins(parts[0].toInt(), parts[2].toInt(), parts[1].toInt(), parts[3].toInt());
    r.frame = r.client.marginsAdded(margins);
    return r;
}

// Starts the editor with the given command line and returns the X window id
// of its main window, found by its whole title, or an empty string. A virtual
// display that is still busy with the previous test can refuse a connection
// for a moment; a program that could not connect ends at once and is started
// again, up to three times.
inline QString startAndFindWindow(QProcess &editor, const QStringList &arguments = {},
                                  const QString &title = QStringLiteral("ロボミチ"))
{
    editor.setProgram(QStringLiteral(ROBOMICHI_BINARY_DIR "/src/robomichi"));
    editor.setArguments(arguments);
    // The program keeps a copy of an unsaved menu in the user's data folder
    // and offers it at the next start: each run gets a data folder of its own
    // unless the test chose one, so no run meets another's copy.
    QProcessEnvironment environment = editor.processEnvironment().isEmpty()
        ? QProcessEnvironment::systemEnvironment()
        : editor.processEnvironment();
    if (!environment.contains(QStringLiteral("XDG_DATA_HOME"))) {
        static QList<std::shared_ptr<QTemporaryDir>> dataFolders;
        dataFolders.append(std::make_shared<QTemporaryDir>());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataFolders.last()->path());
        editor.setProcessEnvironment(environment);
    }
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        editor.start();
        if (!editor.waitForStarted())
            return {};
        QElapsedTimer waited;
        waited.start();
        while (editor.state() == QProcess::Running && waited.elapsed() < 60000) {
            const QString found = visibleWindow(title);
            if (!found.isEmpty())
                return found;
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

// A private X display of a given size with openbox on it, for a test of
// placement on a screen of that size; from start() on, every tool and the
// program talk to it (DISPLAY is set in this process). The test's own display
// is left alone.
class PrivateDisplay
{
public:
    // Why such a display cannot be had here, or an empty string.
    static QString missing()
    {
        return missingForRealWindows({QStringLiteral("xdotool"), QStringLiteral("Xvfb"), QStringLiteral("openbox"),
                                      QStringLiteral("xwininfo"), QStringLiteral("xprop")});
    }

    bool start(const QSize &size)
    {
        // A display number nobody uses.
        int display = 70;
        while (display < 100
               && (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))
                   || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display))))
            ++display;
        if (display >= 100)
            return false;
        mServer.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(display), "-screen", "0",
                                               QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                                               "-nolisten", "tcp"});
        if (!mServer.waitForStarted() || !waitFor([&] { return QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)); }))
            return false;
        qputenv("DISPLAY", QByteArray(":") + QByteArray::number(display));
        mWindowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mWindowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
        return mWindowManager.waitForStarted() && waitFor([] {
                   return runTool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                       .contains(QLatin1String("window id"));
               });
    }

    // Ends the program started on it (when given), the window manager and
    // the display.
    void stop(QProcess *program = nullptr)
    {
        for (QProcess *p : {program, &mWindowManager, &mServer}) {
            if (p && p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(10000)) {
                    p->kill();
                    p->waitForFinished(10000);
                }
            }
        }
    }

private:
    template<typename Ready>
    static bool waitFor(Ready ready)
    {
        QElapsedTimer waited;
        waited.start();
        while (!ready()) {
            if (waited.elapsed() > 20000)
                return false;
            QTest::qWait(100);
        }
        return true;
    }

    QProcess mServer;
    QProcess mWindowManager;
};

} // namespace realeditor
