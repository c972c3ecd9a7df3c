// The screen stays awake during a transfer: the transfer command asks the
// desktop's screen saver service (org.freedesktop.ScreenSaver on the session
// bus) to hold off blanking and releases it however the transfer ends. The
// test runs on a private session bus of its own (the CTest entry starts it
// under dbus-run-session), where a small service of the test's, on a
// connection and thread of its own, records what the editor asks. The editor
// finds that bus the normal way, through the environment.

#include "abortflag.h"
#include "mainwindow.h"
#include "samplemenus.h"
#include "transferanswers.h"
#include "transfercheck.h"
#include "transfercommand.h"
#include "transferpanel.h"
#include "transferinstructions.h"
#include "unsavedquestion.h"
#include "virtuallinkport.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QMutex>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <functional>
#include <memory>

using namespace robomichi;
using testkit::answerInstructions;

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");

// A stand-in for the desktop's screen saver service that records each call
// with the object path it came to.
class FakeScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls() const
    {
        QMutexLocker lock(&mMutex);
        return mCalls;
    }
    // How long Inhibit keeps its caller waiting for the answer.
    std::atomic<int> answerDelayMs = 0;

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        QMutexLocker lock(&mMutex);
        const uint cookie = mNextCookie++;
        mCalls << QStringLiteral("Inhibit %1 %2 %3 -> %4").arg(message().path(), application, reason).arg(cookie);
        if (answerDelayMs > 0) {
            // A slow service: the answer goes out later from this thread.
            setDelayedReply(true);
            const QDBusMessage reply = message().createReply(cookie);
            QTimer::singleShot(answerDelayMs.load(), this, [bus = connection(), reply] { bus.send(reply); });
        }
        return cookie;
    }
    void UnInhibit(uint cookie)
    {
        QMutexLocker lock(&mMutex);
        mCalls << QStringLiteral("UnInhibit %1 %2").arg(message().path()).arg(cookie);
    }
    // The test's own call: it is handled after every call sent before it.
    void Mark()
    {
        QMutexLocker lock(&mMutex);
        mCalls << QStringLiteral("Mark");
    }

private:
    mutable QMutex mMutex;
    QStringList mCalls;
    uint mNextCookie = 41;
};

// The link on a virtual clock, on the GUI thread; it may handle the waiting
// events at each pump as the real screen does, and lets the test act at a
// byte sent.
class TestPort : public VirtualLinkPort
{
public:
    TestPort(bool handleEvents) : VirtualLinkPort(10'000'000), mHandleEvents(handleEvents) {}
    std::function<void(int)> onByte;

    void pump() override
    {
        VirtualLinkPort::pump();
        if (mHandleEvents)
            QCoreApplication::processEvents();
    }
    void progressStep() override
    {
        VirtualLinkPort::progressStep();
        if (onByte)
            onByte(int(progressSteps().size()));
    }

private:
    bool mHandleEvents;
};

} // namespace

class tst_ScreenSaverInhibitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void heldWhileSending_data();
    void heldWhileSending();
    void lateAnswerReleased();
    void nothingWithoutSending();
    void noServiceNoFuss();

private:
    // Offers the service at the given object paths.
    void offer(const QStringList &paths);
    void withdraw();

    std::unique_ptr<MainWindow> mWin;
    QThread mServiceThread;
    FakeScreenSaver *mService = nullptr;
    QStringList mPaths;
    QString mConnectionName = QStringLiteral("fake screen saver");
};

void tst_ScreenSaverInhibitor::initTestCase()
{
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("needs a session bus (the CTest entry runs the test under dbus-run-session)");
    QDBusConnection service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, mConnectionName);
    QVERIFY(service.isConnected());
    mServiceThread.start();
}

void tst_ScreenSaverInhibitor::cleanupTestCase()
{
    mServiceThread.quit();
    mServiceThread.wait();
    QDBusConnection::disconnectFromBus(mConnectionName);
}

void tst_ScreenSaverInhibitor::offer(const QStringList &paths)
{
    QDBusConnection service(mConnectionName);
    mService = new FakeScreenSaver;
    // Calls are answered in the service's own thread, whatever the editor's
    // thread does meanwhile.
    mService->moveToThread(&mServiceThread);
    for (const QString &path : paths)
        QVERIFY(service.registerObject(path, mService, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(kService));
    mPaths = paths;
}

void tst_ScreenSaverInhibitor::withdraw()
{
    QDBusConnection service(mConnectionName);
    service.unregisterService(kService);
    for (const QString &path : std::as_const(mPaths))
        service.unregisterObject(path);
    mPaths.clear();
    if (mService) {
        mService->deleteLater();
        mService = nullptr;
    }
}

void tst_ScreenSaverInhibitor::init()
{
    setAbortFlag(false);
    mWin = std::make_unique<MainWindow>();
    testkit::showMenu(mWin->document(), testkit::oneStepMenu());
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
}

void tst_ScreenSaverInhibitor::cleanup()
{
    mWin.reset();
    withdraw();
    setAbortFlag(false);
}

void tst_ScreenSaverInhibitor::heldWhileSending_data()
{
    QTest::addColumn<QString>("ending");        // done, cancel, close
    QTest::addColumn<bool>("handleEvents");     // the link handles events while it sends
    QTest::addColumn<QString>("path");          // where the service is
    const QString standard = QStringLiteral("/org/freedesktop/ScreenSaver");
    QTest::addRow("done") << "done" << true << standard;
    QTest::addRow("cancel") << "cancel" << true << standard;
    QTest::addRow("close") << "close" << true << standard;
    // Some desktops offer the interface only at the short path.
    QTest::addRow("done, service at /ScreenSaver") << "done" << true << "/ScreenSaver";
    // The answer to Inhibit comes only once the transfer is over: the
    // inhibition is released as soon as it is granted.
    QTest::addRow("done before the answer") << "done" << false << standard;
}

void tst_ScreenSaverInhibitor::heldWhileSending()
{
    QFETCH(QString, ending);
    QFETCH(bool, handleEvents);
    QFETCH(QString, path);
    offer({path});

    bool closedAtOnce = true;
    QStringList callsWhileSending;
    mWin->transfer()->setPortFactory([&](TransferCommand &) {
        auto port = std::make_unique<TestPort>(handleEvents);
        port->onByte = [&, this](int bytes) {
            if (bytes != 2)
                return;
            callsWhileSending = mService->calls();
            if (ending == QLatin1String("cancel"))
                QTest::mouseClick(mWin->transfer()->panel()->cancelButton(), Qt::LeftButton);
            else if (ending == QLatin1String("close"))
                closedAtOnce = mWin->close();
        };
        return std::unique_ptr<LinkPort>(std::move(port));
    });
    answerInstructions(true);
    // The close asks about the unsaved menu once the transfer has ended: 保存しない.
    QTimer answerQuestion;
    connect(&answerQuestion, &QTimer::timeout, this, [] {
        auto *question = qobject_cast<UnsavedQuestion *>(QApplication::activeModalWidget());
        if (question && question->isVisible())
            question->discardButton()->click();
    });
    if (ending == QLatin1String("close"))
        answerQuestion.start(5);
    mWin->sendMenu();
    QCOMPARE(abortFlag(), ending != QLatin1String("done"));

    const QString inhibit = QStringLiteral("Inhibit %1 robomichi メニュー転送中 -> 41").arg(path);
    if (handleEvents)
        QCOMPARE(callsWhileSending, QStringList{inhibit});
    const QStringList expected{inhibit, QStringLiteral("UnInhibit %1 41").arg(path)};
    QTRY_COMPARE(mService->calls(), expected);
    if (ending == QLatin1String("close")) {
        QVERIFY(!closedAtOnce);
        QTRY_VERIFY(!mWin->isVisible());
    }
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_ScreenSaverInhibitor::lateAnswerReleased()
{
    // The service answers Inhibit 2.5 s after the call, when the transfer has
    // long ended: the inhibition it grants then is released at once.
    offer({QStringLiteral("/org/freedesktop/ScreenSaver")});
    mService->answerDelayMs = 2500;
    mWin->transfer()->setPortFactory([](TransferCommand &) { return std::make_unique<TestPort>(false); });
    answerInstructions(true);
    mWin->sendMenu();
    QVERIFY(!abortFlag());
    const QStringList expected{QStringLiteral("Inhibit /org/freedesktop/ScreenSaver robomichi メニュー転送中 -> 41"),
                               QStringLiteral("UnInhibit /org/freedesktop/ScreenSaver 41")};
    QTRY_COMPARE_WITH_TIMEOUT(mService->calls(), expected, 10000);
}

void tst_ScreenSaverInhibitor::nothingWithoutSending()
{
    // Nothing is asked while the instructions are up, nor when they are
    // declined, nor for a menu with nothing to send.
    offer({QStringLiteral("/org/freedesktop/ScreenSaver")});
    mWin->transfer()->setPortFactory([](TransferCommand &) { return std::make_unique<TestPort>(true); });
    QStringList whileConfirming{QStringLiteral("not looked at")};
    QTimer::singleShot(0, [&, this] {
        whileConfirming = mService->calls();
        answerInstructions(false);
    });
    mWin->sendMenu();
    QCOMPARE(whileConfirming, QStringList());

    // The empty menu is a finding of the checker; sent anyway, nothing goes.
    testkit::showMenu(mWin->document(), Menu{});
    QTimer::singleShot(0, [] {
        // The question is up: it is shown before this first event is handled.
        if (TransferCheck *check = qobject_cast<TransferCheck *>(QApplication::activeModalWidget()))
            check->sendButton()->click();
        answerInstructions(true);
    });
    mWin->sendMenu();

    // The service handles the test's mark after anything the editor sent.
    const QDBusMessage mark = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                             kService, QStringLiteral("Mark"));
    QCOMPARE(QDBusConnection::sessionBus().call(mark).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(mService->calls(), QStringList{QStringLiteral("Mark")});
}

void tst_ScreenSaverInhibitor::noServiceNoFuss()
{
    // No screen saver service on the bus: the transfer runs in full and
    // nothing is shown.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kService));
    bool modalSeen = false;
    int bytes = 0;
    mWin->transfer()->setPortFactory([&](TransferCommand &) {
        auto port = std::make_unique<TestPort>(true);
        port->onByte = [&](int sent) {
            bytes = sent;
            modalSeen = modalSeen || QApplication::activeModalWidget();
        };
        return std::unique_ptr<LinkPort>(std::move(port));
    });
    answerInstructions(true);
    mWin->sendMenu();
    QVERIFY(!abortFlag());
    // Three type bytes, the checksum byte and the step's two bytes.
    QCOMPARE(bytes, 6);
    QVERIFY(!modalSeen);
}

QTEST_MAIN(tst_ScreenSaverInhibitor)
#include "tst_screensaverinhibitor.moc"
