// Where a frame is placed on a reference rectangle: centred, with a half
// pixel going up and left whichever side of zero the coordinates lie, or right-
// and top-aligned. Where the frames stand on a real display with a window
// manager is the real-window test's (tests/smoke/tst_dialogs_x11.cpp).

#include "windowplacement.h"

#include <QTest>

using namespace robomichi;

Q_DECLARE_METATYPE(robomichi::WindowPlace)

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placedFrame_data();
    void placedFrame();
};

void tst_WindowPlacement::placedFrame_data()
{
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<WindowPlace>("place");
    QTest::addColumn<QPoint>("topLeft");

    QTest::addRow("centred, even margins") << QRect(100, 50, 900, 500) << QSize(400, 300) << WindowPlace::Centred
                                           << QPoint(350, 150);
    // The About box's frame on the main window's frame under openbox.
    QTest::addRow("centred, odd margins") << QRect(188, 229, 903, 545) << QSize(416, 334) << WindowPlace::Centred
                                          << QPoint(431, 334);
    QTest::addRow("centred, on a screen left of the first")
        << QRect(-1280, -100, 903, 545) << QSize(416, 334) << WindowPlace::Centred << QPoint(-1037, 5);
    QTest::addRow("centred, larger than the reference")
        << QRect(10, 10, 100, 100) << QSize(201, 101) << WindowPlace::Centred << QPoint(-41, 9);
    QTest::addRow("centred, same size") << QRect(-5, 7, 298, 298) << QSize(298, 298) << WindowPlace::Centred
                                        << QPoint(-5, 7);
    // The listing window's frame on the main window's frame.
    QTest::addRow("top right") << QRect(188, 229, 903, 545) << QSize(510, 383) << WindowPlace::TopRight
                               << QPoint(581, 229);
    QTest::addRow("top right, wider than the reference")
        << QRect(0, 0, 300, 200) << QSize(510, 383) << WindowPlace::TopRight << QPoint(-210, 0);
}

void tst_WindowPlacement::placedFrame()
{
    QFETCH(QRect, reference);
    QFETCH(QSize, frame);
    QFETCH(WindowPlace, place);
    QFETCH(QPoint, topLeft);

    const QRect placed = robomichi::placedFrame(reference, frame, place);
    QCOMPARE(placed, QRect(topLeft, frame));
    if (place == WindowPlace::Centred) {
        // Twice the centre, to stay in whole numbers: within one half pixel.
        const int dx = 2 * placed.x() + placed.width() - 2 * reference.x() - reference.width();
        const int dy = 2 * placed.y() + placed.height() - 2 * reference.y() - reference.height();
        QVERIFY(dx == 0 || dx == -1);
        QVERIFY(dy == 0 || dy == -1);
    } else {
        QCOMPARE(placed.right(), reference.right());
        QCOMPARE(placed.top(), reference.top());
    }
}

QTEST_GUILESS_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
