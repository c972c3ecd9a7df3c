/*
 * Checks the rules that decide whether an icon may be dropped on a cell, and what a drop then
 * writes into the menu. The eligibility table names a menu state that fixture() builds afresh for
 * each query, while the dropWrites table carries whole menus from before and after the drop. The
 * rules are asked through isEligible() and dropRefusal(), which have to agree; writing goes
 * through applyDrop(), which is tested on its own without asking them first. The last test feeds
 * applyDrop() preset numbers and targets that are out of range.
 */
#include "placement.h"
#include "qtseam.h"
#include "samplemenus.h"

#include <QTest>

using namespace robomichi;
using namespace testkit;

// Lets the test table hold whole menus in QVariants. It has to stand at global scope and before
// the first addColumn or QFETCH that uses Menu.
Q_DECLARE_METATYPE(robomichi::Menu)

namespace {

constexpr CellCode kBlk = kBlockedCode;
constexpr CellCode kRef = kSensorReferenceCode;
// timePresetCode() counts from 0, so preset 1 has index 0 and takes its time from presets[0].
constexpr CellCode kPreset1 = timePresetCode(0);
constexpr CellCode kPreset3 = timePresetCode(2);
constexpr CellCode kPreset9 = timePresetCode(8);

// Menu states the placement rules are checked against.
Menu fixture(const QString &name)
{
    Menu m;
    if (name == "empty")
        return m;
    if (name == "motions") {
        // A forward step in every list, one call step and one touch step.
        setStep(m, 0, 3, kForwardCode, kPreset1, 10, "1.0");
        // Steps 4 and 5 have an action but a blocked condition cell; the rows that refuse a time
        // on a call or touch step use them.
        setStep(m, 0, 4, kCallSub1Code, kBlk);
        setStep(m, 0, 5, kTouchCode, kBlk);
        setStep(m, 1, 1, kLeftTurnCode, kPreset1, 10, "1.0");
        setStep(m, 2, 7, kStopCode, kPreset1, 10, "1.0");
        return m;
    }
    if (name == "reference") {
        // Sensor reference set on step 0, motions on main step 2 and sub-list 1
        // step 1, an empty action on main step 6.
        setStep(m, 0, 0, kBlk, kRef);
        // setStep() takes no repeat cell, so the third blocked cell of step 0 is set directly.
        m.lists[0].repeat[0] = kBlk;
        setStep(m, 0, 2, kForwardCode, kPreset1, 10, "1.0");
        setStep(m, 1, 1, kForwardCode, kPreset1, 10, "1.0");
        return m;
    }
    if (name == "referenceWithOtherBits") {
        // As "reference", its code carrying a bit above the category and index
        // (a stored menu only): the rules read bits 0-7 and take it as the
        // reference.
        Menu m = fixture("reference");
        // Adding 0x10000 changes nothing in the low 16 bits, so category and index stay those of
        // kRef. This m is the copy of "reference" and hides the empty one declared at the top.
        m.lists[0].condition[0] = kRef + 0x10000;
        return m;
    }
    if (name == "start5") {
        // A start with no repeat yet, in cell 5, so that rows can try the cells before it, on it
        // and after it.
        m.lists[0].repeat[5] = kRepeatStartCode;
        return m;
    }
    if (name == "block") {
        m.lists[0].repeat[5] = kRepeatStartCode;
        // Cell 24 is the 25th repeat cell, which lies below the last main step, 23.
        m.lists[0].repeat[24] = kRepeatCode;
        return m;
    }
    if (name == "subStart") {
        // Repeat icons outside the main list do not count (a stored menu only).
        m.lists[1].repeat[2] = kRepeatStartCode;
        return m;
    }
    // Aborts the run, so a misspelt state name in a row cannot pass as an empty menu.
    qFatal("unknown fixture");
    return m;
}

} // namespace

// QTest runs each slot that has a _data partner once per row of that table, and
// presetNumberOutOfRange() once.
class TestPlacement : public QObject
{
    Q_OBJECT
private slots:
    void eligibility_data();
    void eligibility();
    void dropWrites_data();
    void dropWrites();
    void presetNumberOutOfRange();
};

// Rows set accepted drops beside refused ones that differ in little, so that a shifted limit or a
// dropped rule turns at least one row red.
void TestPlacement::eligibility_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<CellCode>("dragged");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("lane");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("accepted");

    // A value streamed into a row must have exactly its column's type, so lanes travel as int and
    // are cast back to Lane in the test.
    const int R = int(Lane::Repeat), A = int(Lane::Action), C = int(Lane::Condition);

    // Actions.
    QTest::addRow("motion on an empty action cell") << "empty" << kForwardCode << 0 << A << 0 << true;
    // Main steps run from 0 to 23 and sub-list steps from 0 to 7; this row and the next three try
    // the last step and the one past it.
    QTest::addRow("motion on the last main step") << "empty" << kStopCode << 0 << A << 23 << true;
    QTest::addRow("motion past the main list") << "empty" << kStopCode << 0 << A << 24 << false;
    QTest::addRow("motion on the last sub-list step") << "empty" << kRightTurnCode << 2 << A << 7 << true;
    QTest::addRow("motion past a sub-list") << "empty" << kRightTurnCode << 1 << A << 8 << false;
    // Step 4 holds a call with a blocked condition. An occupied action cell does not refuse a
    // motion, and neither does the blocked cell beside it.
    QTest::addRow("motion over another action") << "motions" << kLeftTurnCode << 0 << A << 4 << true;
    QTest::addRow("motion in the condition lane") << "empty" << kForwardCode << 0 << C << 0 << false;
    QTest::addRow("motion in the repeat lane") << "empty" << kForwardCode << 0 << R << 0 << false;
    // Unlike an occupied cell, a blocked one refuses the drop: step 0 belongs to the sensor
    // reference.
    QTest::addRow("motion on a blocked action cell") << "reference" << kForwardCode << 0 << A << 0 << false;
    QTest::addRow("call sub-list 2 on an empty cell") << "empty" << kCallSub2Code << 0 << A << 9 << true;
    QTest::addRow("touch sensor on blocked step 0") << "reference" << kTouchCode << 0 << A << 0 << false;

    // Time presets.
    QTest::addRow("time on a step without action") << "empty" << kPreset3 << 0 << C << 3 << false;
    // A time needs a motion in the same step: step 3 moves forward and takes it, while step 4
    // (call) and step 5 (touch) do not.
    QTest::addRow("time on a motion step") << "motions" << kPreset3 << 0 << C << 3 << true;
    QTest::addRow("time on a sub-list motion step") << "motions" << kPreset9 << 1 << C << 1 << true;
    QTest::addRow("time on a call step") << "motions" << kPreset3 << 0 << C << 4 << false;
    QTest::addRow("time on a touch step") << "motions" << kPreset3 << 0 << C << 5 << false;
    QTest::addRow("time on the sensor reference") << "reference" << kPreset3 << 0 << C << 0 << false;
    QTest::addRow("time in the action lane") << "motions" << kPreset3 << 0 << A << 3 << false;

    // Light-sensor conditions 0-7 need the sensor reference on main step 0.
    QTest::addRow("light 0 without reference") << "motions" << lightConditionCode(0) << 0 << C << 3 << false;
    // Both steps tried without a reference hold motions that take a time in the rows above, so the
    // missing reference is what refuses the light condition.
    QTest::addRow("light 0 without reference, sub-list") << "motions" << lightConditionCode(0) << 1 << C << 1 << false;
    QTest::addRow("light 3 with reference") << "reference" << lightConditionCode(3) << 0 << C << 2 << true;
    // The reference on main step 0 serves the sub-lists too.
    QTest::addRow("light 7 with reference, sub-list") << "reference" << lightConditionCode(7) << 1 << C << 1 << true;
    // The reference alone is not enough: step 6 has no action for the condition to belong to.
    QTest::addRow("light 4 with reference, empty action") << "reference" << lightConditionCode(4) << 0 << C << 6 << false;
    QTest::addRow("light 4 over the reference itself") << "reference" << lightConditionCode(4) << 0 << C << 0 << false;

    // Sensor reference: main list step 0 only, once.
    QTest::addRow("reference on empty step 0") << "empty" << kRef << 0 << C << 0 << true;
    // Step 1 is empty in this state, so its position alone refuses the reference.
    QTest::addRow("reference on step 1") << "motions" << kRef << 0 << C << 1 << false;
    QTest::addRow("reference on a motion step") << "motions" << kRef << 0 << C << 3 << false;
    QTest::addRow("reference again on step 0") << "reference" << kRef << 0 << C << 0 << false;
    QTest::addRow("reference on sub-list step 0") << "empty" << kRef << 1 << C << 0 << false;
    QTest::addRow("light 3 with a reference carrying other bits")
        << "referenceWithOtherBits" << lightConditionCode(3) << 0 << C << 2 << true;
    // Comparing whole codes would miss the stored reference here, since its bit 16 differs from
    // kRef.
    QTest::addRow("reference over one carrying other bits")
        << "referenceWithOtherBits" << kRef << 0 << C << 0 << false;

    // Repeat start: main list repeat cells 0-24, one only.
    QTest::addRow("start on cell 0") << "empty" << kRepeatStartCode << 0 << R << 0 << true;
    // The repeat lane has one cell more than the main list has steps, so 24 is still taken and 25
    // is not.
    QTest::addRow("start on the 25th cell") << "empty" << kRepeatStartCode << 0 << R << 24 << true;
    QTest::addRow("start past the 25th cell") << "empty" << kRepeatStartCode << 0 << R << 25 << false;
    // Cell 9 is free and in range; the start in cell 5 is what refuses this one.
    QTest::addRow("second start") << "start5" << kRepeatStartCode << 0 << R << 9 << false;
    QTest::addRow("start on a blocked repeat cell") << "reference" << kRepeatStartCode << 0 << R << 0 << false;
    QTest::addRow("start on a sub-list repeat cell") << "empty" << kRepeatStartCode << 1 << R << 0 << false;
    QTest::addRow("start in the action lane") << "empty" << kRepeatStartCode << 0 << A << 0 << false;
    // The start in sub-list 1 is not counted, so the main list can still take its own.
    QTest::addRow("start beside one in a sub-list") << "subStart" << kRepeatStartCode << 0 << R << 3 << true;

    // Repeat: after the start, one only.
    QTest::addRow("repeat without start") << "empty" << kRepeatCode << 0 << R << 6 << false;
    QTest::addRow("repeat with a start in a sub-list only") << "subStart" << kRepeatCode << 0 << R << 6 << false;
    // With the start in cell 5, cells 4 and 5 are refused and 6 is the first one taken.
    QTest::addRow("repeat before the start") << "start5" << kRepeatCode << 0 << R << 4 << false;
    QTest::addRow("repeat on the start") << "start5" << kRepeatCode << 0 << R << 5 << false;
    QTest::addRow("repeat right after the start") << "start5" << kRepeatCode << 0 << R << 6 << true;
    QTest::addRow("repeat on the 25th cell") << "start5" << kRepeatCode << 0 << R << 24 << true;
    // Cell 10 is free and after the start in cell 5, so only the repeat already in cell 24 can
    // refuse it.
    QTest::addRow("second repeat") << "block" << kRepeatCode << 0 << R << 10 << false;
    QTest::addRow("start while a block exists") << "block" << kRepeatStartCode << 0 << R << 2 << false;
}

// Puts the same drop to both query functions, on a newly built menu each time, so neither can
// influence the other.
void TestPlacement::eligibility()
{
    QFETCH(QString, state);
    QFETCH(CellCode, dragged);
    QFETCH(int, list);
    QFETCH(int, lane);
    QFETCH(int, step);
    QFETCH(bool, accepted);

    QCOMPARE(isEligible(fixture(state), list, Lane(lane), step, dragged), accepted);
    // A refusal always has its reason, and a taken drop none.
    const DropRefusal why = dropRefusal(fixture(state), list, Lane(lane), step, dragged);
    QCOMPARE(why == DropRefusal::None, accepted);
    // The text is empty exactly when the drop is accepted, so a refusal reason without a text
    // fails as soon as a row reaches it.
    QCOMPARE(toQString(dropRefusalText(why)).isEmpty(), accepted);
}

// The expected menu starts as a copy of the one before, or as a new menu, and gets only the
// changes the drop should make. Times are in tenths of a second: 15 is shown as "1.5".
void TestPlacement::dropWrites_data()
{
    QTest::addColumn<Menu>("before");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("lane");
    QTest::addColumn<int>("step");
    QTest::addColumn<CellCode>("dragged");
    QTest::addColumn<Menu>("after");

    const int R = int(Lane::Repeat), A = int(Lane::Action), C = int(Lane::Condition);

    {
        // A right turn for 3.0 s becomes forward with preset 1 at its current time.
        Menu before;
        // Moves preset 1 off the 10 a new menu has, so a drop that wrote a fixed 1.0 s would fail.
        before.presets[0] = 15;
        setStep(before, 0, 6, kRightTurnCode, kPreset3, 30, "3.0");
        Menu after = before;
        setStep(after, 0, 6, kForwardCode, kPreset1, 15, "1.5");
        QTest::addRow("motion replaces motion and time") << before << 0 << A << 6 << kForwardCode << after;
    }
    {
        Menu before;
        setStep(before, 1, 2, kStopCode, lightConditionCode(2));
        Menu after = before;
        // Here preset 1 still has its initial 10, hence the label "1.0".
        setStep(after, 1, 2, kLeftTurnCode, kPreset1, 10, "1.0");
        QTest::addRow("motion replaces a light condition") << before << 1 << A << 2 << kLeftTurnCode << after;
    }
    {
        // A stored menu may carry a blocked repeat cell on a free step.
        Menu before;
        before.lists[0].repeat[4] = kBlk;
        Menu after;
        // The expected menu starts out new, so repeat cell 4 has to end up empty, not blocked.
        setStep(after, 0, 4, kStopCode, kPreset1, 10, "1.0");
        QTest::addRow("motion frees a blocked repeat cell") << before << 0 << A << 4 << kStopCode << after;
    }
    {
        Menu before;
        setStep(before, 0, 2, kForwardCode, kPreset3, 30, "3.0");
        Menu after = before;
        after.lists[0].action[2] = kCallSub1Code;
        after.lists[0].condition[2] = kBlk;
        // The label loses its number and is hidden, while the caption "3.0" stays as copied from
        // before.
        after.lists[0].labels[2].number = 0;
        after.lists[0].labels[2].shown = false;
        QTest::addRow("call sub-list 1 blocks the condition") << before << 0 << A << 2 << kCallSub1Code << after;
    }
    {
        Menu before;
        // The label must come from the preset table at the time of the drop: index 2 holds 45, so
        // 10 becomes 45.
        before.presets[2] = 45;
        setStep(before, 2, 7, kForwardCode, kPreset1, 10, "1.0");
        Menu after = before;
        setStep(after, 2, 7, kForwardCode, kPreset3, 45, "4.5");
        QTest::addRow("time preset 3 shows its time") << before << 2 << C << 7 << kPreset3 << after;
    }
    {
        Menu before;
        before.presets[8] = 255;
        setStep(before, 0, 23, kForwardCode, lightConditionCode(1));
        Menu after = before;
        setStep(after, 0, 23, kForwardCode, kPreset9, 255, "25.5");
        QTest::addRow("time preset 9 on the last step") << before << 0 << C << 23 << kPreset9 << after;
    }
    {
        Menu before;
        // Only the condition cell of step 0 is set, and it is expected unchanged: dropping on step
        // 3 must not touch step 0.
        before.lists[0].condition[0] = kRef;
        setStep(before, 0, 3, kForwardCode, kPreset3, 30, "3.0");
        Menu after = before;
        after.lists[0].condition[3] = lightConditionCode(5);
        after.lists[0].labels[3].number = 0;
        after.lists[0].labels[3].shown = false;
        QTest::addRow("light condition hides the time") << before << 0 << C << 3 << lightConditionCode(5) << after;
    }
    {
        Menu before;
        before.lists[0].repeat[0] = kRepeatStartCode;
        setStep(before, 0, 0, kRightTurnCode, kPreset1, 10, "1.0");
        Menu after = before;
        setStep(after, 0, 0, kBlk, kRef);
        // The repeat start in cell 0 is overwritten along with the motion and its time.
        after.lists[0].repeat[0] = kBlk;
        QTest::addRow("reference takes the whole step") << before << 0 << C << 0 << kRef << after;
    }
    {
        Menu before;
        before.lists[0].repeat[5] = kRepeatStartCode;
        // Step 23 is filled so that a write meant for cell 24 but landing in the last step would
        // show.
        setStep(before, 0, 23, kForwardCode, kPreset1, 10, "1.0");
        Menu after = before;
        after.lists[0].repeat[24] = kRepeatCode;
        QTest::addRow("repeat on the 25th cell only") << before << 0 << R << 24 << kRepeatCode << after;
    }
}

// Drops on a copy and compares lane by lane first, so that a failure names the lane that went
// wrong.
void TestPlacement::dropWrites()
{
    QFETCH(Menu, before);
    QFETCH(int, list);
    QFETCH(int, lane);
    QFETCH(int, step);
    QFETCH(CellCode, dragged);
    QFETCH(Menu, after);

    Menu m = before;
    // DropTarget takes list, step, lane, whereas isEligible() takes list, lane, step.
    applyDrop(m, DropTarget{list, step, Lane(lane)}, dragged);
    QCOMPARE(m.lists[list].repeat, after.lists[list].repeat);
    QCOMPARE(m.lists[list].action, after.lists[list].action);
    QCOMPARE(m.lists[list].condition, after.lists[list].condition);
    QCOMPARE(m.lists[list].labels[step], after.lists[list].labels[step]);
    // Catches changes the checks above cannot see, such as a write into another list.
    QVERIFY(m == after);
}

void TestPlacement::presetNumberOutOfRange()
{
    // The preset number of a dropped time comes from bits 16-23; one that names
    // no preset must not reach past the nine presets.
    Menu m;
    setStep(m, 0, 1, kForwardCode, kPreset1, 10, "1.0");
    // Gives preset 3 a time that no other preset has, to show which one the label was read from.
    m.presets[2] = 33;
    // Bits 16-23 hold 200, which names no preset, so the index in the low bits decides: 0x22 gives
    // 2, that is presets[2] with 33.
    const CellCode bogus = (200 << 16) | 0x22;
    applyDrop(m, DropTarget{0, 1, Lane::Condition}, bogus);
    // The code is stored as it was dropped, odd number included; only the lookup of the time is
    // limited.
    QCOMPARE(m.lists[0].condition[1], bogus);
    QCOMPARE(m.lists[0].labels[1].number, 33);

    // Now both numbers are 12, past the last index 8, so there is no time to show.
    const CellCode bogusIndex = (12 << 16) | 0x2C;
    applyDrop(m, DropTarget{0, 1, Lane::Condition}, bogusIndex);
    // The step's label held 33 from the drop before, so 0 proves that it was cleared and not just
    // left alone.
    QCOMPARE(m.lists[0].labels[1].number, 0);
    QVERIFY(!m.lists[0].labels[1].shown);

    // Targets outside the lists are ignored.
    const Menu unchanged = m;
    // Each target is one past a limit: list 3 of 0-2, step 8 of a sub-list's 0-7, and repeat cell
    // 25 of 0-24.
    applyDrop(m, DropTarget{3, 0, Lane::Action}, kForwardCode);
    applyDrop(m, DropTarget{1, 8, Lane::Action}, kForwardCode);
    applyDrop(m, DropTarget{0, 25, Lane::Repeat}, kRepeatCode);
    QVERIFY(m == unchanged);
}

// Starts without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
