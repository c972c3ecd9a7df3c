/*
 * Checks the commands that change steps as a whole: deleting, inserting and erasing, writing a new
 * time or repeat count into labels, and resetting the menu or its times. The move tests run on
 * numberedMenu(), where a cell's code tells its origin, and compare with rearranged(), which
 * builds the expected menu from a list of old positions. The other editing tests set up a small
 * menu, adjust an expected copy by hand and compare the two after the command.
 */
#include "rowcommands.h"
#include "samplemenus.h"
#include "qtseam.h"

#include <QTest>

using namespace robomichi;
using namespace testkit;

// Needed for the Menu columns of the test tables; it must stand at global scope, ahead of their
// first use.
Q_DECLARE_METATYPE(robomichi::Menu)

namespace {

constexpr CellCode kBlk = kBlockedCode;
constexpr CellCode kRef = kSensorReferenceCode;

// Every cell and label of every list carries its own list and position in bits
// 8 and above, so a moved step can be told from any other. The moves copy codes
// whatever they mean.
int tagOf(int list, int pos) { return list * 40 + pos + 1; }

// Tags are 40 apart per list, more than the 25 cells of the longest lane, so no two lists share
// one, and the + 1 keeps them above zero. Step 2 of list 1 has tag 43, which makes its action
// 0x2B10. The low byte tells the lanes apart.
Menu numberedMenu()
{
    Menu m;
    for (int list = 0; list < kListCount; ++list) {
        MenuList &l = m.lists[list];
        // Repeat cells are counted separately from steps because the main list has 25 of them for
        // 24 steps.
        for (int r = 0; r < repeatCellCount(list); ++r)
            l.repeat[r] = (tagOf(list, r) << 8) | 0x90;
        for (int s = 0; s < stepCount(list); ++s) {
            l.action[s] = (tagOf(list, s) << 8) | 0x10;
            l.condition[s] = (tagOf(list, s) << 8) | 0x20;
            // The label carries the same tag and a caption such as "L1.2", so a label that did not
            // move with its step shows up.
            l.labels[s] = ValueLabel{tagOf(list, s), "L" + std::to_string(list) + "." + std::to_string(s), true};
        }
    }
    return m;
}

// The numbered menu with list `list` rearranged: position p takes old step
// steps[p] (-1: emptied, its label cleared but keeping its caption) and repeat
// cell repeats[p] (-1: emptied).
Menu rearranged(int list, const QList<int> &steps, const QList<int> &repeats)
{
    // Reads come from this untouched menu while writes go to m, so a position already overwritten
    // cannot feed a later one.
    const Menu from = numberedMenu();
    Menu m = from;
    MenuList &l = m.lists[list];
    const MenuList &f = from.lists[list];
    // Positions beyond the end of the given list keep their numbered contents.
    for (int p = 0; p < steps.size(); ++p) {
        const int s = steps[p];
        l.action[p] = s < 0 ? kEmptyCode : f.action[s];
        l.condition[p] = s < 0 ? kEmptyCode : f.condition[s];
        // An emptied position keeps the caption it had itself, not that of the step that moved
        // away: after deleting main step 3, position 23 still reads "L0.23".
        l.labels[p] = s < 0 ? ValueLabel{0, f.labels[p].caption, false} : f.labels[s];
    }
    for (int p = 0; p < repeats.size(); ++p)
        l.repeat[p] = repeats[p] < 0 ? kEmptyCode : f.repeat[repeats[p]];
    return m;
}

// Both ends are included, so span(4, 23) has 20 entries.
QList<int> span(int first, int last)
{
    QList<int> v;
    for (int i = first; i <= last; ++i)
        v << i;
    return v;
}

// One emptied position, as a list so that it can be joined to spans with +. For deleting main step
// 3, span(0, 2) + span(4, 23) + kGone gives 3 + 20 + 1 = 24 entries.
const QList<int> kGone{-1};

// Looks through the repeat lanes of all lists, not the action cells, so an icon that ended up in
// an unexpected repeat cell is found as well.
bool hasCategory(const Menu &m, int cat)
{
    for (const MenuList &l : m.lists) {
        for (CellCode c : l.repeat) {
            if (category(c) == cat)
                return true;
        }
    }
    return false;
}

} // namespace

// Several slots bear the name of the command they test, which hides that command inside the class;
// calls to those commands are therefore written with robomichi::.
class TestRowCommands : public QObject
{
    Q_OBJECT
private slots:
    void findStepOfCell_data();
    void findStepOfCell();
    void moveSteps_data();
    void moveSteps();
    void deleteWithRepeatBlock_data();
    void deleteWithRepeatBlock();
    void erase_data();
    void erase();
    void applyPresetTimeAllLists();
    void applyRepeatCount();
    void initialiseMenu();
    void initialiseTimes();
};

// Positions that belong to no step give -1, whether they are negative, past the list or in a list
// that does not exist.
void TestRowCommands::findStepOfCell_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("lane");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("step");

    QTest::addRow("main action 0") << 0 << int(Lane::Action) << 0 << 0;
    QTest::addRow("main condition 23") << 0 << int(Lane::Condition) << 23 << 23;
    QTest::addRow("main repeat 23") << 0 << int(Lane::Repeat) << 23 << 23;
    // The 25th repeat cell is a valid cell, but no step lies beside it.
    QTest::addRow("main 25th repeat cell") << 0 << int(Lane::Repeat) << 24 << -1;
    QTest::addRow("sub-list 1 action 7") << 1 << int(Lane::Action) << 7 << 7;
    QTest::addRow("sub-list 2 past the end") << 2 << int(Lane::Condition) << 8 << -1;
    QTest::addRow("negative cell") << 0 << int(Lane::Action) << -1 << -1;
    QTest::addRow("no such list") << 3 << int(Lane::Action) << 0 << -1;
}

void TestRowCommands::findStepOfCell()
{
    QFETCH(int, list);
    QFETCH(int, lane);
    QFETCH(int, cell);
    QFETCH(int, step);
    QCOMPARE(robomichi::findStepOfCell(list, Lane(lane), cell), step);
}

// Each row gives the command and the menu it should produce from numberedMenu(). In the expected
// lists, the entry at position p is the old position whose contents end up there.
void TestRowCommands::moveSteps_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("step");
    QTest::addColumn<Menu>("expected");

    // Deleting moves the later steps down; on the main list the repeat lane
    // moves with them, the 25th cell into step 23's. Sub-list repeat cells stay.
    QTest::addRow("delete main 3") << false << 0 << 3
        << rearranged(0, span(0, 2) + span(4, 23) + kGone, span(0, 2) + span(4, 24) + kGone);
    // Old step 1 comes to 0 and old 23 to 22, which leaves 23 empty. The repeat lane is one
    // longer, so its old cell 24 fills 23 and 24 becomes empty.
    QTest::addRow("delete main 0") << false << 0 << 0
        << rearranged(0, span(1, 23) + kGone, span(1, 24) + kGone);
    // No later step is left to move, yet repeat cell 24 still comes down into 23, replacing what
    // was there.
    QTest::addRow("delete main 23") << false << 0 << 23
        << rearranged(0, span(0, 22) + kGone, span(0, 22) + QList<int>{24, -1});
    // span(0, 7) for the repeat lane means unchanged: only the steps close up.
    QTest::addRow("delete sub-list 1 step 2") << false << 1 << 2
        << rearranged(1, span(0, 1) + span(3, 7) + kGone, span(0, 7));
    QTest::addRow("delete sub-list 2 step 7") << false << 2 << 7
        << rearranged(2, span(0, 6) + kGone, span(0, 7));

    // Inserting moves steps with their repeat cells up; the last step falls off
    // and the main list's 25th repeat cell stays.
    QTest::addRow("insert main 0") << true << 0 << 0
        << rearranged(0, kGone + span(0, 22), kGone + span(0, 22) + QList<int>{24});
    // Old step 5 goes to 6 and old 22 to 23, and old 23 is lost. Repeat cells follow in the same
    // way, but cell 24 keeps its own contents.
    QTest::addRow("insert main 5") << true << 0 << 5
        << rearranged(0, span(0, 4) + kGone + span(5, 22), span(0, 4) + kGone + span(5, 22) + QList<int>{24});
    // Nothing moves up; step 23 and its repeat cell are emptied and cell 24 stays.
    QTest::addRow("insert main 23") << true << 0 << 23
        << rearranged(0, span(0, 22) + kGone, span(0, 22) + QList<int>{-1, 24});
    // Inserting moves a sub-list's repeat cells along with the steps, whereas deleting leaves them
    // in place.
    QTest::addRow("insert sub-list 1 step 0") << true << 1 << 0
        << rearranged(1, kGone + span(0, 6), kGone + span(0, 6));
    QTest::addRow("insert sub-list 2 step 7") << true << 2 << 7
        << rearranged(2, span(0, 6) + kGone, span(0, 6) + kGone);
}

// Starts from the same numbered menu that rearranged() reads, so the two can be compared directly.
void TestRowCommands::moveSteps()
{
    QFETCH(bool, insert);
    QFETCH(int, list);
    QFETCH(int, step);
    QFETCH(Menu, expected);

    Menu m = numberedMenu();
    if (insert)
        insertStep(m, list, step);
    else
        deleteStep(m, list, step);
    // Goes through the other lists too, since a move in one list must leave them as they were.
    for (int l = 0; l < kListCount; ++l) {
        QCOMPARE(m.lists[l].repeat, expected.lists[l].repeat);
        QCOMPARE(m.lists[l].action, expected.lists[l].action);
        QCOMPARE(m.lists[l].condition, expected.lists[l].condition);
        QCOMPARE(m.lists[l].labels, expected.lists[l].labels);
    }
    QVERIFY(m == expected);
}

// The block starts in cell 3 and closes in cell 24; the columns say where its two icons should be
// afterwards.
void TestRowCommands::deleteWithRepeatBlock_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("startAfter");   // -1: no repeat start left
    QTest::addColumn<int>("repeatAfter");  // -1: no repeat icon left

    // Deleting the step that holds the start also removes the repeat, which would otherwise be
    // left without a start.
    QTest::addRow("the start's step") << 3 << -1 << -1;
    // Both icons lie after step 1 and move down by one, from 3 to 2 and from 24 to 23.
    QTest::addRow("a step before the block") << 1 << 2 << 23;
    // The start lies before step 5 and stays in cell 3; only the closing repeat moves down.
    QTest::addRow("a step inside the block") << 5 << 3 << 23;
}

void TestRowCommands::deleteWithRepeatBlock()
{
    QFETCH(int, step);
    QFETCH(int, startAfter);
    QFETCH(int, repeatAfter);

    // Block from step 3 to the end, closed in the 25th repeat cell.
    Menu m;
    m.lists[0].repeat[3] = kRepeatStartCode;
    m.lists[0].repeat[24] = kRepeatCode;
    deleteStep(m, 0, step);

    // Checked over the whole lane first, so an icon that should be gone cannot survive in some
    // other cell.
    QCOMPARE(hasCategory(m, kCatRepeatStart), startAfter >= 0);
    QCOMPARE(hasCategory(m, kCatRepeat), repeatAfter >= 0);
    // -1 stands for a missing icon and must not be used as an index.
    if (startAfter >= 0)
        QCOMPARE(m.lists[0].repeat[startAfter], kRepeatStartCode);
    if (repeatAfter >= 0)
        QCOMPARE(m.lists[0].repeat[repeatAfter], kRepeatCode);
    // Cell 24 is empty in all three cases: its repeat has either moved to 23 or been removed.
    QCOMPARE(m.lists[0].repeat[24], kEmptyCode);
}

// The expected menu is a copy with only the erased parts changed, so the neighbouring steps also
// serve as a check that nothing else is touched.
void TestRowCommands::erase_data()
{
    QTest::addColumn<Menu>("before");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("lane");
    QTest::addColumn<int>("cell");
    QTest::addColumn<Menu>("after");

    const int R = int(Lane::Repeat), A = int(Lane::Action), C = int(Lane::Condition);

    Menu timed;
    timed.presets[1] = 20;
    setStep(timed, 0, 2, kForwardCode, timePresetCode(1), 20, "2.0");
    setStep(timed, 0, 3, kStopCode, timePresetCode(0), 10, "1.0");
    Menu timedErased = timed;
    setStep(timedErased, 0, 2, kEmptyCode, kEmptyCode);
    QTest::addRow("motion of a timed step") << timed << 0 << A << 2 << timedErased;
    // Same result as for the motion: erasing either half of a step empties both, since a time
    // cannot stand without its motion.
    QTest::addRow("time of a timed step") << timed << 0 << C << 2 << timedErased;

    Menu call;
    // Gives the called sub-list a step, which must survive when the call to it is erased.
    setStep(call, 1, 7, kForwardCode, timePresetCode(0), 10, "1.0");
    setStep(call, 0, 4, kCallSub1Code, kBlk);
    Menu callErased = call;
    setStep(callErased, 0, 4, kEmptyCode, kEmptyCode);
    QTest::addRow("call sub-list 1 with its blocked condition") << call << 0 << A << 4 << callErased;

    Menu light;
    setStep(light, 2, 5, kLeftTurnCode, lightConditionCode(6));
    // The light step was the only content, so erasing it should give a menu equal to a new one.
    Menu lightErased;
    QTest::addRow("light condition in a sub-list") << light << 2 << C << 5 << lightErased;

    Menu reference;
    reference.lists[0].repeat[0] = kBlk;
    setStep(reference, 0, 0, kBlk, kRef);
    // Step 1 keeps its light condition even though the reference it needed when dropped is erased.
    setStep(reference, 0, 1, kForwardCode, lightConditionCode(0));
    Menu referenceErased = reference;
    referenceErased.lists[0].repeat[0] = kEmptyCode;
    setStep(referenceErased, 0, 0, kEmptyCode, kEmptyCode);
    QTest::addRow("sensor reference frees step 0") << reference << 0 << C << 0 << referenceErased;
    // A blocked cell cannot be erased by itself; step 0 is freed only through the condition cell
    // that holds the reference.
    QTest::addRow("blocked action of step 0") << reference << 0 << A << 0 << reference;
    QTest::addRow("blocked repeat cell of step 0") << reference << 0 << R << 0 << reference;

    Menu block;
    block.lists[0].repeat[3] = kRepeatStartCode;
    block.lists[0].repeat[24] = kRepeatCode;
    setStep(block, 0, 3, kForwardCode, timePresetCode(0), 10, "1.0");
    Menu blockStartErased = block;
    blockStartErased.lists[0].repeat[3] = kEmptyCode;
    blockStartErased.lists[0].repeat[24] = kEmptyCode;
    Menu blockEndErased = block;
    blockEndErased.lists[0].repeat[24] = kEmptyCode;
    // A repeat needs a start before it, so it goes too, while the motion in step 3 stays.
    QTest::addRow("repeat start takes the repeat along") << block << 0 << R << 3 << blockStartErased;
    // The other way round the start may stay, as it can stand alone until a new repeat is placed.
    QTest::addRow("repeat keeps the start") << block << 0 << R << 24 << blockEndErased;

    QTest::addRow("empty cell") << timed << 0 << A << 9 << timed;
    // A stored file can put a code where no drop puts it; erasing it empties
    // the cell, and in the action and condition lanes the step's other half
    // with it, as for any action or condition.
    Menu stray;
    setStep(stray, 0, 6, kForwardCode, kForwardCode, 10, "1.0");
    setStep(stray, 1, 2, timePresetCode(0), kEmptyCode);
    setStep(stray, 0, 8, 0x95, timePresetCode(0), 10, "1.0");
    // A repeat cell has no other half, so erasing this one should change nothing but the cell
    // itself.
    stray.lists[0].repeat[7] = kStopCode;
    Menu strayErased = stray;
    setStep(strayErased, 0, 6, kEmptyCode, kEmptyCode);
    QTest::addRow("motion code in a condition cell") << stray << 0 << C << 6 << strayErased;
    // Starts again from the full stray menu, so each row expects only its own cell or step to be
    // emptied. The row added before keeps its own copy.
    strayErased = stray;
    setStep(strayErased, 1, 2, kEmptyCode, kEmptyCode);
    QTest::addRow("time preset code in an action cell") << stray << 1 << A << 2 << strayErased;
    strayErased = stray;
    setStep(strayErased, 0, 8, kEmptyCode, kEmptyCode);
    QTest::addRow("code of no category") << stray << 0 << A << 8 << strayErased;
    strayErased = stray;
    strayErased.lists[0].repeat[7] = kEmptyCode;
    QTest::addRow("motion code in a repeat cell") << stray << 0 << R << 7 << strayErased;
    QTest::addRow("past the list") << timed << 1 << A << 8 << timed;
}

// Compares the list's lanes and labels first, to show where a difference lies, and then the whole
// menu.
void TestRowCommands::erase()
{
    QFETCH(Menu, before);
    QFETCH(int, list);
    QFETCH(int, lane);
    QFETCH(int, cell);
    QFETCH(Menu, after);

    Menu m = before;
    eraseCell(m, list, Lane(lane), cell);
    QCOMPARE(m.lists[list].repeat, after.lists[list].repeat);
    QCOMPARE(m.lists[list].action, after.lists[list].action);
    QCOMPARE(m.lists[list].condition, after.lists[list].condition);
    QCOMPARE(m.lists[list].labels, after.lists[list].labels);
    QVERIFY(m == after);
}

// A new time has to reach the labels of steps using that preset in all three lists, and no others.
void TestRowCommands::applyPresetTimeAllLists()
{
    Menu m;
    setStep(m, 0, 1, kForwardCode, timePresetCode(2), 30, "3.0");
    setStep(m, 0, 2, kForwardCode, timePresetCode(1), 20, "2.0");
    setStep(m, 0, 23, kStopCode, 0x22, 30, "3.0");  // preset 3 without its number in bits 16+
    setStep(m, 1, 7, kLeftTurnCode, timePresetCode(2), 30, "3.0");
    // A hidden label gets the new number and caption too, but must stay hidden.
    m.lists[1].labels[7].shown = false;
    setStep(m, 2, 0, kRightTurnCode, timePresetCode(2), 30, "3.0");
    // Index 2 again, but of a light condition: matching on the index without the category would
    // wrongly give this step a time.
    setStep(m, 2, 1, kRightTurnCode, lightConditionCode(2));

    Menu expected = m;
    // The steps that use preset 3. Main step 2 is left out because it uses preset 2.
    for (auto [list, step] : {std::pair{0, 1}, {0, 23}, {1, 7}, {2, 0}}) {
        expected.lists[list].labels[step].number = 45;
        expected.lists[list].labels[step].caption = "4.5";
    }
    // The preset is given by its index, so 2 means preset 3, and 45 is in tenths of a second.
    robomichi::applyPresetTime(m, 2, 45);
    for (int l = 0; l < kListCount; ++l)
        QCOMPARE(m.lists[l].labels, expected.lists[l].labels);
    QVERIFY(m == expected);
}

// The count belongs to labels of steps whose action is the repeat icon, in whichever list they
// are.
void TestRowCommands::applyRepeatCount()
{
    // Only a stored menu carries the repeat icon in an action cell.
    Menu m;
    setStep(m, 0, 4, kRepeatCode, kBlk, 5, "005");
    setStep(m, 2, 6, kRepeatCode, kBlk, 5, "005");
    m.lists[2].labels[6].shown = false;
    // A repeat icon in the repeat lane does not make step 7 a repeat step, so that step's label
    // must not change.
    m.lists[0].repeat[7] = kRepeatCode;
    setStep(m, 0, 5, kForwardCode, timePresetCode(0), 10, "1.0");

    Menu expected = m;
    // The caption is padded to three digits: 12 becomes "012".
    expected.lists[0].labels[4] = ValueLabel{12, "012", true};
    expected.lists[2].labels[6] = ValueLabel{12, "012", false};
    robomichi::applyRepeatCount(m, 12);
    QVERIFY(m == expected);
}

// Starts from a menu with every cell in use, so one that was passed over would still show its tag.
void TestRowCommands::initialiseMenu()
{
    Menu m = numberedMenu();
    // Preset times and the repeat count are settings, not steps, and have to outlive the reset;
    // both get values that are easy to recognise.
    m.presets[4] = 123;
    m.repeatCount = 9;
    m.lists[0].repeat[2] = kRepeatStartCode;
    m.lists[0].repeat[24] = kRepeatCode;
    robomichi::initialiseMenu(m);

    for (int list = 0; list < kListCount; ++list) {
        const MenuList &l = m.lists[list];
        for (CellCode c : l.repeat)
            QCOMPARE(c, kEmptyCode);
        // Runs to kMaxSteps for the sub-lists as well, so positions past their eight steps are
        // checked too.
        for (int s = 0; s < kMaxSteps; ++s) {
            QCOMPARE(l.action[s], kEmptyCode);
            QCOMPARE(l.condition[s], kEmptyCode);
            QCOMPARE(l.labels[s].number, 0);
            QVERIFY(!l.labels[s].shown);
        }
    }
    QCOMPARE(m.presets[4], 123);
    QCOMPARE(m.repeatCount, 9);
}

// Resetting the times restores the presets and must also renew the labels that show them, while
// the repeat count of 42 stays.
void TestRowCommands::initialiseTimes()
{
    Menu m;
    m.presets = {15, 125, 30, 40, 50, 60, 70, 80, 255};
    m.repeatCount = 42;
    setStep(m, 0, 0, kForwardCode, timePresetCode(1), 125, "12.5");
    setStep(m, 1, 3, kForwardCode, timePresetCode(1), 125, "12.5");
    setStep(m, 2, 2, kStopCode, timePresetCode(8), 255, "25.5");
    // A light condition has no time, so this step must come through unchanged.
    setStep(m, 0, 1, kForwardCode, lightConditionCode(0));

    Menu expected = m;
    // The initial times are 1.0 to 9.0 s in steps of one second, stored in tenths.
    expected.presets = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    // The step keeps its preset, index 1, and its label follows that preset from 125 to 20.
    expected.lists[0].labels[0] = ValueLabel{20, "2.0", true};
    expected.lists[1].labels[3] = ValueLabel{20, "2.0", true};
    expected.lists[2].labels[2] = ValueLabel{90, "9.0", true};
    robomichi::initialiseTimes(m);
    QVERIFY(m == expected);
    // The caption made from the table has to match the one written into the labels.
    QCOMPARE(toQString(m.presetCaption(1)), QStringLiteral("2.0"));
}

QTEST_GUILESS_MAIN(TestRowCommands)
#include "tst_rowcommands.moc"
