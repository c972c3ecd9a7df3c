// Drags of palette icons through the real window: mouse events go to the
// pressed icon as the window system's grab sends them, or to whatever widget
// lies under the mouse, and the application-wide filter moves the drag image.
// Also the double-click commands of the time preset and repeat icons, with
// their dialogs driven by clicks on their buttons.

#include "dragcontroller.h"
#include "listgrid.h"
#include "mainwindow.h"
#include "samplemenus.h"
#include "modalscript.h"
#include "palette.h"
#include "pictures.h"
#include "picturewidget.h"
#include "placement.h"
#include "tabstrip.h"
#include "qtseam.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace robomichi;
using testkit::ModalScript;

class tst_Drag : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void threshold_data();
    void threshold();
    void rightButtonArmsNothing();
    void dropShowsFrameThenUndoRestores();
    void dragEndsWhateverTakesTheMouse_data();
    void dragEndsWhateverTakesTheMouse();
    void placement_data();
    void placement();
    void repeatIconsAndTheHiddenRepeatCell();
    void subListDrop();
    void doubleClickCancel_data();
    void doubleClickCancel();
    void presetOkUpdatesEveryList();
    void repeatCountOk();
    void f2OpensTheDialog_data();
    void f2OpensTheDialog();

private:
    DragController *drag() const { return mWin->drag(); }
    PictureWidget *icon(int n) const { return mWin->palette()->icon(n); }

    // One mouse event with the left button as the only one held (or none after
    // a release), at a screen position, to the given widget.
    void send(QWidget *to, QEvent::Type type, QPoint global, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, to->mapFromGlobal(QPointF(global)), QPointF(global), button, held, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
        mMouse = global;
    }
    void press(PictureWidget *from, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        send(from, QEvent::MouseButtonPress, from->mapToGlobal(local), button);
    }
    // A move as the grab delivers it: to the pressed icon.
    void moveBy(PictureWidget *from, QPoint delta) { send(from, QEvent::MouseMove, mMouse + delta); }
    void release(PictureWidget *from, Qt::MouseButton button = Qt::LeftButton)
    {
        send(from, QEvent::MouseButtonRelease, mMouse, button);
    }
    // Presses the icon and moves the mouse 11 pixels right, which starts a drag.
    void lift(PictureWidget *from)
    {
        press(from, QPoint(20, 20));
        moveBy(from, QPoint(11, 0));
        QVERIFY(drag()->isDragging());
    }
    // Moves the mouse so that the drag image's top-left corner lands on
    // imageTopLeft (screen coordinates); the event goes to `to`.
    void moveImageTo(QWidget *to, QPoint imageTopLeft)
    {
        const QPoint grab = mMouse - drag()->dragImage()->mapToGlobal(QPoint(0, 0));
        send(to, QEvent::MouseMove, imageTopLeft + grab);
    }
    QPoint cellTopLeft(int list, Lane lane, int step) const
    {
        return mWin->listGrid()->cell(list, lane, step)->mapToGlobal(QPoint(0, 0));
    }
    int visibleFrames() const
    {
        int n = 0;
        for (int l = 0; l < kListCount; ++l)
            n += mWin->listGrid()->dropFrame(l)->isVisible() ? 1 : 0;
        return n;
    }
    static void click(QDialog *dialog, const char *name, int times = 1)
    {
        auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    // A double-click as the window system reports it: press, release, then the
    // double-click event; the second release reaches the dialog the double-click
    // opened, never the icon.
    void doubleClick(PictureWidget *on)
    {
        press(on, QPoint(20, 20));
        release(on);
        send(on, QEvent::MouseButtonDblClick, mMouse);
    }
    // A menu with a motion in steps 0 to 3 of the main list.
    static Menu motionsInFirstSteps()
    {
        Menu m;
        for (int k = 0; k < 4; ++k)
            applyDrop(m, DropTarget{0, k, Lane::Action}, kForwardCode);
        return m;
    }

    std::unique_ptr<MainWindow> mWin;
    QPoint mMouse;
};

void tst_Drag::init()
{
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
}

void tst_Drag::cleanup()
{
    mWin.reset();
    QVERIFY(!QApplication::overrideCursor());
}

void tst_Drag::threshold_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("drags");
    QTest::addRow("10 right") << QPoint(10, 0) << false;
    QTest::addRow("11 right") << QPoint(11, 0) << true;
    QTest::addRow("10 up") << QPoint(0, -10) << false;
    QTest::addRow("11 up") << QPoint(0, -11) << true;
    QTest::addRow("10 left and 10 down") << QPoint(-10, 10) << false;
}

void tst_Drag::threshold()
{
    QFETCH(QPoint, delta);
    QFETCH(bool, drags);
    const Menu before = mWin->menu();
    PictureWidget *forward = icon(1);
    press(forward, QPoint(20, 20));
    QVERIFY(drag()->isArmed());
    moveBy(forward, delta);
    QCOMPARE(drag()->isDragging(), drags);
    QCOMPARE(drag()->dragImage()->isVisible(), drags);
    QCOMPARE(QApplication::overrideCursor() != nullptr, drags);
    if (drags) {
        // The copy is lifted exactly over the icon, with its picture.
        QCOMPARE(drag()->dragImage()->mapToGlobal(QPoint(0, 0)), forward->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(drag()->dragImage()->size(), forward->size());
        QCOMPARE(drag()->draggedCode(), kForwardCode);
        QVERIFY(!drag()->dragImage()->findChild<QLabel *>(QStringLiteral("Label155"))->isVisible());
    }

    // Released over the palette: no target, nothing changes.
    release(forward);
    QVERIFY(!drag()->isDragging());
    QVERIFY(!drag()->isArmed());
    QVERIFY(!drag()->dragImage()->isVisible());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(mWin->menu(), before);
    QCOMPARE(mWin->document().snapshotCount(), 0);
}

void tst_Drag::rightButtonArmsNothing()
{
    PictureWidget *forward = icon(1);
    press(forward, QPoint(20, 20), Qt::RightButton);
    QVERIFY(!drag()->isArmed());
    send(forward, QEvent::MouseMove, mMouse + QPoint(30, 30), Qt::RightButton);
    QVERIFY(!drag()->isDragging());
    release(forward, Qt::RightButton);

    // A right release during a drag neither drops nor ends it.
    lift(forward);
    moveImageTo(mWin->listGrid()->cell(0, Lane::Action, 2), cellTopLeft(0, Lane::Action, 2) + QPoint(1, 1));
    release(forward, Qt::RightButton);
    QVERIFY(drag()->isDragging());
    QCOMPARE(mWin->document().snapshotCount(), 0);
    release(forward);
    QCOMPARE(mWin->menu().lists[0].action[2], kForwardCode);
}

void tst_Drag::dropShowsFrameThenUndoRestores()
{
    // A step with a right turn for preset 3: the drop replaces both halves.
    Menu start;
    applyDrop(start, DropTarget{0, 1, Lane::Action}, kRightTurnCode);
    applyDrop(start, DropTarget{0, 1, Lane::Condition}, timePresetCode(2));
    testkit::showMenu(mWin->document(), start);

    PictureWidget *forward = icon(1);
    lift(forward);
    // The moves go to the widgets under the mouse, not to the icon: the filter
    // follows them all.
    PictureWidget *target = mWin->listGrid()->cell(0, Lane::Action, 1);
    moveImageTo(mWin->client(), cellTopLeft(0, Lane::Action, 1) + QPoint(30, 30));
    QCOMPARE(visibleFrames(), 0);  // straddling the action cells of steps 1 and 2
    moveImageTo(target, cellTopLeft(0, Lane::Action, 1) + QPoint(1, 1));
    QCOMPARE(drag()->dropTarget(), (DropTarget{0, 1, Lane::Action}));
    QVERIFY(mWin->listGrid()->dropFrame(0)->isVisible());
    QCOMPARE(mWin->listGrid()->dropFrame(0)->geometry(), target->geometry());
    QCOMPARE(visibleFrames(), 1);

    release(forward);
    QCOMPARE(visibleFrames(), 0);
    QVERIFY(!drag()->dragImage()->isVisible());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(mWin->document().snapshotCount(), 1);
    const MenuList &main = mWin->menu().lists[0];
    QCOMPARE(main.action[1], kForwardCode);
    QCOMPARE(main.condition[1], timePresetCode(0));
    QCOMPARE(toQString(main.labels[1].caption), QStringLiteral("1.0"));
    QCOMPARE(target->pixmap().toImage(), Pictures::paletteIcon(1).toImage());
    QVERIFY(mWin->listGrid()->valueLabel(0, 1)->isVisible());
    QCOMPARE(mWin->listGrid()->valueLabel(0, 1)->text(), QStringLiteral("1.0"));

    mWin->undoAction()->trigger();
    QCOMPARE(mWin->menu(), start);
    QCOMPARE(mWin->document().snapshotCount(), 0);
    QCOMPARE(target->pixmap().toImage(), Pictures::paletteIcon(3).toImage());
}

void tst_Drag::dragEndsWhateverTakesTheMouse_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("drops");
    QTest::addRow("Alt+E opens the edit menu, release, Escape") << "menu" << false;
    QTest::addRow("Escape, then release") << "escape" << false;
    QTest::addRow("release reaching the framed cell") << "cell" << true;
    QTest::addRow("release reaching the window outside the lists") << "outside" << false;
    QTest::addRow("move without the left button") << "buttonless" << false;
    QTest::addRow("another window takes the focus, then release") << "window" << false;
}

// The drag with its image, frame and cursor ends however the mouse is taken
// from it, and the next drag works as usual.
void tst_Drag::dragEndsWhateverTakesTheMouse()
{
    QFETCH(QString, how);
    QFETCH(bool, drops);
    PictureWidget *forward = icon(1);
    PictureWidget *cell = mWin->listGrid()->cell(0, Lane::Action, 2);
    lift(forward);
    moveImageTo(forward, cellTopLeft(0, Lane::Action, 2) + QPoint(1, 1));
    QCOMPARE(drag()->dropTarget(), (DropTarget{0, 2, Lane::Action}));
    QVERIFY(QApplication::overrideCursor());

    std::unique_ptr<QWidget> other;
    if (how == QLatin1String("menu")) {
        // The open menu takes the mouse: the release and the Escape go to it.
        QTest::keyClick(mWin.get(), Qt::Key_E, Qt::AltModifier);
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        send(menu, QEvent::MouseButtonRelease, mMouse);
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(mWin.get(), Qt::Key_Escape);
        QVERIFY(!drag()->isDragging());
        release(forward);
    } else if (how == QLatin1String("cell")) {
        send(cell, QEvent::MouseButtonRelease, mMouse);
    } else if (how == QLatin1String("outside")) {
        moveImageTo(mWin->client(), mWin->client()->mapToGlobal(QPoint(300, 100)));
        send(mWin->client(), QEvent::MouseButtonRelease, mMouse);
    } else if (how == QLatin1String("buttonless")) {
        QMouseEvent e(QEvent::MouseMove, cell->mapFromGlobal(QPointF(mMouse)), QPointF(mMouse), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &e);
    } else if (how == QLatin1String("window")) {
        other = std::make_unique<QWidget>();
        other->show();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other.get()));
        release(forward);
    }

    QVERIFY(!drag()->isDragging());
    QVERIFY(!drag()->isArmed());
    QVERIFY(!drag()->dragImage()->isVisible());
    QCOMPARE(visibleFrames(), 0);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(mWin->document().snapshotCount(), drops ? 1 : 0);
    QCOMPARE(mWin->menu().lists[0].action[2], drops ? kForwardCode : kEmptyCode);

    other.reset();
    lift(forward);
    moveImageTo(forward, cellTopLeft(0, Lane::Action, 5) + QPoint(1, 1));
    release(forward);
    QCOMPARE(mWin->menu().lists[0].action[5], kForwardCode);
    QCOMPARE(mWin->document().snapshotCount(), drops ? 2 : 1);
}

void tst_Drag::placement_data()
{
    QTest::addColumn<int>("iconNumber");
    QTest::addColumn<Lane>("lane");
    QTest::addColumn<int>("step");
    QTest::addColumn<QPoint>("offset");  // image's top-left from the cell's
    QTest::addColumn<int>("targetStep");

    // Action cell 0 stands 31 pixels from the grid's left edge, condition cells
    // 114 pixels below its top; the grid is 215 pixels high. The image is 55 x 55
    // and its bottom-right corner counts one pixel past it.
    QTest::addRow("motion on one cell") << 1 << Lane::Action << 5 << QPoint(1, 1) << 5;
    QTest::addRow("motion over two cells") << 1 << Lane::Action << 5 << QPoint(40, 1) << -1;
    QTest::addRow("motion one pixel out on the left") << 1 << Lane::Action << 0 << QPoint(-32, 1) << -1;
    QTest::addRow("motion on the left edge") << 1 << Lane::Action << 0 << QPoint(-31, 1) << 0;
    QTest::addRow("preset one pixel out at the bottom") << 6 << Lane::Condition << 1 << QPoint(1, 46) << -1;
    QTest::addRow("preset on the bottom edge") << 6 << Lane::Condition << 1 << QPoint(1, 45) << 1;
    QTest::addRow("preset over an empty step") << 6 << Lane::Condition << 5 << QPoint(1, 1) << -1;
    QTest::addRow("preset over a full and an empty step") << 6 << Lane::Condition << 3 << QPoint(40, 1) << 3;
    QTest::addRow("light condition before the sensor reference") << 14 << Lane::Condition << 1 << QPoint(1, 1) << -1;
    QTest::addRow("sensor reference on step 0") << 22 << Lane::Condition << 0 << QPoint(1, 1) << 0;
    QTest::addRow("sensor reference on step 1") << 22 << Lane::Condition << 1 << QPoint(1, 1) << -1;
}

void tst_Drag::placement()
{
    QFETCH(int, iconNumber);
    QFETCH(Lane, lane);
    QFETCH(int, step);
    QFETCH(QPoint, offset);
    QFETCH(int, targetStep);
    QCOMPARE(mWin->listGrid()->cell(0, Lane::Action, 0)->x(), 31);
    QCOMPARE(mWin->listGrid()->cell(0, Lane::Condition, 0)->y(), 114);
    QCOMPARE(mWin->listGrid()->scrollBox(0)->height(), 215);

    const Menu before = motionsInFirstSteps();
    testkit::showMenu(mWin->document(), before);
    PictureWidget *dragged = icon(iconNumber);
    lift(dragged);
    // A time preset's copy carries its time caption.
    const auto *caption = drag()->dragImage()->findChild<QLabel *>(QStringLiteral("Label155"));
    const bool isPreset = category(dragged->tag()) == kCatTimePreset;
    QCOMPARE(caption->isVisible(), isPreset);
    if (isPreset)
        QCOMPARE(caption->text(), mWin->palette()->presetLabel(presetNumber(dragged->tag()))->text());
    moveImageTo(dragged, cellTopLeft(0, lane, step) + offset);

    if (targetStep < 0) {
        QCOMPARE(visibleFrames(), 0);
        QVERIFY(!drag()->dropTarget().isSet());
        release(dragged);
        QCOMPARE(mWin->menu(), before);
        QCOMPARE(mWin->document().snapshotCount(), 0);
        return;
    }
    QCOMPARE(drag()->dropTarget(), (DropTarget{0, targetStep, lane}));
    QCOMPARE(mWin->listGrid()->dropFrame(0)->geometry(), mWin->listGrid()->cell(0, lane, targetStep)->geometry());
    release(dragged);
    QCOMPARE(mWin->menu().cell(0, lane, targetStep), dragged->tag());
    QCOMPARE(mWin->document().snapshotCount(), 1);
}

void tst_Drag::repeatIconsAndTheHiddenRepeatCell()
{
    mWin->palette()->setTabIndex(1);
    QScrollBar *bar = mWin->listGrid()->scrollBar();
    bar->setValue(bar->maximum());
    PictureWidget *last = mWin->listGrid()->cell(0, Lane::Repeat, 24);
    const QRect grid(mWin->listGrid()->scrollBox(0)->mapToGlobal(QPoint(0, 0)), mWin->listGrid()->scrollBox(0)->size());
    QVERIFY(grid.contains(QRect(last->mapToGlobal(QPoint(0, 0)), last->size())));

    // The repeat icon has nowhere to go before a repeat start exists.
    PictureWidget *repeat = icon(23);
    PictureWidget *start = icon(24);
    lift(repeat);
    QCOMPARE(drag()->dragImage()->size(), QSize(28, 28));
    QVERIFY(drag()->dragImage()->findChild<QLabel *>(QStringLiteral("Label155"))->isVisible());
    moveImageTo(repeat, cellTopLeft(0, Lane::Repeat, 24));
    QCOMPARE(visibleFrames(), 0);
    release(repeat);

    lift(start);
    // The small image is centred on the mouse.
    QCOMPARE(drag()->dragImage()->mapToGlobal(QPoint(14, 14)), mMouse);
    moveImageTo(start, cellTopLeft(0, Lane::Repeat, 20));
    QCOMPARE(drag()->dropTarget(), (DropTarget{0, 20, Lane::Repeat}));
    release(start);

    lift(repeat);
    moveImageTo(repeat, cellTopLeft(0, Lane::Repeat, 24));
    QCOMPARE(drag()->dropTarget(), (DropTarget{0, 24, Lane::Repeat}));
    QVERIFY(mWin->listGrid()->dropFrame(0)->isVisible());
    QCOMPARE(mWin->listGrid()->dropFrame(0)->geometry(), last->geometry());
    release(repeat);

    QCOMPARE(mWin->menu().lists[0].repeat[20], kRepeatStartCode);
    QCOMPARE(mWin->menu().lists[0].repeat[24], kRepeatCode);
    QCOMPARE(mWin->document().snapshotCount(), 2);

    // A second repeat start is refused anywhere.
    lift(start);
    moveImageTo(start, cellTopLeft(0, Lane::Repeat, 22));
    QCOMPARE(visibleFrames(), 0);
    release(start);
    QCOMPARE(mWin->document().snapshotCount(), 2);

    // The carried repeat picture shows the menu's count, as the grid's does.
    mWin->document().editRepeatCount(12);
    lift(repeat);
    const auto *carried = drag()->dragImage()->findChild<PictureWidget *>(QStringLiteral("FlatImage31"));
    QCOMPARE(carried->pixmap().toImage(), Pictures::smallRepeat(12).toImage());
    release(repeat);
}

void tst_Drag::subListDrop()
{
    mWin->listGrid()->setTabIndex(2);
    QCOMPARE(mWin->listGrid()->selectedList(), 2);
    PictureWidget *stop = icon(4);
    lift(stop);
    moveImageTo(stop, cellTopLeft(2, Lane::Action, 6) + QPoint(1, 1));
    QCOMPARE(drag()->dropTarget(), (DropTarget{2, 6, Lane::Action}));
    QVERIFY(mWin->listGrid()->dropFrame(2)->isVisible());
    QCOMPARE(visibleFrames(), 1);
    release(stop);
    QCOMPARE(mWin->menu().lists[2].action[6], kStopCode);
    QCOMPARE(mWin->menu().lists[0].action[6], kEmptyCode);
}

void tst_Drag::doubleClickCancel_data()
{
    QTest::addColumn<int>("iconNumber");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("plus");   // a digit's plus button
    QTest::addRow("time preset 2") << 6 << "②時間設定" << "FlatSpeedButton7" << "FlatSpeedButton1";
    QTest::addRow("repeat count") << 23 << "リピート回数" << "FlatSpeedButton2" << "FlatSpeedButton7";
}

void tst_Drag::doubleClickCancel()
{
    QFETCH(int, iconNumber);
    QFETCH(QString, title);
    QFETCH(QString, cancel);
    QFETCH(QString, plus);
    if (iconNumber == 23)
        mWin->palette()->setTabIndex(1);
    const Menu before = motionsInFirstSteps();
    testkit::showMenu(mWin->document(), before);
    QString shownTitle;
    ModalScript script;
    script.then<QDialog>([&](QDialog *dialog) {
        shownTitle = dialog->findChild<QLabel *>(QStringLiteral("TntLabel2"))->text();
        click(dialog, qPrintable(plus));  // a digit changed, then cancelled
        click(dialog, qPrintable(cancel));
    });
    PictureWidget *on = icon(iconNumber);
    doubleClick(on);
    QCOMPARE(shownTitle, title);

    // Nothing changed, yet one undo level was added.
    QCOMPARE(mWin->menu(), before);
    QCOMPARE(mWin->document().snapshotCount(), 1);
    QVERIFY(mWin->undoAction()->isEnabled());

    // The press that came with the double-click armed nothing, and was the one
    // the suppression was for.
    QVERIFY(!drag()->isArmed());
    QVERIFY(!drag()->pressSuppressed());
    send(on, QEvent::MouseMove, mMouse + QPoint(30, 0));
    QVERIFY(!drag()->isDragging());
    send(mWin->client(), QEvent::MouseButtonRelease, mMouse);

    // The user's next press arms a drag as usual.
    lift(on);
    release(on);
}

void tst_Drag::presetOkUpdatesEveryList()
{
    // Preset 3 in a step of every list, preset 1 in another step.
    Menu start;
    for (int l = 0; l < kListCount; ++l) {
        applyDrop(start, DropTarget{l, 2, Lane::Action}, kLeftTurnCode);
        applyDrop(start, DropTarget{l, 2, Lane::Condition}, timePresetCode(2));
        applyDrop(start, DropTarget{l, 4, Lane::Action}, kForwardCode);
    }
    testkit::showMenu(mWin->document(), start);

    ModalScript script;
    script.then<QDialog>([&](QDialog *dialog) {
        click(dialog, "FlatSpeedButton3");     // seconds 3 -> 4
        click(dialog, "FlatSpeedButton5", 5);  // tenths 0 -> 5
        click(dialog, "FlatSpeedButton8");     // OK
    });
    doubleClick(icon(7));

    QCOMPARE(mWin->palette()->presetLabel(2)->text(), QStringLiteral("4.5"));
    QCOMPARE(mWin->menu().presets[2], 45);
    for (int l = 0; l < kListCount; ++l) {
        QCOMPARE(mWin->menu().lists[l].labels[2].number, 45);
        QCOMPARE(mWin->listGrid()->valueLabel(l, 2)->text(), QStringLiteral("4.5"));
        QCOMPARE(mWin->menu().lists[l].labels[4], start.lists[l].labels[4]);
    }
    QCOMPARE(mWin->document().snapshotCount(), 1);
    mWin->undoAction()->trigger();
    QCOMPARE(mWin->menu(), start);
    QCOMPARE(mWin->palette()->presetLabel(2)->text(), QStringLiteral("3.0"));
}

void tst_Drag::repeatCountOk()
{
    // A stored menu may carry the repeat icon in an action cell; its label shows
    // the count.
    Menu start;
    start.lists[1].action[3] = kRepeatCode;
    start.lists[1].condition[3] = kBlockedCode;
    start.lists[1].labels[3] = ValueLabel{5, "005", true};
    testkit::showMenu(mWin->document(), start);
    mWin->palette()->setTabIndex(1);

    ModalScript script;
    script.then<QDialog>([&](QDialog *dialog) {
        click(dialog, "FlatSpeedButton9");      // 005 -> 015
        click(dialog, "FlatSpeedButton12", 3);  // 015 -> 012
        click(dialog, "FlatSpeedButton1");      // OK
    });
    doubleClick(icon(23));
    QCOMPARE(mWin->palette()->repeatCountLabel()->text(), QStringLiteral("012"));
    QCOMPARE(mWin->menu().repeatCount, 12);
    QCOMPARE(toQString(mWin->menu().lists[1].labels[3].caption), QStringLiteral("012"));
    QCOMPARE(mWin->document().snapshotCount(), 1);
}

void tst_Drag::f2OpensTheDialog_data()
{
    QTest::addColumn<int>("iconNumber");
    QTest::addColumn<QString>("title");
    QTest::addRow("time preset 4") << 8 << "④時間設定";
    QTest::addRow("repeat count") << 23 << "リピート回数";
}

// F2 on a focused icon runs the double click's command: one undo level, the
// dialog, the new value; no press is suppressed afterwards, as no double click
// is under way.
void tst_Drag::f2OpensTheDialog()
{
    QFETCH(int, iconNumber);
    QFETCH(QString, title);
    if (iconNumber == 23)
        mWin->palette()->setTabIndex(1);
    QString shownTitle;
    ModalScript script;
    script.then<QDialog>([&](QDialog *dialog) {
        shownTitle = dialog->findChild<QLabel *>(QStringLiteral("TntLabel2"))->text();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Up);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    PictureWidget *on = icon(iconNumber);
    on->setFocus();
    QTest::keyClick(on, Qt::Key_F2);
    QCOMPARE(shownTitle, title);
    QCOMPARE(mWin->document().snapshotCount(), 1);
    if (iconNumber == 23)
        QCOMPARE(mWin->menu().repeatCount, 105);
    else
        QCOMPARE(mWin->menu().presets[3], 140);
    QVERIFY(!drag()->pressSuppressed());
    lift(on);
    release(on);

    // Other icons have no dialog; F2 there changes nothing.
    QTest::keyClick(icon(iconNumber == 23 ? 24 : 1), Qt::Key_F2);
    QCOMPARE(mWin->document().snapshotCount(), 1);
}

QTEST_MAIN(tst_Drag)
#include "tst_drag.moc"
