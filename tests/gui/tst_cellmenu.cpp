// The cell menu through the real window: right clicks on cells and value
// labels, the state of "消去", and the three commands chosen with the mouse
// from the open menu, each adding one undo level.

#include "cellmenu.h"
#include "picturewidget.h"
#include "tabstrip.h"
#include "listgrid.h"
#include "placement.h"
#include "rowcommands.h"
#include "mainwindow.h"
#include "samplemenus.h"
#include "menusnapshot.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <memory>

using namespace robomichi;

// Each test gets a fresh window showing the menu from sample(), presses a mouse button on a cell
// or value label, and checks the popup that follows. The edit tests compute their expected menu by
// calling eraseCell(), deleteStep() or insertStep() on a copy, then compare it with what the mouse
// click produced. They therefore check that the right command reaches the right list, lane and
// step, not the editing rules themselves. A test that leaves the popup open must close it through
// closeMenu() or choose() before it ends.
class tst_CellMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rightClickOpensMenu_data();
    void rightClickOpensMenu();
    void leftClickDoesNothing();
    void valueLabelStandsForItsCell_data();
    void valueLabelStandsForItsCell();
    void commands_data();
    void commands();

private:
    CellMenu *cellMenu() const { return mWin->cellMenu(); }
    QAction *item(const char *name) const
    {
        // The lookup goes by object name, so renaming an action breaks it even if its text stays.
        // findChild() gives null for an unknown name; choose() checks for that, while the other
        // callers dereference the result directly.
        return cellMenu()->popupMenu()->findChild<QAction *>(QLatin1String(name));
    }
    // A press without a release is enough, as the menu is expected to open on the press.
    static void rightClick(PictureWidget *w) { QTest::mousePress(w, Qt::RightButton, {}, QPoint(5, 5)); }
    // Clicks the item of the open cell menu, as the user does.
    void choose(const char *name)
    {
        // A failed check in this helper returns from the helper alone; the calling test runs on
        // with the failure recorded.
        QTRY_VERIFY(QApplication::activePopupWidget() == cellMenu()->popupMenu());
        QMenu *menu = cellMenu()->popupMenu();
        QAction *a = item(name);
        QVERIFY(a && a->isEnabled());
        // actionGeometry() is in the menu's own coordinates, which is what a click sent to the
        // menu widget needs.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        QTRY_VERIFY(!menu->isVisible());
    }
    void closeMenu()
    {
        cellMenu()->popupMenu()->hide();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Main list: repeat start at 1, forward with preset 2 at 2, call of sub-list 1
    // at 3, stop at 4, repeat icon at 6. Sub-list 1: motions in steps 0 to 2.
    static Menu sample()
    {
        // Each target reads list, step, lane. Steps and preset numbers count from 0, so
        // timePresetCode(1) is preset 2. The order matters to the content: the motion goes into
        // step 2 before its time, and the repeat start is placed before the repeat icon.
        Menu m;
        applyDrop(m, DropTarget{0, 1, Lane::Repeat}, kRepeatStartCode);
        applyDrop(m, DropTarget{0, 2, Lane::Action}, kForwardCode);
        applyDrop(m, DropTarget{0, 2, Lane::Condition}, timePresetCode(1));
        applyDrop(m, DropTarget{0, 3, Lane::Action}, kCallSub1Code);
        applyDrop(m, DropTarget{0, 4, Lane::Action}, kStopCode);
        applyDrop(m, DropTarget{0, 6, Lane::Repeat}, kRepeatCode);
        for (int k = 0; k < 3; ++k)
            applyDrop(m, DropTarget{1, k, Lane::Action}, kLeftTurnCode + k);
        return m;
    }

    std::unique_ptr<MainWindow> mWin;
};

void tst_CellMenu::init()
{
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
    // Loading the sample must leave no undo level behind, since the tests expect counts of exactly
    // 0 or 1 afterwards.
    testkit::showMenu(mWin->document(), sample());
}

void tst_CellMenu::cleanup()
{
    mWin.reset();
}

void tst_CellMenu::rightClickOpensMenu_data()
{
    QTest::addColumn<Lane>("lane");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("eraseEnabled");
    QTest::addRow("motion") << Lane::Action << 2 << true;
    QTest::addRow("time preset") << Lane::Condition << 2 << true;
    QTest::addRow("repeat start") << Lane::Repeat << 1 << true;
    QTest::addRow("empty cell") << Lane::Action << 7 << false;
    // Step 3 holds a sub-list call, which takes no condition. Its condition cell is not a free
    // one, yet there is nothing in it to erase.
    QTest::addRow("blocked cell") << Lane::Condition << 3 << false;
}

void tst_CellMenu::rightClickOpensMenu()
{
    QFETCH(Lane, lane);
    QFETCH(int, step);
    QFETCH(bool, eraseEnabled);
    PictureWidget *c = mWin->listGrid()->cell(0, lane, step);
    rightClick(c);
    QTRY_VERIFY(QApplication::activePopupWidget() == cellMenu()->popupMenu());
    QCOMPARE(cellMenu()->popupCell(), c);
    QCOMPARE(item("N4")->isEnabled(), eraseEnabled);
    QVERIFY(item("N6")->isEnabled());
    QVERIFY(item("N7")->isEnabled());
    QStringList texts;
    // Separators become "-", so one comparison covers the texts, their order and the grouping.
    for (QAction *a : cellMenu()->popupMenu()->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(texts, (QStringList{"消去 (&X)", "-", "１行削除 (&Y)", "１行挿入 (&Z)"}));
    closeMenu();
}

void tst_CellMenu::leftClickDoesNothing()
{
    QTest::mousePress(mWin->listGrid()->cell(0, Lane::Action, 2), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(mWin->listGrid()->cell(0, Lane::Action, 2), Qt::LeftButton, {}, QPoint(5, 5));
    // Step 2 has a time preset, so this label is a shown one.
    QTest::mousePress(mWin->listGrid()->valueLabel(0, 2), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(mWin->listGrid()->valueLabel(0, 2), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!cellMenu()->popupCell());
    QCOMPARE(mWin->document().snapshotCount(), 0);
}

void tst_CellMenu::valueLabelStandsForItsCell_data()
{
    QTest::addColumn<int>("step");
    // The 0 works as "none" because neither lane used in the rows below has that value.
    QTest::addColumn<int>("lane");  // of the cell the menu opens on; 0 for none
    QTest::addRow("time preset: condition cell") << 2 << int(Lane::Condition);
    QTest::addRow("stored repeat icon: action cell") << 5 << int(Lane::Action);
    QTest::addRow("light condition: nothing") << 7 << 0;
}

void tst_CellMenu::valueLabelStandsForItsCell()
{
    QFETCH(int, step);
    QFETCH(int, lane);
    // A stored menu can show labels the editing commands never make.
    Menu m = sample();
    m.lists[0].action[5] = kRepeatCode;
    m.lists[0].condition[5] = kBlockedCode;
    // A label holds its number, its caption and whether it is shown. Times count in tenths, so 20
    // is captioned "2.0" below, while the repeat count 5 is captioned "005".
    m.lists[0].labels[5] = ValueLabel{5, "005", true};
    m.lists[0].action[7] = kForwardCode;
    m.lists[0].condition[7] = lightConditionCode(2);
    m.lists[0].labels[7] = ValueLabel{20, "2.0", true};
    testkit::showMenu(mWin->document(), m);

    rightClick(mWin->listGrid()->valueLabel(0, step));
    if (lane == 0) {
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!cellMenu()->popupCell());
        return;
    }
    QTRY_VERIFY(QApplication::activePopupWidget() == cellMenu()->popupMenu());
    QCOMPARE(cellMenu()->popupCell(), mWin->listGrid()->cell(0, Lane(lane), step));
    QVERIFY(item("N4")->isEnabled());
    closeMenu();
}

void tst_CellMenu::commands_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<Lane>("lane");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("command");

    QTest::addRow("erase a time") << 0 << Lane::Condition << 2 << "N4";
    QTest::addRow("erase a sub-list call") << 0 << Lane::Action << 3 << "N4";
    QTest::addRow("erase the repeat start") << 0 << Lane::Repeat << 1 << "N4";
    QTest::addRow("erase in a sub-list") << 1 << Lane::Action << 1 << "N4";
    QTest::addRow("delete from the main list") << 0 << Lane::Action << 2 << "N6";
    // The click lands in the repeat lane, but the whole step goes: deleteStep() is given no lane.
    QTest::addRow("delete the repeat start's step") << 0 << Lane::Repeat << 1 << "N6";
    QTest::addRow("delete an empty last step") << 0 << Lane::Condition << 23 << "N6";
    QTest::addRow("delete from a sub-list") << 1 << Lane::Condition << 0 << "N6";
    QTest::addRow("insert in the main list") << 0 << Lane::Action << 0 << "N7";
    QTest::addRow("insert in a sub-list") << 1 << Lane::Action << 1 << "N7";
}

void tst_CellMenu::commands()
{
    QFETCH(int, list);
    QFETCH(Lane, lane);
    QFETCH(int, step);
    QFETCH(QString, command);
    // The tab index equals the list number, so the list to be clicked is brought to the front
    // first.
    mWin->listGrid()->setTabIndex(list);
    // This must be a copy, as the window's menu changes under the command and is compared with it
    // again after the undo.
    const Menu before = mWin->menu();

    Menu expected = before;
    if (command == QLatin1String("N4"))
        eraseCell(expected, list, lane, step);
    else if (command == QLatin1String("N6"))
        deleteStep(expected, list, step);
    else
        insertStep(expected, list, step);

    rightClick(mWin->listGrid()->cell(list, lane, step));
    choose(qPrintable(command));
    QCOMPARE(mWin->menu(), expected);
    QCOMPARE(mWin->document().snapshotCount(), 1);
    // Erasing the repeat start must also clear the repeat icon in step 6. This is checked
    // directly, because the comparison above would pass even if eraseCell() itself forgot it.
    if (command == QLatin1String("N4") && category(before.cell(list, lane, step)) == kCatRepeatStart)
        QCOMPARE(mWin->menu().lists[0].repeat[6], kEmptyCode);

    // Undo brings back everything a snapshot records and every shown caption;
    // a hidden label's caption text is not recorded.
    mWin->undoAction()->trigger();
    // Both snapshots get the same last two arguments, so any difference comes from the menus.
    QCOMPARE(makeSnapshot(mWin->menu(), 0, 0), makeSnapshot(before, 0, 0));
    for (int l = 0; l < kListCount; ++l) {
        for (int k = 0; k < stepCount(l); ++k) {
            const ValueLabel &label = mWin->menu().lists[l].labels[k];
            QCOMPARE(label.shown, before.lists[l].labels[k].shown);
            if (label.shown)
                QCOMPARE(label.caption, before.lists[l].labels[k].caption);
        }
    }
}

QTEST_MAIN(tst_CellMenu)
#include "tst_cellmenu.moc"
