#pragma once
// A private desktop session for the screen-reader tests: a session bus of its
// own, the AT-SPI bus launcher on it with accessibility switched on the way a
// desktop does it (the org.a11y.Status property IsEnabled), and a reader that
// walks an application's tree through AT-SPI (Debian's python3-pyatspi) and
// gives each object's role, name, description, states and value, as a screen
// reader receives them.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace atspisession {

// One accessible object as AT-SPI reports it.
struct Node {
    QString role;         // AT-SPI role name: "push button", "page tab", …
    QString name;
    QString description;
    bool showing = false;
    bool focusable = false;
    bool focused = false;
    bool selected = false;
    QString value;        // the current value of an object with a value, else empty
    int depth = 0;
};

// Walks the tree of the application named argv[1] and prints one JSON object
// per accessible object, depth first.
inline const char *kReaderScript = R"PY(
import json, sys
import pyatspi

def walk(o, depth):
    if depth > 40:
        return
    st = o.getState()
    value = ''
    try:
        value = str(o.queryValue().currentValue)
    except NotImplementedError:
        pass
    print(json.dumps({'role': o.getRoleName(), 'name': o.name or '', 'description': o.description or '',
                      'showing': st.contains(pyatspi.STATE_SHOWING),
                      'focusable': st.contains(pyatspi.STATE_FOCUSABLE),
                      'focused': st.contains(pyatspi.STATE_FOCUSED),
                      'selected': st.contains(pyatspi.STATE_SELECTED),
                      'value': value, 'depth': depth}, ensure_ascii=False))
    for i in range(o.childCount):
        child = o.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1)

for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == sys.argv[1]:
        walk(app, 0)
        sys.exit(0)
sys.exit(3)
)PY";

class Session
{
public:
    // What the session needs that a desktop provides; empty when all is there.
    static QString missing()
    {
        for (const char *tool : {"dbus-daemon", "gdbus", "xprop"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                return QLatin1String(tool);
        }
        if (!QFile::exists(QLatin1String(kLauncher)))
            return QLatin1String(kLauncher);
        QProcess probe;
        probe.start(QLatin1String(kPython), {"-c", "import pyatspi"});
        if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
            return QStringLiteral("python3-pyatspi");
        return {};
    }

    ~Session() { stop(); }

    // Starts the bus and the launcher and switches accessibility on. The
    // environment for programs of this session is then environment().
    bool start()
    {
        // A desktop of its own: the launcher keeps its sockets in this
        // session's runtime folder, and the accessibility switch it stores in
        // the desktop settings lives in memory only, so nothing of the test
        // stays in the user's home.
        if (!mRuntime.isValid())
            return false;
        mEnv = QProcessEnvironment::systemEnvironment();
        mEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), mRuntime.path());
        mEnv.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        mEnv.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));

        mBus.setProcessEnvironment(mEnv);
        mBus.setProgram(QStringLiteral("dbus-daemon"));
        mBus.setArguments({"--session", "--nofork", "--print-address=1"});
        mBus.start();
        if (!mBus.waitForStarted() || !mBus.waitForReadyRead(20000))
            return false;
        mAddress = QString::fromUtf8(mBus.readLine()).trimmed();
        if (mAddress.isEmpty())
            return false;
        mEnv.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), mAddress);

        mLauncher.setProcessEnvironment(mEnv);
        mLauncher.setProgram(QLatin1String(kLauncher));
        mLauncher.setArguments({"--launch-immediately"});
        mLauncher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mLauncher.start();
        if (!mLauncher.waitForStarted())
            return false;

        // Accessibility on, as a desktop switches it on for a screen reader;
        // the launcher answers once it has taken its name on the bus.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            QProcess set;
            set.setProcessEnvironment(mEnv);
            set.start(QStringLiteral("gdbus"),
                      {"call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method",
                       "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "IsEnabled", "<true>"});
            if (set.waitForFinished(10000) && set.exitCode() == 0)
                return true;
            QTest::qWait(200);
        }
        return false;
    }

    QProcessEnvironment environment() const { return mEnv; }

    // The tree of the application with the given name, as AT-SPI gives it;
    // empty when the application is not (yet) on the bus.
    QList<Node> tree(const QString &application) const
    {
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("reader.py"));
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(kReaderScript);
        f.close();
        QProcess reader;
        reader.setProcessEnvironment(mEnv);
        reader.start(QLatin1String(kPython), {script, application});
        if (!reader.waitForFinished(120000) || reader.exitCode() != 0)
            return {};
        QList<Node> nodes;
        for (const QByteArray &line : reader.readAllStandardOutput().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (o.isEmpty())
                continue;
            Node n;
            n.role = o.value("role").toString();
            n.name = o.value("name").toString();
            n.description = o.value("description").toString();
            n.showing = o.value("showing").toBool();
            n.focusable = o.value("focusable").toBool();
            n.focused = o.value("focused").toBool();
            n.selected = o.value("selected").toBool();
            n.value = o.value("value").toString();
            n.depth = o.value("depth").toInt();
            nodes << n;
        }
        return nodes;
    }

    // The application's tree once `ready` holds for it (or as it is after a
    // minute): for a window that is still building or changing.
    QList<Node> waitForTree(const QString &application, const std::function<bool(const QList<Node> &)> &ready) const
    {
        QList<Node> found;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            found = tree(application);
            if (!found.isEmpty() && ready(found))
                break;
            QTest::qWait(300);
        }
        return found;
    }

    void stop()
    {
        for (QProcess *p : {&mLauncher, &mBus}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(10000)) {
                    p->kill();
                    p->waitForFinished(10000);
                }
            }
        }
        // The launcher names its bus on the display's root window; the next
        // program on this display must not look for a bus that has ended.
        if (!mAddress.isEmpty()) {
            QProcess::execute(QStringLiteral("xprop"), {"-root", "-remove", "AT_SPI_BUS"});
            mAddress.clear();
        }
    }

private:
    static constexpr const char *kLauncher = "/usr/libexec/at-spi-bus-launcher";
    // Debian's own Python, which has python3-pyatspi.
    static constexpr const char *kPython = "/usr/bin/python3";

    QTemporaryDir mRuntime;
    QProcess mBus;
    QProcess mLauncher;
    QString mAddress;
    QProcessEnvironment mEnv;
};

// What a screen reader hears: a listener registered on the session's AT-SPI
// bus for focus, window, name and showing events (a notification is heard as
// it is shown), as a screen reader registers, that
// prints one JSON line per event (its type, and the role and name of its
// object; "gone" for an object that no longer answers).
inline const char *kListenerScript = R"PY(
import json, sys
import pyatspi
from gi.repository import GLib

def say(kind, source, detail):
    role, name, value = 'gone', '', ''
    try:
        role = source.getRoleName()
        name = source.name or ''
        try:
            value = str(source.queryValue().currentValue)
        except Exception:
            pass
    except Exception:
        pass
    print(json.dumps({'type': kind, 'role': role, 'name': name, 'value': value, 'detail': detail},
                     ensure_ascii=False), flush=True)

def heard(event):
    if event.type.startswith(('object:state-changed:focused', 'object:state-changed:showing')) and not event.detail1:
        return
    detail = ''
    if event.type.startswith('object:property-change'):
        detail = str(event.any_data)
    if event.type.startswith('object:state-changed:showing'):
        # A notification shown again with a new name sends no name change:
        # its name is read afresh, not from the cache.
        try:
            event.source.clear_cache()
        except Exception:
            pass
    say(event.type, event.source, detail)

for kind in ('focus:', 'object:state-changed:focused', 'object:state-changed:showing', 'window:activate', 'window:deactivate',
             'object:property-change:accessible-name', 'object:property-change:accessible-description',
             'object:property-change:accessible-value', 'object:value-changed'):
    pyatspi.Registry.registerEventListener(heard, kind)
GLib.idle_add(lambda: print(json.dumps({'type': 'ready'}), flush=True) and False)
pyatspi.Registry.start()
)PY";

struct Heard {
    QString type;
    QString role;
    QString name;
    QString value;
    QString detail;
    // A focus event (each focus change comes as this state change and as a
    // legacy "focus:" event; the state change is the one counted).
    bool isFocus() const { return type.startsWith(QLatin1String("object:state-changed:focused")); }
    QString text() const { return type + u' ' + role + u':' + name + (value.isEmpty() ? QString() : u'=' + value); }
};

class Listener
{
public:
    ~Listener() { stop(); }

    bool start(const Session &session)
    {
        if (!mDir.isValid())
            return false;
        const QString script = mDir.filePath(QStringLiteral("listener.py"));
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(kListenerScript);
        f.close();
        mProcess.setProcessEnvironment(session.environment());
        mProcess.setProcessChannelMode(QProcess::SeparateChannels);
        mProcess.start(QStringLiteral("/usr/bin/python3"), {script});
        if (!mProcess.waitForStarted())
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            read();
            if (mReady)
                return true;
            mProcess.waitForReadyRead(200);
        }
        return false;
    }

    // Everything heard so far, from `from` on.
    QList<Heard> heard(qsizetype from = 0)
    {
        read();
        return mHeard.mid(from);
    }
    qsizetype mark()
    {
        read();
        return mHeard.size();
    }

    // Waits until an event from `from` on matches; its index, or -1.
    qsizetype waitFor(qsizetype from, const std::function<bool(const Heard &)> &match, int timeout = 20000)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            read();
            for (qsizetype i = from; i < mHeard.size(); ++i) {
                if (match(mHeard[i]))
                    return i;
            }
            if (waited.elapsed() > timeout)
                return -1;
            QTest::qWait(50);
        }
    }
    // The focus events from `from` on, as "role:name".
    QStringList focusEvents(qsizetype from)
    {
        QStringList out;
        for (const Heard &h : heard(from)) {
            if (h.isFocus())
                out << h.role + u':' + h.name;
        }
        return out;
    }
    QString log(qsizetype from = 0)
    {
        QStringList out;
        for (const Heard &h : heard(from))
            out << h.text();
        return out.join(u'\n');
    }

    void stop()
    {
        if (mProcess.state() != QProcess::NotRunning) {
            mProcess.kill();
            mProcess.waitForFinished(10000);
        }
    }

private:
    void read()
    {
        mProcess.waitForReadyRead(0);
        mBuffer += mProcess.readAllStandardOutput();
        qsizetype nl;
        while ((nl = mBuffer.indexOf('\n')) >= 0) {
            const QJsonObject o = QJsonDocument::fromJson(mBuffer.left(nl)).object();
            mBuffer.remove(0, nl + 1);
            if (o.value("type").toString() == QLatin1String("ready")) {
                mReady = true;
                continue;
            }
            if (o.isEmpty())
                continue;
            mHeard << Heard{o.value("type").toString(), o.value("role").toString(), o.value("name").toString(),
                            o.value("value").toString(), o.value("detail").toString()};
        }
    }

    QTemporaryDir mDir;
    QProcess mProcess;
    QByteArray mBuffer;
    bool mReady = false;
    QList<Heard> mHeard;
};

} // namespace atspisession
