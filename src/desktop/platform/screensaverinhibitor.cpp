#include "screensaverinhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "displayserver.h"

#include <limits>

namespace robomichi {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// The object path the freedesktop.org interface names, then the one that some
// desktops (KDE among them) also or only offer.
const QString kPaths[] = {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")};
constexpr int kPathCount = 2;

// The session bus, where the environment names one.
bool sessionBusNamed()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

QDBusMessage methodCall(int path, const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPaths[path], kInterface, method);
}

void unInhibit(int path, uint cookie)
{
    QDBusMessage call = methodCall(path, QStringLiteral("UnInhibit"));
    call << cookie;
    // No answer is awaited: the transfer is over and nothing depends on it.
    QDBusConnection::sessionBus().send(call);
}

// Whether the service answered that it has no such object or method here, so
// that the other object path is worth a try.
bool wrongPlace(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::UnknownObject:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownInterface:
        return true;
    default:
        return false;
    }
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QObject *parent) : QObject(parent)
{
    displayserver::holdScreenSaverOff(this);
    if (sessionBusNamed() && QDBusConnection::sessionBus().isConnected())
        inhibit(0);
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    if (mInhibited) {
        unInhibit(mPath, mCookie);
    } else if (mPending) {
        // The answer is on its way, or waits to be handled: release the
        // inhibition once it comes. The watcher itself lives on for that (a new
        // watcher would not hear of an answer that has arrived already).
        QDBusPendingCallWatcher *late = mPending;
        late->disconnect(this);
        late->setParent(QCoreApplication::instance());
        const int path = mPath;
        connect(late, &QDBusPendingCallWatcher::finished, late, [path](QDBusPendingCallWatcher *w) {
            const QDBusPendingReply<uint> reply = *w;
            if (reply.isValid())
                unInhibit(path, reply.value());
            w->deleteLater();
        });
    }
}

void ScreenSaverInhibitor::inhibit(int path)
{
    mPath = path;
    QDBusMessage call = methodCall(path, QStringLiteral("Inhibit"));
    call << QStringLiteral("robomichi") << QStringLiteral("メニュー転送中");
    // No time limit (libdbus takes INT_MAX as none): the answer is kept
    // however late it comes, so that its inhibition can be released.
    const QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, std::numeric_limits<int>::max());
    mPending = new QDBusPendingCallWatcher(pending, this);
    connect(mPending, &QDBusPendingCallWatcher::finished, this, &ScreenSaverInhibitor::answered);
}

void ScreenSaverInhibitor::answered(QDBusPendingCallWatcher *watcher)
{
    const QDBusPendingReply<uint> reply = *watcher;
    mPending = nullptr;
    watcher->deleteLater();
    if (reply.isValid()) {
        mInhibited = true;
        mCookie = reply.value();
    } else if (wrongPlace(reply.error()) && mPath + 1 < kPathCount) {
        inhibit(mPath + 1);
    }
    // Any other error (no such service, the service gone): go on without.
}

} // namespace robomichi
