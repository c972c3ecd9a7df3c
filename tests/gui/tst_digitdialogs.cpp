/*
 * Drives the time preset and repeat count dialogs with mouse clicks and key presses and checks
 * their layout, digit rules, focus order and screen reader texts. Because exec() blocks, a test
 * first hands a ModalScript the steps to perform on the open dialog and then calls runDialog(),
 * which returns the value on OK and nothing otherwise. Both dialogs show a number as three digit
 * panels, times in tenths of a second, so 1.0 s reads "010". The same button name can mean
 * different things in the two dialogs, so helpers and tests carry a count flag that selects the
 * right names.
 */
#include "modalscript.h"
#include "repeatcountdialog.h"
#include "timepresetdialog.h"
#include "windowplacement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QTest>

#include <memory>
#include <optional>

using namespace robomichi;
using testkit::ModalScript;

namespace {

// A missing panel yields a marker text with its name, so the comparison fails with a readable
// message instead of a null pointer being followed.
QString panelText(QDialog *dialog, const QString &name)
{
    auto *panel = dialog->findChild<QLabel *>(name);
    return panel ? panel->text() : QStringLiteral("<missing %1>").arg(name);
}

// A missing button fails the test under its name, but the check returns from this helper alone;
// the calling script continues with its next step.
void click(QDialog *dialog, const QString &name)
{
    auto *button = dialog->findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Shows a dialog for one use, centred on the window as the value commands show
// it: the value on OK, nothing after any other close.
std::optional<int> runDialog(QWidget *window, bool count, int value, int preset = 0)
{
    // The dialog is destroyed when this function returns, although it also has the window as
    // parent. The two control tests rely on this when they look for leftover dialogs under the
    // window.
    std::unique_ptr<DigitDialog> dialog;
    // The preset number matters to the time dialog alone, where it comes before the value; the
    // count dialog ignores it.
    if (count)
        dialog = std::make_unique<RepeatCountDialog>(value, window);
    else
        dialog = std::make_unique<TimePresetDialog>(preset, value, window);
    placeWindow(*dialog, window, WindowPlace::Centred);
    // Cancel, Escape and closing the window all end here alike, so callers cannot tell them apart
    // and need not.
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->value();
}

// Listed from the highest digit to the lowest, so joining the three texts gives the number and the
// index is the place from the left.
const QStringList kTimePanels{"FlatPanel4", "FlatPanel5", "FlatPanel6"};
const QStringList kCountPanels{"FlatPanel7", "FlatPanel8", "FlatPanel9"};

// The places, then OK and Cancel, in the order Tab walks them.
QStringList buttonsAfter(const QStringList &panels, bool count)
{
    // In this combined list 0 to 2 are the digit places, 3 is OK and 4 is Cancel, the numbers used
    // in the "focused" column. FlatSpeedButton7 is Cancel in the time dialog but the hundreds plus
    // button in the count dialog.
    return panels + (count ? QStringList{"FlatSpeedButton1", "FlatSpeedButton2"}
                           : QStringList{"FlatSpeedButton8", "FlatSpeedButton7"});
}

} // namespace

class TestDigitDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void timeDialogControls();
    void countDialogControls();
    void editing_data();
    void editing();
    void keyboard_data();
    void keyboard();
    void spokenValue_data();
    void spokenValue();

private:
    // Parent of the dialogs and the frame they are centred on. It has no owner of its own, so
    // cleanup() deletes it.
    QWidget *mWindow = nullptr;
};

void TestDigitDialogs::init()
{
    mWindow = new QWidget;
    mWindow->setGeometry(100, 80, 800, 600);
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow));
}

void TestDigitDialogs::cleanup()
{
    delete mWindow;
    mWindow = nullptr;
}

void TestDigitDialogs::timeDialogControls()
{
    int value = 10;
    // A failed check inside the script returns from the lambda early, so this flag becomes true
    // only when the checks before it have passed.
    bool checked = false;
    ModalScript script;
    script.then<QDialog>([&](QDialog *d) {
        QVERIFY(d->inherits("robomichi::TimePresetDialog"));
        QVERIFY(d->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(d->isModal());
        QCOMPARE(d->size(), QSize(298, 298));
        QCOMPARE(d->geometry().center(), mWindow->geometry().center());

        QCOMPARE(d->findChild<QLabel *>("TntLabel2")->text(), QStringLiteral("③時間設定"));
        // Named for a screen reader and the task switcher.
        QCOMPARE(d->windowTitle(), QStringLiteral("③ の時間"));
        QCOMPARE(d->accessibleName(), QStringLiteral("③ の時間"));
        QCOMPARE(d->findChild<QLabel *>("TntLabel2")->font().family(), QStringLiteral("MS UI Gothic"));
        QCOMPARE(d->findChild<QLabel *>("TntLabel1")->text(), QStringLiteral("秒"));
        QCOMPARE(d->findChild<QWidget *>("Image1")->geometry(), QRect(0, 0, 298, 298));
        // The small shape fits between seconds and tenths: the seconds panel ends at 112 + 33 =
        // 145 and the tenths panel starts at 160, with the shape covering 149 to 156. That is why
        // the second gap is wider than the first.
        QCOMPARE(d->findChild<QWidget *>("Shape1")->geometry(), QRect(149, 167, 8, 8));
        QCOMPARE(d->findChild<QWidget *>("FlatSpeedButton8")->geometry(), QRect(32, 232, 98, 31));
        QCOMPARE(d->findChild<QWidget *>("FlatSpeedButton7")->geometry(), QRect(168, 232, 98, 31));

        // Plus on top and minus at the bottom of each digit panel.
        const QList<int> lefts{72, 112, 160};
        for (int i = 0; i < 3; ++i) {
            auto *panel = d->findChild<QLabel *>(kTimePanels[i]);
            QCOMPARE(panel->geometry(), QRect(lefts[i], 79, 33, 129));
            // Panel i holds buttons 2i + 1 and 2i + 2, so the tenths panel, i = 2, has 5 for plus
            // and 6 for minus. The search starts at the panel, which also proves that the buttons
            // are its children.
            auto *plus = panel->findChild<QAbstractButton *>(QStringLiteral("FlatSpeedButton%1").arg(2 * i + 1));
            auto *minus = panel->findChild<QAbstractButton *>(QStringLiteral("FlatSpeedButton%1").arg(2 * i + 2));
            QVERIFY(plus && minus);
            QCOMPARE(plus->geometry(), QRect(0, 0, 33, 33));
            // Relative to the panel: 96 + 33 = 129, so the minus button ends exactly at the
            // panel's bottom edge.
            QCOMPARE(minus->geometry(), QRect(0, 96, 33, 33));
        }
        QCOMPARE(panelText(d, "FlatPanel4") + panelText(d, "FlatPanel5") + panelText(d, "FlatPanel6"),
                 QStringLiteral("010"));
        checked = true;
        click(d, "FlatSpeedButton7");
    });
    // Preset indices count from 0, so 2 gives the title with ③. The script cancels, hence no
    // value.
    QVERIFY(!runDialog(mWindow, false, value, 2));
    QVERIFY(checked);
    // Created for one use only.
    QVERIFY(mWindow->findChildren<QDialog *>().isEmpty());
}

void TestDigitDialogs::countDialogControls()
{
    int value = 5;
    bool checked = false;
    ModalScript script;
    script.then<QDialog>([&](QDialog *d) {
        QVERIFY(d->inherits("robomichi::RepeatCountDialog"));
        QVERIFY(d->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(d->size(), QSize(298, 298));
        QCOMPARE(d->geometry().center(), mWindow->geometry().center());

        QCOMPARE(d->findChild<QLabel *>("TntLabel2")->text(), QStringLiteral("リピート回数"));
        QCOMPARE(d->windowTitle(), QStringLiteral("リピート回数"));
        QCOMPARE(d->accessibleName(), QStringLiteral("リピート回数"));
        QCOMPARE(d->findChild<QLabel *>("TntLabel1")->text(), QStringLiteral("回"));
        QVERIFY(d->findChild<QWidget *>("Image1"));
        // A count has no fraction, so there is no shape between the digits and the three panels
        // stand evenly, 44 pixels apart.
        QVERIFY(!d->findChild<QWidget *>("Shape1"));
        QCOMPARE(d->findChild<QWidget *>("FlatSpeedButton1")->geometry(), QRect(32, 240, 98, 31));
        QCOMPARE(d->findChild<QWidget *>("FlatSpeedButton2")->geometry(), QRect(168, 240, 98, 31));

        const QList<int> lefts{72, 116, 160};
        for (int i = 0; i < 3; ++i) {
            auto *panel = d->findChild<QLabel *>(kCountPanels[i]);
            QCOMPARE(panel->geometry(), QRect(lefts[i], 87, 33, 129));
            // Numbering continues from the time dialog's digits: panel 0 has 7 and 8, panel 2 has
            // 11 and 12.
            auto *plus = panel->findChild<QAbstractButton *>(QStringLiteral("FlatSpeedButton%1").arg(2 * i + 7));
            auto *minus = panel->findChild<QAbstractButton *>(QStringLiteral("FlatSpeedButton%1").arg(2 * i + 8));
            QVERIFY(plus && minus);
            QCOMPARE(plus->geometry(), QRect(0, 0, 33, 33));
            QCOMPARE(minus->geometry(), QRect(0, 96, 33, 33));
        }
        QCOMPARE(panelText(d, "FlatPanel7") + panelText(d, "FlatPanel8") + panelText(d, "FlatPanel9"),
                 QStringLiteral("005"));
        checked = true;
        click(d, "FlatSpeedButton2");
    });
    QVERIFY(!runDialog(mWindow, true, value));
    QVERIFY(checked);
    QVERIFY(mWindow->findChildren<QDialog *>().isEmpty());
}

void TestDigitDialogs::editing_data()
{
    QTest::addColumn<bool>("count");        // repeat count dialog, else time preset dialog
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("opened");    // digits shown on opening
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("shown");     // digits shown before closing
    QTest::addColumn<QString>("close");     // "ok", "cancel", "escape" or "close"
    // For a dialog that was not accepted this repeats the start value, since editing() falls back
    // to it when no value comes back.
    QTest::addColumn<int>("result");        // the value afterwards

    const QString ok = "ok";
    // Time dialog: buttons 1/2 tens of seconds, 3/4 seconds, 5/6 tenths.
    QTest::addRow("time: 1.0 minus seconds is raised to 0.5")
        << false << 10 << "010" << QStringList{"FlatSpeedButton4"} << "005" << ok << 5;
    // One tenth less would be 4, below the lower bound of 5, so the value is raised back to 5.
    QTest::addRow("time: 0.5 minus tenths stays")
        << false << 5 << "005" << QStringList{"FlatSpeedButton6"} << "005" << ok << 5;
    // A digit at 9 stays there; carrying would have given 100.
    QTest::addRow("time: 9.9 plus tenths does not carry")
        << false << 99 << "099" << QStringList{"FlatSpeedButton5"} << "099" << ok << 99;
    QTest::addRow("time: 1.0 minus tenths does not borrow")
        << false << 10 << "010" << QStringList{"FlatSpeedButton6"} << "010" << ok << 10;
    QTest::addRow("time: 2.0 plus tens of seconds")
        << false << 20 << "020" << QStringList{"FlatSpeedButton1"} << "120" << ok << 120;
    // The digit itself may go up, but 199 + 100 = 299 is over the upper bound, so the whole value
    // becomes 255 and the lower digits change too.
    QTest::addRow("time: 19.9 plus tens of seconds is lowered")
        << false << 199 << "199" << QStringList{"FlatSpeedButton1"} << "255" << ok << 255;
    // Here the bound acts on the whole value: 355, 265 and 256 are each brought back to 255.
    QTest::addRow("time: 25.5 every plus")
        << false << 255 << "255" << QStringList{"FlatSpeedButton1", "FlatSpeedButton3", "FlatSpeedButton5"}
        << "255" << ok << 255;
    // One plus on seconds gives 040, then five on tenths give 045.
    QTest::addRow("time: 4.5 from 3.0")
        << false << 30 << "030" << QStringList{"FlatSpeedButton3", "FlatSpeedButton5", "FlatSpeedButton5",
                                               "FlatSpeedButton5", "FlatSpeedButton5", "FlatSpeedButton5"}
        << "045" << ok << 45;
    // 300 - 256 = 44. The reduction happens on opening, before any click, and OK returns the
    // reduced value.
    QTest::addRow("time: a stored 300 opens as its low byte")
        << false << 300 << "044" << QStringList{} << "044" << ok << 44;
    // The panels do show 110 before the dialog closes; the edit is dropped because no value is
    // returned.
    QTest::addRow("time: cancel keeps the value")
        << false << 10 << "010" << QStringList{"FlatSpeedButton1"} << "110" << "cancel" << 10;
    QTest::addRow("time: escape cancels")
        << false << 10 << "010" << QStringList{"FlatSpeedButton3"} << "020" << "escape" << 10;
    QTest::addRow("time: closing cancels")
        << false << 10 << "010" << QStringList{"FlatSpeedButton3"} << "020" << "close" << 10;

    // Count dialog: buttons 7/8 hundreds, 9/10 tens, 11/12 units.
    QTest::addRow("count: default 5 unchanged")
        << true << 5 << "005" << QStringList{} << "005" << ok << 5;
    QTest::addRow("count: 1 minus units stays")
        << true << 1 << "001" << QStringList{"FlatSpeedButton12"} << "001" << ok << 1;
    // 100 - 100 = 0 is under the lower bound of a count, which is 1 where a time has 5.
    QTest::addRow("count: 100 minus hundreds is raised to 1")
        << true << 100 << "100" << QStringList{"FlatSpeedButton8"} << "001" << ok << 1;
    QTest::addRow("count: 9 plus units does not carry")
        << true << 9 << "009" << QStringList{"FlatSpeedButton11"} << "009" << ok << 9;
    QTest::addRow("count: 199 plus hundreds is lowered")
        << true << 199 << "199" << QStringList{"FlatSpeedButton7"} << "255" << ok << 255;
    // The tens plus gives 015, then three units minus give 014, 013 and 012.
    QTest::addRow("count: 12 from 5")
        << true << 5 << "005" << QStringList{"FlatSpeedButton9", "FlatSpeedButton12", "FlatSpeedButton12",
                                             "FlatSpeedButton12"}
        << "012" << ok << 12;
    QTest::addRow("count: tens minus")
        << true << 25 << "025" << QStringList{"FlatSpeedButton10"} << "015" << ok << 15;
    // 1000 = 3 * 256 + 232, so 232 is shown.
    QTest::addRow("count: a stored 1000 opens as its low byte")
        << true << 1000 << "232" << QStringList{} << "232" << ok << 232;
    // -3 + 256 = 253, which is within the bounds, so one plus on units gives 254.
    QTest::addRow("count: a stored -3 opens as its low byte")
        << true << -3 << "253" << QStringList{"FlatSpeedButton11"} << "254" << ok << 254;
    QTest::addRow("count: cancel keeps the value")
        << true << 5 << "005" << QStringList{"FlatSpeedButton9"} << "015" << "cancel" << 5;
    QTest::addRow("count: escape cancels")
        << true << 5 << "005" << QStringList{"FlatSpeedButton9"} << "015" << "escape" << 5;
    QTest::addRow("count: closing cancels")
        << true << 5 << "005" << QStringList{"FlatSpeedButton9"} << "015" << "close" << 5;
}

void TestDigitDialogs::editing()
{
    QFETCH(bool, count);
    QFETCH(int, start);
    QFETCH(QString, opened);
    QFETCH(QStringList, clicks);
    QFETCH(QString, shown);
    QFETCH(QString, close);
    QFETCH(int, result);

    const QStringList &panels = count ? kCountPanels : kTimePanels;
    const auto digits = [&panels](QDialog *d) {
        return panelText(d, panels[0]) + panelText(d, panels[1]) + panelText(d, panels[2]);
    };
    // The script only records what it sees and the comparisons wait until the dialog has closed. A
    // failed comparison inside the lambda would return before the step that closes the dialog.
    QString openedSeen, shownSeen;
    ModalScript script;
    script.then<QDialog>([&](QDialog *d) {
        openedSeen = digits(d);
        for (const QString &name : clicks)
            click(d, name);
        shownSeen = digits(d);
        if (close == "ok")
            click(d, count ? "FlatSpeedButton1" : "FlatSpeedButton8");
        else if (close == "cancel")
            click(d, count ? "FlatSpeedButton2" : "FlatSpeedButton7");
        else if (close == "escape")
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->close();
    });

    const std::optional<int> value = runDialog(mWindow, count, start);
    QCOMPARE(openedSeen, opened);
    QCOMPARE(shownSeen, shown);
    // A value must come back for OK and for no other way of closing.
    QCOMPARE(value.has_value(), close == "ok");
    QCOMPARE(value.value_or(start), result);
}

void TestDigitDialogs::keyboard_data()
{
    QTest::addColumn<bool>("count");   // repeat count dialog, else time preset dialog
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");  // sent one by one to the focused widget
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("focused");   // place (3 OK, 4 Cancel) with the focus before closing
    QTest::addColumn<int>("result");    // the value after the dialog, -1 for cancelled

    // Typing a digit also moves the focus one place to the right: 010 becomes 110, 120 and 125.
    // After the last place it stays there, hence focus 2.
    QTest::addRow("time: typed digits fill the places from the left")
        << false << 10 << "1 2 5 Enter" << "125" << 2 << 125;
    // Unlike a typed digit, Up leaves the focus where it is.
    QTest::addRow("time: Up steps the focused place as its plus button")
        << false << 20 << "Up Return" << "120" << 0 << 120;
    QTest::addRow("time: Down on seconds of 1.0 is raised to 0.5")
        << false << 10 << "Right Down Enter" << "005" << 1 << 5;
    // Up on tenths at 9 and Down on tens of seconds at 0 both leave the digit as it was.
    QTest::addRow("time: a digit does not wrap or carry")
        << false << 99 << "Right Right Up Left Left Down Enter" << "099" << 0 << 99;
    // The 2 gives 210; the 9 in the seconds would give 290 and is held at 255. The focus still
    // moves on to the tenths.
    QTest::addRow("time: a typed digit is held within the bounds")
        << false << 10 << "2 9 Enter" << "255" << 2 << 255;
    // Left does nothing at the first place. The 3 would give 310 and is held at 255, the focus
    // moves to the seconds, and of the four Rights only the first has an effect. The 4 then turns
    // 255 into 254.
    QTest::addRow("time: Left and Right stop at the ends")
        << false << 10 << "Left 3 Right Right Right Right 4 Enter" << "254" << 2 << 254;
    // Two Tabs reach the tenths, where 4 gives 014. Three more pass OK and Cancel and wrap to the
    // first place, where 1 gives 114 and moves the focus to the seconds.
    QTest::addRow("time: Tab walks the places, OK and Cancel, and wraps to the left")
        << false << 10 << "Tab Tab 4 Tab Tab Tab 1 Enter" << "114" << 1 << 114;
    // Three steps back from the first place are Cancel, OK and the tenths, where 7 gives 017.
    QTest::addRow("time: Shift+Tab goes back over Cancel and OK to the right")
        << false << 10 << "Backtab Backtab Backtab 7 Enter" << "017" << 2 << 17;
    // Typing 2 has already moved the focus to the seconds, so three Tabs end on Cancel. On a digit
    // place the same key would accept the value.
    QTest::addRow("time: Enter on a focused Cancel presses it")
        << false << 10 << "2 Tab Tab Tab Return" << "210" << 4 << -1;
    QTest::addRow("count: Space on a focused OK presses it")
        << true << 5 << "Up Tab Tab Tab Space" << "105" << 3 << 105;
    QTest::addRow("time: Escape is Cancel")
        << false << 10 << "Right 9 Escape" << "090" << 2 << -1;
    QTest::addRow("count: 12 typed")
        << true << 5 << "0 1 2 Enter" << "012" << 2 << 12;
    // Four Downs go from 5 to 1; the other two would give 0 and are raised to 1 again.
    QTest::addRow("count: units down to the lower bound")
        << true << 5 << "Right Right Down Down Down Down Down Down Enter" << "001" << 2 << 1;
    QTest::addRow("count: Up on hundreds of 199 is lowered")
        << true << 199 << "Up Enter" << "255" << 0 << 255;
    QTest::addRow("count: Escape is Cancel")
        << true << 5 << "Up Escape" << "105" << 0 << -1;
}

void TestDigitDialogs::keyboard()
{
    QFETCH(bool, count);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, focused);
    QFETCH(int, result);

    const QStringList &panels = count ? kCountPanels : kTimePanels;
    const QMap<QString, Qt::Key> named{{"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
                                       {"Left", Qt::Key_Left},   {"Right", Qt::Key_Right},
                                       {"Tab", Qt::Key_Tab},     {"Backtab", Qt::Key_Backtab},
                                       {"Enter", Qt::Key_Enter}, {"Return", Qt::Key_Return},
                                       {"Escape", Qt::Key_Escape}, {"Space", Qt::Key_Space}};
    QString firstFocus, shownSeen;
    // Stays at -2 if no closing key was handled, distinct from the -1 that indexOf() gives for a
    // widget outside the list.
    int focusedSeen = -2;
    ModalScript script;
    script.then<QDialog>([&](QDialog *d) {
        firstFocus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
        for (const QString &key : keys.split(u' ')) {
            // Looked up again before each key, since digits, arrows and Tab move the focus.
            QWidget *to = d->focusWidget() ? d->focusWidget() : d;
            // Digits and focus are recorded before one of these keys is sent, because the key may
            // close the dialog.
            if (key == "Escape" || key == "Enter" || key == "Return" || key == "Space") {
                shownSeen = panelText(d, panels[0]) + panelText(d, panels[1]) + panelText(d, panels[2]);
                focusedSeen = int(buttonsAfter(panels, count).indexOf(to->objectName()));
            }
            // One-character entries are typed digits; longer ones are looked up in the table of
            // key names.
            if (key.size() == 1)
                QTest::keyClick(to, key[0].toLatin1());
            else
                QTest::keyClick(to, named.value(key));
        }
    });

    const std::optional<int> value = runDialog(mWindow, count, start);
    QCOMPARE(firstFocus, panels[0]);
    QCOMPARE(shownSeen, shown);
    QCOMPARE(focusedSeen, focused);
    // -1 can stand for a cancelled dialog because accepted values start at 1.
    QCOMPARE(value.value_or(-1), result);
}

// What a screen reader reads with the focused place after each key: the whole
// value, and why a change did not go in as asked, which the dialog also shows.
void TestDigitDialogs::spokenValue_data()
{
    QTest::addColumn<bool>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("read");  // the focused place's description after each key
    QTest::addColumn<QString>("note");      // shown in the dialog afterwards

    // The 0 leaves 010 as it is, then 2 gives 020 and 5 gives 025, read as 2.5.
    QTest::addRow("time: each typed digit gives the whole value")
        << false << 10 << "0 2 5" << QStringList{"1.0 秒", "2.0 秒", "2.5 秒"} << "";
    // 3 in the hundreds would make 305. The description joins the value and the reason, while the
    // dialog's note has the reason alone.
    QTest::addRow("count: 3 in the hundreds is held at 255, and says so")
        << true << 5 << "3" << QStringList{"255 回。最大は 255 回です"} << "最大は 255 回です";
    // Right changes no digit, but the description now comes from the newly focused place, which
    // must read the same value.
    QTest::addRow("time: a place stops at 9")
        << false << 99 << "Right Right Up" << QStringList{"9.9 秒", "9.9 秒", "9.9 秒。小数第一位は 9 までです"}
        << "小数第一位は 9 までです";
    QTest::addRow("time: no time below 0.5 s")
        << false << 10 << "Right 0" << QStringList{"1.0 秒", "0.5 秒。最小は 0.5 秒です"} << "最小は 0.5 秒です";
    // The typed 3 moved the focus to the tens, so Down gives 255 - 10 = 245. That change goes in
    // as asked, and the note disappears.
    QTest::addRow("count: the note goes with the next change that goes in")
        << true << 5 << "3 Down" << QStringList{"255 回。最大は 255 回です", "245 回"} << "";
}

void TestDigitDialogs::spokenValue()
{
    QFETCH(bool, count);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QStringList, read);
    QFETCH(QString, note);

    // Holds just the key names used in spokenValue_data(); a row with another name needs an entry
    // here too.
    const QMap<QString, Qt::Key> named{{"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"Right", Qt::Key_Right}};
    QString opened, noteSeen;
    QStringList readSeen;
    ModalScript script;
    script.then<QDialog>([&](QDialog *d) {
        // Asks the accessibility interface of whichever widget has the focus at that moment, so
        // the result follows the focus from key to key.
        const auto focused = [d] {
            return QAccessible::queryAccessibleInterface(d->focusWidget())->text(QAccessible::Description);
        };
        // The value is read with the place that has the focus on opening.
        opened = focused();
        for (const QString &key : keys.split(u' ')) {
            QWidget *to = d->focusWidget();
            if (key.size() == 1)
                QTest::keyClick(to, key[0].toLatin1());
            else
                QTest::keyClick(to, named.value(key));
            readSeen << focused();
        }
        auto *shownNote = d->findChild<QLabel *>(QStringLiteral("DigitNote"));
        // A note that is missing and one that is hidden both count as an empty text.
        noteSeen = shownNote && shownNote->isVisible() ? shownNote->text() : QString();
        d->reject();
    });
    runDialog(mWindow, count, start);
    // The expected opening text is derived from the start value: 5 gives "5 回", and 10 / 10.0 with
    // one decimal gives "1.0 秒".
    QCOMPARE(opened, count ? QStringLiteral("%1 回").arg(start) : QString::number(start / 10.0, 'f', 1) + " 秒");
    QCOMPARE(readSeen, read);
    QCOMPARE(noteSeen, note);
}

QTEST_MAIN(TestDigitDialogs)
#include "tst_digitdialogs.moc"
