// The recovery copy in the window: the offer at start of a menu an earlier run
// did not save, and the copy's end when the user closes the window.

#include "announcer.h"
#include "mainwindow.h"
#include "menufile.h"
#include "modalscript.h"
#include "recoverycopy.h"
#include "recoverynotice.h"
#include "samplemenus.h"
#include "testfiles.h"
#include "unsavedquestion.h"
#include "yesnoquestion.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace robomichi;
using namespace testkit;

class tst_Recovery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offerAtStart_data();
    void offerAtStart();
    void closingAfterTheQuestionRemovesTheCopy();
    void windowSaysWhenWorkIsNotKept();

private:
    // A copy an earlier program left (no lock beside it: that program ended).
    QString copyPath() const { return mDir->filePath(QStringLiteral("unsaved-menu-earlier.dat")); }
    QStringList copies() const { return QDir(mDir->path()).entryList({QStringLiteral("*.dat")}, QDir::Files); }
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<MainWindow> mWin;
};

void tst_Recovery::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
}

void tst_Recovery::cleanup()
{
    mWin.reset();
    mDir.reset();
}

void tst_Recovery::offerAtStart_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addRow("Enter restores") << "enter";
    QTest::addRow("いいえ removes the copy") << "no";
}

void tst_Recovery::offerAtStart()
{
    QFETCH(QString, answer);
    const bool restore = answer == QLatin1String("enter");
    writeFile(copyPath(), menuFileBytes(makeSnapshot(sampleMenu(), 0, 1)));
    // Last changed on 3 March 2025 at 14:05 (local time).
    const QDateTime changed(QDate(2025, 3, 3), QTime(14, 5));
    const timespec times[2] = {{changed.toSecsSinceEpoch(), 0}, {changed.toSecsSinceEpoch(), 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(copyPath()).constData(), times, 0), 0);

    ModalScript script;
    QString text, details, yesName, noName;
    script.then<YesNoQuestion>([&](YesNoQuestion *q) {
        text = q->text();
        details = q->informativeText();
        yesName = q->yesButton()->accessibleName();
        noName = q->noButton()->accessibleName();
        if (restore)
            QTest::keyClick(q, Qt::Key_Return);
        else
            q->noButton()->click();
    });
    mWin->keepRecoveryCopy(mDir->path());
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));

    QCOMPARE(text, QStringLiteral("前回保存されなかったメニューがあります。復元しますか？"));
    QVERIFY2(details.contains(QStringLiteral("2025年3月3日 14:05")), qPrintable(details));
    QCOMPARE(yesName, QStringLiteral("はい"));
    QCOMPARE(noName, QStringLiteral("いいえ"));
    if (restore) {
        // An unsaved menu: no file name, and a question before it is dropped.
        for (int l = 0; l < kListCount; ++l)
            QCOMPARE(mWin->menu().lists[l].action, sampleMenu().lists[l].action);
        QVERIFY(mWin->document().isModified());
        QVERIFY(mWin->document().fileName().isEmpty());
        QVERIFY(mWin->isWindowModified());
        // The menu's copy is this program's now.
        QCOMPARE(copies().size(), 1);
        QVERIFY(!QFileInfo::exists(copyPath()));
    } else {
        QCOMPARE(mWin->menu(), Menu{});
        QVERIFY(!mWin->document().isModified());
        QVERIFY(copies().isEmpty());
    }
}

// Closing the window after leaving the changes at the question: the user has
// chosen, and no copy is offered next time.
void tst_Recovery::closingAfterTheQuestionRemovesTheCopy()
{
    mWin->keepRecoveryCopy(mDir->path());
    QVERIFY(copies().isEmpty());
    mWin->document().editRepeatCount(9);
    QCOMPARE(copies().size(), 1);

    ModalScript script;
    script.then<UnsavedQuestion>([](UnsavedQuestion *q) { q->discardButton()->click(); });
    QVERIFY(mWin->close());
    QVERIFY(script.done());
    QVERIFY(copies().isEmpty());
}

// The copy cannot be written (a file stands where its folder should be): the
// window says so once, with the reason, while edits go on; once the copy is
// written again, it says that once.
void tst_Recovery::windowSaysWhenWorkIsNotKept()
{
    const QString folder = mDir->filePath(QStringLiteral("robomichi"));
    writeFile(folder, QByteArray("not a folder"));
    mWin->keepRecoveryCopy(folder);
    auto *notice = mWin->findChild<RecoveryNotice *>(QStringLiteral("RecoveryNotice"));
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    Announcer &announcer = Announcer::of(mWin.get());
    const int saidBefore = announcer.count();

    mWin->document().editRepeatCount(9);
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().startsWith(RecoveryNotice::notKeptText(QString()).section(u'（', 0, 0)),
             qPrintable(notice->text()));
    QVERIFY(notice->text().size() > RecoveryNotice::notKeptText(QString()).size());   // with the reason
    QCOMPARE(announcer.lastText(), notice->text());
    QVERIFY(mWin->client()->rect().contains(notice->geometry()));
    mWin->document().editRepeatCount(8);
    QCOMPARE(announcer.count(), saidBefore + 1);

    QVERIFY(QFile::remove(folder));
    mWin->document().editRepeatCount(7);
    QCOMPARE(notice->text(), RecoveryNotice::keptAgainText());
    QVERIFY(notice->isVisible());
    QCOMPARE(announcer.lastText(), RecoveryNotice::keptAgainText());
    QCOMPARE(announcer.count(), saidBefore + 2);
}

QTEST_MAIN(tst_Recovery)
#include "tst_recovery.moc"
