// Unsaved changes are never lost silently: closing the window, "開く" and
// "メニュー初期化" ask first when the menu differs from the file last opened or
// saved, and the answer (save, leave, cancel) decides; the title names the
// file and marks unsaved changes. Driven through the real commands and the
// real dialogs, as a user answers them.

#include "filecommands.h"
#include "qtstd.h"
#include "modalscript.h"
#include "testfiles.h"
#include "mainwindow.h"
#include "menufile.h"
#include "unsavedquestion.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace robomichi;
using namespace testkit;

namespace {

// The time goes in twice, as preset 0 and in the label of the step that refers to that preset, so
// both come from the one argument. It counts tenths of a second: 5 stands for 0.5 s.
Menu menuWithPreset(std::int32_t time)
{
    Menu m;
    m.presets[0] = time;
    m.lists[0].action[0] = kForwardCode;
    m.lists[0].condition[0] = timePresetCode(0);
    m.lists[0].labels[0] = {time, timeCaption(time), true};
    return m;
}

QByteArray menuBytes(const Menu &menu)
{
    return testkit::menuFileBytes(makeSnapshot(menu, 0, 0));
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so every
// row starts with a new window and a new folder, and no row sees the files or edits of another.
class tst_UnsavedQuestion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void question();
    void commands_data();
    void commands();
    void noQuestionWithoutChanges_data();
    void noQuestionWithoutChanges();
    void title();

private:
    QString path(const QString &name) const { return mDir->filePath(name); }
    // Read from the QWindow, not from QWidget::windowTitle(), which would still hold any "[*]"
    // placeholder unreplaced. The native window must exist, so this works only after show().
    QString shownTitle() const { return mWin->windowHandle()->title(); }
    // Looks the action up by object name, which must exist in the window. The call returns only
    // when the command has finished, dialogs included, so answers have to be queued before it.
    void trigger(const char *action) { mWin->findChild<QAction *>(QLatin1String(action))->trigger(); }
    // Opens "menu.dat" (preset ① 0.5 s) and changes preset ① to 3.0 s.
    void openAndEdit();

    // Declared before the window, so that the folder is also destroyed after it, the same order as
    // in cleanup().
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<MainWindow> mWin;
};

void tst_UnsavedQuestion::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    writeFile(path(QStringLiteral("menu.dat")), menuBytes(menuWithPreset(5)));
    // Preset 0 tells the menus apart later: 5 is menu.dat, 30 the edited menu, 99 this file.
    writeFile(path(QStringLiteral("other.dat")), menuBytes(menuWithPreset(99)));
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
}

void tst_UnsavedQuestion::cleanup()
{
    // Deleting the window does not go through its close event, so a test may end with unsaved
    // changes and no question comes up here.
    mWin.reset();
    mDir.reset();
}

// A failing check in here returns from this helper only. The caller still runs on, with the test
// already marked as failed.
void tst_UnsavedQuestion::openAndEdit()
{
    QVERIFY(mWin->openFile(path(QStringLiteral("menu.dat"))));
    mWin->document().editPresetTime(0, 30);
    // Without a modified document no question would appear and the callers' scripts would wait for
    // nothing.
    QVERIFY(mWin->document().isModified());
}

// What the user reads and the keys that answer it.
void tst_UnsavedQuestion::question()
{
    openAndEdit();
    testkit::ModalScript answers;
    QString title, text, accessibleName;
    QStringList buttons, names;
    bool saveIsDefault = false;
    bool cancelIsEscape = false;
    // Queued before close(), which does not return while the question is open. The handler only
    // copies values out; they are compared afterwards, because a failing QCOMPARE in the lambda
    // would leave just the lambda and the box would stay unanswered.
    answers.then<UnsavedQuestion>([&](UnsavedQuestion *q) {
        title = q->windowTitle();
        text = q->text();
        accessibleName = q->accessibleName();
        for (QAbstractButton *b : {q->saveButton(), q->discardButton(), q->cancelButton()}) {
            buttons << b->text();
            names << b->accessibleName();
        }
        saveIsDefault = static_cast<QAbstractButton *>(q->defaultButton()) == q->saveButton();
        cancelIsEscape = q->escapeButton() == q->cancelButton();
        // Has to come last in the handler, since the key ends the question.
        QTest::keyClick(q, Qt::Key_Escape);
    });
    // False means that the window refused the close event: Escape counted as cancel.
    QVERIFY(!mWin->close());
    QVERIFY(answers.done());

    QCOMPARE(title, QStringLiteral("保存の確認"));
    QVERIFY2(text.contains(QStringLiteral("「menu.dat」")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("保存しますか")));
    QVERIFY(!accessibleName.isEmpty());
    // The "&" marks the shortcut letter, so Alt+S and Alt+N answer too. The accessible names below
    // leave that letter out.
    QCOMPARE(buttons, (QStringList{"保存 (&S)", "保存しない (&N)", "キャンセル"}));
    QCOMPARE(names, (QStringList{"保存", "保存しない", "キャンセル"}));
    QVERIFY(saveIsDefault);
    QVERIFY(cancelIsEscape);
    QVERIFY(mWin->isVisible());
    QVERIFY(mWin->document().isModified());

    // Enter answers with the default, 保存: the save dialog follows.
    answers.then<UnsavedQuestion>([](UnsavedQuestion *q) { QTest::keyClick(q, Qt::Key_Return); });
    QString next;
    answers.then<QFileDialog>([&](QFileDialog *d) {
        next = d->objectName();
        d->reject();
    });
    // Rejecting the save dialog must hold the close back as well; otherwise choosing to save and
    // then changing one's mind would lose the edit.
    QVERIFY(!mWin->close());
    QVERIFY(answers.done());
    QVERIFY(answers.unexpected.isEmpty());
    QCOMPARE(next, QStringLiteral("SaveDialog1"));
}

void tst_UnsavedQuestion::commands_data()
{
    QTest::addColumn<QString>("command");   // close, open, initialise
    QTest::addColumn<QString>("answer");    // save, save-cancelled, save-failed, discard, cancel
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");

    // Three commands with five answers give 15 rows. goesOn says whether the command is carried
    // out, saved whether saved.dat gets written. They differ only for "discard", which goes on
    // without saving; a cancelled or failed save stops the command just as "cancel" does.
    for (const char *command : {"close", "open", "initialise"}) {
        QTest::addRow("%s, save", command) << command << "save" << true << true;
        QTest::addRow("%s, save dialog cancelled", command) << command << "save-cancelled" << false << false;
        QTest::addRow("%s, save failed", command) << command << "save-failed" << false << false;
        QTest::addRow("%s, discard", command) << command << "discard" << true << false;
        QTest::addRow("%s, cancel", command) << command << "cancel" << false << false;
    }
}

void tst_UnsavedQuestion::commands()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);

    openAndEdit();
    // A copy taken before the command runs, to compare both with the saved file and with a menu
    // that must have stayed.
    const Menu edited = mWin->menu();
    const QByteArray before = readFile(path(QStringLiteral("menu.dat")));
    const QString savedFile = path(QStringLiteral("saved.dat"));

    testkit::ModalScript answers;
    answers.then<UnsavedQuestion>([answer](UnsavedQuestion *q) {
        // The prefix covers "save", "save-cancelled" and "save-failed": all three press the same
        // button and part ways only in the dialogs queued below.
        if (answer.startsWith(QLatin1String("save")))
            q->saveButton()->click();
        else if (answer == QLatin1String("discard"))
            q->discardButton()->click();
        else
            q->cancelButton()->click();
    });
    if (answer == QLatin1String("save")) {
        answers.then<QFileDialog>([savedFile](QFileDialog *d) { testkit::typeName(d, savedFile); });
    } else if (answer == QLatin1String("save-cancelled")) {
        answers.then<QFileDialog>([](QFileDialog *d) { d->reject(); });
    } else if (answer == QLatin1String("save-failed")) {
        // A named pipe of that name: the save is refused with an error box.
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.dat"))).constData(), 0600), 0);
        answers.then<QFileDialog>([this](QFileDialog *d) { testkit::typeName(d, path(QStringLiteral("pipe.dat"))); });
        // Queued after the file dialog because the error box follows the choice of name.
        answers.then<QMessageBox>([](QMessageBox *box) { box->accept(); });
    }
    // The command itself, when it goes on: Open shows its dialog.
    if (goesOn && command == QLatin1String("open"))
        answers.then<QFileDialog>([this](QFileDialog *d) { testkit::typeName(d, path(QStringLiteral("other.dat"))); });

    // Only close() reports its outcome as a return value; the other commands are judged by the
    // window's state further down.
    bool closed = false;
    if (command == QLatin1String("close"))
        closed = mWin->close();
    else if (command == QLatin1String("open"))
        trigger("Open1");
    else
        trigger("InitialMenu1");
    QVERIFY(answers.done());
    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(QLatin1Char(','))));

    // The file opened first is never touched; the answer "save" writes the
    // edited menu under the name chosen.
    QCOMPARE(readFile(path(QStringLiteral("menu.dat"))), before);
    // Checks both ways: the file must exist after a save, and must not after any other answer.
    QCOMPARE(QFile::exists(savedFile), saved);
    if (saved) {
        // Read back into a separate document, so the comparison rests on what is in the file and
        // not on what the window still holds.
        EditorDocument reread;
        MenuFileOpen file(savedFile);
        QCOMPARE(reread.loadMenuFile(file), MenuFileOpen::Status::Ok);
        QVERIFY(sameAsShown(reread.menu(), edited));
    }

    if (command == QLatin1String("close")) {
        QCOMPARE(closed, goesOn);
        QCOMPARE(mWin->isVisible(), !goesOn);
        return;
    }
    // A command held back must leave the edit in place and still marked as unsaved, so that the
    // next command asks again.
    if (!goesOn) {
        QCOMPARE(mWin->menu(), edited);
        QVERIFY(mWin->document().isModified());
        return;
    }
    if (command == QLatin1String("open")) {
        QCOMPARE(mWin->menu().presets[0], 99);
        QVERIFY(!mWin->document().isModified());
        QCOMPARE(shownTitle(), QStringLiteral("other.dat - ロボミチ"));
    } else {
        // The opened menu had the forward code here, so an empty step proves that the
        // initialisation ran. The title keeps the current file: saved.dat after a save, menu.dat
        // after a discard.
        QCOMPARE(mWin->menu().lists[0].action[0], kEmptyCode);
        // The initialised menu is not the one in the file.
        QCOMPARE(shownTitle(), saved ? QStringLiteral("saved.dat* - ロボミチ") : QStringLiteral("menu.dat* - ロボミチ"));
    }
}

void tst_UnsavedQuestion::noQuestionWithoutChanges_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("opened");
    QTest::addRow("close at start") << "close" << false;
    QTest::addRow("open at start") << "open" << false;
    QTest::addRow("close after open") << "close" << true;
    QTest::addRow("open after open") << "open" << true;
    QTest::addRow("initialise after open") << "initialise" << true;
}

// Nothing to lose, nothing asked; an edit undone is nothing to lose either.
void tst_UnsavedQuestion::noQuestionWithoutChanges()
{
    QFETCH(QString, command);
    QFETCH(bool, opened);
    if (opened)
        QVERIFY(mWin->openFile(path(QStringLiteral("menu.dat"))));
    // An edit followed by its undo must count as unmodified, so a mark that is set by editing and
    // never taken back would fail here.
    mWin->document().initialiseTimes();
    trigger("Undo1");
    QVERIFY(!mWin->document().isModified());

    // No row queues an answer for an UnsavedQuestion. Only "open" has a dialog to expect, its own
    // file dialog.
    testkit::ModalScript answers;
    if (command == QLatin1String("open"))
        answers.then<QFileDialog>([](QFileDialog *d) { d->reject(); });
    if (command == QLatin1String("close"))
        QVERIFY(mWin->close());
    else
        trigger(command == QLatin1String("open") ? "Open1" : "InitialMenu1");
    QVERIFY(answers.done());
    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(QLatin1Char(','))));
}

// The title as the window system shows it, with the mark of unsaved changes.
void tst_UnsavedQuestion::title()
{
    QCOMPARE(shownTitle(), QStringLiteral("ロボミチ"));
    mWin->document().initialiseTimes();
    mWin->document().editRepeatCount(9);
    QCOMPARE(shownTitle(), QStringLiteral("ロボミチ*"));
    // One undo must be enough to bring back the unmarked title after the two calls above.
    trigger("Undo1");
    QCOMPARE(shownTitle(), QStringLiteral("ロボミチ"));

    // A file that is refused leaves the title as it was.
    writeFile(path(QStringLiteral("bad.dat")), QByteArray(739, 'x'));
    testkit::ModalScript answers;
    answers.then<QMessageBox>([](QMessageBox *box) { box->accept(); });
    QVERIFY(!mWin->openFile(path(QStringLiteral("bad.dat"))));
    QVERIFY(answers.done());
    QCOMPARE(shownTitle(), QStringLiteral("ロボミチ"));

    QVERIFY(mWin->openFile(path(QStringLiteral("menu.dat"))));
    QCOMPARE(shownTitle(), QStringLiteral("menu.dat - ロボミチ"));
    mWin->document().editRepeatCount(9);
    QCOMPARE(shownTitle(), QStringLiteral("menu.dat* - ロボミチ"));

    // Typed without a suffix, while the title below expects "renamed.dat": saving adds it. The
    // save also gives the title its new name and removes the star.
    answers.then<QFileDialog>([this](QFileDialog *d) { testkit::typeName(d, path(QStringLiteral("renamed"))); });
    trigger("Close1");
    QVERIFY(answers.done());
    QCOMPARE(shownTitle(), QStringLiteral("renamed.dat - ロボミチ"));
    QVERIFY(answers.unexpected.isEmpty());
}

// Creates a QApplication, which the widgets need, and runs the private slots as tests.
QTEST_MAIN(tst_UnsavedQuestion)
#include "tst_unsavedquestion.moc"
