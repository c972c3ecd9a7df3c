// A menu file dropped from a file manager onto the main window opens as "開く"
// opens it, after the same question about unsaved changes; a folder, several
// files or an address on another computer are refused in the error box saying
// why; nothing is taken while "開く" is unavailable. The drop is answered as a
// copy, never as a move.

#include "filedrop.h"
#include "mainwindow.h"
#include "menufile.h"
#include "unsavedquestion.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <memory>

using namespace robomichi;

namespace {

void writeMenu(const QString &path, std::int32_t firstPreset)
{
    Menu m;
    m.presets[0] = firstPreset;
    testkit::writeFile(path, testkit::menuFileBytes(makeSnapshot(m, 0, 0)));
}

} // namespace

class tst_FileDrop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reading_data();
    void reading();
    void dropOpens_data();
    void dropOpens();
    void refusedDropSaysWhy_data();
    void refusedDropSaysWhy();
    void dropAsksFirst_data();
    void dropAsksFirst();
    void nothingWhileOpenIsUnavailable();

private:
    // Drags the data over the window and drops it there, as the window system
    // delivers a drop from another program offering these actions; the action
    // the drop is answered with (IgnoreAction when it is not taken).
    Qt::DropAction drop(const QList<QUrl> &urls,
                        Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    QString path(const QString &name) const { return mDir->filePath(name); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<MainWindow> mWin;
};

void tst_FileDrop::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    writeMenu(path(QStringLiteral("dropped.dat")), 77);
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
}

void tst_FileDrop::cleanup()
{
    mWin.reset();
    mDir.reset();
}

Qt::DropAction tst_FileDrop::drop(const QList<QUrl> &urls, Qt::DropActions offered)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = mWin->rect().center();
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mWin.get(), &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent dropped(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mWin.get(), &dropped);
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

void tst_FileDrop::reading_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("path");
    // A word of the refusal's reason; empty when the drop is a file to open or
    // not taken at all.
    QTest::addColumn<QString>("refusal");

    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/some/menu.dat"));
    QTest::addRow("one local file") << QList<QUrl>{file} << QStringLiteral("/tmp/some/menu.dat") << QString();
    // Open itself reports a file that is not a menu file.
    QTest::addRow("any name") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))}
                              << QStringLiteral("/tmp/notes.txt") << QString();
    QTest::addRow("localhost") << QList<QUrl>{QUrl(QStringLiteral("file://localhost/tmp/some/menu%20a.dat"))}
                               << QStringLiteral("/tmp/some/menu a.dat") << QString();
    QTest::addRow("LOCALHOST") << QList<QUrl>{QUrl(QStringLiteral("file://LOCALHOST/tmp/m.dat"))}
                               << QStringLiteral("/tmp/m.dat") << QString();
    QTest::addRow("two files") << QList<QUrl>{file, QUrl::fromLocalFile(QStringLiteral("/tmp/b.dat"))} << QString()
                               << QStringLiteral("2 個のファイル");
    QList<QUrl> many;
    for (int i = 0; i < 500; ++i)
        many << QUrl::fromLocalFile(QStringLiteral("/tmp/m%1.dat").arg(i));
    QTest::addRow("500 files") << many << QString() << QStringLiteral("500 個のファイル");
    for (const char *address : {"https://example.org/menu.dat", "sftp://host/home/a/menu.dat", "smb://server/share/menu.dat",
                                "file://otherhost/share/menu.dat"})
        QTest::addRow("%s", address) << QList<QUrl>{QUrl(QString::fromLatin1(address))} << QString()
                                     << QStringLiteral("このコンピューター上のファイルではありません");
    QTest::addRow("no password shown") << QList<QUrl>{QUrl(QStringLiteral("sftp://ann:secret@host/menu.dat"))}
                                       << QString() << QStringLiteral("「sftp://ann@host/menu.dat」");
    QTest::addRow("a folder") << QList<QUrl>{QUrl::fromLocalFile(QDir::tempPath())} << QString()
                              << QStringLiteral("フォルダーです");
    QTest::addRow("no address") << QList<QUrl>{} << QString() << QString();
}

void tst_FileDrop::reading()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, path);
    QFETCH(QString, refusal);
    QMimeData data;
    data.setUrls(urls);
    const FileDrop::Reading reading = FileDrop::read(&data);
    QCOMPARE(reading.path, path);
    if (refusal.isEmpty())
        QCOMPARE(reading.refusal, QString());
    else
        QVERIFY2(reading.refusal.contains(refusal), qPrintable(reading.refusal));
}

void tst_FileDrop::dropOpens_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("answer");

    const QString local = QStringLiteral("file://%1");
    const int all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    // The other program keeps its file: a copy, never a move.
    QTest::addRow("file manager") << local << all << int(Qt::CopyAction);
    QTest::addRow("localhost") << QStringLiteral("file://localhost%1") << all << int(Qt::CopyAction);
    QTest::addRow("link only") << local << int(Qt::LinkAction) << int(Qt::LinkAction);
    // A program that offers only a move (QDrag::exec() by default) would
    // remove its file after a move: the file opens, the drop is answered as
    // no action.
    QTest::addRow("move only") << local << int(Qt::MoveAction) << int(Qt::IgnoreAction);
}

void tst_FileDrop::dropOpens()
{
    QFETCH(QString, address);
    QFETCH(int, offered);
    QFETCH(int, answer);
    const QUrl url(address.arg(path(QStringLiteral("dropped.dat"))));
    QCOMPARE(int(drop({url}, Qt::DropActions(offered))), answer);
    // The file opens once the drop has ended.
    QCOMPARE(mWin->menu().presets[0], 10);
    QTRY_COMPARE(mWin->menu().presets[0], 77);
    QCOMPARE(mWin->windowHandle()->title(), QStringLiteral("dropped.dat - ロボミチ"));
    QCOMPARE(mWin->document().snapshotCount(), 0);
}

void tst_FileDrop::refusedDropSaysWhy_data()
{
    // Addresses with "%1" for the test's folder.
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("reason");
    const QString file = QStringLiteral("file://%1/dropped.dat");
    QTest::addRow("folder") << QStringList{QStringLiteral("file://%1")} << QStringLiteral("フォルダーです");
    QTest::addRow("two files") << QStringList{file, file} << QStringLiteral("2 個のファイル");
    QTest::addRow("web") << QStringList{QStringLiteral("http://example.org/a.dat")}
                         << QStringLiteral("このコンピューター上のファイルではありません");
}

void tst_FileDrop::refusedDropSaysWhy()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, reason);
    QList<QUrl> urls;
    for (const QString &address : std::as_const(addresses))
        urls << QUrl(address.contains(QLatin1String("%1")) ? address.arg(mDir->path()) : address);
    QString shown;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown = box->windowTitle() + QLatin1Char('|') + box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(5);

    // Taken while dragged, so that the drop can say why; answered as no action.
    QCOMPARE(drop(urls), Qt::IgnoreAction);
    QTRY_VERIFY(!shown.isEmpty());
    QVERIFY2(shown.startsWith(QStringLiteral("错误|")) && shown.contains(reason), qPrintable(shown));
    QCOMPARE(mWin->menu().presets[0], 10);
    QCOMPARE(mWin->windowHandle()->title(), QStringLiteral("ロボミチ"));
}

void tst_FileDrop::dropAsksFirst_data()
{
    QTest::addColumn<bool>("discard");
    QTest::addRow("discard") << true;
    QTest::addRow("cancel") << false;
}

void tst_FileDrop::dropAsksFirst()
{
    QFETCH(bool, discard);
    mWin->document().initialiseTimes();
    mWin->document().editPresetTime(0, 33);
    bool asked = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *question = qobject_cast<UnsavedQuestion *>(QApplication::activeModalWidget());
        if (!question || !question->isVisible())
            return;
        asked = true;
        (discard ? question->discardButton() : question->cancelButton())->click();
    });
    answer.start(5);

    QCOMPARE(drop({QUrl::fromLocalFile(path(QStringLiteral("dropped.dat")))}), Qt::CopyAction);
    QTRY_VERIFY(asked);
    QTRY_COMPARE(mWin->menu().presets[0], discard ? 77 : 33);
    QCOMPARE(mWin->document().isModified(), !discard);
}

void tst_FileDrop::nothingWhileOpenIsUnavailable()
{
    // As during a transfer, when every command of the menu bar is disabled.
    mWin->findChild<QAction *>(QStringLiteral("Open1"))->setEnabled(false);
    QCOMPARE(drop({QUrl::fromLocalFile(path(QStringLiteral("dropped.dat")))}), Qt::IgnoreAction);
    QCoreApplication::processEvents();
    QCOMPARE(mWin->menu().presets[0], 10);
}

QTEST_MAIN(tst_FileDrop)
#include "tst_filedrop.moc"
