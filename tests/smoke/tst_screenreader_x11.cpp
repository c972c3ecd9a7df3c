// What a screen reader hears while a person works with the keyboard only: the
// real program on the X display, on a private session bus with AT-SPI
// switched on, and a listener registered for focus, window and name events as
// a screen reader registers. Keys go through the X server as a person's do.
// Every key must produce the focus event or the name a reader speaks; after a
// dialog the focus comes back to the control that had it, with a focus event,
// and no event speaks of an object that is gone.

#include "atspisession.h"
#include "menufile.h"
#include "realeditor.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

using atspisession::Heard;
using realeditor::activeWindow;
using realeditor::xdotool;

// Checks a condition on what was heard; on failure prints all of it.
#define HEARD(condition, from)                                                                                 \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            report(from);                                                                                      \
            QFAIL(#condition);                                                                                 \
        }                                                                                                      \
    } while (false)

namespace {

void press(const QStringList &keys)
{
    realeditor::press(keys, 150);
}

void type(const QString &text)
{
    xdotool({"type", "--delay", "30", text});
}

} // namespace

class tst_ScreenReaderX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void focusComesBackAfterDialogs_data();
    void focusComesBackAfterDialogs();
    void switchingPagesAndListsFocusesNothingOnTheWay();
    void keyboardOnlySession();
    void orcaSpeaksChangesInPlace();

private:
    // Waits until the window the window manager holds active is (or is not)
    // the main window.
    bool waitForMainActive(bool active)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000 && mEditor.state() == QProcess::Running) {
            if ((activeWindow() == mWindow) == active)
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    // The index of the next focus event from `from` on whose "role:name" is
    // `what` (or starts with it, for a prefix ending in "…"), or -1.
    qsizetype waitForFocus(qsizetype from, const QString &what, int timeout = 20000)
    {
        const bool prefix = what.endsWith(u'…');
        const QString stem = prefix ? what.chopped(1) : what;
        return mListener.waitFor(
            from,
            [&](const Heard &h) {
                const QString said = h.role + u':' + h.name;
                return h.isFocus() && (prefix ? said.startsWith(stem) : said == stem);
            },
            timeout);
    }
    // What was heard from `from` on, printed in full when a check fails.
    QString report(qsizetype from)
    {
        qInfo().noquote() << "heard:\n" + mListener.log(from);
        return QStringLiteral("(what was heard is printed above)");
    }
    // The first focus event from `from` on whose "role:name" starts with
    // `what`: what a reader speaks on coming back there.
    QString firstFocus(qsizetype from, const QString &what)
    {
        for (const QString &said : mListener.focusEvents(from)) {
            if (said.startsWith(what))
                return said;
        }
        return {};
    }
    // No focus event from `from` on speaks of an object that no longer answers.
    bool nothingGone(qsizetype from)
    {
        for (const Heard &h : mListener.heard(from)) {
            if (h.isFocus() && h.role == QLatin1String("gone"))
                return false;
        }
        return true;
    }

    atspisession::Session mSession;
    atspisession::Listener mListener;
    QProcess mEditor;
    QString mWindow;
    QTemporaryDir mDir;
};

void tst_ScreenReaderX11::initTestCase()
{
    if (const QString missing = realeditor::missingForRealWindows(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    if (const QString missing = atspisession::Session::missing(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs %1 (scripts/setup installs it)").arg(missing)));
    QVERIFY2(mSession.start(), "no session bus with AT-SPI");
    QVERIFY2(mListener.start(mSession), "no AT-SPI listener");
}

void tst_ScreenReaderX11::init()
{
    auto env = mSession.environment();
    // The file dialogs start in the home folder; a private one keeps them
    // quick and the user's own files out of the test.
    env.insert(QStringLiteral("HOME"), mDir.path());
    mEditor.setProcessEnvironment(env);
    const qsizetype start = mListener.mark();
    mWindow = realeditor::startAndFindWindow(mEditor);
    QVERIFY2(!mWindow.isEmpty(), "the window ロボミチ did not appear");
    xdotool({"windowactivate", "--sync", mWindow});
    QVERIFY(waitForMainActive(true));
    // What the start says (the window's first focus) has been heard before
    // the keys begin.
    HEARD(mListener.waitFor(start, [](const Heard &h) { return h.isFocus(); }) >= 0, start);
    QTest::qWait(300);
}

void tst_ScreenReaderX11::cleanup()
{
    if (mEditor.state() != QProcess::NotRunning) {
        mEditor.kill();
        mEditor.waitForFinished(10000);
    }
}

void tst_ScreenReaderX11::cleanupTestCase()
{
    mListener.stop();
    mSession.stop();
}

void tst_ScreenReaderX11::focusComesBackAfterDialogs_data()
{
    QTest::addColumn<QStringList>("open");      // the keys that open the dialog
    QTest::addColumn<QString>("typed");         // typed into it, or nothing
    QTest::addColumn<QStringList>("close");     // the keys that close it
    const QString file = mDir.filePath(QStringLiteral("menu.dat"));
    QTest::addRow("名前をつけて保存") << QStringList{"ctrl+s"} << mDir.filePath(QStringLiteral("saved.dat"))
                                    << QStringList{"Return"};
    // Open failed most often: three times over.
    for (int round = 1; round <= 3; ++round)
        QTest::addRow("開く %d", round) << QStringList{"ctrl+o"} << file << QStringList{"Return"};
    QTest::addRow("開く, キャンセル") << QStringList{"ctrl+o"} << QString() << QStringList{"Escape"};
    QTest::addRow("PDF に書き出す, キャンセル") << QStringList{"alt+f", "d"} << QString() << QStringList{"Escape"};
    QTest::addRow("テキスト表示") << QStringList{"alt+e", "z"} << QString() << QStringList{"Escape"};
    QTest::addRow("バージョン情報") << QStringList{"alt+h", "a"} << QString() << QStringList{"Escape"};
}

void tst_ScreenReaderX11::focusComesBackAfterDialogs()
{
    QFETCH(QStringList, open);
    QFETCH(QString, typed);
    QFETCH(QStringList, close);
    const QString file = mDir.filePath(QStringLiteral("menu.dat"));
    if (!QFile::exists(file))
        testkit::writeFile(file, testkit::menuFileBytes(robomichi::MenuSnapshot{}));

    // On an icon of the palette, one to the right of the first.
    qsizetype from = mListener.mark();
    press({"F6", "Right"});
    HEARD(waitForFocus(from, QStringLiteral(u"push button:時間 ① 1.0 秒")) >= 0, from);

    from = mListener.mark();
    press(open);
    QVERIFY(waitForMainActive(false));
    // The dialog's first control is heard before a person goes on: a focus on
    // a living object that is neither the menu's item nor the icon left
    // behind. (Keys sent before the reader has caught up would close the
    // dialog under it, and its events would then name objects already gone.)
    HEARD(mListener.waitFor(
              from,
              [](const Heard &h) {
                  return h.isFocus() && h.role != QLatin1String("gone") && h.role != QLatin1String("menu item")
                      && !h.name.startsWith(QStringLiteral(u"時間 ①"));
              },
              20000) >= 0,
          from);
    if (!typed.isEmpty())
        type(typed);
    press(close);
    QVERIFY(waitForMainActive(true));
    // Back on the icon, told to a screen reader, and nothing gone spoken of.
    const qsizetype back = waitForFocus(from, QStringLiteral(u"push button:時間 ① 1.0 秒"));
    HEARD(back >= 0, from);
    HEARD(nothingGone(from), from);

    // The keys still work: the icon on the left.
    from = mListener.mark();
    press({"Left"});
    HEARD(waitForFocus(from, QStringLiteral(u"push button:前進")) >= 0, from);
}

void tst_ScreenReaderX11::switchingPagesAndListsFocusesNothingOnTheWay()
{
    qsizetype from = mListener.mark();
    press({"F6"});
    HEARD(waitForFocus(from, QStringLiteral(u"push button:前進")) >= 0, from);
    QTest::qWait(500);

    // The other palette page and back, the next list: each time the new
    // page's icon or list's cell is the only thing focused.
    const struct {
        QStringList keys;
        QString heard;
    } steps[] = {{{"ctrl+Next"}, QStringLiteral(u"push button:リピート開始点")},
                 {{"ctrl+Prior"}, QStringLiteral(u"push button:前進")},
                 {{"F6"}, QStringLiteral(u"push button:メニュー 1 番 動作: 空き")},
                 {{"ctrl+Tab"}, QStringLiteral(u"push button:サブメニュー 1 の 1 番 動作: 空き")}};
    for (const auto &step : steps) {
        from = mListener.mark();
        press(step.keys);
        HEARD(waitForFocus(from, step.heard) >= 0, from);
        QTest::qWait(500);
        HEARD(mListener.focusEvents(from) == QStringList{step.heard}, from);
    }

    // Back to the list tabs: the reader ends on the selected tab, where the
    // arrow keys act, not on the strip.
    from = mListener.mark();
    press({"shift+Tab"});
    HEARD(waitForFocus(from, QStringLiteral(u"page tab:サブメニュー 1")) >= 0, from);
    QTest::qWait(500);
    HEARD(mListener.focusEvents(from).constLast() == QStringLiteral(u"page tab:サブメニュー 1"), from);
}

void tst_ScreenReaderX11::keyboardOnlySession()
{
    const QString file = mDir.filePath(QStringLiteral("session.dat"));
    // Into the palette and a forward step on step 1.
    qsizetype from = mListener.mark();
    press({"F6"});
    HEARD(waitForFocus(from, QStringLiteral(u"push button:前進")) >= 0, from);
    from = mListener.mark();
    press({"Return"});
    HEARD(waitForFocus(from, QStringLiteral(u"push button:メニュー 1 番 動作: 空き")) >= 0, from);
    from = mListener.mark();
    press({"Return"});
    // The focused cell's new name is what the reader speaks.
    HEARD(mListener.waitFor(from, [](const Heard &h) {
        return h.type.startsWith(QLatin1String("object:property-change:accessible-name"))
            && h.name == QStringLiteral(u"メニュー 1 番 動作: 前進");
    }) >= 0, from);

    // A step inserted and deleted again from the cell menu: the focus comes
    // back to the cell with the name it has after the command, never first
    // with the one it had before.
    const struct {
        const char *item;
        QString heard;
    } rowCommands[] = {{"z", QStringLiteral(u"push button:メニュー 1 番 動作: 空き")},
                       {"y", QStringLiteral(u"push button:メニュー 1 番 動作: 前進")}};
    for (const auto &command : rowCommands) {
        from = mListener.mark();
        press({"Menu"});
        HEARD(waitForFocus(from, QStringLiteral(u"menu item:…")) >= 0, from);
        press({QString::fromLatin1(command.item)});
        HEARD(waitForFocus(from, command.heard) >= 0, from);
        HEARD(firstFocus(from, QStringLiteral(u"push button:メニュー")) == command.heard, from);
    }

    // Preset ① to 2.5 seconds through F2 on its icon.
    from = mListener.mark();
    press({"F6", "Right"});
    HEARD(waitForFocus(from, QStringLiteral(u"push button:時間 ① 1.0 秒")) >= 0, from);
    from = mListener.mark();
    press({"F2"});
    QVERIFY(waitForMainActive(false));
    HEARD(waitForFocus(from, QStringLiteral(u"spin button:…")) >= 0, from);
    // 01.0 to 02.5: the ones up once, the tenths up five times.
    press({"Right", "Up", "Right", "Up", "Up", "Up", "Up", "Up", "Return"});
    QVERIFY(waitForMainActive(true));
    // Back on the icon, heard at once with its new time.
    HEARD(waitForFocus(from, QStringLiteral(u"push button:時間 ①…")) >= 0, from);
    HEARD(firstFocus(from, QStringLiteral(u"push button:時間 ①")) == QStringLiteral(u"push button:時間 ① 2.5 秒"), from);

    // Saved, and opened again: each file dialog starts on its name field, and
    // the focus comes back to the icon with its new time.
    for (const QString &command : {QStringLiteral("ctrl+s"), QStringLiteral("ctrl+o")}) {
        from = mListener.mark();
        press({command});
        QVERIFY(waitForMainActive(false));
        HEARD(waitForFocus(from, QStringLiteral(u"text:…")) >= 0, from);
        type(file);
        press({"Return"});
        QVERIFY(waitForMainActive(true));
        HEARD(waitForFocus(from, QStringLiteral(u"push button:時間 ① 2.5 秒")) >= 0, from);
        if (command == QLatin1String("ctrl+s"))
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10000);
    }
    HEARD(nothingGone(from), from);

    // A transfer, started from the menu and stopped with Escape on its panel.
    from = mListener.mark();
    press({"alt+r", "t"});
    // The check of the menu, then the instructions; each speaks its button.
    HEARD(waitForFocus(from, QStringLiteral(u"push button:…")) >= 0, from);
    for (int i = 0; i < 2 && activeWindow() != mWindow; ++i) {
        press({"Return"});
        QTest::qWait(500);
    }
    QVERIFY(waitForMainActive(true));
    HEARD(waitForFocus(from, QStringLiteral(u"push button:転送中止")) >= 0, from);
    from = mListener.mark();
    press({"Escape"});
    HEARD(waitForFocus(from, QStringLiteral(u"push button:時間 ① 2.5 秒")) >= 0, from);

    // Quit: nothing unsaved, so no question.
    press({"ctrl+q"});
    QVERIFY(mEditor.waitForFinished(20000));
    QCOMPARE(mEditor.exitCode(), 0);
}

// What Orca itself speaks (its debug log's speech lines), not only what
// reaches a listener: a drop, Delete and undo on the focused cell, Escape
// while carrying, a refused Enter, the last digit of the time dialog and the
// end of a transfer, each changing something in place with no focus moving.
void tst_ScreenReaderX11::orcaSpeaksChangesInPlace()
{
    const QString orcaProgram = QStandardPaths::findExecutable(QStringLiteral("orca"));
    if (orcaProgram.isEmpty())
        QSKIP("needs orca");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString logPath = home.filePath(QStringLiteral("orca.log"));
    QProcess orca;
    auto env = mSession.environment();
    env.insert(QStringLiteral("HOME"), home.path());
    orca.setProcessEnvironment(env);
    orca.setProcessChannelMode(QProcess::MergedChannels);
    const QString outPath = home.filePath(QStringLiteral("orca.out"));
    orca.setStandardOutputFile(outPath);
    // Orca as installed, with its debug file written line by line (it is
    // buffered otherwise, and the last words would wait for more). It looks
    // for another Orca of the same user by name and gives way to it; on this
    // session's own bus there is none, whatever runs on the user's desktop.
    static const char *const lineByLine = R"PY(
import builtins, runpy, subprocess, sys
sys.argv = sys.argv[1:]
popen = subprocess.Popen
def popen_(command, *args, **kwargs):
    if isinstance(command, str) and command.startswith('pgrep ') and command.endswith(' -x orca'):
        command = 'true'
    return popen(command, *args, **kwargs)
subprocess.Popen = popen_
log = sys.argv[1].split('=', 1)[1]
opened = builtins.open
def open_(name, mode='r', *args, **kwargs):
    if name == log and 'w' in mode:
        return opened(name, mode, 1)
    return opened(name, mode, *args, **kwargs)
builtins.open = open_
runpy.run_path(sys.argv[0], run_name='__main__')
)PY";
    orca.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"), QString::fromLatin1(lineByLine), orcaProgram,
                QStringLiteral("--debug-file=") + logPath});
    QVERIFY(orca.waitForStarted());
    const auto stopOrca = qScopeGuard([&] {
        orca.terminate();
        if (!orca.waitForFinished(10000)) {
            orca.kill();
            orca.waitForFinished(10000);
        }
    });

    // The texts Orca sent to speech, in order. (A text may run over several
    // lines of the log; its end is the quote before the voice's settings.)
    const auto spoken = [&] {
        QStringList said;
        QFile log(logPath);
        if (!log.open(QIODevice::ReadOnly))
            return said;
        static const QRegularExpression speech(QStringLiteral("SPEECH OUTPUT: '(.*?)' ?\\{"),
                                               QRegularExpression::DotMatchesEverythingOption);
        const QString all = QString::fromUtf8(log.readAll());
        for (auto m = speech.globalMatch(all); m.hasNext();)
            said << m.next().captured(1).replace(QRegularExpression(QStringLiteral("\n\\s*")), QStringLiteral(" "));
        return said;
    };
    // Waits for a spoken text from index `from` on that starts with `what`
    // (Orca ends a sentence with "."); its index, or -1.
    const auto waitForSpeech = [&](qsizetype from, const QString &what) -> qsizetype {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            const QStringList said = spoken();
            for (qsizetype i = from; i < said.size(); ++i) {
                if (said[i].startsWith(what))
                    return i;
            }
            QTest::qWait(100);
        }
        qInfo().noquote() << "Orca said:\n" + spoken().mid(from).join(u'\n');
        return -1;
    };
    // Orca is up and has found the window: it speaks what gets the focus.
    // (One Orca runs for a user at a time: another one, the user's own,
    // leaves this one nothing to do.)
    if (orca.waitForFinished(3000)) {
        QFile out(outPath);
        out.open(QIODevice::ReadOnly);
        const QString why = QString::fromUtf8(out.readAll()).trimmed();
        if (why.contains(QLatin1String("already running")))
            QSKIP(qPrintable(why));
        QFAIL(qPrintable(QStringLiteral("Orca did not start: ") + why));
    }
    QVERIFY(waitForSpeech(0, QStringLiteral("Screen reader on")) >= 0);
    // F6 goes between the palette and the list: until Orca, which may still
    // be finding the window, says the palette's first icon.
    qsizetype at = -1;
    for (int i = 0; i < 6 && at < 0; ++i) {
        const qsizetype from = spoken().size();
        press({"F6"});
        QElapsedTimer waited;
        waited.start();
        while (at < 0 && waited.elapsed() < 5000) {
            QTest::qWait(100);
            at = spoken().indexOf(QStringLiteral(u"前進 push button."), from);
        }
    }
    QVERIFY2(at >= 0, qPrintable(spoken().join(u'\n')));

    // The check of the empty menu before a transfer: what it found is said as
    // it opens, and again on the list, where ↓ reads it too.
    qsizetype from = spoken().size();
    press({"alt+r", "t"});
    QVERIFY(waitForSpeech(from, QStringLiteral(u"このメニューには次のことがあります。 メニューが空です")) >= 0);
    QVERIFY(waitForSpeech(from, QStringLiteral(u"戻る push button")) >= 0);
    for (const QStringList &keys : {QStringList{"Tab"}, QStringList{"Down"}}) {
        from = spoken().size();
        press(keys);
        QVERIFY2(waitForSpeech(from, QStringLiteral(u"メニューが空です.")) >= 0, qPrintable(keys.join(u' ')));
    }
    press({"Escape"});
    QVERIFY(waitForMainActive(true));
    QVERIFY(waitForSpeech(from, QStringLiteral(u"前進 push button")) >= 0);

    // The cell menu opens on its first command and, closed, gives the cell
    // back; at no time is the window read as if the focus had gone to it.
    press({"F6"});
    QVERIFY(waitForSpeech(from, QStringLiteral(u"メニュー 1 番 動作: 空き push button")) >= 0);
    from = spoken().size();
    press({"Menu"});
    QVERIFY(waitForSpeech(from, QStringLiteral(u"１行削除 (Y)")) >= 0);
    press({"Escape"});
    QVERIFY(waitForSpeech(from, QStringLiteral(u"メニュー 1 番 動作: 空き push button")) >= 0);
    QVERIFY2(!spoken().mid(from).contains(QStringLiteral(u"ロボミチ frame.")), qPrintable(spoken().mid(from).join(u'\n')));
    press({"F6"});
    QVERIFY(waitForSpeech(from, QStringLiteral(u"前進 push button")) >= 0);

    const struct {
        QStringList keys;
        QString said;   // spoken as it stands, with no role after it
    } steps[] = {
        {{"Return", "Return"}, QStringLiteral(u"メニュー 1 番 動作: 前進.")},
        {{"Delete"}, QStringLiteral(u"メニュー 1 番 動作: 空き.")},
        {{"ctrl+z"}, QStringLiteral(u"メニュー 1 番 動作: 前進.")},
        // Preset 1 carried onto the condition cell of step 2, which has no
        // action: refused, and why.
        {{"F6", "Right", "Return", "Right", "Return"},
         QStringLiteral(u"条件は、同じ番号に動作を置いてから使えます.")},
        {{"Escape"}, QStringLiteral(u"時間 ① 1.0 秒 を戻しました.")},
    };
    for (const auto &step : steps) {
        const qsizetype from = spoken().size();
        press(step.keys);
        QVERIFY2(waitForSpeech(from, step.said) >= 0, qPrintable(step.said));
    }

    // The tenths of preset 1 typed last: 1.0 becomes 1.5, said at once.
    press({"F6", "F2"});
    QVERIFY(waitForMainActive(false));
    QVERIFY(waitForSpeech(at, QStringLiteral(u"十の位")) >= 0);
    from = spoken().size();
    press({"Right", "Right", "5"});
    QVERIFY(waitForSpeech(from, QStringLiteral(u"1.5 秒")) >= 0);
    press({"Escape"});
    QVERIFY(waitForMainActive(true));

    // A transfer stopped on its panel: its end is said.
    press({"alt+r", "t"});
    for (int i = 0; i < 3 && activeWindow() != mWindow; ++i) {
        QTest::qWait(1000);
        if (activeWindow() != mWindow)
            press({"Return"});
    }
    QVERIFY(waitForMainActive(true));
    from = spoken().size();
    QVERIFY(waitForSpeech(at, QStringLiteral(u"転送中止 push button")) >= 0);
    press({"Escape"});
    QVERIFY(waitForSpeech(from, QStringLiteral(u"転送を中止しました")) >= 0);

    // Quitting with the menu unsaved: the question is read once.
    from = spoken().size();
    press({"ctrl+q"});
    QVERIFY(waitForSpeech(from, QStringLiteral(u"保存 push button")) >= 0);
    const QStringList said = spoken().mid(from);
    QVERIFY2(said.filter(QStringLiteral(u"保存しないと、変更は失われます")).size() == 1,
             qPrintable(said.join(u'\n')));
    press({"Escape"});
}

QTEST_MAIN(tst_ScreenReaderX11)
#include "tst_screenreader_x11.moc"
