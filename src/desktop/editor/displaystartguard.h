#pragma once
// Opening the window system at start. When Qt cannot open a display (none is
// set, the server refuses the connection, or -platform or QT_QPA_PLATFORM
// names a platform that does not exist), Qt ends the program with abort(), a
// core dump and an English text that blames the installation. While a guard
// lives, Qt's messages are held back; a fatal one ends the program with one
// Japanese line that names the display problem and exit status 1. Messages of
// a start that succeeds are passed on when the guard is released.
//
// main() makes one just before the QApplication and releases it just after.

#include <QList>
#include <QString>
#include <QtMessageHandler>

namespace robomichi {

class DisplayStartGuard
{
public:
    DisplayStartGuard(int argc, const char *const *argv);
    ~DisplayStartGuard() { release(); }
    DisplayStartGuard(const DisplayStartGuard &) = delete;
    DisplayStartGuard &operator=(const DisplayStartGuard &) = delete;

    // Puts the previous message handler back and hands it what was held.
    void release();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler mPrevious = nullptr;
    bool mActive = false;
};

// The line for a display that could not be opened, from what Qt said, the
// platform asked for and the environment, without the program's name. A
// platform of Qt's Wayland package that is missing names the package.
QString displayProblem(const QStringList &qtMessages, const QString &platform, const QString &display,
                       const QString &waylandDisplay);

} // namespace robomichi
