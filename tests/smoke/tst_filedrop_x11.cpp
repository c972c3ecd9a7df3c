// A menu file dragged with Qt's own drag and drop (QDrag, as another Qt
// program or a Qt file dialog drags it) and dropped on the main window on a
// real X display: the drop goes through the window system and opens the file.
// The offscreen platform has no drag and drop at all (QDrag::exec() returns
// at once there), so this runs on the X display. The window answers a copy,
// or no action when the source offers only a move: a source that moves would
// remove its file after the drop.

#include "mainwindow.h"
#include "menufile.h"
#include "realeditor.h"
#include "testfiles.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

using namespace robomichi;

class tst_FileDropX11 : public QObject
{
    Q_OBJECT

private slots:
    void qtDragOpens_data();
    void qtDragOpens();
};

void tst_FileDropX11::qtDragOpens_data()
{
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("answer");
    QTest::addRow("copy or move") << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::CopyAction);
    // QDrag::exec() offers only a move unless told otherwise.
    QTest::addRow("move only") << int(Qt::MoveAction) << int(Qt::IgnoreAction);
}

void tst_FileDropX11::qtDragOpens()
{
    if (const QString missing = realeditor::missingForRealWindows({}); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QFETCH(int, offered);
    QFETCH(int, answer);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("dragged.dat"));
    Menu menu;
    menu.presets[0] = 77;
    testkit::writeFile(file, testkit::menuFileBytes(makeSnapshot(menu, 0, 0)));

    MainWindow win;
    win.show();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QWidget source;
    source.setWindowTitle(QStringLiteral("drag source"));
    source.setGeometry(10, 10, 80, 80);
    source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&source));

    // The drag runs its own event loop: the pointer is moved from the source
    // to the window in steps, as a hand does, and released over it.
    const QPoint from = source.mapToGlobal(source.rect().center());
    const QPoint to = win.mapToGlobal(win.rect().center());
    int step = 0;
    QTimer hand;
    connect(&hand, &QTimer::timeout, this, [&] {
        ++step;
        const QPoint at = from + (to - from) * std::min(step, 10) / 10;
        QCursor::setPos(at);
        if (step > 12) {
            hand.stop();
            QTest::mouseRelease(win.windowHandle(), Qt::LeftButton, {}, win.windowHandle()->mapFromGlobal(at));
        }
    });
    hand.start(50);

    auto *drag = new QDrag(&source);
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file)});
    drag->setMimeData(data);
    QCOMPARE(int(drag->exec(Qt::DropActions(offered))), answer);
    QTRY_COMPARE(win.menu().presets[0], 77);
    QCOMPARE(win.windowHandle()->title(), QStringLiteral("dragged.dat - ロボミチ"));
}

QTEST_MAIN(tst_FileDropX11)
#include "tst_filedrop_x11.moc"
