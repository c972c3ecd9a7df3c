/*
 * Checks the findings that checkMenu and checkBeforeTransfer report about a menu, in English and
 * in Japanese. Menus come from two sources: one is built through MenuDocument, as the editor does
 * it, and must give no finding; the other is a record written cell by cell that is valid until a
 * row's Edit changes it. The findings are turned into text and compared as whole lists, so their
 * number, wording and order all count. A row therefore keeps the rest of a step consistent when it
 * wants a single finding, and leaves it inconsistent when the follow-on findings are the point.
 */
#include "menucheck.h"
#include "menudocument.h"
#include "placement.h"
#include "qtseam.h"

#include <QTest>
#include <functional>

using namespace robomichi;

namespace {

using Edit = std::function<void(MenuSnapshot &)>;

// A menu made the way a user makes one: every icon goes through the placement
// rules and the drop, then row commands and a preset change.
struct Built {
    // Turns false at the first refused drop. Callers verify it before they use the menu, since a
    // menu with icons left out could pass the check for the wrong reason.
    bool ok = true;
    Menu menu;
};

// Some motions, such as forward in step 2, get no condition drop here. A motion without a
// condition is a finding, so the clean result expected later also relies on dropIcon filling in a
// time.
Built buildWithEditor()
{
    MenuDocument doc;
    Built b;
    // The placement rules are asked first, and dropIcon runs only for an icon they accept. A
    // refusal is logged with its cell and code, because the caller sees just the flag.
    auto drop = [&](int list, Lane lane, int step, CellCode code) {
        if (!isEligible(doc.menu(), list, lane, step, code)) {
            qWarning("refused: list %d lane %d step %d code %x", list, int(lane), step, unsigned(code));
            b.ok = false;
            return;
        }
        doc.dropIcon({list, step, lane}, code);
    };
    // The sensor reference goes into step 1 before any light condition, and the repeat start into
    // step 2 before the repeat icon in step 6. The finished menu needs both: the check reports a
    // light condition without the reference and a repeat icon without a start.
    drop(0, Lane::Condition, 0, kSensorReferenceCode);
    drop(0, Lane::Repeat, 1, kRepeatStartCode);
    drop(0, Lane::Action, 1, kForwardCode);
    drop(0, Lane::Action, 2, kRightTurnCode);
    drop(0, Lane::Condition, 2, lightConditionCode(3));
    drop(0, Lane::Action, 3, kCallSub1Code);
    drop(0, Lane::Action, 4, kCallSub2Code);
    drop(0, Lane::Repeat, 5, kRepeatCode);
    drop(0, Lane::Action, 5, kTouchCode);
    drop(0, Lane::Action, 6, kStopCode);
    drop(0, Lane::Condition, 6, timePresetCode(8));
    drop(0, Lane::Action, 9, kLeftTurnCode);
    drop(1, Lane::Action, 0, kLeftTurnCode);
    drop(1, Lane::Condition, 0, lightConditionCode(0));
    drop(2, Lane::Action, 7, kForwardCode);
    drop(2, Lane::Condition, 7, timePresetCode(1));
    // Preset 2 is already in use by step 8 of sub-list 2 when it changes to 12.5 s. The check
    // reports a time that differs from its preset, so the menu stays free of findings only if the
    // step's number follows the change.
    doc.editPresetTime(1, 125);
    // 255 is the top of the allowed range of 1 to 255.
    doc.editRepeatCount(255);
    // The row commands and the erase come last, on a filled list, so the check also judges the
    // cells they leave behind.
    doc.insertStep(0, Lane::Action, 7);
    doc.deleteStep(0, Lane::Action, 8);
    doc.eraseCell(0, Lane::Condition, 9);
    b.menu = doc.menu();
    return b;
}

// Returns a reference, so an Edit that writes through it changes the record itself.
MenuSnapshot::ListBlock &mainList(MenuSnapshot &r)
{
    return r.lists[0];
}

// The base for every row: sensor reference in step 1, repeat start in step 2,
// forward 1.0 s in step 2, right turn with light condition 3 in step 3, calls
// in steps 4 and 5, repeat icon and touch sensor in step 6, stop with preset 9
// in step 7; sub-list 1 step 1 a light condition, sub-list 2 step 8 a time.
MenuSnapshot baseRecord()
{
    Menu m;
    // Preset 9 has to be set before the snapshot is taken and has to equal the number 90 that step
    // 7 gets below; otherwise the base would already hold a time apart from its preset.
    m.presets[8] = 90;
    MenuSnapshot r = makeSnapshot(m, 0, 0);
    // Writes a whole step at once and derives the kind from the two codes, so the kind can't
    // disagree with the cells. The caller still has to supply the partners the check asks for:
    // blocked repeat and action cells beside the sensor reference, and a blocked condition cell
    // beside a sub-list call or the touch sensor.
    auto set = [&](int list, int step, CellCode rc, CellCode a, CellCode c, int v) {
        r.lists[list].repeat[step] = rc;
        r.lists[list].action[step] = a;
        r.lists[list].condition[step] = c;
        r.lists[list].numbers[step] = v;
        r.lists[list].kinds[step] = valueKind(a, c);
    };
    set(0, 0, kBlockedCode, kBlockedCode, kSensorReferenceCode, 0);
    set(0, 1, kRepeatStartCode, kForwardCode, timePresetCode(0), 10);
    set(0, 2, 0, kRightTurnCode, lightConditionCode(3), 0);
    set(0, 3, 0, kCallSub1Code, kBlockedCode, 0);
    set(0, 4, 0, kCallSub2Code, kBlockedCode, 0);
    set(0, 5, kRepeatCode, kTouchCode, kBlockedCode, 0);
    set(0, 6, 0, kStopCode, timePresetCode(8), 90);
    set(0, 9, 0, kLeftTurnCode, timePresetCode(0), 10);
    set(1, 0, 0, kLeftTurnCode, lightConditionCode(0), 0);
    set(2, 7, 0, kForwardCode, timePresetCode(1), 20);
    return r;
}

} // namespace

// Lets the test tables hold an edit as a value: addColumn stores the function in a QVariant, and
// QFETCH takes it out again.
Q_DECLARE_METATYPE(Edit)

class TestMenuCheck : public QObject
{
    Q_OBJECT
private slots:
    void editorMenusAreClean();
    void findings_data();
    void findings();
    void japaneseTexts_data();
    void japaneseTexts();
    void beforeTransfer();
};

void TestMenuCheck::editorMenusAreClean()
{
    const Built b = buildWithEditor();
    QVERIFY(b.ok);
    // Comparing texts instead of a count makes a failure show the finding itself.
    auto texts = [](const std::vector<MenuIssue> &issues) {
        QStringList t;
        for (const MenuIssue &i : issues)
            t << toQString(i.text());
        return t;
    };
    // The arguments after the menu are the palette page and the list shown. The applied page with
    // the main list and the first page with sub-list 2 are both fine; only the applied page
    // together with a sub-list is reported.
    QCOMPARE(texts(checkMenu(makeSnapshot(b.menu, 1, 0))), QStringList());
    QCOMPARE(texts(checkMenu(makeSnapshot(b.menu, 0, 2))), QStringList());
    // An empty menu is no finding here. checkBeforeTransfer is the one that reports it.
    QCOMPARE(texts(checkMenu(makeSnapshot(Menu{}, 0, 0))), QStringList());
}

void TestMenuCheck::findings_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("expected");

    // Only bits 0-7 hold the value. The sum puts 10 there, 300 in bits 8-23 and 7 from bit 24 up,
    // and is still read as 1.0 s, the time of preset 1.
    QTest::addRow("upper bits of a value are layout")
        << Edit([](MenuSnapshot &r) { mainList(r).numbers[1] = 10 + 300 * 256 + 7 * 16777216; }) << QStringList();
    // Each value lies just outside its range, apart from the preset of 0. Indices count from 0 and
    // messages from 1, so presets[2] is named time preset 3.
    QTest::addRow("menu-wide values")
        << Edit([](MenuSnapshot &r) {
               r.presets[2] = 0;
               r.presets[4] = 256;
               r.repeatCount = 0;
               r.paletteTab = 2;
               r.listTab = 3;
           })
        << QStringList{"time preset 3: 0 is outside 5 to 255 tenths of a second",
                       "time preset 5: 256 is outside 5 to 255 tenths of a second", "repeat count: 0 is outside 1 to 255",
                       "palette tab: 2 is past the last page", "list tab: 3 is past the last list"};
    // Each of the two values is allowed by itself; the pair is not.
    QTest::addRow("applied page with a sub-list")
        << Edit([](MenuSnapshot &r) {
               r.paletteTab = 1;
               r.listTab = 2;
           })
        << QStringList{"list tab: sub-list 2 together with the applied palette page"};
    // A code is judged by its lane: forward is known in the action lane but has no picture in the
    // repeat lane. 0x29 keeps the time category of 0x20, so step 10 still counts as a timed step
    // and its label raises no further finding.
    QTest::addRow("codes without a picture")
        << Edit([](MenuSnapshot &r) {
               mainList(r).action[6] = 0x14;
               mainList(r).repeat[7] = kForwardCode;
               mainList(r).action[9] = kRepeatStartCode;
               mainList(r).condition[9] = 0x29;
           })
        << QStringList{"main list step 7 action cell: code 0x00000014 has no picture in the action lane",
                       "main list step 8 repeat cell: code 0x00000010 has no picture in the repeat lane",
                       "main list step 10 action cell: code 0x00000050 has no picture in the action lane",
                       "main list step 10 condition cell: code 0x00000029 has no picture in the condition lane"};
    // One wrong code gives three findings. Category 9 is not a time, so the cells now call for
    // kind 0 while the label still holds kind 2 and the number 10.
    QTest::addRow("category 9 condition keeps its number")
        << Edit([](MenuSnapshot &r) { mainList(r).condition[1] = 0x90; })
        << QStringList{"main list step 2 condition cell: code 0x00000090 has no picture in the condition lane",
                       "main list step 2 value label: value kind 2 does not match its cells (0)",
                       "main list step 2 value label: number 10 in a step without a time"};
    // The low byte still picks the icon: 0x1010 ends in forward's 0x10, and 0xA20 + 0x100 = 0xB20
    // ends in the preset's 0x20. The step is therefore treated as usual, and only the extra bits
    // are reported.
    QTest::addRow("palette code with other bits")
        << Edit([](MenuSnapshot &r) {
               mainList(r).action[1] = 0x1010;
               mainList(r).condition[1] = timePresetCode(0) + 0x100;
           })
        << QStringList{"main list step 2 action cell: code 0x00001010 carries other bits than the palette's 0x00000010",
                       "main list step 2 condition cell: code 0x00000B20 carries other bits than the palette's 0x00000A20"};
    // The hidden cell gives this one finding and not a missing repeat start as well, since that
    // rule concerns the main list.
    QTest::addRow("hidden sub-list repeat cell")
        << Edit([](MenuSnapshot &r) { r.lists[1].repeat[0] = kRepeatCode; })
        << QStringList{"sub-list 1 step 1 repeat cell: code 0x00000540 in a hidden repeat cell; it is still sent"};
    // The blocked cells of step 1 are cleared together with the reference, or they would be
    // reported as markers without a partner. The reference serves every list, so the condition in
    // sub-list 1 is reported too.
    QTest::addRow("light conditions without the sensor reference")
        << Edit([](MenuSnapshot &r) {
               mainList(r).repeat[0] = mainList(r).action[0] = mainList(r).condition[0] = 0;
           })
        << QStringList{
               "main list step 3 condition cell: light-sensor condition without the sensor reference in main list step 1",
               "sub-list 1 step 1 condition cell: light-sensor condition without the sensor reference in main list step 1"};
    // The extra reference has its blocked cells and the one in step 1 stays, so its place is the
    // only thing wrong.
    QTest::addRow("sensor reference on a later step")
        << Edit([](MenuSnapshot &r) {
               mainList(r).repeat[7] = mainList(r).action[7] = kBlockedCode;
               mainList(r).condition[7] = kSensorReferenceCode;
           })
        << QStringList{"main list step 8 condition cell: sensor reference outside main list step 1"};
    // The editor's rules take this code as the sensor reference (they read bits
    // 0-7); the check asks for the code a drop writes.
    QTest::addRow("sensor reference with other bits")
        << Edit([](MenuSnapshot &r) { mainList(r).condition[0] = kSensorReferenceCode + 0x10000; })
        << QStringList{
               "main list step 1 repeat cell: blocked marker without a sensor reference in its step",
               "main list step 1 action cell: blocked marker without a sensor reference in its step",
               "main list step 1 condition cell: code 0x00010038 carries other bits than the palette's 0x00000038",
               "main list step 1 condition cell: light-sensor condition without the sensor reference in main list step 1",
               "main list step 3 condition cell: light-sensor condition without the sensor reference in main list step 1",
               "sub-list 1 step 1 condition cell: light-sensor condition without the sensor reference in main list step 1"};
    // Both neighbours are wrong, yet the step gives one finding, placed on the condition cell. The
    // stop icon is not reported as a motion without a condition.
    QTest::addRow("sensor reference without its blocked cells")
        << Edit([](MenuSnapshot &r) {
               mainList(r).repeat[0] = 0;
               mainList(r).action[0] = kStopCode;
           })
        << QStringList{"main list step 1 condition cell: sensor reference without blocked repeat and action cells in its step"};
    // The partner depends on the lane: repeat and action markers need a sensor reference in their
    // step, a condition marker needs a call or the touch sensor. The 25th repeat cell belongs to
    // no step, so its message gives the cell number instead.
    QTest::addRow("blocked markers without their partner")
        << Edit([](MenuSnapshot &r) {
               mainList(r).repeat[7] = kBlockedCode;
               mainList(r).action[7] = kBlockedCode;
               mainList(r).condition[8] = kBlockedCode;
               mainList(r).repeat[24] = kBlockedCode;
               r.lists[2].condition[0] = kBlockedCode;
           })
        << QStringList{"main list step 8 repeat cell: blocked marker without a sensor reference in its step",
                       "main list step 8 action cell: blocked marker without a sensor reference in its step",
                       "main list step 9 condition cell: blocked marker without a sub-list call or the touch sensor in its step",
                       "main list repeat cell 25: blocked marker without a sensor reference in its step",
                       "sub-list 2 step 1 condition cell: blocked marker without a sub-list call or the touch sensor in its step"};
    // The opposite case to the marker without a partner: the call is there and its blocked cell is
    // missing.
    QTest::addRow("call without its blocked condition")
        << Edit([](MenuSnapshot &r) { mainList(r).condition[3] = 0; })
        << QStringList{"main list step 4 action cell: a sub-list call without a blocked condition cell"};
    // The first icon in step order counts as the valid one, and the later one is reported with the
    // step of the first.
    QTest::addRow("second repeat start and second repeat icon")
        << Edit([](MenuSnapshot &r) {
               mainList(r).repeat[8] = kRepeatStartCode;
               mainList(r).repeat[24] = kRepeatCode;
           })
        << QStringList{"main list step 9 repeat cell: a second repeat start (the first is in step 2)",
                       "main list repeat cell 25: a second repeat icon (the first is in step 6)"};
    QTest::addRow("repeat icon without a start")
        << Edit([](MenuSnapshot &r) { mainList(r).repeat[1] = 0; })
        << QStringList{"main list step 6 repeat cell: repeat icon without a repeat start"};
    // With a start further on, the finding is about the order and not about a missing start.
    QTest::addRow("repeat icon before its start")
        << Edit([](MenuSnapshot &r) {
               mainList(r).repeat[1] = 0;
               mainList(r).repeat[24] = kRepeatStartCode;
           })
        << QStringList{"main list step 6 repeat cell: repeat icon before its repeat start in repeat cell 25"};
    // Each call and the touch sensor get their blocked condition cell, so only their place inside
    // a sub-list is reported. A sub-list calling itself gets the same message as one calling the
    // other.
    QTest::addRow("calls and touch sensor inside sub-lists")
        << Edit([](MenuSnapshot &r) {
               r.lists[1].action[1] = kCallSub1Code;
               r.lists[1].condition[1] = kBlockedCode;
               r.lists[2].action[0] = kCallSub1Code;
               r.lists[2].condition[0] = kBlockedCode;
               r.lists[2].action[1] = kTouchCode;
               r.lists[2].condition[1] = kBlockedCode;
           })
        << QStringList{"sub-list 1 step 2 action cell: a call of sub-list 1 inside a sub-list; it is not expanded again",
                       "sub-list 2 step 1 action cell: a call of sub-list 1 inside a sub-list; it is not expanded again",
                       "sub-list 2 step 2 action cell: the touch sensor inside a sub-list"};
    // The kind is set to match the repeat icon and the number 5 is its count, so the label adds no
    // finding of its own.
    QTest::addRow("repeat icon in an action cell")
        << Edit([](MenuSnapshot &r) {
               mainList(r).action[7] = kRepeatCode;
               mainList(r).condition[7] = kBlockedCode;
               mainList(r).numbers[7] = 5;
               mainList(r).kinds[7] = kKindCount;
           })
        << QStringList{"main list step 8 action cell: a repeat icon in an action cell; it is sent as no action with its value label"};
    // The cells still name preset 1, which holds 10 tenths, while the label says 15.
    QTest::addRow("time apart from its preset")
        << Edit([](MenuSnapshot &r) { mainList(r).numbers[1] = 15; })
        << QStringList{"main list step 2 condition cell: time 1.5 s differs from time preset 1 (1.0 s)"};
    // Two separate faults: a number in step 13, which has no time, and a time kind in step 14,
    // whose cells are empty.
    QTest::addRow("stray number and wrong kind")
        << Edit([](MenuSnapshot &r) {
               mainList(r).numbers[12] = 7;
               mainList(r).kinds[13] = kKindTime;
           })
        << QStringList{"main list step 13 value label: number 7 in a step without a time",
                       "main list step 14 value label: value kind 2 does not match its cells (0)"};
    // Step 7 loses its condition, kind and number together, so only the missing condition is left
    // to report. Step 2 loses its action but keeps a valid time. The findings follow the step
    // order, not the order of the edits.
    QTest::addRow("motion without condition, condition without motion")
        << Edit([](MenuSnapshot &r) {
               mainList(r).condition[6] = 0;
               mainList(r).kinds[6] = 0;
               mainList(r).numbers[6] = 0;
               mainList(r).action[1] = 0;
               mainList(r).kinds[1] = kKindTime;
           })
        << QStringList{"main list step 2 action cell: empty, but its condition cell holds a condition",
                       "main list step 7 action cell: a motion without a time or light-sensor condition"};
}

void TestMenuCheck::findings()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, expected);
    MenuSnapshot r = baseRecord();
    // The base must be free of findings before the edit, so that whatever is reported afterwards
    // comes from the edit.
    QVERIFY(checkMenu(r).empty());

    edit(r);
    QStringList texts;
    for (const MenuIssue &i : checkMenu(r)) {
        texts << toQString(i.text());
        // The editor shows every finding in Japanese.
        QVERIFY2(!i.japaneseMessage.empty(), i.text().c_str());
        QVERIFY2(!i.japaneseWhere().empty(), i.text().c_str());
    }
    QCOMPARE(texts, expected);
}

void TestMenuCheck::japaneseTexts_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("expected");
    // Presets are named by their circled digit and shown in seconds, so the limits of 5 and 255
    // tenths read 0.5 and 25.5.
    QTest::addRow("menu-wide values")
        << Edit([](MenuSnapshot &r) {
               r.presets[2] = 0;
               r.repeatCount = 0;
           })
        << QStringList{"③時間設定: 0.0 秒は 0.5 秒から 25.5 秒までの範囲の外です",
                       "リピート回数: 0 回は 1 回から 255 回までの範囲の外です"};
    // Cell 25 has no step number of its own; the message calls it the place after number 24.
    QTest::addRow("the 25th repeat cell and a step named in the message")
        << Edit([](MenuSnapshot &r) {
               mainList(r).repeat[1] = 0;
               mainList(r).repeat[24] = kRepeatStartCode;
           })
        << QStringList{"メニュー 6 番: リピートがリピート開始点（24 番の後ろ）より前にあります"};
    // Sub-list 2 is edited first, but the finding for sub-list 1 comes first, since the lists are
    // checked in order.
    QTest::addRow("sub-list steps")
        << Edit([](MenuSnapshot &r) {
               r.lists[2].action[1] = kTouchCode;
               r.lists[2].condition[1] = kBlockedCode;
               r.lists[1].repeat[0] = kRepeatCode;
           })
        << QStringList{"サブメニュー 1 の 1 番: 見えない順序の欄にコード 0x00000540 があります。そのまま送られます",
                       "サブメニュー 2 の 2 番: サブメニューの中にタッチセンサーがあります"};
    QTest::addRow("time apart from its preset")
        << Edit([](MenuSnapshot &r) { mainList(r).numbers[1] = 15; })
        << QStringList{"メニュー 2 番: 時間 1.5 秒が①時間設定の 1.0 秒と違います"};
}

void TestMenuCheck::japaneseTexts()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, expected);
    MenuSnapshot r = baseRecord();
    edit(r);
    QStringList texts;
    for (const MenuIssue &i : checkMenu(r))
        texts << toQString(i.japaneseText());
    QCOMPARE(texts, expected);
}

// Before a transfer a menu that would send nothing is a finding of its own.
void TestMenuCheck::beforeTransfer()
{
    auto texts = [](const Menu &m) {
        QStringList t;
        for (const MenuIssue &i : checkBeforeTransfer(m))
            t << toQString(i.japaneseText());
        return t;
    };
    QCOMPARE(texts(Menu{}), QStringList{"メニューが空です"});
    // A repeat start in the 25th repeat cell alone encodes to nothing.
    Menu startOnly;
    // The index equals the number of steps because the main list has one repeat cell more than it
    // has steps.
    startOnly.cell(0, Lane::Repeat, kMainSteps) = kRepeatStartCode;
    QCOMPARE(texts(startOnly), QStringList{"メニューが空です"});

    const Built b = buildWithEditor();
    QVERIFY(b.ok);
    QCOMPARE(texts(b.menu), QStringList());

    Menu forwardOnly;
    // Writing the cell directly skips the drop, so no time is filled in. One icon in a sub-list
    // that nothing calls is enough for the menu not to count as empty.
    forwardOnly.cell(1, Lane::Action, 2) = kForwardCode;
    QCOMPARE(texts(forwardOnly), QStringList{"サブメニュー 1 の 3 番: 動作に時間も光センサーの条件もありません"});
}

QTEST_GUILESS_MAIN(TestMenuCheck)
#include "tst_menucheck.moc"
