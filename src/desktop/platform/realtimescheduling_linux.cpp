#include "realtimescheduling.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace robomichi {
namespace {

const QString kService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString kPath = QStringLiteral("/org/freedesktop/RealtimeKit1");

// A property of RealtimeKit, or an invalid variant.
QVariant property(QDBusConnection &bus, const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kService << name;
    const QDBusMessage reply = bus.call(get, QDBus::Block, RealtimeScheduling::kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

// Asks RealtimeKit; an empty string when it granted the priority, else why not.
QString askRealtimeKit(pid_t thread, int priority)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return QStringLiteral("no system bus");
    const QVariant most = property(bus, QStringLiteral("MaxRealtimePriority"));
    if (!most.isValid())
        return QStringLiteral("RealtimeKit does not answer");
    const QVariant rtTime = property(bus, QStringLiteral("RTTimeUSecMax"));
    if (!rtTime.isValid())
        return QStringLiteral("RealtimeKit does not answer");
    priority = std::min(priority, most.toInt());
    if (priority < 1)
        return QStringLiteral("RealtimeKit offers no real-time priority");

    // RealtimeKit grants only to a process that caps the CPU time its real-time
    // threads may take without blocking; never raise a cap that is lower.
    rlimit cap{};
    getrlimit(RLIMIT_RTTIME, &cap);
    const rlim_t wanted = rlim_t(rtTime.toLongLong());
    if (cap.rlim_max == RLIM_INFINITY || cap.rlim_max > wanted) {
        cap.rlim_cur = cap.rlim_max = wanted;
        if (setrlimit(RLIMIT_RTTIME, &cap) != 0)
            return QStringLiteral("cannot cap RLIMIT_RTTIME: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("MakeThreadRealtime"));
    call << quint64(thread) << quint32(priority);
    const QDBusMessage reply = bus.call(call, QDBus::Block, RealtimeScheduling::kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return QStringLiteral("RealtimeKit refused: %1").arg(reply.errorMessage());
    return {};
}

// "SCHED_RR 10" for a real-time policy of the calling thread, else empty.
QString realtimePolicy()
{
    const int policy = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK;
    if (policy != SCHED_FIFO && policy != SCHED_RR)
        return {};
    sched_param p{};
    sched_getparam(0, &p);
    return QStringLiteral("%1 %2").arg(policy == SCHED_FIFO ? "SCHED_FIFO" : "SCHED_RR").arg(p.sched_priority);
}

} // namespace

QString RealtimeScheduling::raiseCallingThread()
{
    const pid_t thread = gettid();
    const QString refused = askRealtimeKit(thread, kWantedPriority);
    if (refused.isEmpty() && !realtimePolicy().isEmpty())
        return realtimePolicy() + QStringLiteral(" through RealtimeKit");

    // Directly, where the system allows this user real-time priorities. The
    // priority is not passed on to a child process.
    sched_param p{};
    p.sched_priority = kWantedPriority;
    if (sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &p) == 0)
        return QStringLiteral("SCHED_FIFO %1").arg(kWantedPriority);
    return QStringLiteral("normal (%1; SCHED_FIFO: %2)")
        .arg(refused.isEmpty() ? QStringLiteral("RealtimeKit granted nothing") : refused,
             QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace robomichi
