// The recovery copy follows the unsaved menu: written whole after each change,
// gone once the menu is saved, back to the saved menu, or left by the user, and
// found again by the next run with the time of its last change.

#include "editordocument.h"
#include "menufile.h"
#include "menufileopen.h"
#include "recoverycopy.h"
#include "samplemenus.h"
#include "testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace robomichi;
using namespace testkit;

class tst_RecoveryCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void followsTheUnsavedMenu_data();
    void followsTheUnsavedMenu();
    void nextRunFindsTheCopy();
    void otherRunningProgramsCopiesAreNotOffered();

private:
    QString folder() const { return mDir->filePath(QStringLiteral("data/robomichi")); }
    std::unique_ptr<QTemporaryDir> mDir;
};

void tst_RecoveryCopy::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

void tst_RecoveryCopy::followsTheUnsavedMenu_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("kept");
    QTest::addRow("another change") << "change" << true;
    QTest::addRow("saved") << "save" << false;
    QTest::addRow("undone back to the saved menu") << "undo" << false;
    QTest::addRow("left by the user") << "discard" << false;
}

void tst_RecoveryCopy::followsTheUnsavedMenu()
{
    QFETCH(QString, then);
    QFETCH(bool, kept);
    EditorDocument document;
    RecoveryCopy copy(document, folder());
    copy.start();
    // The empty menu of a fresh start is nothing to keep.
    QVERIFY(!QFileInfo::exists(copy.path()));

    document.eraseCell(0, Lane::Action, 0);   // changes nothing
    QVERIFY(!QFileInfo::exists(copy.path()));
    document.editRepeatCount(12);
    QVERIFY(document.isModified());
    MenuSnapshot onDisk{};
    QCOMPARE(MenuFileOpen(copy.path()).read(onDisk), MenuFileOpen::Status::Ok);
    QCOMPARE(onDisk.repeatCount, 12);

    if (then == QLatin1String("change")) {
        document.editRepeatCount(7);
        QCOMPARE(MenuFileOpen(copy.path()).read(onDisk), MenuFileOpen::Status::Ok);
        QCOMPARE(onDisk.repeatCount, 7);
    } else if (then == QLatin1String("save")) {
        document.markSaved(mDir->filePath(QStringLiteral("m.dat")));
    } else if (then == QLatin1String("undo")) {
        QVERIFY(document.undo());
    } else {
        copy.discard();
    }
    QCOMPARE(QFileInfo::exists(copy.path()), kept);
    QVERIFY2(copy.lastError().isEmpty(), qPrintable(copy.lastError()));
    // Written whole each time: no temporary file is left beside it (only the
    // lock that says the program runs).
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.dat*")}, QDir::Files | QDir::Hidden).size(), kept ? 1 : 0);
}

// What one run leaves, the next finds: the menu as a menu file, and the time
// of its last change.
void tst_RecoveryCopy::nextRunFindsTheCopy()
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    {
        EditorDocument document;
        RecoveryCopy copy(document, folder());
        copy.start();
        testkit::showMenu(document, sampleMenu());
        QVERIFY(QFileInfo::exists(copy.path()));
        QCOMPARE(readFile(copy.path()).size(), kMenuFileSize);
    }   // ended without leaving the menu: the copy stays
    EditorDocument document;
    RecoveryCopy copy(document, folder());
    MenuSnapshot record{};
    QDateTime changed;
    QVERIFY(copy.findLeftCopy(&record, &changed));
    copy.dropLeftCopy();
    QVERIFY(QDir(folder()).entryList(QDir::Files).isEmpty());
    QVERIFY(changed >= before && changed <= QDateTime::currentDateTime().addSecs(1));
    document.loadRecord(record);
    QVERIFY(document.isModified());
    QVERIFY(document.fileName().isEmpty());
    for (int l = 0; l < kListCount; ++l) {
        QCOMPARE(document.menu().lists[l].action, sampleMenu().lists[l].action);
        QCOMPARE(document.menu().lists[l].condition, sampleMenu().lists[l].condition);
    }
    QCOMPARE(document.menu().presets, sampleMenu().presets);
}

// Two programs at once keep a copy each; neither is offered while its program
// runs, and a copy that is no whole menu file never is.
void tst_RecoveryCopy::otherRunningProgramsCopiesAreNotOffered()
{
    EditorDocument first;
    RecoveryCopy firstCopy(first, folder());
    firstCopy.start();
    testkit::showMenu(first, sampleMenu());
    EditorDocument second;
    RecoveryCopy secondCopy(second, folder());
    secondCopy.start();
    second.editRepeatCount(3);
    QVERIFY(firstCopy.path() != secondCopy.path());
    QVERIFY(QFileInfo::exists(firstCopy.path()));
    QVERIFY(QFileInfo::exists(secondCopy.path()));
    writeFile(folder() + QStringLiteral("/unsaved-menu-broken.dat"), QByteArray("not a menu"));

    EditorDocument third;
    RecoveryCopy thirdCopy(third, folder());
    MenuSnapshot record{};
    QDateTime changed;
    QVERIFY(!thirdCopy.findLeftCopy(&record, &changed));
    // The first saves and ends: its copy goes; the second stays unsaved.
    first.markSaved(mDir->filePath(QStringLiteral("m.dat")));
    QVERIFY(!QFileInfo::exists(firstCopy.path()));
    QVERIFY(QFileInfo::exists(secondCopy.path()));
}

QTEST_GUILESS_MAIN(tst_RecoveryCopy)
#include "tst_recoverycopy.moc"
