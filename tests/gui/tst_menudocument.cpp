/*
 * Drives an EditorDocument through its editing verbs, undo, file loads and saves, and checks the
 * menu, the snapshot history, the tabs and the emitted signals after them. Qt Test calls each
 * function whose name ends in _data first, then runs the matching test once per row it added; rows
 * hold either plain values or a function to apply to the document. Every test builds its own
 * document, so no state passes from one to the next. Most tests start from the menu built by
 * editedMenu() and count history levels, since the central rule is which calls record a level and
 * what an undo brings back.
 */
#include "editordocument.h"
#include "samplemenus.h"
#include "testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace robomichi;
using namespace testkit;

// QTest::addColumn and QFETCH carry values through QVariant, so a column type has to be a
// registered metatype. The macro specialises a Qt template and must stay at global scope, outside
// the anonymous namespace below.
Q_DECLARE_METATYPE(robomichi::Menu)
Q_DECLARE_METATYPE(robomichi::DropTarget)
using DocumentSteps = std::function<void(robomichi::EditorDocument &)>;
Q_DECLARE_METATYPE(DocumentSteps)

namespace {

// Puts something in each of the three lists, so that a load or an undo that loses one of them
// shows up in a comparison. The labels agree with the presets they name: preset 2 is 45, which the
// step shows as "4.5", and preset 0 is 10, shown as "1.0". Preset 2 must also differ from what
// initialiseTimes() sets, because the "initialise times" row expects a modified menu.
Menu editedMenu()
{
    Menu m;
    m.presets[2] = 45;
    m.repeatCount = 12;
    m.lists[0].repeat[0] = kBlockedCode;
    setStep(m, 0, 0, kBlockedCode, kSensorReferenceCode, 0, "1");
    m.lists[0].repeat[2] = kRepeatStartCode;
    setStep(m, 0, 2, kForwardCode, timePresetCode(2), 45, "4.5");
    setStep(m, 0, 3, kCallSub2Code, kBlockedCode, 0, "1");
    setStep(m, 1, 5, kRightTurnCode, lightConditionCode(3), 0, "1");
    setStep(m, 2, 7, kStopCode, timePresetCode(0), 10, "1.0");
    return m;
}

} // namespace

class TestMenuDocument : public QObject
{
    Q_OBJECT
private slots:
    void dropThenUndo_data();
    void dropThenUndo();
    void elevenDropsElevenUndos();
    void refusedDropPushesNothing();
    void cancelledDialogLeavesOneLevel();
    void commandWithoutStepStillPushes_data();
    void commandWithoutStepStillPushes();
    void dialogResults();
    void dialogVerbs();
    void undoSelectsTabs_data();
    void undoSelectsTabs();
    void loadKeepsHistory();
    void refusedLoadChangesNothing();
    void modifiedSinceOpen_data();
    void modifiedSinceOpen();
    void modifiedSignals();
    void everyVerbPushesAndTellsChanged_data();
    void everyVerbPushesAndTellsChanged();
};

// Every row has to be a drop that its cell accepts in editedMenu(), where list 0 step 2 already
// holds a timed motion and list 1 step 5 a light condition. Steps count from 0, so the 25th cell
// is index 24.
void TestMenuDocument::dropThenUndo_data()
{
    QTest::addColumn<DropTarget>("target");
    QTest::addColumn<CellCode>("dragged");

    QTest::addRow("motion on an empty step") << DropTarget{0, 5, Lane::Action} << kForwardCode;
    QTest::addRow("call over a timed step") << DropTarget{0, 2, Lane::Action} << kCallSub1Code;
    QTest::addRow("time over a light condition") << DropTarget{1, 5, Lane::Condition} << timePresetCode(8);
    QTest::addRow("repeat on the 25th cell") << DropTarget{0, 24, Lane::Repeat} << kRepeatCode;
}

void TestMenuDocument::dropThenUndo()
{
    QFETCH(DropTarget, target);
    QFETCH(CellCode, dragged);

    EditorDocument doc;
    const Menu before = editedMenu();
    testkit::showMenu(doc, before);
    // A refused drop records no level, so an ineligible row would fail further down with a
    // misleading count; this check names the real cause.
    QVERIFY(isEligible(before, target.list, target.lane, target.step, dragged));

    QSignalSpy changed(&doc, &EditorDocument::changed);
    doc.dropIcon(target, dragged);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(doc.snapshotCount(), 1);
    // Without this, a drop that recorded a level but altered nothing would still pass the undo
    // checks.
    QVERIFY(doc.menu() != before);

    QVERIFY(doc.undo());
    QVERIFY(sameAsShown(doc.menu(), before));
    QCOMPARE(doc.snapshotCount(), 0);
    QVERIFY(!doc.canUndo());
}

// Overfills the history by one. Eleven drops take a snapshot of states[0] to states[10]; with ten
// places the first is pushed out, so record 1, the oldest, holds states[1]. Undo k must then show
// states[11 - k]: the first gives states[10], the tenth states[1]. The loops assume a kHistorySize
// of 10 and need rewriting if it changes.
void TestMenuDocument::elevenDropsElevenUndos()
{
    EditorDocument doc;
    QSignalSpy undoAvailable(&doc, &EditorDocument::undoAvailableChanged);

    // states[i] is the menu just before drop i.
    QList<Menu> states;
    for (int i = 0; i < 11; ++i) {
        states << doc.menu();
        // Each drop goes to a fresh step and the code cycles through four values, so neighbouring
        // states differ and an undo that skips or repeats a level is caught.
        doc.dropIcon(DropTarget{0, i, Lane::Action}, kForwardCode + i % 4);
    }
    QCOMPARE(doc.snapshotCount(), EditorDocument::kHistorySize);
    // The oldest state fell out of the full history.
    QCOMPARE(doc.record(1), makeSnapshot(states[1], 0, 0));

    for (int k = 1; k <= 10; ++k) {
        QVERIFY(doc.undo());
        QVERIFY2(sameAsShown(doc.menu(), states[11 - k]), qPrintable(QString("undo %1").arg(k)));
        QCOMPARE(doc.canUndo(), k < 10);
    }
    QCOMPARE(undoAvailable.last().at(0).toBool(), false);

    const Menu last = doc.menu();
    // The eleventh undo finds an empty history: it reports failure and leaves the menu as it was,
    // one drop short of the empty start.
    QVERIFY(!doc.undo());
    QVERIFY(doc.menu() == last);
    QVERIFY(!sameAsShown(doc.menu(), states[0]));
}

void TestMenuDocument::refusedDropPushesNothing()
{
    EditorDocument doc;
    testkit::showMenu(doc, editedMenu());
    QSignalSpy changed(&doc, &EditorDocument::changed);
    // A default-constructed target and a negative step are both refused before a level is
    // recorded, unlike the dialog verbs, which record one even when nothing changes.
    doc.dropIcon(DropTarget{}, kForwardCode);
    doc.dropIcon(DropTarget{0, -1, Lane::Action}, kForwardCode);
    QCOMPARE(doc.snapshotCount(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(doc.menu() == editedMenu());
}

void TestMenuDocument::cancelledDialogLeavesOneLevel()
{
    EditorDocument doc;
    testkit::showMenu(doc, editedMenu());
    doc.dropIcon(DropTarget{0, 9, Lane::Action}, kStopCode);
    const Menu before = doc.menu();

    // The dialog commands record a level before opening; a cancel then changes
    // nothing.
    doc.editPresetTime(3, std::nullopt);
    // One level from the drop and one from the cancelled dialog; the undo takes back only the
    // latter, so the dropped step stays in the menu.
    QCOMPARE(doc.snapshotCount(), 2);
    QVERIFY(doc.undo());
    QVERIFY(doc.menu() == before);
    QCOMPARE(doc.snapshotCount(), 1);
}

void TestMenuDocument::commandWithoutStepStillPushes_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addRow("delete on the 25th repeat cell") << false;
    QTest::addRow("insert on the 25th repeat cell") << true;
}

// The last repeat cell has no step for insert or delete to act on. It is filled beforehand so that
// a verb that wrongly cleared or shifted it would alter the menu.
void TestMenuDocument::commandWithoutStepStillPushes()
{
    QFETCH(bool, insert);
    EditorDocument doc;
    Menu m = editedMenu();
    m.lists[0].repeat[24] = kRepeatCode;
    testkit::showMenu(doc, m);
    if (insert)
        doc.insertStep(0, Lane::Repeat, 24);
    else
        doc.deleteStep(0, Lane::Repeat, 24);
    QCOMPARE(doc.snapshotCount(), 1);
    QVERIFY(doc.menu() == m);
}

// A new preset time or repeat count must also reach the labels of steps already placed. List 0
// step 2 uses preset 2, so 125 turns its label into "12.5"; the repeat step in list 1 goes from
// "012" to "007", padded to three digits.
void TestMenuDocument::dialogResults()
{
    EditorDocument doc;
    Menu m = editedMenu();
    setStep(m, 1, 0, kRepeatCode, kBlockedCode, 12, "012");  // as a stored menu may carry
    testkit::showMenu(doc, m);

    doc.editPresetTime(2, 125);
    doc.editRepeatCount(7);
    doc.editPresetTime(9, 50);   // no such preset
    doc.editPresetTime(-1, 50);
    // All four calls count, including the two whose preset index lies outside 0 to 8.
    QCOMPARE(doc.snapshotCount(), 4);
    QCOMPARE(doc.menu().presets[2], 125);
    QCOMPARE(doc.menu().lists[0].labels[2], (ValueLabel{125, "12.5", true}));
    QCOMPARE(doc.menu().repeatCount, 7);
    QCOMPARE(doc.menu().lists[1].labels[0], (ValueLabel{7, "007", true}));
    // Comparing the whole array shows that indexes 9 and -1 did not spill into a neighbouring
    // preset.
    QCOMPARE(doc.menu().presets, (std::array<std::int32_t, 9>{10, 20, 125, 40, 50, 60, 70, 80, 90}));
}

void TestMenuDocument::dialogVerbs()
{
    EditorDocument doc;
    testkit::showMenu(doc, editedMenu());
    doc.editPresetTime(2, 125);
    QCOMPARE(doc.menu().lists[0].labels[2], (ValueLabel{125, "12.5", true}));
    // An empty optional stands for a cancelled dialog: the count stays at the 12 from
    // editedMenu(), yet a second level is recorded.
    doc.editRepeatCount(std::nullopt);
    QCOMPARE(doc.menu().repeatCount, 12);
    QCOMPARE(doc.snapshotCount(), 2);
    // A preset that does not exist changes nothing but keeps its level.
    const Menu before = doc.menu();
    doc.editPresetTime(9, 50);
    QCOMPARE(doc.snapshotCount(), 3);
    QVERIFY(doc.menu() == before);
}

// What counts is how many levels remain after the undo, that is pushes minus one. With none or one
// left, the first page and main list are shown whatever was set. With two left, the tabs set
// before the pushes come back, except that a sub-list wins over the second page: palette 1 with
// list 2 gives palette 0 and list 2.
void TestMenuDocument::undoSelectsTabs_data()
{
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("palette");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("shownPalette");
    QTest::addColumn<int>("shownList");
    QTest::addRow("one level left: first page, main list") << 2 << 0 << 1 << 0 << 0;
    QTest::addRow("none left") << 1 << 1 << 0 << 0 << 0;
    QTest::addRow("two left: the newest held") << 3 << 0 << 2 << 0 << 2;
    QTest::addRow("applied page held") << 3 << 1 << 0 << 1 << 0;
    QTest::addRow("page and sub-list exclude each other") << 3 << 1 << 2 << 0 << 2;
}

void TestMenuDocument::undoSelectsTabs()
{
    QFETCH(int, pushes);
    QFETCH(int, palette);
    QFETCH(int, list);
    QFETCH(int, shownPalette);
    QFETCH(int, shownList);
    EditorDocument doc;
    // Must come before the pushes, because each snapshot stores the tabs current at that moment.
    // initialiseTimes() serves merely as a verb that records a level on every call.
    doc.setTabIndexes({std::uint8_t(palette), std::uint8_t(list)});
    for (int i = 0; i < pushes; ++i)
        doc.initialiseTimes();
    const auto tabs = doc.undo();
    QVERIFY(tabs);
    QCOMPARE(int(tabs->palette), shownPalette);
    QCOMPARE(int(tabs->list), shownList);
}

// A load neither records a level nor clears the history. The single level, taken before
// initialiseMenu(), survives it, so an undo after the load jumps past the loaded menu to the empty
// one.
void TestMenuDocument::loadKeepsHistory()
{
    EditorDocument doc;
    doc.initialiseMenu();
    QBuffer file;
    file.setData(testkit::menuFileBytes(makeSnapshot(editedMenu(), 0, 2)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSignalSpy changed(&doc, &EditorDocument::changed);
    EditorDocument::TabIndexes tabs;
    QCOMPARE(doc.loadMenuFile(file, &tabs), ReadResult::Ok);
    QCOMPARE(changed.count(), 1);
    QVERIFY(sameAsShown(doc.menu(), editedMenu()));
    QCOMPARE(tabs, (EditorDocument::TabIndexes{0, 2}));
    QCOMPARE(doc.snapshotCount(), 1);
    QVERIFY(doc.undo());
    QVERIFY(sameAsShown(doc.menu(), Menu{}));
}

// The data is 113 bytes, a 13-byte header and 100 zeros, which the reader reports as Short. A
// failed load must leave menu, staging snapshot and history untouched and emit no changed(), so
// nothing may be copied into the document before the read has succeeded.
void TestMenuDocument::refusedLoadChangesNothing()
{
    EditorDocument doc;
    testkit::showMenu(doc, editedMenu());
    doc.initialiseTimes();
    const MenuSnapshot staging = doc.staging();
    const Menu before = doc.menu();
    QBuffer file;
    file.setData(QByteArray("Marlinox V1.0") + QByteArray(100, '\0'));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSignalSpy changed(&doc, &EditorDocument::changed);
    QCOMPARE(doc.loadMenuFile(file), ReadResult::Short);
    QCOMPARE(changed.count(), 0);
    QVERIFY(doc.menu() == before);
    QCOMPARE(doc.staging(), staging);
    QCOMPARE(doc.snapshotCount(), 1);
}

// Whether the menu differs from the file last opened or saved, after the
// steps that follow an Open of editedMenu().
void TestMenuDocument::modifiedSinceOpen_data()
{
    QTest::addColumn<DocumentSteps>("steps");
    QTest::addColumn<bool>("modified");

    // These values and the drop helper are captured by copy in the rows below. The rows run after
    // this function has returned, so capturing them by reference would leave dangling references.
    const std::optional<std::int32_t> cancel;
    const Menu start = editedMenu();
    const std::optional<std::int32_t> same = start.presets[2];
    const std::optional<std::int32_t> other = start.presets[2] + 1;
    const std::optional<std::int32_t> otherCount = start.repeatCount + 1;
    const auto drop = [](EditorDocument &d) { d.dropIcon(DropTarget{0, 5, Lane::Action}, kForwardCode); };

    QTest::addRow("just opened") << DocumentSteps([](EditorDocument &) {}) << false;
    QTest::addRow("drop") << DocumentSteps(drop) << true;
    QTest::addRow("drop, undo") << DocumentSteps([=](EditorDocument &d) { drop(d); d.undo(); }) << false;
    QTest::addRow("drop, drop elsewhere, undo twice")
        << DocumentSteps([=](EditorDocument &d) {
               drop(d);
               d.dropIcon(DropTarget{1, 0, Lane::Action}, kStopCode);
               d.undo();
               d.undo();
           })
        << false;
    QTest::addRow("cancelled time dialog")
        << DocumentSteps([=](EditorDocument &d) { d.editPresetTime(2, cancel); }) << false;
    // Setting 45 over 45 records a level but leaves the menu equal to the file, so the flag
    // follows the content and not the number of edits.
    QTest::addRow("time dialog, same time")
        << DocumentSteps([=](EditorDocument &d) { d.editPresetTime(2, same); }) << false;
    QTest::addRow("time dialog, new time")
        << DocumentSteps([=](EditorDocument &d) { d.editPresetTime(2, other); }) << true;
    QTest::addRow("cancelled count dialog")
        << DocumentSteps([=](EditorDocument &d) { d.editRepeatCount(cancel); }) << false;
    QTest::addRow("count dialog, new count")
        << DocumentSteps([=](EditorDocument &d) { d.editRepeatCount(otherCount); }) << true;
    QTest::addRow("erase of an empty cell")
        << DocumentSteps([](EditorDocument &d) { d.eraseCell(0, Lane::Action, 20); }) << false;
    QTest::addRow("delete step") << DocumentSteps([](EditorDocument &d) { d.deleteStep(0, Lane::Action, 2); })
                                 << true;
    QTest::addRow("initialise times") << DocumentSteps([](EditorDocument &d) { d.initialiseTimes(); }) << true;
    QTest::addRow("initialise menu") << DocumentSteps([](EditorDocument &d) { d.initialiseMenu(); }) << true;
    // Undoes the drop that modifiedSinceOpen() makes before the Open, which brings back a menu
    // older than the file.
    QTest::addRow("undo past the open") << DocumentSteps([](EditorDocument &d) { d.undo(); }) << true;
    QTest::addRow("drop, save") << DocumentSteps([=](EditorDocument &d) {
        drop(d);
        d.markSaved(QStringLiteral("saved.dat"));
    }) << false;
    // Saving moves the reference point: the undo returns to the menu as opened, which now differs
    // from the one last saved.
    QTest::addRow("drop, save, undo") << DocumentSteps([=](EditorDocument &d) {
        drop(d);
        d.markSaved(QStringLiteral("saved.dat"));
        d.undo();
    }) << true;
}

void TestMenuDocument::modifiedSinceOpen()
{
    QFETCH(DocumentSteps, steps);
    QFETCH(bool, modified);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("menu.dat"));
    // A real file is used here, not a buffer, because the document must also take over its path as
    // the file name.
    testkit::writeFile(path, testkit::menuFileBytes(makeSnapshot(editedMenu(), 0, 0)));

    EditorDocument doc;
    // One level from before the Open, which the Open leaves in the history.
    doc.dropIcon(DropTarget{0, 0, Lane::Action}, kStopCode);
    QVERIFY(doc.isModified());
    MenuFileOpen file(path);
    QCOMPARE(doc.loadMenuFile(file), MenuFileOpen::Status::Ok);
    QVERIFY(!doc.isModified());
    QCOMPARE(doc.fileName(), path);

    // The checks above make sure the document is clean at this point, so the result depends on the
    // row's steps alone.
    steps(doc);
    QCOMPARE(doc.isModified(), modified);
}

void TestMenuDocument::modifiedSignals()
{
    EditorDocument doc;
    QVERIFY(!doc.isModified());
    QVERIFY(doc.fileName().isEmpty());
    QSignalSpy modified(&doc, &EditorDocument::modifiedChanged);
    QSignalSpy fileName(&doc, &EditorDocument::fileNameChanged);

    // The state changes, not every change, are told.
    doc.dropIcon(DropTarget{0, 0, Lane::Action}, kForwardCode);
    doc.dropIcon(DropTarget{0, 1, Lane::Action}, kForwardCode);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.last().at(0).toBool(), true);
    // One of the two drops is still in place, so the document stays modified and no signal is
    // sent; the next undo reaches the starting menu and sends the second one.
    doc.undo();
    QCOMPARE(modified.count(), 1);
    doc.undo();
    QCOMPARE(modified.count(), 2);
    QCOMPARE(modified.last().at(0).toBool(), false);

    // Saved under a relative name, the document keeps the absolute one.
    doc.dropIcon(DropTarget{0, 0, Lane::Action}, kForwardCode);
    doc.markSaved(QStringLiteral("relative.dat"));
    // Two more since the last count: the drop reported true and the save reported false.
    QCOMPARE(modified.count(), 4);
    QCOMPARE(modified.last().at(0).toBool(), false);
    QCOMPARE(fileName.count(), 1);
    QCOMPARE(doc.fileName(), QDir::current().absoluteFilePath(QStringLiteral("relative.dat")));

    // An Open reports the clean state once, not a change and its undoing.
    QBuffer file;
    file.setData(testkit::menuFileBytes(makeSnapshot(editedMenu(), 0, 0)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(doc.loadMenuFile(file), ReadResult::Ok);
    // The document was already clean from the save, so replacing its whole menu adds no signal.
    QCOMPARE(modified.count(), 4);
    QVERIFY(!doc.isModified());
}

// The contract of every editing verb: one snapshot of the menu as it was,
// with the tabs the window set, then exactly one changed(), whether or not
// the verb then found something to change (a cancelled dialog, a cell past
// the list).
void TestMenuDocument::everyVerbPushesAndTellsChanged_data()
{
    QTest::addColumn<DocumentSteps>("verb");
    // Takes the verb as DocumentSteps so that the lambda is converted before it is streamed; the
    // column accepts that exact type only. The name goes through "%s" because addRow() treats its
    // first argument as a printf format.
    const auto row = [](const char *name, DocumentSteps verb) { QTest::addRow("%s", name) << verb; };
    // This target must accept the icon, since a refused drop is the exception that records
    // nothing.
    row("drop", [](EditorDocument &d) { d.dropIcon(DropTarget{0, 9, Lane::Action}, kStopCode); });
    row("erase", [](EditorDocument &d) { d.eraseCell(0, Lane::Action, 2); });
    row("erase an empty cell", [](EditorDocument &d) { d.eraseCell(2, Lane::Action, 0); });
    row("delete step", [](EditorDocument &d) { d.deleteStep(0, Lane::Action, 2); });
    row("insert step", [](EditorDocument &d) { d.insertStep(1, Lane::Condition, 5); });
    row("insert past the list", [](EditorDocument &d) { d.insertStep(1, Lane::Action, 8); });
    row("unplaced command", [](EditorDocument &d) { d.recordUnplacedCommand(); });
    row("initialise menu", [](EditorDocument &d) { d.initialiseMenu(); });
    row("initialise times", [](EditorDocument &d) { d.initialiseTimes(); });
    row("preset time", [](EditorDocument &d) { d.editPresetTime(2, 75); });
    row("preset dialog cancelled", [](EditorDocument &d) { d.editPresetTime(2, std::nullopt); });
    row("preset outside 0-8", [](EditorDocument &d) { d.editPresetTime(9, 75); });
    row("repeat count", [](EditorDocument &d) { d.editRepeatCount(9); });
    row("count dialog cancelled", [](EditorDocument &d) { d.editRepeatCount(std::nullopt); });
}

void TestMenuDocument::everyVerbPushesAndTellsChanged()
{
    QFETCH(DocumentSteps, verb);
    EditorDocument doc;
    testkit::showMenu(doc, editedMenu());
    // A non-zero palette, so that a verb that recorded default tabs in place of the current ones
    // would fail the record check.
    doc.setTabIndexes({1, 0});
    const Menu before = doc.menu();
    const int count = doc.snapshotCount();
    QSignalSpy changed(&doc, &EditorDocument::changed);
    verb(doc);
    QCOMPARE(doc.snapshotCount(), count + 1);
    // Records are numbered from 1, oldest first, so the count is also the number of the newest
    // one. It must equal the menu read before the verb ran, which proves that the snapshot was
    // taken ahead of the change.
    QCOMPARE(doc.record(doc.snapshotCount()), makeSnapshot(before, 1, 0));
    QCOMPARE(changed.count(), 1);
}

// Generates a main() with a QCoreApplication, so the tests run without a display. The .moc include
// has to follow because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMenuDocument)
#include "tst_menudocument.moc"
