// A menu file dropped from a file manager onto the main window opens as "開く"
// opens it, after the same question about unsaved changes; anything but one
// local file is refused, and so is every drop while "開く" is unavailable.

#include "filedrop.h"
#include "mainwindow.h"
#include "menufile.h"
#include "unsavedquestion.h"
#include "testfiles.h"

#include <QAbstractButton>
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
    void whatIsTaken_data();
    void whatIsTaken();
    void dropOpens();
    void dropAsksFirst_data();
    void dropAsksFirst();
    void nothingWhileOpenIsUnavailable();

private:
    // Drags the data over the window and drops it there, as the window system
    // delivers a drop from another program; true when the window took it.
    bool drop(const QList<QUrl> &urls);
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

bool tst_FileDrop::drop(const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = mWin->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(mWin.get(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(mWin.get(), &dropped);
    // The file manager keeps its file: a copy, never a move.
    return dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
}

void tst_FileDrop::whatIsTaken_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("taken");

    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/some/menu.dat"));
    QTest::addRow("one local file") << QList<QUrl>{file} << true;
    // Open itself reports a file that is not a menu file.
    QTest::addRow("any name") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))} << true;
    QTest::addRow("two files") << QList<QUrl>{file, QUrl::fromLocalFile(QStringLiteral("/tmp/b.dat"))} << false;
    QTest::addRow("a web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/menu.dat"))} << false;
    QTest::addRow("a folder") << QList<QUrl>{QUrl::fromLocalFile(QDir::tempPath())} << false;
    QTest::addRow("no address") << QList<QUrl>{} << false;
}

void tst_FileDrop::whatIsTaken()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, taken);
    QMimeData data;
    data.setUrls(urls);
    QCOMPARE(!FileDrop::droppedFile(&data).isEmpty(), taken);
}

void tst_FileDrop::dropOpens()
{
    QVERIFY(drop({QUrl::fromLocalFile(path(QStringLiteral("dropped.dat")))}));
    // The file opens once the drop has ended.
    QCOMPARE(mWin->menu().presets[0], 10);
    QTRY_COMPARE(mWin->menu().presets[0], 77);
    QCOMPARE(mWin->windowHandle()->title(), QStringLiteral("dropped.dat - ロボミチ"));
    QCOMPARE(mWin->document().snapshotCount(), 0);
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

    QVERIFY(drop({QUrl::fromLocalFile(path(QStringLiteral("dropped.dat")))}));
    QTRY_VERIFY(asked);
    QTRY_COMPARE(mWin->menu().presets[0], discard ? 77 : 33);
    QCOMPARE(mWin->document().isModified(), !discard);
}

void tst_FileDrop::nothingWhileOpenIsUnavailable()
{
    // As during a transfer, when every command of the menu bar is disabled.
    mWin->findChild<QAction *>(QStringLiteral("Open1"))->setEnabled(false);
    QVERIFY(!drop({QUrl::fromLocalFile(path(QStringLiteral("dropped.dat")))}));
    QCoreApplication::processEvents();
    QCOMPARE(mWin->menu().presets[0], 10);
}

QTEST_MAIN(tst_FileDrop)
#include "tst_filedrop.moc"
