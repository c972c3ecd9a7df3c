// On X11 a transfer resets the X server's own screen saver as it starts, as
// input would: the server's idle time, read through its screen saver
// extension, drops back to zero.

#include "abortflag.h"
#include "mainwindow.h"
#include "samplemenus.h"
#include "programsetup.h"
#include "transferanswers.h"
#include "transfercommand.h"
#include "transferinstructions.h"
#include "virtuallinkport.h"

#include <QApplication>
#include <QTest>

#include <cstdlib>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

using namespace robomichi;
using testkit::answerInstructions;

namespace {

// Milliseconds since the last input (or screen saver reset) on the display.
qint64 idleMs()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_screensaver_query_info_reply_t *info =
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, root), nullptr);
    const qint64 ms = info ? qint64(info->ms_since_user_input) : -1;
    std::free(info);
    return ms;
}

} // namespace

class tst_ScreenSaverX11 : public QObject
{
    Q_OBJECT

private slots:
    void transferResetsTheScreenSaver();
};

void tst_ScreenSaverX11::transferResetsTheScreenSaver()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display (the test command provides one)");
    setAbortFlag(false);
    MainWindow window;
    Menu menu;
    menu.cell(0, Lane::Action, 0) = kForwardCode;
    menu.cell(0, Lane::Condition, 0) = timePresetCode(0);
    menu.lists[0].labels[0].number = 10;
    testkit::showMenu(window.document(), menu);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Clicks made through QTest are no input to the X server, so the idle time
    // keeps growing until the transfer resets it.
    QTRY_VERIFY_WITH_TIMEOUT(idleMs() >= 1500, 10000);
    const qint64 before = idleMs();
    qint64 atStart = -1;
    window.transfer()->setPortFactory([&](TransferCommand &) {
        atStart = idleMs();
        return std::make_unique<VirtualLinkPort>(VirtualLinkPort::Timing::ExactPhases);
    });
    answerInstructions(true);
    window.sendMenu();

    QVERIFY(atStart >= 0);
    QVERIFY2(atStart < before, qPrintable(QStringLiteral("idle %1 ms before, %2 ms at the start").arg(before).arg(atStart)));
    setAbortFlag(false);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication(app);
    tst_ScreenSaverX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screensaver_x11.moc"
