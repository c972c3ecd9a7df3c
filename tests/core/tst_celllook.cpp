// What a cell shows for its code, lane by lane, and the key that names the
// picture: a code with no picture in its lane shows the lane's "unknown"
// picture, whatever its bits.
#include "celllook.h"

#include <QTest>

using namespace robomichi;

// Registers Lane as a Qt meta-type so that a test column can hold it. The macro specialises a Qt
// template, so it stands at global scope with the name qualified in full.
Q_DECLARE_METATYPE(robomichi::Lane)

class TestCellLook : public QObject
{
    Q_OBJECT
private slots:
    void looks_data();
    void looks();
};

void TestCellLook::looks_data()
{
    QTest::addColumn<Lane>("lane");
    QTest::addColumn<CellCode>("code");
    QTest::addColumn<QString>("key");
    QTest::addRow("empty repeat cell") << Lane::Repeat << kEmptyCode << "empty-repeat";
    QTest::addRow("blocked action cell") << Lane::Action << kBlockedCode << "blocked-action";
    QTest::addRow("empty condition cell") << Lane::Condition << kEmptyCode << "empty-condition";
    QTest::addRow("forward") << Lane::Action << kForwardCode << "icon-1";
    QTest::addRow("stop") << Lane::Action << kStopCode << "icon-4";
    // The cast gives the value the column's own type, which QTest checks as a row is filled.
    QTest::addRow("motion past stop") << Lane::Action << CellCode(0x14) << "unknown-action";
    QTest::addRow("preset 9 with its time") << Lane::Condition << timePresetCode(8) << "icon-13";
    QTest::addRow("preset 10") << Lane::Condition << CellCode(0x29) << "unknown-condition";
    QTest::addRow("sensor reference") << Lane::Condition << kSensorReferenceCode << "icon-22";
    QTest::addRow("light condition 9") << Lane::Condition << CellCode(0x39) << "unknown-condition";
    QTest::addRow("repeat with its count") << Lane::Repeat << kRepeatCode << "icon-23";
    QTest::addRow("repeat start") << Lane::Repeat << kRepeatStartCode << "icon-24";
    // The repeat code keeps its picture in an action cell, while the repeat start code of the next
    // row, known in the repeat lane, falls back to the unknown picture here.
    QTest::addRow("repeat in an action cell") << Lane::Action << kRepeatCode << "icon-23";
    QTest::addRow("repeat start in an action cell") << Lane::Action << kRepeatStartCode << "unknown-action";
    // The picture numbers run against the sub-list numbers: sub-list 2 has 25, sub-list 1 has 26.
    QTest::addRow("sub-list 2 call") << Lane::Action << kCallSub2Code << "icon-25";
    QTest::addRow("sub-list 1 call") << Lane::Action << kCallSub1Code << "icon-26";
    QTest::addRow("touch") << Lane::Action << kTouchCode << "icon-27";
    QTest::addRow("touch in the condition lane") << Lane::Condition << kTouchCode << "unknown-condition";
    QTest::addRow("time in the repeat lane") << Lane::Repeat << timePresetCode(0) << "unknown-repeat";
    QTest::addRow("forward in the repeat lane") << Lane::Repeat << kForwardCode << "unknown-repeat";
    QTest::addRow("category 9") << Lane::Action << CellCode(0x90) << "unknown-action";
}

void TestCellLook::looks()
{
    QFETCH(Lane, lane);
    QFETCH(CellCode, code);
    QFETCH(QString, key);
    const CellLook look = cellLook(lane, code);
    QCOMPARE(QString::fromStdString(look.key()), key);
    // Ties kind to key in both directions: the empty, blocked and unknown rows fail if they report
    // kind Icon, and the icon rows fail if they don't.
    QCOMPARE(look.kind == CellLook::Kind::Icon, key.startsWith(QLatin1String("icon-")));
}

// Needs only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestCellLook)
#include "tst_celllook.moc"
