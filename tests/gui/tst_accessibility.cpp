// What a screen reader gets through QAccessible: every window's tree holds no
// interactive object without a name; palette icons, cells, value labels, tabs,
// digit panels and picture buttons carry their Japanese names, which follow
// the menu; palette tooltips say the same as the names.

#include "aboutbox.h"
#include "cellmenu.h"
#include "listgrid.h"
#include "listingwindow.h"
#include "mainwindow.h"
#include "overwritequestion.h"
#include "palette.h"
#include "picturewidget.h"
#include "repeatcountdialog.h"
#include "tabstrip.h"
#include "timepresetdialog.h"
#include "transferinstructions.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace robomichi;

namespace {

// Roles a person acts on; an object of one of these, or one that says it can
// take the focus or do an action, is interactive.
bool isInteractiveRole(QAccessible::Role role)
{
    // A role missing here is not lost: isInteractive still catches the object if it is focusable
    // or offers an action.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::PageTab:
    case QAccessible::Cell:
    case QAccessible::MenuItem:
    case QAccessible::EditableText:
    case QAccessible::ListItem:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// The role is asked first, then the state, then the actions. A custom widget with an unusual role
// therefore still needs a name once it can be focused or pressed.
bool isInteractive(QAccessibleInterface *iface)
{
    if (isInteractiveRole(iface->role()) || iface->state().focusable)
        return true;
    QAccessibleActionInterface *actions = iface->actionInterface();
    // actionInterface returns null for an object without actions, and an interface with an empty
    // list counts as none.
    return actions && !actions->actionNames().isEmpty();
}

// Builds the text for failure messages. An interface need not have a QObject behind it, so the
// object is tested before its name and class are read.
QString describe(QAccessibleInterface *iface)
{
    QObject *o = iface->object();
    return QStringLiteral("%1 (role %2)").arg(o ? o->objectName() + u' ' + o->metaObject()->className()
                                                : QStringLiteral("<no object>"))
        .arg(int(iface->role()));
}

// Every shown interactive object under iface without a name, and how many
// shown interactive objects there are.
void walk(QAccessibleInterface *iface, QStringList &unnamed, int &interactive, int depth = 0)
{
    // Stops a cyclic tree before the stack runs out. QVERIFY2 returns from this call only, so the
    // outer calls go on, but the test is already marked as failed.
    QVERIFY2(depth < 40, "accessible tree too deep (a cycle?)");
    // Leaves out the whole subtree, so a page that is not selected goes unchecked. The caller has
    // to bring each page to the front in turn.
    if (iface->state().invisible)
        return;
    if (isInteractive(iface)) {
        ++interactive;
        // A name of nothing but spaces is as useless as none. Unnamed objects are collected
        // instead of failing at once, so one run reports them all.
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(iface);
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        // A null child within childCount would break a screen reader's walk, and so would a child
        // that names another parent, so both fail here.
        QAccessibleInterface *child = iface->child(i);
        QVERIFY2(child, qPrintable(describe(iface)));
        QCOMPARE(child->parent(), iface);
        walk(child, unnamed, interactive, depth + 1);
    }
}

// qFatal ends the program when there is no interface, which lets callers use the result without a
// null check. Qt keeps ownership of the interface, so it must not be deleted.
QAccessibleInterface *access(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

// The name is fetched again on each call, so a test can compare it before and after an edit of the
// menu.
QString nameOf(QObject *o) { return access(o)->text(QAccessible::Name); }

} // namespace

// Every test function and data row gets a main window of its own, so edits, undo steps and
// selected tabs do not carry over.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noInteractiveObjectWithoutName_data();
    void noInteractiveObjectWithoutName();
    void paletteIconsAndTooltips();
    void cellsAndValueLabelsFollowTheMenu();
    void tabs();
    void digitDialogs();
    void cellMenuIsInTheTree();

private:
    std::unique_ptr<MainWindow> mWin;
};

void tst_Accessibility::init()
{
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    // The walk skips invisible objects, so the window has to be on screen before its tree is read.
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
}

void tst_Accessibility::cleanup()
{
    // Dialogs that have this window as parent are local to the tests and gone by now, so nothing
    // is destroyed twice.
    mWin.reset();
}

void tst_Accessibility::noInteractiveObjectWithoutName_data()
{
    QTest::addColumn<QString>("window");
    // This lower limit keeps the test from passing on an empty tree, where no object could be
    // found without a name.
    QTest::addColumn<int>("atLeast");  // interactive objects the window shows
    // The empty string stands for the main window, which init has already opened.
    QTest::addRow("main window") << QString() << 80;
    QTest::addRow("time preset dialog") << "TimeFrm" << 8;
    QTest::addRow("repeat count dialog") << "FrmCyc" << 8;
    QTest::addRow("overwrite question") << "FrmMsg" << 2;
    QTest::addRow("instructions") << "FrmWarn" << 1;
    QTest::addRow("about box") << "FrmAbout" << 1;
    QTest::addRow("listing") << "FrmText" << 1;
}

void tst_Accessibility::noInteractiveObjectWithoutName()
{
    QFETCH(QString, window);
    QFETCH(int, atLeast);
    if (!window.isEmpty()) {
        // The dialog has the main window as parent, but is owned here and destroyed on return. Its
        // destructor takes it off the parent's list, so the parent does not delete it again.
        std::unique_ptr<QWidget> dialog;
        if (window == "TimeFrm")
            dialog = std::make_unique<TimePresetDialog>(0, 10, mWin.get());
        else if (window == "FrmCyc")
            dialog = std::make_unique<RepeatCountDialog>(5, mWin.get());
        else if (window == "FrmMsg")
            dialog = std::make_unique<OverwriteQuestion>(mWin.get());
        else if (window == "FrmWarn")
            dialog = std::make_unique<TransferInstructions>(mWin.get());
        else if (window == "FrmAbout")
            dialog = std::make_unique<AboutBox>(mWin.get());
        else
            dialog = std::make_unique<ListingWindow>(mWin.get());
        // Tests and tools find the dialogs by these names.
        QCOMPARE(dialog->objectName(), window);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QStringList unnamed;
        int interactive = 0;
        walk(access(dialog.get()), unnamed, interactive);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        QVERIFY2(interactive >= atLeast, qPrintable(QString::number(interactive)));
        return;
    }
    // Both palette pages with the main list, then each sub-list.
    for (auto [page, list] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{0, 2}}) {
        // Only the selected list and palette page are visible to the walk, hence a walk for each
        // combination.
        mWin->listGrid()->setTabIndex(list);
        mWin->palette()->setTabIndex(page);
        QStringList unnamed;
        int interactive = 0;
        walk(access(mWin.get()), unnamed, interactive);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        // A sub-list has eight steps against the main list's 24, so far fewer cells are shown and
        // a lower limit applies.
        QVERIFY2(interactive >= (list == 0 ? atLeast : 30), qPrintable(QString::number(interactive)));
    }
}

void tst_Accessibility::paletteIconsAndTooltips()
{
    // Icons are numbered from 1. They are asked directly without changing the page, so an icon
    // needs its name and tooltip even while its page is hidden.
    for (int n = 1; n <= kPaletteIconCount; ++n) {
        PictureWidget *icon = mWin->palette()->icon(n);
        QAccessibleInterface *iface = access(icon);
        QCOMPARE(iface->role(), QAccessible::Button);
        QVERIFY(iface->state().focusable);
        QVERIFY2(!nameOf(icon).isEmpty(), qPrintable(icon->objectName()));
        // The tooltip starts with the name, then the keys.
        QCOMPARE(icon->toolTip().section(u'\n', 0, 0), nameOf(icon));
    }
    QCOMPARE(nameOf(mWin->palette()->icon(1)), QStringLiteral(u"前進"));
    QCOMPARE(nameOf(mWin->palette()->icon(5)), QStringLiteral(u"時間 ① 1.0 秒"));
    // The condition's longer explanation is the description, kept apart from the name so that the
    // name stays short.
    QCOMPARE(access(mWin->palette()->icon(19))->text(QAccessible::Description),
             QStringLiteral(u"左側のセンサーが黒色を検出するまで"));

    // The preset's time and the repeat count are part of the names.
    mWin->document().editPresetTime(0, 25);
    mWin->document().editRepeatCount(12);
    // Times are edited in tenths of a second, so 25 is spoken as 2.5. The tooltip below has to
    // change with the name, as a user may meet either.
    QCOMPARE(nameOf(mWin->palette()->icon(5)), QStringLiteral(u"時間 ① 2.5 秒"));
    QCOMPARE(mWin->palette()->icon(5)->toolTip().section(u'\n', 0, 0), QStringLiteral(u"時間 ① 2.5 秒"));
    QCOMPARE(nameOf(mWin->palette()->icon(23)), QStringLiteral(u"リピート 12 回"));
}

void tst_Accessibility::cellsAndValueLabelsFollowTheMenu()
{
    // Arguments count from 0 but names count from 1, so step index 2 is spoken as number 3.
    PictureWidget *action = mWin->listGrid()->cell(0, Lane::Action, 2);
    PictureWidget *condition = mWin->listGrid()->cell(1, Lane::Condition, 1);
    QCOMPARE(access(action)->role(), QAccessible::Button);
    QCOMPARE(nameOf(action), QStringLiteral(u"メニュー 3 番 動作: 空き"));
    QCOMPARE(nameOf(condition), QStringLiteral(u"サブメニュー 1 の 2 番 時間: 空き"));
    // The 25th repeat cell belongs to no step, so it is named as the place after step 24 and not
    // as a step 25.
    QCOMPARE(nameOf(mWin->listGrid()->cell(0, Lane::Repeat, 24)), QStringLiteral(u"メニュー 24 番の後 リピート: 空き"));

    // Dropping an action also gives the step a time, the first preset at 1.0 seconds. One drop
    // therefore renames the action cell, the condition cell and the value label.
    mWin->document().dropIcon({0, 2, Lane::Action}, kRightTurnCode);
    QCOMPARE(nameOf(action), QStringLiteral(u"メニュー 3 番 動作: 右折"));
    QCOMPARE(nameOf(mWin->listGrid()->cell(0, Lane::Condition, 2)), QStringLiteral(u"メニュー 3 番 時間: ① 1.0 秒"));
    QCOMPARE(nameOf(mWin->listGrid()->valueLabel(0, 2)), QStringLiteral(u"メニュー 3 番 時間 1.0 秒"));
    // The value is the bare number, while the name also says which step it belongs to and the
    // unit.
    QCOMPARE(access(mWin->listGrid()->valueLabel(0, 2))->text(QAccessible::Value), QStringLiteral("1.0"));

    // A new preset time renames the step that uses it; Undo renames it back.
    mWin->document().editPresetTime(0, 35);
    QCOMPARE(nameOf(mWin->listGrid()->cell(0, Lane::Condition, 2)), QStringLiteral(u"メニュー 3 番 時間: ① 3.5 秒"));
    // Undo takes back the last edit alone, the preset time. The dropped action is still there for
    // the erase below.
    mWin->undo();
    QCOMPARE(nameOf(mWin->listGrid()->cell(0, Lane::Condition, 2)), QStringLiteral(u"メニュー 3 番 時間: ① 1.0 秒"));
    mWin->document().eraseCell(0, Lane::Action, 2);
    QCOMPARE(nameOf(action), QStringLiteral(u"メニュー 3 番 動作: 空き"));
}

void tst_Accessibility::tabs()
{
    // A tab strip reports its tabs as the first children and its pages after them, so child(0) is
    // the first tab and not a widget on the page.
    QAccessibleInterface *palette = access(mWin->palette());
    QAccessibleInterface *lists = access(mWin->listGrid());
    QCOMPARE(palette->role(), QAccessible::PageTabList);
    QCOMPARE(palette->child(0)->role(), QAccessible::PageTab);
    QCOMPARE(palette->child(0)->text(QAccessible::Name), QStringLiteral(u"基本動作"));
    QCOMPARE(palette->child(1)->text(QAccessible::Name), QStringLiteral(u"応用動作"));
    QCOMPARE(lists->child(1)->text(QAccessible::Name), QStringLiteral(u"サブメニュー 1"));
    // This name ends in a full-width digit with no space before it, unlike the one above. The
    // comparison is exact, so the two must not be made alike.
    QCOMPARE(lists->child(2)->text(QAccessible::Name), QStringLiteral(u"サブメニュー２"));
    QVERIFY(lists->child(0)->state().selected);
    QVERIFY(!lists->child(1)->state().selected);
    // The pages follow the tabs, so the icons and the lists stay in the tree.
    QCOMPARE(palette->indexOfChild(access(mWin->findChild<QWidget *>(QStringLiteral("FlatPanel1")))), 2);

    // A tab's press action selects it; a hidden tab is invisible.
    lists->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Checks that the action changed the grid's real selection and not just the reported state.
    QCOMPARE(mWin->listGrid()->selectedList(), 1);
    QVERIFY(lists->child(1)->state().selected);
    // Choosing a sub-list hides the palette's second tab. It stays a child, so indexes do not
    // shift, but is marked invisible and has an empty rectangle.
    QVERIFY(palette->child(1)->state().invisible);
    QVERIFY(palette->child(1)->rect().isEmpty());
    QVERIFY(!lists->child(2)->state().invisible);
}

void tst_Accessibility::digitDialogs()
{
    // Neither dialog is shown, so the names must be in place after construction. Both are
    // destroyed at the end of the function, before cleanup deletes their parent.
    TimePresetDialog time(0, 10, mWin.get());
    RepeatCountDialog count(5, mWin.get());
    struct Expected {
        QDialog *dialog;
        QStringList panels;
        QList<QPair<QString, QString>> buttons;
    };
    // Object names are reused between the dialogs: FlatSpeedButton7 cancels in the first and
    // raises the hundreds in the second. Each lookup must therefore start from its own dialog.
    const Expected expected[] = {
        {&time, {"FlatPanel4", "FlatPanel5", "FlatPanel6"},
         {{"FlatSpeedButton1", QStringLiteral(u"十の位を 1 増やす")},
          {"FlatSpeedButton6", QStringLiteral(u"小数第一位を 1 減らす")},
          {"FlatSpeedButton8", QStringLiteral("OK")},
          {"FlatSpeedButton7", QStringLiteral(u"キャンセル")}}},
        {&count, {"FlatPanel7", "FlatPanel8", "FlatPanel9"},
         {{"FlatSpeedButton7", QStringLiteral(u"百の位を 1 増やす")},
          {"FlatSpeedButton12", QStringLiteral(u"一の位を 1 減らす")},
          {"FlatSpeedButton1", QStringLiteral("OK")},
          {"FlatSpeedButton2", QStringLiteral(u"キャンセル")}}},
    };
    // The places stand in the same order as the panels above, from the highest digit to the
    // lowest, because the loop pairs them by index.
    const QStringList timePlaces{QStringLiteral(u"十の位"), QStringLiteral(u"一の位"), QStringLiteral(u"小数第一位")};
    const QStringList countPlaces{QStringLiteral(u"百の位"), QStringLiteral(u"十の位"), QStringLiteral(u"一の位")};
    for (const Expected &e : expected) {
        for (int i = 0; i < 3; ++i) {
            QWidget *panel = e.dialog->findChild<QWidget *>(e.panels[i]);
            // Ends the test with a message before nameOf would use a null pointer.
            QVERIFY(panel);
            QCOMPARE(nameOf(panel), (e.dialog == &time ? timePlaces : countPlaces)[i]);
        }
        for (const auto &[name, spoken] : e.buttons) {
            QWidget *button = e.dialog->findChild<QWidget *>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(nameOf(button), spoken);
        }
    }
}

// The cell menu opened with the Menu key is part of the application's tree,
// on its first command.
void tst_Accessibility::cellMenuIsInTheTree()
{
    // Keyboard focus takes effect only in an active window, so the test waits for activation
    // before it sets the focus and sends the key.
    mWin->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mWin.get()));
    // Fills the cell first, so the erase command that heads the menu has something to erase.
    mWin->document().dropIcon({0, 0, Lane::Action}, kForwardCode);
    PictureWidget *cell = mWin->listGrid()->cell(0, Lane::Action, 0);
    cell->setFocus();
    QMenu *popup = mWin->cellMenu()->popupMenu();
    QTest::keyClick(cell, Qt::Key_Menu);
    // Waits with the event loop running, so the menu may appear after the key event has returned.
    QTRY_VERIFY(popup->isVisible());

    QAccessibleInterface *window = access(mWin.get());
    QAccessibleInterface *menu = access(popup);
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QAccessibleInterface *application = access(qApp);
    // The menu hangs directly under the application, beside the main window and not inside it.
    QCOMPARE(menu->parent(), application);
    const int index = application->indexOfChild(menu);
    QVERIFY(index >= 0);
    // parent, indexOfChild and child must agree, because a screen reader may move through the tree
    // either way.
    QCOMPARE(application->child(index), menu);
    // Adding the menu must not push the main window out of the application's children.
    QVERIFY(application->indexOfChild(window) >= 0);
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i)
        items << menu->child(i)->text(QAccessible::Name);
    // The separator is a child too and has no name, which is why the second entry is an empty
    // string.
    QCOMPARE(items, (QStringList{QStringLiteral(u"消去 (X)"), QString(), QStringLiteral(u"１行削除 (Y)"),
                                 QStringLiteral(u"１行挿入 (Z)")}));
    // Opened by key, the menu starts on its first command, so a reader has something to say at
    // once.
    QVERIFY(menu->child(0)->state().focused);

    // Closed, it leaves the tree.
    popup->close();
    QTRY_VERIFY(!popup->isVisible());
    // Closing only hides the popup, so its interface can still be looked up here and must no
    // longer be found.
    QCOMPARE(application->indexOfChild(menu), -1);
}

// These tests create widgets, so they need the full QApplication that this macro sets up.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
