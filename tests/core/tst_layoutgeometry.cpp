// The places the layout fixes: cells on a pitch of 71 pixels, the end cover,
// the value labels whose places a saved file packs, and the palette icons.
#include "layoutgeometry.h"
#include "menu.h"

#include <QTest>

using namespace robomichi;

// Registering LayoutBox as a metatype lets addColumn and QFETCH carry it inside a QVariant. The
// macro has to stand at global scope, hence the full name.
Q_DECLARE_METATYPE(robomichi::LayoutBox)

class TestLayoutGeometry : public QObject
{
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
    void contentWidths();
};

void TestLayoutGeometry::boxes_data()
{
    QTest::addColumn<LayoutBox>("box");
    QTest::addColumn<LayoutBox>("expected");
    // Steps count from 0 here: repeat cell 24 starts at 10 + 24 * 71 = 1714, condition cell 23 at
    // 31 + 23 * 71 = 1664.
    QTest::addRow("first repeat cell") << cellBox(0, Lane::Repeat, 0) << LayoutBox{10, 10, 29, 28};
    QTest::addRow("action cell of step 2") << cellBox(0, Lane::Action, 1) << LayoutBox{102, 48, 57, 56};
    QTest::addRow("condition cell of step 24") << cellBox(0, Lane::Condition, 23) << LayoutBox{1664, 114, 57, 56};
    QTest::addRow("25th repeat cell") << cellBox(0, Lane::Repeat, 24) << LayoutBox{1714, 10, 29, 28};
    // The cover reaches one pixel past the 25th repeat cell on each side: 1713 to 1744 against
    // 1714 to 1743.
    QTest::addRow("end cover") << endCoverBox() << LayoutBox{1713, 9, 31, 30};
    QTest::addRow("sub-list step 8") << cellBox(2, Lane::Action, 7) << LayoutBox{528, 48, 57, 56};
    // A step, repeat cell or list past the end gives the default box.
    QTest::addRow("no sub-list step 9") << cellBox(1, Lane::Condition, 8) << LayoutBox{};
    QTest::addRow("no 26th repeat cell") << cellBox(0, Lane::Repeat, 25) << LayoutBox{};
    QTest::addRow("no sub-list repeat cell 9") << cellBox(1, Lane::Repeat, 8) << LayoutBox{};
    QTest::addRow("no list 3") << cellBox(3, Lane::Action, 0) << LayoutBox{};
    // Labels share their bottom edge whatever their height: 152 + 15 and 154 + 13 both give 167.
    QTest::addRow("value label, 15 high") << valueLabelBox(0, 2, 15) << LayoutBox{173, 152, 28, 15};
    QTest::addRow("value label, 13 high") << valueLabelBox(1, 0, 13) << LayoutBox{31, 154, 28, 13};
    QTest::addRow("step number") << stepNumberBox(0, 0, 14) << LayoutBox{45, 17, 29, 14};
    // Palette places fix a position only, so width and height stay at their defaults.
    QTest::addRow("forward") << paletteIconPlace(kIconForward) << LayoutBox{72, 40};
    QTest::addRow("preset ⑥") << paletteIconPlace(presetIcon(5)) << LayoutBox{320, 104};
    QTest::addRow("sensor reference") << paletteIconPlace(kIconSensorReference) << LayoutBox{512, 168};
    QTest::addRow("touch") << paletteIconPlace(kIconTouch) << LayoutBox{453, 87};
    QTest::addRow("no icon 28") << paletteIconPlace(28) << LayoutBox{};
}

void TestLayoutGeometry::boxes()
{
    QFETCH(LayoutBox, box);
    QFETCH(LayoutBox, expected);
    QCOMPARE(box.x, expected.x);
    QCOMPARE(box.y, expected.y);
    QCOMPARE(box.width, expected.width);
    QCOMPARE(box.height, expected.height);
}

void TestLayoutGeometry::contentWidths()
{
    // A list ends at the right edge of its last box: 1713 + 31 = 1744 for the end cover, 528 + 57
    // = 585 for step 8 of a sub-list.
    QCOMPARE(listContentWidth(0), 1744);
    QCOMPARE(listContentWidth(1), 585);
    QCOMPARE(listContentWidth(2), 585);
}

QTEST_GUILESS_MAIN(TestLayoutGeometry)
#include "tst_layoutgeometry.moc"
