// What a screen reader hears while a preset is set and a transfer is started
// and stopped with the keyboard alone: the real program on the X display with
// a window manager, on a private session bus with AT-SPI switched on, and a
// listener that logs every focus change, window activation and name or
// description change it receives, in order, while xdotool presses keys.

#include "atspisession.h"
#include "realeditor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>

using realeditor::xdotool;

namespace {

// Logs the events a screen reader acts on for the application named argv[1],
// one JSON object per line, with the name and description its object has when
// the listener takes the event.
const char *kListenerScript = R"PY(
import json, sys
import pyatspi

def heard(e):
    try:
        app = e.host_application
        if app is None or app.name != sys.argv[1]:
            return
        if e.type.startswith('object:state-changed:focused') and not e.detail1:
            return
        s = e.source
        print(json.dumps({'type': e.type, 'role': s.getRoleName(), 'name': s.name or '',
                          'description': s.description or ''}, ensure_ascii=False), flush=True)
    except Exception:
        pass

pyatspi.Registry.registerEventListener(heard, 'object:state-changed:focused', 'window:activate',
                                       'object:property-change:accessible-name',
                                       'object:property-change:accessible-description')
print(json.dumps({'type': 'ready'}), flush=True)
pyatspi.Registry.start()
)PY";

struct Event {
    QString type;   // "focus", "window", "name", "description"
    QString role;
    QString name;
    QString description;
};

QString show(const Event &e)
{
    return e.type + u' ' + e.role + QStringLiteral(u" 「") + e.name + QStringLiteral(u"」 ") + e.description;
}

} // namespace

class tst_TransferTalkX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void presetAndTransferByKeys();

private:
    // Reads what the listener has logged so far.
    void readLog()
    {
        while (mListener.canReadLine()) {
            const QJsonObject o = QJsonDocument::fromJson(mListener.readLine()).object();
            const QString type = o.value("type").toString();
            Event e;
            if (type.startsWith(QLatin1String("object:state-changed:focused")))
                e.type = QStringLiteral("focus");
            else if (type.startsWith(QLatin1String("window:activate")))
                e.type = QStringLiteral("window");
            else if (type.endsWith(QLatin1String("accessible-name")))
                e.type = QStringLiteral("name");
            else if (type.endsWith(QLatin1String("accessible-description")))
                e.type = QStringLiteral("description");
            else
                e.type = type;
            e.role = o.value("role").toString();
            e.name = o.value("name").toString();
            e.description = o.value("description").toString();
            mLog << e;
        }
    }

    // The index of the first logged event from `from` on that matches, waiting
    // up to 30 s for it; -1 if none came.
    qsizetype waitFor(qsizetype from, const std::function<bool(const Event &)> &match, int ms = 30000)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            mListener.waitForReadyRead(100);
            readLog();
            for (qsizetype i = from; i < mLog.size(); ++i) {
                if (match(mLog[i]))
                    return i;
            }
        }
        return -1;
    }

    // Takes in what the listener logs in the next half second.
    void settle()
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 500) {
            mListener.waitForReadyRead(100);
            readLog();
        }
    }

    QString logFrom(qsizetype from) const
    {
        QStringList lines;
        for (qsizetype i = qMax<qsizetype>(0, from); i < mLog.size(); ++i)
            lines << show(mLog[i]);
        return lines.join(u'\n');
    }

    static std::function<bool(const Event &)> is(const QString &type, const QString &name)
    {
        return [type, name](const Event &e) { return e.type == type && e.name == name; };
    }

    atspisession::Session mSession;
    QProcess mEditor;
    QProcess mListener;
    QTemporaryDir mDir;
    QString mWindow;
    QList<Event> mLog;
};

void tst_TransferTalkX11::initTestCase()
{
    if (const QString missing = realeditor::missingForRealWindows(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (const QString missing = atspisession::Session::missing(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs %1 (scripts/setup installs it)").arg(missing)));
    QVERIFY2(mSession.start(), "no session bus with AT-SPI");

    QVERIFY(mDir.isValid());
    const QString script = mDir.filePath(QStringLiteral("listener.py"));
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kListenerScript);
    f.close();
    mListener.setProcessEnvironment(mSession.environment());
    mListener.setProcessChannelMode(QProcess::SeparateChannels);
    mListener.start(QStringLiteral("/usr/bin/python3"), {script, QStringLiteral("robomichi")});
    QVERIFY(mListener.waitForStarted());
    QVERIFY2(waitFor(0, [](const Event &e) { return e.type == "ready"; }) >= 0, "the listener did not start");

    mEditor.setProcessEnvironment(mSession.environment());
    mWindow = realeditor::startAndFindWindow(mEditor);
    QVERIFY2(!mWindow.isEmpty(), "the window ロボミチ did not appear");
}

void tst_TransferTalkX11::cleanupTestCase()
{
    for (QProcess *p : {&mEditor, &mListener}) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(10000);
        }
    }
    mSession.stop();
}

void tst_TransferTalkX11::presetAndTransferByKeys()
{
    xdotool({"windowactivate", "--sync", mWindow});
    // 前進 onto step 1, so that there is something to send.
    xdotool({"key", "F6"});
    qsizetype at = waitFor(0, is("focus", QStringLiteral(u"前進")));
    QVERIFY2(at >= 0, qPrintable(logFrom(0)));
    xdotool({"key", "Return"});
    QTest::qWait(300);
    xdotool({"key", "Return"});
    at = waitFor(at, is("name", QStringLiteral(u"メニュー 1 番 動作: 前進")));
    QVERIFY2(at >= 0, qPrintable(logFrom(0)));

    // Preset ① through F2: the dialog is named, the value is read with the
    // place and again with every change.
    xdotool({"key", "--delay", "150", "F6", "Right", "F2"});
    const qsizetype dialog = waitFor(at, is("window", QStringLiteral(u"① の時間")));
    QVERIFY2(dialog >= 0, qPrintable(logFrom(at)));
    at = waitFor(dialog, [](const Event &e) { return e.type == "focus" && e.name == QStringLiteral(u"十の位"); });
    QVERIFY2(at >= 0, qPrintable(logFrom(dialog)));
    QCOMPARE(mLog[at].description, QStringLiteral(u"1.0 秒"));
    xdotool({"key", "--delay", "150", "0", "2", "5"});
    at = waitFor(at, [](const Event &e) { return e.type == "description" && e.description == QStringLiteral(u"2.5 秒"); });
    QVERIFY2(at >= 0, qPrintable(logFrom(dialog)));
    xdotool({"key", "Return"});
    // Back on the icon, whose first focus event already carries the new time.
    at = waitFor(at, [](const Event &e) { return e.type == "focus" && e.name.startsWith(QStringLiteral(u"時間 ①")); });
    QVERIFY2(at >= 0, qPrintable(logFrom(dialog)));
    QVERIFY2(mLog[at].name == QStringLiteral(u"時間 ① 2.5 秒"), qPrintable(logFrom(dialog)));
    // The new name came before the focus, not as a correction after it.
    settle();
    for (qsizetype i = at + 1; i < mLog.size(); ++i)
        QVERIFY2(!(mLog[i].type == "name" && mLog[i].name.startsWith(QStringLiteral(u"時間 ①"))), qPrintable(logFrom(dialog)));

    // The transfer, first with the instructions closed by Escape: nothing
    // tells of "転送中止", and the focus is back on the icon.
    const auto startTransfer = [this](qsizetype from) {
        const auto shownAfter = [](const Event &e) {
            return e.type == "window"
                && (e.name == QStringLiteral(u"メニュー転送") || e.name == QStringLiteral(u"メニューの確認"));
        };
        // The menu by its key; once more if the first keys came before the
        // window had the keyboard back.
        qsizetype shown = -1;
        for (int attempt = 0; attempt < 2 && shown < 0; ++attempt) {
            QTest::qWait(500);
            xdotool({"key", "alt+r"});
            QTest::qWait(500);
            xdotool({"key", "t"});
            shown = waitFor(from, shownAfter, 15000);
            if (shown < 0)
                xdotool({"key", "Escape"});
        }
        if (shown >= 0 && mLog[shown].name == QStringLiteral(u"メニューの確認")) {
            // What the checker found: Shift+Tab from 戻る to "このまま転送", Enter presses it.
            xdotool({"key", "--delay", "150", "shift+Tab", "Return"});
            return waitFor(shown, is("window", QStringLiteral(u"メニュー転送")));
        }
        return shown;
    };
    const qsizetype instructions = startTransfer(at);
    QVERIFY2(instructions >= 0, qPrintable(logFrom(at)));
    xdotool({"key", "Escape"});
    at = waitFor(instructions, [](const Event &e) { return e.type == "focus" && e.name.startsWith(QStringLiteral(u"時間 ①")); });
    QVERIFY2(at >= 0, qPrintable(logFrom(instructions)));
    for (qsizetype i = instructions; i <= at; ++i)
        QVERIFY2(!(mLog[i].type == "focus" && mLog[i].name == QStringLiteral(u"転送中止")), qPrintable(logFrom(instructions)));

    // Then with OK: the cancel button takes the focus with the seconds left;
    // Escape stops the transfer, which says so, and the focus comes back.
    const qsizetype second = startTransfer(at);
    QVERIFY2(second >= 0, qPrintable(logFrom(at)));
    xdotool({"key", "Return"});
    at = waitFor(second, is("focus", QStringLiteral(u"転送中止")));
    QVERIFY2(at >= 0, qPrintable(logFrom(second)));
    QVERIFY2(mLog[at].description.startsWith(QStringLiteral(u"残り ")), qPrintable(logFrom(second)));
    xdotool({"key", "Escape"});
    const qsizetype stopped = waitFor(at, [](const Event &e) {
        return e.type == "description" && e.name == QStringLiteral(u"転送中止")
            && e.description == QStringLiteral(u"転送を中止しました");
    });
    QVERIFY2(stopped >= 0, qPrintable(logFrom(second)));
    const qsizetype back = waitFor(stopped, [](const Event &e) { return e.type == "focus" && e.name.startsWith(QStringLiteral(u"時間 ①")); });
    QVERIFY2(back >= 0, qPrintable(logFrom(second)));
    QVERIFY2(waitFor(stopped, is("name", QStringLiteral(u"転送を中止しました"))) >= 0, qPrintable(logFrom(second)));
}

QTEST_MAIN(tst_TransferTalkX11)
#include "tst_transfertalk_x11.moc"
