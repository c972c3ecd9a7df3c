// The request for a real-time priority as RealtimeKit receives it. The test
// runs on a private bus that stands in for the system bus as well (the CTest
// entry starts it under dbus-run-session and points DBUS_SYSTEM_BUS_ADDRESS,
// libdbus's own variable, at the same bus); a small service of the test's
// answers as RealtimeKit does and records what it is asked.

#include "realtimescheduling.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

using namespace robomichi;

namespace {

const QString kService = QStringLiteral("org.freedesktop.RealtimeKit1");

class FakeRealtimeKit : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.RealtimeKit1")
    Q_PROPERTY(int MaxRealtimePriority READ maxRealtimePriority)
    Q_PROPERTY(qlonglong RTTimeUSecMax READ rtTimeUSecMax)
public:
    int maxRealtimePriority() const { return 5; }
    qlonglong rtTimeUSecMax() const { return 200'000; }

    bool refuse = false;

    QList<std::pair<quint64, quint32>> requests() const
    {
        QMutexLocker lock(&mMutex);
        return mRequests;
    }

public slots:
    void MakeThreadRealtime(quint64 thread, quint32 priority)
    {
        {
            QMutexLocker lock(&mMutex);
            mRequests.append({thread, priority});
        }
        if (refuse)
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not for you"));
    }

private:
    mutable QMutex mMutex;
    QList<std::pair<quint64, quint32>> mRequests;
};

} // namespace

class tst_RealtimeScheduling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void asksRealtimeKit_data();
    void asksRealtimeKit();

private:
    QThread mServiceThread;
    FakeRealtimeKit *mService = nullptr;
};

void tst_RealtimeScheduling::initTestCase()
{
    if (!QDBusConnection::systemBus().isConnected())
        QSKIP("needs a bus standing in for the system bus (the CTest entry provides one)");
    QDBusConnection service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("rtkit"));
    QVERIFY(service.isConnected());
    mService = new FakeRealtimeKit;
    mService->moveToThread(&mServiceThread);
    mServiceThread.start();
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/RealtimeKit1"), mService,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    QVERIFY(service.registerService(kService));
}

void tst_RealtimeScheduling::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("rtkit"));
    mServiceThread.quit();
    mServiceThread.wait();
    delete mService;
}

void tst_RealtimeScheduling::asksRealtimeKit_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::addRow("granted") << false;
    QTest::addRow("refused") << true;
}

// The thread that asks is named by its kernel id, the priority stays within
// what RealtimeKit offers, and the process first caps the CPU time its
// real-time threads may take without blocking at what RealtimeKit demands.
void tst_RealtimeScheduling::asksRealtimeKit()
{
    QFETCH(bool, refuse);
    mService->refuse = refuse;
    const qsizetype before = mService->requests().size();

    pid_t asking = 0;
    QString result;
    QThread *thread = QThread::create([&] {
        asking = gettid();
        result = RealtimeScheduling::raiseCallingThread();
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;

    const auto requests = mService->requests();
    QCOMPARE(requests.size(), before + 1);
    QCOMPARE(requests.last().first, quint64(asking));
    QVERIFY(asking != gettid());
    QCOMPARE(requests.last().second, quint32(5));
    rlimit cap{};
    QCOMPARE(getrlimit(RLIMIT_RTTIME, &cap), 0);
    QCOMPARE(quint64(cap.rlim_cur), quint64(200'000));
    QCOMPARE(quint64(cap.rlim_max), quint64(200'000));
    // The stand-in grants nothing for real, so the thread goes on either with
    // a priority the system allows this user directly or without one.
    QVERIFY2(result.startsWith(QLatin1String("SCHED_FIFO")) || result.startsWith(QLatin1String("normal")),
             qPrintable(result));
    if (refuse && result.startsWith(QLatin1String("normal")))
        QVERIFY2(result.contains(QLatin1String("not for you")), qPrintable(result));
}

QTEST_GUILESS_MAIN(tst_RealtimeScheduling)
#include "tst_realtimescheduling.moc"
