#pragma once
// Keeps the screen awake while the squares blink: a child holds the robot
// still against the screen for the whole transfer, up to nearly three minutes,
// and a screen that blanks halfway breaks the transfer.
//
// While an inhibitor lives it holds off the desktop's screen saver and screen
// blanking through org.freedesktop.ScreenSaver on the session bus (Inhibit,
// and UnInhibit with the cookie when it is destroyed), and where the display
// server has a screen saver of its own (X11) it resets it when it is made and
// every 30 seconds after (displayserver).
//
// screensaverinhibitor.cpp is the desktop's way through the session bus;
// screensaverinhibitor_portable.cpp, for a build without D-Bus, keeps only
// the display server's part (see docs/PORTING.md for other systems).
// The transfer command makes one when the squares start and destroys it when
// the transfer ends, however it ends.
//
// Nothing here may hold up or fail a transfer: the calls are asynchronous, and
// where no session bus or no such service answers (or it answers with an
// error) the transfer simply goes on without it. The session bus is the one
// DBUS_SESSION_BUS_ADDRESS names; without it no bus is asked (D-Bus would
// otherwise look for one itself, or launch a daemon that outlives the program).
//
// Inhibit is awaited without a time limit: a call given up on would leave a
// slow service's inhibition granted with nobody to release it. Its answer
// holds the screen while the transfer runs; an answer that comes once the
// inhibitor is gone is released at once.

#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

namespace robomichi {

class ScreenSaverInhibitor : public QObject
{
    Q_OBJECT
public:
    explicit ScreenSaverInhibitor(QObject *parent = nullptr);
    ~ScreenSaverInhibitor() override;


private:
    void inhibit(int path);
    void answered(QDBusPendingCallWatcher *watcher);

    int mPath = 0;   // index of the object path being tried
    QDBusPendingCallWatcher *mPending = nullptr;
    bool mInhibited = false;
    uint mCookie = 0;
};

} // namespace robomichi
