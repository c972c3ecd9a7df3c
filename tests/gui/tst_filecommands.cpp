// Open and Save As through the real file dialogs, the overwrite question and
// the error boxes: what loads, what is refused, and that no failure harms an
// existing file.

#include "filecommands.h"
#include "layoutgeometry.h"
#include "listgrid.h"
#include "mainwindow.h"
#include "menufile.h"
#include "qtstd.h"
#include "modalscript.h"
#include "overwritequestion.h"
#include "palette.h"
#include "picturewidget.h"
#include "programsetup.h"
#include "samplemenus.h"
#include "tabstrip.h"
#include "testfiles.h"
#include "unsavedquestion.h"
#include "yesnoquestion.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace robomichi;
using namespace testkit;

namespace {

// What an error box showed.
struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    int width = 0;
};

void readBox(QMessageBox *box, Shown *shown)
{
    shown->title = box->windowTitle();
    shown->text = box->text();
    shown->icon = box->icon();
    shown->buttons = int(box->buttons().size());
    shown->width = box->width();
    box->button(QMessageBox::Ok)->click();
}

QByteArray menuBytes(const Menu &menu, int paletteTab, int listTab)
{
    return testkit::menuFileBytes(makeSnapshot(menu, std::uint8_t(paletteTab), std::uint8_t(listTab)));
}

// The parts of a menu a file carries: cells, the low bytes of the label
// numbers, presets and count.
void compareStored(const Menu &actual, const Menu &expected)
{
    QCOMPARE(actual.presets, expected.presets);
    QCOMPARE(actual.repeatCount, expected.repeatCount);
    for (int l = 0; l < kListCount; ++l) {
        QCOMPARE(actual.lists[l].repeat, expected.lists[l].repeat);
        QCOMPARE(actual.lists[l].action, expected.lists[l].action);
        QCOMPARE(actual.lists[l].condition, expected.lists[l].condition);
        for (int k = 0; k < kMaxSteps; ++k)
            QCOMPARE(actual.lists[l].labels[k].number, expected.lists[l].labels[k].number & 255);
    }
}

// Holds the exclusive lock on a file as another instance of the program would.
class ForeignLock
{
public:
    explicit ForeignLock(const QString &path) : mFile(path)
    {
        if (mFile.open(QIODevice::ReadOnly))
            mLocked = ::flock(mFile.handle(), LOCK_EX | LOCK_NB) == 0;
    }
    bool locked() const { return mLocked; }

private:
    QFile mFile;
    bool mLocked = false;
};

} // namespace

class tst_FileCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cancelChangesNothing();
    void openShowsStoredMenu_data();
    void openShowsStoredMenu();
    void openLeavesUndoHistoryAlone();
    void openRefusals_data();
    void openRefusals();
    void openExistingNameWithoutExtension();
    void saveNewFileAndOpenItAgain();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void saveFailuresKeepOldFile_data();
    void saveFailuresKeepOldFile();
    void saveInReadOnlyFolder_data();
    void saveInReadOnlyFolder();
    void fileSizeLimitKeepsOldFile();
    void inPlaceFailureSaysOldMenuIsIntact();
    void changedOnDiskAsksFirst_data();
    void changedOnDiskAsksFirst();
    void saveAsThroughLinks_data();
    void saveAsThroughLinks();
    void savedBytesNeedNoWidgets();

private:
    QString path(const QString &name) const { return mDir->filePath(name); }
    void trigger(const char *action) { mWin->findChild<QAction *>(QLatin1String(action))->trigger(); }
    // Chooses a name in the dialog that the command opens.
    void choose(ModalScript &script, const QString &name)
    {
        script.then<QFileDialog>([name](QFileDialog *d) { typeName(d, name); });
    }
    // Saves the menu to `file` under a file size limit of `limit` bytes, held
    // in this process for the save alone, and gives the error box's text. The
    // program's start-up set-up (initTestCase) holds: a write past the limit
    // must come back as an error, not end the process with SIGXFSZ.
    struct LimitedSave {
        bool limited = false;
        bool saved = false;
        QString shown;
    };
    LimitedSave saveUnderFileSizeLimit(const QString &file, rlim_t limit)
    {
        LimitedSave result;
        ModalScript script;
        Shown shown;
        script.then<QMessageBox>([&](QMessageBox *box) { readBox(box, &shown); });
        {
            const FileSizeLimit held(limit);
            result.limited = held.isHeld();
            if (!result.limited)
                return result;
            result.saved = mWin->fileCommands()->saveMenuFile(file);
        }
        result.shown = shown.text;
        return result;
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<MainWindow> mWin;
};

// The program's own start-up set-up, as main() makes it before any window:
// Qt's Japanese texts, and a write past the file size limit comes back as an
// error instead of SIGXFSZ ending the process.
void tst_FileCommands::initTestCase()
{
    setUpProgram(*qApp);
}

void tst_FileCommands::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
}

void tst_FileCommands::cleanup()
{
    mWin.reset();
    mDir.reset();
}

// The value label places Save As packs into the file are the layout's own:
// the record made from the core's geometry (with the label font's height) is
// the one made from the grid's widgets, byte for byte.
void tst_FileCommands::savedBytesNeedNoWidgets()
{
    testkit::showMenu(mWin->document(), sampleMenu());
    const ListGrid &grid = *mWin->listGrid();
    const auto tabs = mWin->document().tabIndexes();
    const MenuSnapshot fromWidgets = mWin->document().recordToSave(
        tabs, [&](int list, int step) { return grid.valueLabelPosition(list, step); });
    const int height = grid.valueLabel(0, 0)->fontMetrics().height();
    // On the font the set-up installs, the height the desktop measures is the
    // figure the browser's save places labels by when it is given none.
    if (QFontInfo(grid.valueLabel(0, 0)->font()).family() == QLatin1String("IPAPGothic"))
        QCOMPARE(height, kStandardLabelHeight);
    const MenuSnapshot fromLayout = mWin->document().recordToSave(tabs, [&](int list, int step) {
        const LayoutBox box = valueLabelBox(list, step, height);
        return MenuDocument::LabelPlace{box.x, box.y};
    });
    QCOMPARE(menuFileBytes(fromLayout), menuFileBytes(fromWidgets));
}

void tst_FileCommands::cancelChangesNothing()
{
    testkit::showMenu(mWin->document(), sampleMenu());
    const MenuSnapshot staging = mWin->document().staging();
    for (const char *command : {"Open1", "Close1"}) {
        const bool open = QLatin1String(command) == QLatin1String("Open1");
        ModalScript script;
        // The menu has unsaved changes: Open asks about them first.
        if (open)
            script.then<UnsavedQuestion>([](UnsavedQuestion *q) { q->discardButton()->click(); });
        QString name, title, filter, folder;
        script.then<QFileDialog>([&](QFileDialog *d) {
            name = d->objectName();
            title = d->windowTitle();
            filter = d->nameFilters().join(QLatin1Char(';'));
            folder = d->directory().absolutePath();
            d->reject();
        });
        trigger(command);
        QVERIFY(script.done());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));
        QCOMPARE(name, open ? QStringLiteral("OpenDialog1") : QStringLiteral("SaveDialog1"));
        QCOMPARE(title, open ? QStringLiteral("Open Data File") : QStringLiteral("Data file Save"));
        QCOMPARE(filter, QStringLiteral("data file (*.dat)"));
        QCOMPARE(folder, QDir(QCoreApplication::applicationDirPath()).absolutePath());
    }
    // Each dialog lives for one use only.
    QVERIFY(!mWin->findChild<QFileDialog *>());
    QCOMPARE(mWin->menu(), sampleMenu());
    QCOMPARE(mWin->document().staging(), staging);
    QCOMPARE(mWin->document().snapshotCount(), 0);
}

void tst_FileCommands::openShowsStoredMenu_data()
{
    QTest::addColumn<int>("paletteTab");
    QTest::addColumn<int>("listTab");
    QTest::addColumn<int>("shownList");
    QTest::addRow("sub-list 2") << 0 << 2 << 2;
    QTest::addRow("applied page") << 1 << 0 << 0;
    QTest::addRow("list byte 7") << 0 << 7 << 2;
}

void tst_FileCommands::openShowsStoredMenu()
{
    QFETCH(int, paletteTab);
    QFETCH(int, listTab);
    QFETCH(int, shownList);
    writeFile(path(QStringLiteral("stored.dat")), menuBytes(sampleMenu(), paletteTab, listTab));

    // A name typed without its extension opens the ".dat" file.
    ModalScript script;
    choose(script, path(QStringLiteral("stored")));
    trigger("Open1");
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));

    compareStored(mWin->menu(), sampleMenu());
    QCOMPARE(mWin->palette()->presetLabel(0)->text(), QStringLiteral("0.5"));
    QCOMPARE(mWin->palette()->presetLabel(8)->text(), QStringLiteral("25.5"));
    QCOMPARE(mWin->palette()->repeatCountLabel()->text(), QStringLiteral("017"));
    QCOMPARE(mWin->listGrid()->valueLabel(0, 1)->text(), QStringLiteral("25.5"));
    QCOMPARE(mWin->listGrid()->valueLabel(1, 7)->text(), QStringLiteral("0.5"));
    QCOMPARE(mWin->listGrid()->selectedList(), shownList);
    QCOMPARE(mWin->palette()->selectedTab(), 0);
    QCOMPARE(mWin->document().staging().paletteTab, std::uint8_t(paletteTab));
}

void tst_FileCommands::openLeavesUndoHistoryAlone()
{
    writeFile(path(QStringLiteral("m.dat")), menuBytes(sampleMenu(), 0, 1));
    // Two edits: presets 1 = 10 -> 11 -> 12, a snapshot before each.
    for (int value : {11, 12}) {
        mWin->document().recordUnplacedCommand();
        Menu m = mWin->menu();
        m.presets[0] = value;
        testkit::showMenu(mWin->document(), m);
    }
    const MenuSnapshot newest = mWin->document().record(2);

    QVERIFY(mWin->fileCommands()->openMenuFile(path(QStringLiteral("m.dat"))));
    QCOMPARE(mWin->menu().presets[0], 5);
    QCOMPARE(mWin->document().snapshotCount(), 2);
    QCOMPARE(mWin->document().record(2), newest);
    QVERIFY(mWin->undoAction()->isEnabled());

    // Undo goes back to the state before the last edit, not to anything opened.
    mWin->undoAction()->trigger();
    QCOMPARE(mWin->menu().presets[0], 11);
    QCOMPARE(mWin->document().snapshotCount(), 1);
}

void tst_FileCommands::openRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // written as the file; null: none
    QTest::addColumn<bool>("lockIt");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("namesFile");

    const QByteArray good = menuBytes(sampleMenu(), 0, 1);
    QByteArray lowerCase = good;
    lowerCase[0] = 'm';

    QTest::addRow("missing") << "nothere.dat" << QByteArray() << false << "文件不存在..." << false;
    QTest::addRow("not a menu file") << "other.dat" << lowerCase << false << "文件内容错误..." << false;
    QTest::addRow("short") << "short.dat" << good.left(738) << false << "文件内容错误..." << false;
    QTest::addRow("held by another program") << "held.dat" << good << true
                                             << "他のプログラムがこのファイルを使用中です。" << true;
    QTest::addRow("a folder") << "box.dat" << QByteArray() << false << "フォルダーです。" << true;
    // Opening a named pipe for reading would wait for a writer; it is refused
    // without being opened.
    QTest::addRow("a named pipe") << "pipe.dat" << QByteArray() << false << "名前付きパイプ" << true;
}

void tst_FileCommands::openRefusals()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, lockIt);
    QFETCH(QString, message);
    QFETCH(bool, namesFile);

    const QString file = path(name);
    if (!bytes.isNull())
        writeFile(file, bytes);
    if (name == QLatin1String("box.dat"))
        QVERIFY(QDir().mkdir(file));
    if (name == QLatin1String("pipe.dat"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    std::unique_ptr<ForeignLock> lock;
    if (lockIt) {
        lock = std::make_unique<ForeignLock>(file);
        QVERIFY(lock->locked());
    }
    testkit::showMenu(mWin->document(), sampleMenu());
    mWin->document().recordUnplacedCommand();
    mWin->listGrid()->setTabIndex(2);
    const MenuSnapshot staging = mWin->document().staging();

    ModalScript script;
    Shown shown;
    script.then<QMessageBox>([&](QMessageBox *box) { readBox(box, &shown); });
    QVERIFY(!mWin->fileCommands()->openMenuFile(file));
    QVERIFY(script.done());

    QCOMPARE(shown.title, QStringLiteral("错误"));
    QCOMPARE(shown.buttons, 1);
    // Wide enough for a window manager to show the title beside its icon and
    // buttons, also around the shortest message.
    QVERIFY2(shown.width >= 200, qPrintable(QString::number(shown.width)));
    if (namesFile) {
        QVERIFY2(shown.text.contains(QDir::toNativeSeparators(file)), qPrintable(shown.text));
        QVERIFY2(shown.text.contains(message), qPrintable(shown.text));
    } else {
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
    }
    QCOMPARE(mWin->menu(), sampleMenu());
    QCOMPARE(mWin->document().staging(), staging);
    QCOMPARE(mWin->document().snapshotCount(), 1);
    QCOMPARE(mWin->listGrid()->selectedList(), 2);
}

void tst_FileCommands::openExistingNameWithoutExtension()
{
    // The name as typed exists: that file is opened, not "plain.dat".
    writeFile(path(QStringLiteral("plain")), menuBytes(sampleMenu(), 0, 1));
    writeFile(path(QStringLiteral("plain.dat")), menuBytes(Menu{}, 0, 0));
    ModalScript script;
    choose(script, path(QStringLiteral("plain")));
    trigger("Open1");
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));
    compareStored(mWin->menu(), sampleMenu());
    QCOMPARE(mWin->listGrid()->selectedList(), 1);
}

void tst_FileCommands::saveNewFileAndOpenItAgain()
{
    testkit::showMenu(mWin->document(), sampleMenu());
    mWin->listGrid()->setTabIndex(1);

    // A new name: no question, and ".dat" is added.
    ModalScript script;
    choose(script, path(QStringLiteral("new")));
    trigger("Close1");
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));

    const QByteArray bytes = readFile(path(QStringLiteral("new.dat")));
    QCOMPARE(bytes.size(), kMenuFileSize);
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList{QStringLiteral("new.dat")});
    QCOMPARE(quint8(bytes[737]), quint8(0));
    QCOMPARE(quint8(bytes[738]), quint8(1));
    // Each value label word carries the label's place above its number.
    const QPoint at = mWin->listGrid()->valueLabelPosition(0, 1);
    const QByteArray word = bytes.mid(345 + 4, 4);
    std::uint32_t stored = 0;
    for (int i = 3; i >= 0; --i)
        stored = (stored << 8) | quint8(word[i]);
    QCOMPARE(stored, std::uint32_t(packValueLabelWord(255, at.x(), at.y())));

    // Opened into a fresh menu, the same menu comes back.
    testkit::showMenu(mWin->document(), Menu{});
    mWin->listGrid()->setTabIndex(0);
    QVERIFY(mWin->fileCommands()->openMenuFile(path(QStringLiteral("new.dat"))));
    compareStored(mWin->menu(), sampleMenu());
    QCOMPARE(mWin->listGrid()->selectedList(), 1);
    QCOMPARE(mWin->document().snapshotCount(), 0);
}

void tst_FileCommands::overwriteQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addRow("yes") << "yes" << true;
    QTest::addRow("Enter") << "enter" << true;
    QTest::addRow("no") << "no" << false;
    QTest::addRow("Y, as the picture says") << "Y" << true;
    QTest::addRow("N, as the picture says") << "N" << false;
    QTest::addRow("close box") << "close" << false;
}

void tst_FileCommands::overwriteQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    const QString file = path(QStringLiteral("old.dat"));
    const QByteArray old = menuBytes(Menu{}, 0, 0);
    writeFile(file, old);
    testkit::showMenu(mWin->document(), sampleMenu());

    ModalScript script;
    choose(script, file);
    QString text, title, focus;
    QSize size;
    script.then<OverwriteQuestion>([&](OverwriteQuestion *d) {
        title = d->windowTitle();
        size = d->size();
        text = d->findChild<QLabel *>(QStringLiteral("TntLabel2"))->text();
        focus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
        if (answer == QLatin1String("yes"))
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("FlatButton1")), Qt::LeftButton);
        else if (answer == QLatin1String("enter"))
            QTest::keyClick(d, Qt::Key_Return);
        else if (answer == QLatin1String("no"))
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("FlatButton2")), Qt::LeftButton);
        else if (answer.size() == 1)
            QTest::keyClick(d->focusWidget(), answer[0].toLatin1());
        else
            d->close();
    });
    trigger("Close1");
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));

    QCOMPARE(title, QStringLiteral("名前を付けて保存の確認"));
    QCOMPARE(size, QSize(491, 143));
    QCOMPARE(text, QStringLiteral("old.datは既に存在します。上書きしますか？"));
    QCOMPARE(focus, QStringLiteral("FlatButton1"));
    QVERIFY(!qobject_cast<OverwriteQuestion *>(QApplication::activeModalWidget()));

    const QByteArray now = readFile(file);
    if (replaced) {
        QCOMPARE(now.size(), kMenuFileSize);
        MenuSnapshot loaded;
        QCOMPARE(readMenuFile(toBytes(now), loaded), ReadResult::Ok);
        Menu shown;
        applySnapshot(loaded, shown);
        compareStored(shown, sampleMenu());
    } else {
        QCOMPARE(now, old);
    }
}

void tst_FileCommands::saveFailuresKeepOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::addRow("missing folder") << "no/such/folder/m.dat" << "ファイルまたはフォルダーが見つかりません。";
    QTest::addRow("target is a folder") << "box.dat" << "フォルダーです。";
    QTest::addRow("held by another program") << "held.dat"
                                             << "他のプログラムがこのファイルを使用中です。";
    QTest::addRow("target is a named pipe") << "pipe.dat" << "名前付きパイプ";
}

void tst_FileCommands::saveFailuresKeepOldFile()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString file = path(name);
    const QByteArray old = menuBytes(Menu{}, 0, 0);
    std::unique_ptr<ForeignLock> lock;
    if (name == QLatin1String("box.dat")) {
        QVERIFY(QDir().mkdir(file));
    } else if (name == QLatin1String("held.dat")) {
        writeFile(file, old);
        lock = std::make_unique<ForeignLock>(file);
        QVERIFY(lock->locked());
    } else if (name == QLatin1String("pipe.dat")) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    }
    testkit::showMenu(mWin->document(), sampleMenu());

    ModalScript script;
    Shown shown;
    script.then<QMessageBox>([&](QMessageBox *box) { readBox(box, &shown); });
    QVERIFY(!mWin->fileCommands()->saveMenuFile(file));
    QVERIFY(script.done());

    QCOMPARE(shown.title, QStringLiteral("错误"));
    QVERIFY2(shown.text.contains(QDir::toNativeSeparators(file)), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
    if (lock)
        QCOMPARE(readFile(file), old);
    QVERIFY(QFileInfo(file).isDir() == (name == QLatin1String("box.dat")));
    if (name == QLatin1String("pipe.dat"))
        QCOMPARE(QFileInfo(file).isFile(), false);
    // Nothing half-written is left behind.
    const QStringList left = QDir(mDir->path()).entryList(QDir::Files);
    QCOMPARE(left, lock ? QStringList{QStringLiteral("held.dat")} : QStringList());
    QCOMPARE(mWin->menu(), sampleMenu());
}

void tst_FileCommands::saveInReadOnlyFolder_data()
{
    QTest::addColumn<bool>("fileWritable");
    QTest::addRow("writable file") << true;
    QTest::addRow("read-only file") << false;
}

// The safe save needs a temporary file beside the target. In a folder the user
// may not write, an existing file the user may write is written in place
// instead, every write checked; a file the user may not write is refused with
// the system's reason and stays as it was.
void tst_FileCommands::saveInReadOnlyFolder()
{
    QFETCH(bool, fileWritable);
    if (::geteuid() == 0)
        QSKIP("runs as root, whom folder and file permissions do not stop");
    const QString folder = path(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/m.dat");
    const QByteArray old = menuBytes(Menu{}, 0, 0);
    writeFile(file, old);
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    });
    if (!fileWritable)
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    testkit::showMenu(mWin->document(), sampleMenu());

    ModalScript script;
    Shown shown;
    if (!fileWritable)
        script.then<QMessageBox>([&](QMessageBox *box) { readBox(box, &shown); });
    QCOMPARE(mWin->fileCommands()->saveMenuFile(file), fileWritable);
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));

    const QByteArray now = readFile(file);
    if (fileWritable) {
        QCOMPARE(now.size(), kMenuFileSize);
        MenuSnapshot loaded;
        QCOMPARE(readMenuFile(toBytes(now), loaded), ReadResult::Ok);
        Menu stored;
        applySnapshot(loaded, stored);
        compareStored(stored, sampleMenu());
    } else {
        QCOMPARE(shown.title, QStringLiteral("错误"));
        QVERIFY2(shown.text.contains(QDir::toNativeSeparators(file)), qPrintable(shown.text));
        QCOMPARE(now, old);
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("m.dat")});
}

void tst_FileCommands::fileSizeLimitKeepsOldFile()
{
    const QString file = path(QStringLiteral("limited.dat"));
    const QByteArray old = menuBytes(Menu{}, 0, 0);
    writeFile(file, old);
    testkit::showMenu(mWin->document(), sampleMenu());

    // A file size limit lets the first 100 bytes reach the disk and fails the
    // rest, as a full disk does.
    const LimitedSave save = saveUnderFileSizeLimit(file, 100);
    QVERIFY(save.limited);
    QVERIFY(!save.saved);
    const QString &shown = save.shown;
    QVERIFY2(shown.contains(QDir::toNativeSeparators(file)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("ファイルが大きすぎます")), qPrintable(shown));
    QCOMPARE(readFile(file), old);
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList{QStringLiteral("limited.dat")});
}

// A file with a second name is written in place. Under a file size limit
// below its size the save is refused before the first byte, and the box says
// plainly that the old menu is whole.
void tst_FileCommands::inPlaceFailureSaysOldMenuIsIntact()
{
    const QString file = path(QStringLiteral("linked.dat"));
    const QByteArray old = menuBytes(Menu{}, 0, 0);
    writeFile(file, old);
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(path(QStringLiteral("b.dat"))).constData()), 0);
    testkit::showMenu(mWin->document(), sampleMenu());

    const LimitedSave save = saveUnderFileSizeLimit(file, 500);
    QVERIFY(save.limited);
    QVERIFY(!save.saved);
    const QString &shown = save.shown;
    QVERIFY2(shown.contains(QStringLiteral("ファイルが大きすぎます")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("前の内容はそのまま残っています")), qPrintable(shown));
    QCOMPARE(readFile(file), old);
    QCOMPARE(readFile(path(QStringLiteral("b.dat"))), old);
}

void tst_FileCommands::changedOnDiskAsksFirst_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("yes");
    QTest::addRow("rewritten, answered no") << "rewritten" << false;
    QTest::addRow("rewritten, answered yes") << "rewritten" << true;
    QTest::addRow("replaced by another file") << "replaced" << false;
    QTest::addRow("unchanged: the usual question") << "none" << false;
    QTest::addRow("saved since: the usual question") << "saved" << false;
}

// Save As onto the file that was opened (or last saved), which another program
// has written or replaced since: a question of its own, which Enter answers
// いいえ, before anything is written.
void tst_FileCommands::changedOnDiskAsksFirst()
{
    QFETCH(QString, change);
    QFETCH(bool, yes);
    const QString file = path(QStringLiteral("class.dat"));
    const QByteArray name = QFile::encodeName(file);
    writeFile(file, menuBytes(Menu{}, 0, 0));
    QVERIFY(mWin->fileCommands()->openMenuFile(file));
    testkit::showMenu(mWin->document(), sampleMenu());
    if (change == QLatin1String("saved"))
        QVERIFY(mWin->fileCommands()->saveMenuFile(file));

    // Another program's version: the same size and, for the replacement, the
    // same time, so only what can tell them apart does.
    const QByteArray theirs = menuBytes(sampleMenu(), 0, 2);
    struct stat before{};
    QCOMPARE(::stat(name.constData(), &before), 0);
    if (change == QLatin1String("rewritten")) {
        writeFile(file, theirs);
        const timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 5, before.st_mtim.tv_nsec}};
        QCOMPARE(::utimensat(AT_FDCWD, name.constData(), later, 0), 0);
    } else if (change == QLatin1String("replaced")) {
        const QString other = path(QStringLiteral("theirs.tmp"));
        writeFile(other, theirs);
        const timespec same[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), same, 0), 0);
        QCOMPARE(::rename(QFile::encodeName(other).constData(), name.constData()), 0);
    }
    const QByteArray onDisk = readFile(file);

    ModalScript script;
    choose(script, file);
    QString asked;
    const bool changed = change == QLatin1String("rewritten") || change == QLatin1String("replaced");
    if (changed) {
        script.then<YesNoQuestion>([&](YesNoQuestion *q) {
            asked = q->text();
            QCOMPARE(q->yesButton()->accessibleName(), QStringLiteral("はい"));
            QCOMPARE(q->yesButton()->text(), QStringLiteral("はい (&Y)"));
            if (yes)
                q->yesButton()->click();
            else
                QTest::keyClick(q, Qt::Key_Return);
        });
    } else {
        script.then<OverwriteQuestion>([&](OverwriteQuestion *q) {
            asked = q->message()->text();
            q->noButton()->click();
        });
    }
    trigger("Close1");
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));

    QCOMPARE(asked, changed ? QStringLiteral("このファイルは開いた後で他のプログラムによって変更されています。上書きしますか？")
                            : QStringLiteral("class.datは既に存在します。上書きしますか？"));
    if (yes) {
        QCOMPARE(readFile(file).size(), kMenuFileSize);
        QVERIFY(readFile(file) != onDisk);
        QVERIFY(!mWin->document().isModified());
    } else {
        QCOMPARE(readFile(file), onDisk);
    }
}

void tst_FileCommands::saveAsThroughLinks_data()
{
    QTest::addColumn<bool>("othersLink");
    QTest::addRow("own link: the question names the real file") << false;
    QTest::addRow("another user's link in a sticky folder: refused") << true;
}

// A name that is a link: the overwrite question names the file it leads to,
// and another user's link in a folder such as /tmp is not followed at all.
void tst_FileCommands::saveAsThroughLinks()
{
    QFETCH(bool, othersLink);
    if (othersLink && ::geteuid() != 0)
        QSKIP("needs root to make a link of another user");
    const QString shared = path(QStringLiteral("st"));
    QVERIFY(QDir().mkdir(shared));
    const QString real = path(QStringLiteral("real.dat"));
    const QByteArray old = menuBytes(Menu{}, 0, 0);
    writeFile(real, old);
    const QString link = shared + QStringLiteral("/link.dat");
    QCOMPARE(::symlink(QFile::encodeName(real).constData(), QFile::encodeName(link).constData()), 0);
    if (othersLink)
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), 42421, 42421), 0);
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    testkit::showMenu(mWin->document(), sampleMenu());

    ModalScript script;
    choose(script, link);
    QString asked;
    Shown shown;
    if (othersLink) {
        script.then<QMessageBox>([&](QMessageBox *box) { readBox(box, &shown); });
    } else {
        script.then<OverwriteQuestion>([&](OverwriteQuestion *q) {
            asked = q->message()->text();
            q->noButton()->click();
        });
    }
    trigger("Close1");
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));
    if (othersLink) {
        QCOMPARE(shown.title, QStringLiteral("错误"));
        QVERIFY2(shown.text.contains(QStringLiteral("他のユーザーのシンボリックリンク")), qPrintable(shown.text));
    } else {
        QCOMPARE(asked, QStringLiteral("real.datは既に存在します。上書きしますか？"));
    }
    QCOMPARE(readFile(real), old);
    QVERIFY(QFileInfo(link).isSymLink());
}

QTEST_MAIN(tst_FileCommands)
#include "tst_filecommands.moc"
