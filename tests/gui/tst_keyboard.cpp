// The palette and the lists driven by keys alone: panes and their first and
// remembered items, arrow moves, pages and lists, carrying an icon and dropping
// it by the drag's rules, erasing, the cell menu; the result compared with the
// same edit made through the placement rules.

#include "accessiblenames.h"
#include "qtstd.h"
#include "cellmenu.h"
#include "keyboardcarry.h"
#include "keyboardcontroller.h"
#include "keytable.h"
#include "listgrid.h"
#include "mainwindow.h"
#include "palette.h"
#include "picturewidget.h"
#include "placement.h"
#include "positionpanel.h"
#include "rowcommands.h"
#include "tabstrip.h"

#include <QAccessible>
#include <QAction>
#include <QFrame>
#include <QTableWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace robomichi;

Q_DECLARE_METATYPE(robomichi::Lane)

namespace {

constexpr int kForwardIcon = 1, kLeftIcon = 2, kRightIcon = 3, kStopIcon = 4, kPreset1Icon = 5, kPreset4Icon = 8,
              kLight0Icon = 14, kLight5Icon = 19, kReferenceIcon = 22, kRepeatIcon = 23, kRepeatStartIcon = 24;

} // namespace

class tst_Keyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void panesAndFirstItems();
    void tabReachesEachPaneOnce();
    void paletteArrows_data();
    void paletteArrows();
    void palettePages();
    void gridArrowsScrollTheList();
    void carryAndDrop();
    void refusedPlaceChangesNothing_data();
    void refusedPlaceChangesNothing();
    void carriedIconGoesWhenItsPageGoes();
    void deleteAndCellMenu();
    void listSwitching();
    void clicksTakeNoFocus();
    void switchingFocusesOnlyTheNewItem();
    void cellMenuFocusesTheChangedCell_data();
    void cellMenuFocusesTheChangedCell();
    void keysAreTaught();
    void spreadBarKeys_data();
    void spreadBarKeys();

private:
    QWidget *focused() const { return QApplication::focusWidget(); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *to = focused() ? focused() : mWin.get();
        QTest::keyClick(to, Qt::Key(k), mods);
    }
    PictureWidget *icon(int n) const { return mWin->palette()->icon(n); }
    PictureWidget *cell(int list, Lane lane, int k) const { return mWin->listGrid()->cell(list, lane, k); }
    KeyboardController *keys() const { return mWin->keyboard(); }
    // Puts icon n from the palette into the grid, moving by `moves` arrow
    // keys before Enter.
    void carry(int iconNumber, QList<int> moves = {})
    {
        keys()->focusPalette();
        icon(iconNumber)->setFocus();
        key(Qt::Key_Return);
        for (int k : moves)
            key(k);
    }
    bool frameOn(PictureWidget *c) const
    {
        const QFrame *frame = mWin->listGrid()->dropFrame(0);
        for (int l = 0; l < kListCount; ++l) {
            if (mWin->listGrid()->dropFrame(l)->isVisible() && mWin->listGrid()->dropFrame(l)->geometry() == c->geometry())
                frame = mWin->listGrid()->dropFrame(l);
        }
        return frame->isVisible() && frame->geometry() == c->geometry();
    }
    int framesShown() const
    {
        int n = 0;
        for (int l = 0; l < kListCount; ++l)
            n += mWin->listGrid()->dropFrame(l)->isVisible() ? 1 : 0;
        return n;
    }

    std::unique_ptr<MainWindow> mWin;
};

void tst_Keyboard::init()
{
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowActive(mWin.get()));
}

void tst_Keyboard::cleanup()
{
    mWin.reset();
}

void tst_Keyboard::panesAndFirstItems()
{
    // At start no control shows the focus.
    QVERIFY(!qobject_cast<PictureWidget *>(focused()));
    key(Qt::Key_F6);
    QCOMPARE(focused(), icon(kForwardIcon));
    key(Qt::Key_Right);
    key(Qt::Key_F6);
    QCOMPARE(focused(), cell(0, Lane::Action, 0));
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    // Each pane remembers its item.
    key(Qt::Key_F6);
    QCOMPARE(focused(), icon(kPreset1Icon));
    key(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(focused(), cell(0, Lane::Condition, 1));
    key(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(focused(), icon(kPreset1Icon));

    // From outside the panes Shift+F6 goes to the grid, F6 to the palette.
    mWin->listGrid()->setFocus();
    key(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(focused(), cell(0, Lane::Condition, 1));
    // The screen reader hears the cell by its name.
    QCOMPARE(QAccessible::queryAccessibleInterface(focused())->text(QAccessible::Name),
             QStringLiteral(u"メニュー 2 番 時間: 空き"));
}

void tst_Keyboard::tabReachesEachPaneOnce()
{
    keys()->focusGrid();
    key(Qt::Key_Right);  // the grid's item is now step 2
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Tab);
        order << (focused() ? focused()->objectName() : QStringLiteral("<none>"));
    }
    QCOMPARE(order, (QStringList{"FlatScrollbar2", "FlatTab1", "FlatImage1", "FlatTab2", "MlxImg201", "FlatScrollbar2"}));
    key(Qt::Key_Backtab);
    QCOMPARE(focused(), cell(0, Lane::Action, 1));
    key(Qt::Key_Backtab);
    QCOMPARE(focused(), static_cast<QWidget *>(mWin->listGrid()));
}

void tst_Keyboard::paletteArrows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addRow("right from forward reaches preset 1") << kForwardIcon << int(Qt::Key_Right) << kPreset1Icon;
    QTest::addRow("down from forward reaches stop") << kForwardIcon << int(Qt::Key_Down) << kStopIcon;
    QTest::addRow("left from forward reaches left turn") << kForwardIcon << int(Qt::Key_Left) << kLeftIcon;
    QTest::addRow("right from left turn reaches right turn") << kLeftIcon << int(Qt::Key_Right) << kRightIcon;
    QTest::addRow("right from right turn reaches preset 4") << kRightIcon << int(Qt::Key_Right) << kPreset4Icon;
    QTest::addRow("right from preset 3 reaches the first light") << 7 << int(Qt::Key_Right) << kLight0Icon;
    QTest::addRow("up from the top row stays") << kPreset1Icon << int(Qt::Key_Up) << kPreset1Icon;
    QTest::addRow("right from the right edge stays") << kReferenceIcon << int(Qt::Key_Right) << kReferenceIcon;
    QTest::addRow("down into the sensor reference") << kLight5Icon << int(Qt::Key_Down) << kReferenceIcon;
    QTest::addRow("home: the page's first icon") << kReferenceIcon << int(Qt::Key_Home) << kForwardIcon;
    QTest::addRow("end: the page's last icon") << kForwardIcon << int(Qt::Key_End) << kReferenceIcon;
}

void tst_Keyboard::paletteArrows()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    keys()->focusPalette();
    icon(from)->setFocus();
    this->key(key);
    QCOMPARE(focused(), icon(to));
    // The palette's page did not change.
    QCOMPARE(mWin->palette()->selectedTab(), 0);
}

void tst_Keyboard::palettePages()
{
    keys()->focusPalette();
    key(Qt::Key_Right);
    key(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(mWin->palette()->selectedTab(), 1);
    QCOMPARE(focused(), icon(kRepeatStartIcon));
    key(Qt::Key_Right);
    QCOMPARE(focused(), icon(kRepeatIcon));
    key(Qt::Key_PageDown, Qt::ControlModifier);  // no page after the last
    QCOMPARE(mWin->palette()->selectedTab(), 1);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(mWin->palette()->selectedTab(), 0);
    QCOMPARE(focused(), icon(kPreset1Icon));
    key(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(focused(), icon(kRepeatIcon));

    // While a sub-list is shown the applied page cannot be chosen, and the
    // sensor reference is passed over.
    key(Qt::Key_PageUp, Qt::ControlModifier);
    mWin->listGrid()->setTabIndex(1);
    keys()->focusPalette();
    key(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(mWin->palette()->selectedTab(), 0);
    icon(kLight5Icon)->setFocus();
    key(Qt::Key_Down);
    QCOMPARE(focused(), icon(21));  // the nearest below, left of the hidden sensor reference
}

void tst_Keyboard::gridArrowsScrollTheList()
{
    keys()->focusGrid();
    key(Qt::Key_Left);
    QCOMPARE(focused(), cell(0, Lane::Action, 0));
    key(Qt::Key_Up);
    QCOMPARE(focused(), cell(0, Lane::Repeat, 0));
    key(Qt::Key_Up);
    QCOMPARE(focused(), cell(0, Lane::Repeat, 0));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QCOMPARE(focused(), cell(0, Lane::Condition, 0));

    // Far right: the list scrolls, and its bar with it, so the cell shows.
    for (int i = 0; i < 12; ++i)
        key(Qt::Key_Right);
    PictureWidget *c = cell(0, Lane::Condition, 12);
    QCOMPARE(focused(), c);
    QScrollArea *box = mWin->listGrid()->scrollBox(0);
    QVERIFY(box->horizontalScrollBar()->value() > 0);
    QCOMPARE(mWin->listGrid()->scrollBar()->value(), box->horizontalScrollBar()->value());
    const QRect shown = box->viewport()->rect();
    QVERIFY(shown.contains(QRect(c->mapTo(box->viewport(), QPoint(0, 0)), c->size())));

    // The 25th repeat cell, under the end cover, is reached too.
    key(Qt::Key_End);
    QCOMPARE(focused(), cell(0, Lane::Condition, 23));
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Right);
    QCOMPARE(focused(), cell(0, Lane::Repeat, 24));
    key(Qt::Key_Down);
    QCOMPARE(focused(), cell(0, Lane::Action, 23));

    // A sub-list has no repeat lane to move to.
    mWin->listGrid()->setTabIndex(2);
    keys()->focusGrid();
    key(Qt::Key_Up);
    QCOMPARE(focused(), cell(2, Lane::Action, 0));
    key(Qt::Key_End);
    QCOMPARE(focused(), cell(2, Lane::Action, 7));
}

void tst_Keyboard::carryAndDrop()
{
    // Forward: the grid takes the focus at the same step in the action lane,
    // and the red frame stands there.
    keys()->focusGrid();
    key(Qt::Key_Right);
    key(Qt::Key_Down);  // step 2's condition cell
    carry(kForwardIcon);
    QCOMPARE(keys()->carried(), kForwardCode);
    QCOMPARE(focused(), cell(0, Lane::Action, 1));
    QVERIFY(frameOn(cell(0, Lane::Action, 1)));
    QCOMPARE(QAccessible::queryAccessibleInterface(focused())->text(QAccessible::Description),
             QStringLiteral(u"持っているアイコン: 前進。ここに置けます"));
    key(Qt::Key_Return);

    Menu expected;
    applyDrop(expected, {0, 1, Lane::Action}, kForwardCode);
    QCOMPARE(mWin->menu(), expected);
    QCOMPARE(mWin->document().snapshotCount(), 1);
    QCOMPARE(keys()->carried(), kEmptyCode);
    QCOMPARE(framesShown(), 0);
    QCOMPARE(focused(), cell(0, Lane::Action, 1));

    // Preset 4 into the same step: the focus goes down to its condition cell.
    carry(kPreset4Icon);
    QCOMPARE(focused(), cell(0, Lane::Condition, 1));
    key(Qt::Key_Enter);
    applyDrop(expected, {0, 1, Lane::Condition}, timePresetCode(3));
    QCOMPARE(mWin->menu(), expected);

    // The repeat start in the 25th repeat cell, the repeat icon refused before
    // it and taken nowhere else then (no later cell).
    mWin->palette()->setTabIndex(1);
    carry(kRepeatStartIcon, {Qt::Key_End});
    QCOMPARE(focused(), cell(0, Lane::Repeat, 24));
    QVERIFY(frameOn(cell(0, Lane::Repeat, 24)));
    key(Qt::Key_Return);
    applyDrop(expected, {0, 24, Lane::Repeat}, kRepeatStartCode);
    QCOMPARE(mWin->menu(), expected);
    carry(kRepeatIcon, {Qt::Key_Left});
    QCOMPARE(framesShown(), 0);
    key(Qt::Key_Return);
    QCOMPARE(mWin->menu(), expected);
    QCOMPARE(mWin->document().snapshotCount(), 3);
    key(Qt::Key_Escape);
    QCOMPARE(keys()->carried(), kEmptyCode);
    QVERIFY(QAccessible::queryAccessibleInterface(focused())->text(QAccessible::Description).isEmpty());
}

void tst_Keyboard::refusedPlaceChangesNothing_data()
{
    QTest::addColumn<int>("iconNumber");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<bool>("withForward");   // a forward step in step 1 first
    QTest::addColumn<QString>("why");
    QTest::addRow("a time where the step has no action")
        << kPreset1Icon << QList<int>{} << false << QStringLiteral(u"条件は、同じ番号に動作を置いてから使えます");
    QTest::addRow("a light condition before the sensor reference")
        << kLight0Icon << QList<int>{} << true
        << QStringLiteral(u"光センサーの条件は、メニュー 1 番にセンサー基準を置いてから使えます");
    QTest::addRow("the sensor reference on step 2")
        << kReferenceIcon << QList<int>{Qt::Key_Right} << false
        << QStringLiteral(u"センサー基準は、メニュー 1 番にだけ置けます");
    QTest::addRow("an icon in another lane than its own")
        << kForwardIcon << QList<int>{Qt::Key_Down} << false << QStringLiteral(u"このアイコンは別の段に置きます");
}

void tst_Keyboard::refusedPlaceChangesNothing()
{
    QFETCH(int, iconNumber);
    QFETCH(QList<int>, moves);
    QFETCH(bool, withForward);
    QFETCH(QString, why);
    if (withForward) {
        carry(kForwardIcon);
        key(Qt::Key_Return);
    }
    const Menu before = mWin->menu();
    const int levels = mWin->document().snapshotCount();
    carry(iconNumber, moves);
    QCOMPARE(framesShown(), 0);
    // Why, in speech and on screen beside the cell, with the carried picture.
    QCOMPARE(QAccessible::queryAccessibleInterface(focused())->text(QAccessible::Description),
             toQString(carryDescription(mWin->menu(), icon(iconNumber)->tag(), false)) + QStringLiteral(u"。") + why);
    const KeyboardCarry &carried = keys()->carry();
    QVERIFY(carried.refusalNote()->isVisible());
    QCOMPARE(carried.refusalNote()->text(), why);
    QVERIFY(carried.carriedPicture()->isVisible());
    QVERIFY(!carried.carriedPicture()->geometry().intersects(
        QRect(focused()->mapTo(mWin->centralWidget(), QPoint(0, 0)), focused()->size())));
    key(Qt::Key_Return);
    QCOMPARE(mWin->menu(), before);
    QCOMPARE(mWin->document().snapshotCount(), levels);
    // Still carried, to be put elsewhere or back.
    QVERIFY(keys()->carried() != kEmptyCode);
    key(Qt::Key_Escape);
    QCOMPARE(keys()->carried(), kEmptyCode);
    QVERIFY(!carried.carriedPicture()->isVisible());
    QVERIFY(!carried.refusalNote()->isVisible());
}

void tst_Keyboard::carriedIconGoesWhenItsPageGoes()
{
    carry(kReferenceIcon);
    QVERIFY(frameOn(cell(0, Lane::Condition, 0)));
    key(Qt::Key_Tab, Qt::ControlModifier);  // sub-list 1: the sensor reference is not on the palette
    QCOMPARE(mWin->listGrid()->selectedList(), 1);
    QCOMPARE(keys()->carried(), kEmptyCode);
    QCOMPARE(framesShown(), 0);

    // A motion stays carried into a sub-list and lands there.
    carry(kLeftIcon);
    key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(mWin->listGrid()->selectedList(), 2);
    QCOMPARE(keys()->carried(), kLeftTurnCode);
    QVERIFY(frameOn(cell(2, Lane::Action, 0)));
    key(Qt::Key_Return);
    QCOMPARE(mWin->menu().lists[2].action[0], kLeftTurnCode);
}

void tst_Keyboard::deleteAndCellMenu()
{
    carry(kForwardIcon);
    key(Qt::Key_Return);
    const Menu withForward = mWin->menu();
    // Delete on the empty repeat cell does what the disabled "消去" does: nothing.
    key(Qt::Key_Up);
    key(Qt::Key_Delete);
    QCOMPARE(mWin->document().snapshotCount(), 1);
    key(Qt::Key_Down);
    key(Qt::Key_Delete);
    Menu erased = withForward;
    eraseCell(erased, 0, Lane::Action, 0);
    QCOMPARE(mWin->menu(), erased);
    QCOMPARE(erased.lists[0].action[0], kEmptyCode);
    QCOMPARE(mWin->document().snapshotCount(), 2);
    mWin->undo();
    QCOMPARE(mWin->menu(), withForward);

    // The Menu key and Shift+F10 open the cell menu on the focused cell.
    keys()->focusGrid();
    for (const auto &[k, mods] : {std::pair{int(Qt::Key_Menu), Qt::KeyboardModifiers()},
                                  std::pair{int(Qt::Key_F10), Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        QMenu *popup = mWin->cellMenu()->popupMenu();
        key(k, mods);
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(mWin->cellMenu()->popupCell(), cell(0, Lane::Action, 0));
        QVERIFY(popup->actions().first()->isEnabled());  // 消去 on a cell that holds an icon
        QCOMPARE(popup->activeAction(), popup->actions().first());
        popup->close();
    }
    // On an empty cell 消去 is disabled: the menu starts on "１行削除".
    key(Qt::Key_Up);
    QMenu *popup = mWin->cellMenu()->popupMenu();
    key(Qt::Key_Menu);
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(popup->activeAction());
    QCOMPARE(popup->activeAction()->objectName(), QStringLiteral("N6"));
    popup->close();
}

void tst_Keyboard::listSwitching()
{
    keys()->focusGrid();
    key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(mWin->listGrid()->selectedList(), 1);
    QCOMPARE(focused(), cell(1, Lane::Action, 0));
    key(Qt::Key_Right);
    key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(mWin->listGrid()->selectedList(), 0);
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(mWin->listGrid()->selectedList(), 2);
    key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(mWin->listGrid()->selectedList(), 0);
    key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(focused(), cell(1, Lane::Action, 1));
    // The applied palette page hides the sub-list tabs: Ctrl+Tab stays.
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    mWin->palette()->setTabIndex(1);
    keys()->focusGrid();
    key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(mWin->listGrid()->selectedList(), 0);
}

void tst_Keyboard::clicksTakeNoFocus()
{
    mWin->listGrid()->setFocus();
    QTest::mouseClick(icon(kForwardIcon), Qt::LeftButton);
    QTest::mouseClick(cell(0, Lane::Action, 3), Qt::LeftButton);
    QCOMPARE(focused(), static_cast<QWidget *>(mWin->listGrid()));
    // A press on an icon puts back whatever the keyboard carried.
    carry(kForwardIcon);
    QTest::mousePress(icon(kStopIcon), Qt::LeftButton);
    QCOMPARE(keys()->carried(), kEmptyCode);
    QTest::mouseRelease(icon(kStopIcon), Qt::LeftButton);
}

QTEST_MAIN(tst_Keyboard)
namespace {

// Every control that takes the focus, by its accessible name: each one is a
// focus event a screen reader speaks.
class FocusRecorder : public QObject
{
public:
    FocusRecorder() { qApp->installEventFilter(this); }
    QStringList focused;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            focused << QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
        return false;
    }
};

} // namespace

// Switching the palette page or the list hides the focused icon or cell: no
// other control may be focused (and heard) on the way to the new one.
void tst_Keyboard::switchingFocusesOnlyTheNewItem()
{
    keys()->focusPalette();
    {
        FocusRecorder heard;
        key(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(focused(), icon(kRepeatStartIcon));
        QCOMPARE(heard.focused, QStringList{QStringLiteral(u"リピート開始点")});
    }
    key(Qt::Key_PageUp, Qt::ControlModifier);
    keys()->focusGrid();
    FocusRecorder heard;
    key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(heard.focused, QStringList{QStringLiteral(u"サブメニュー 1 の 1 番 動作: 空き")});
}

// The help menu's key table, and the tooltips of icons and cells, say which
// keys work.
// A command of the cell menu changes the cell before the focus comes back to
// it: the name a screen reader hears on return is already the new one.
void tst_Keyboard::cellMenuFocusesTheChangedCell_data()
{
    QTest::addColumn<QList<int>>("keysInMenu");   // keys typed into the open menu
    QTest::addColumn<QString>("clicked");         // or the item clicked
    QTest::addColumn<QString>("heard");           // the cell's name on return
    const QString empty = QStringLiteral(u"メニュー 1 番 動作: 空き");
    const QString right = QStringLiteral(u"メニュー 1 番 動作: 右折");
    QTest::addRow("消去, Enter") << QList<int>{Qt::Key_Return} << QString() << empty;
    QTest::addRow("１行削除, Y") << QList<int>{Qt::Key_Y} << QString() << right;
    QTest::addRow("１行挿入, Z") << QList<int>{Qt::Key_Z} << QString() << empty;
    QTest::addRow("１行挿入, ↓ ↓ Space") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space} << QString() << empty;
    QTest::addRow("１行削除, click") << QList<int>{} << QStringLiteral("N6") << right;
}

void tst_Keyboard::cellMenuFocusesTheChangedCell()
{
    QFETCH(QList<int>, keysInMenu);
    QFETCH(QString, clicked);
    QFETCH(QString, heard);
    carry(kForwardIcon);
    key(Qt::Key_Return);
    carry(kRightIcon, {Qt::Key_Right});
    key(Qt::Key_Return);
    cell(0, Lane::Action, 0)->setFocus();
    QMenu *popup = mWin->cellMenu()->popupMenu();
    key(Qt::Key_Menu);
    QTRY_VERIFY(popup->isVisible());
    const int levels = mWin->document().snapshotCount();
    FocusRecorder recorder;
    for (int k : keysInMenu)
        QTest::keyClick(popup, Qt::Key(k));
    if (!clicked.isEmpty()) {
        const QPoint at = popup->actionGeometry(popup->findChild<QAction *>(clicked)).center();
        QTest::mouseMove(popup, at);
        QTest::mouseClick(popup, Qt::LeftButton, {}, at);
    }
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(focused(), cell(0, Lane::Action, 0));
    const QStringList onCells = recorder.focused.filter(QStringLiteral(u"番"));
    QCOMPARE(onCells, QStringList{heard});
    // One command, one undo level.
    QCOMPARE(mWin->document().snapshotCount(), levels + 1);
}

void tst_Keyboard::keysAreTaught()
{
    auto *action = mWin->findChild<QAction *>(QStringLiteral("KeyTable1"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral(u"キーボード操作 (&K)"));
    int rows = 0;
    QString firstCell;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto *table = qobject_cast<KeyTable *>(QApplication::activeModalWidget());
        if (!table)
            return;
        rows = table->table()->rowCount();
        firstCell = table->table()->item(0, 1)->text();
        QCOMPARE(table->windowTitle(), QStringLiteral(u"キーボード操作"));
        QCOMPARE(table->focusWidget(), table->table());
        QTest::keyClick(table->table(), Qt::Key_Escape);
        closed = true;
    });
    action->trigger();
    QVERIFY(closed);
    QVERIFY(rows > 10);
    QCOMPARE(firstCell, QStringLiteral("F6 / Shift+F6"));

    QVERIFY(icon(kForwardIcon)->toolTip().contains(QStringLiteral(u"Enter")));
    QVERIFY(!icon(kForwardIcon)->toolTip().contains(QStringLiteral(u"F2")));
    QVERIFY(icon(kPreset1Icon)->toolTip().contains(QStringLiteral(u"F2: 時間を変える")));
    QVERIFY(icon(kRepeatIcon)->toolTip().contains(QStringLiteral(u"F2: 回数を変える")));
    QVERIFY(cell(1, Lane::Condition, 2)->toolTip().startsWith(QStringLiteral(u"サブメニュー 1 の 3 番 時間: 空き\n")));
}

void tst_Keyboard::spreadBarKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::addRow("right") << 10 << int(Qt::Key_Right) << 11;
    QTest::addRow("up") << 10 << int(Qt::Key_Up) << 11;
    QTest::addRow("left") << 10 << int(Qt::Key_Left) << 9;
    QTest::addRow("down") << 10 << int(Qt::Key_Down) << 9;
    QTest::addRow("left at 0") << 0 << int(Qt::Key_Left) << 0;
    QTest::addRow("right at 100") << 100 << int(Qt::Key_Right) << 100;
    QTest::addRow("page up") << 95 << int(Qt::Key_PageUp) << 100;
    QTest::addRow("page down") << 30 << int(Qt::Key_PageDown) << 20;
    QTest::addRow("home") << 30 << int(Qt::Key_Home) << 0;
    QTest::addRow("end") << 30 << int(Qt::Key_End) << 100;
}

void tst_Keyboard::spreadBarKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    QScrollBar *bar = mWin->positionPanel()->scrollBar();
    bar->setValue(start);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(bar->value(), expected);
    QCOMPARE(mWin->positionPanel()->spread(), expected);
    // Spoken with what it means: the rings' distance in pixels.
    const QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral(u"センサーの間隔 %1").arg(expected));
    QCOMPARE(spoken->text(QAccessible::Description),
             QStringLiteral(u"ターゲットの中心の間 %1 ピクセル、0 から 100").arg(100 + 2 * expected));
}

#include "tst_keyboard.moc"
