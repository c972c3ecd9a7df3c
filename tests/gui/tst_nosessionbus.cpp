// Without a session bus named in the environment (DBUS_SESSION_BUS_ADDRESS),
// keeping the screen awake asks no bus at all: D-Bus would otherwise look for
// one on its own (a socket in XDG_RUNTIME_DIR, or a daemon it launches for the
// X display, which outlives the program). The test puts a bus with a screen
// saver service where that search finds it, and checks that nothing reaches it.

#include "screensaverinhibitor.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace robomichi;

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls() const
    {
        QMutexLocker lock(&mMutex);
        return mCalls;
    }

public slots:
    uint Inhibit(const QString &, const QString &) { return record(QStringLiteral("Inhibit")); }
    void UnInhibit(uint) { record(QStringLiteral("UnInhibit")); }
    void Mark() { record(QStringLiteral("Mark")); }

private:
    uint record(const QString &call)
    {
        QMutexLocker lock(&mMutex);
        mCalls << call;
        return 7;
    }
    mutable QMutex mMutex;
    QStringList mCalls;
};

} // namespace

class tst_NoSessionBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noBusAsked();

private:
    QTemporaryDir mRuntime;
    QProcess mDaemon;
    QThread mServiceThread;
    FakeScreenSaver *mService = nullptr;
    QString mConnectionName = QStringLiteral("the bus D-Bus would find");
};

void tst_NoSessionBus::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is missing (scripts/setup installs it)");
    QVERIFY(mRuntime.isValid());
    const QString socket = mRuntime.filePath(QStringLiteral("bus"));
    mDaemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--address=unix:path=") + socket, QStringLiteral("--print-address=1")});
    QVERIFY(mDaemon.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(mDaemon.canReadLine(), 10000);
    const QString address = QString::fromUtf8(mDaemon.readLine()).trimmed();

    // The session's environment: a runtime folder with a bus in it, but no
    // bus named.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(mRuntime.path()));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    QDBusConnection service = QDBusConnection::connectToBus(address, mConnectionName);
    QVERIFY(service.isConnected());
    mService = new FakeScreenSaver;
    mServiceThread.start();
    mService->moveToThread(&mServiceThread);
    QVERIFY(service.registerObject(kPath, mService, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(kService));
}

void tst_NoSessionBus::cleanupTestCase()
{
    mServiceThread.quit();
    mServiceThread.wait();
    delete mService;
    QDBusConnection::disconnectFromBus(mConnectionName);
    mDaemon.kill();
    mDaemon.waitForFinished();
}

void tst_NoSessionBus::noBusAsked()
{
    {
        const ScreenSaverInhibitor awake;
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    // Connecting to a bus says hello to it: the only client the bus knows is
    // the test's service.
    QDBusConnection service(mConnectionName);
    const QDBusMessage list = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    const QDBusMessage names = service.call(list);
    QCOMPARE(names.type(), QDBusMessage::ReplyMessage);
    QStringList clients = names.arguments().value(0).toStringList().filter(QRegularExpression(QStringLiteral("^:")));
    QCOMPARE(clients, QStringList{service.baseService()});
    QCOMPARE(mService->calls(), QStringList());
}

QTEST_MAIN(tst_NoSessionBus)
#include "tst_nosessionbus.moc"
