// The transfer command through the real main window: the instructions dialog,
// the black panel, where the squares stand, the gauge, cancel and close, and
// the menu bar while the squares blink. The link runs on a port whose clock
// moves on by 10 ms at each pump, so a transfer takes a moment; the squares and
// the gauge are the real ones.

#include "abortflag.h"
#include "lightsquare.h"
#include "listgrid.h"
#include "mainwindow.h"
#include "samplemenus.h"
#include "picturewidget.h"
#include "positionpanel.h"
#include "guithreadscreenport.h"
#include "transferanswers.h"
#include "transfercheck.h"
#include "transfercommand.h"
#include "transferinstructions.h"
#include "transferpanel.h"
#include "unsavedquestion.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace robomichi;
using testkit::answerInstructions;

namespace {

// The screen port with a fast clock; hooks let a test act in the middle of a
// transfer, as a user would between two phases.
class FastPort : public GuiThreadScreenPort
{
public:
    using GuiThreadScreenPort::GuiThreadScreenPort;
    std::function<void()> onChange;
    std::function<void()> onProgress;
    bool clock = false;
    bool data = false;
    int steps = 0;   // progress steps so far (the gauge shows them a pump later)

    std::int64_t nowNs() override { return mNow; }
    void pump() override
    {
        QCoreApplication::processEvents();
        mNow += 10'000'000;
    }
    void sleepMs(int ms) override { mNow += qint64(ms) * 1'000'000; }
    void setClock(bool white) override
    {
        clock = white;
        GuiThreadScreenPort::setClock(white);
        if (onChange)
            onChange();
    }
    void setData(bool white) override
    {
        data = white;
        GuiThreadScreenPort::setData(white);
        if (onChange)
            onChange();
    }
    void progressStep() override
    {
        GuiThreadScreenPort::progressStep();
        ++steps;
        if (onProgress)
            onProgress();
    }

private:
    qint64 mNow = 0;
};

bool transferStringsEmpty(const Menu &m)
{
    const TransferStrings s = encodeMenu(m);
    return s.isEmpty();
}

Menu menuWithLists(bool main, bool sub1, bool sub2)
{
    Menu m;
    auto forward = [&m](int list, int step) {
        m.cell(list, Lane::Action, step) = kForwardCode;
        m.cell(list, Lane::Condition, step) = timePresetCode(0);
        m.lists[list].labels[step].number = 10;
    };
    if (main) {
        forward(0, 0);
        forward(0, 1);
    }
    if (sub1)
        forward(1, 0);
    if (sub2) {
        m.cell(2, Lane::Action, 0) = kStopCode;
        m.cell(2, Lane::Condition, 0) = timePresetCode(1);
        m.lists[2].labels[0].number = 20;
        forward(2, 3);
    }
    return m;
}

// Answers the question about unsaved changes with 保存しない once it shows,
// noting whether a transfer was still running then.
void answerUnsavedQuestion(MainWindow &window, bool &duringTransfer)
{
    QTimer::singleShot(0, &window, [&window, &duringTransfer] {
        auto *question = qobject_cast<UnsavedQuestion *>(QApplication::activeModalWidget());
        if (!question || !question->isVisible()) {
            answerUnsavedQuestion(window, duringTransfer);
            return;
        }
        duringTransfer = window.transfer()->isRunning();
        question->discardButton()->click();
    });
}

// Answers the question about the checker's findings as soon as it is shown:
// "このまま転送" or "戻る"; then runs `then`.
void answerCheck(bool send, std::function<void()> then = {})
{
    QTimer::singleShot(0, [send, then] {
        TransferCheck *check = qobject_cast<TransferCheck *>(QApplication::activeModalWidget());
        if (!check || !check->isVisible()) {
            answerCheck(send, then);
            return;
        }
        if (then)
            then();
        QTest::mouseClick(send ? check->sendButton() : check->backButton(), Qt::LeftButton);
    });
}

} // namespace

Q_DECLARE_METATYPE(robomichi::Menu)

class tst_Transfer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void instructionsDialog();
    void notConfirmedSendsNothing();
    void emptyMenuSendsNothing();
    void squaresCoverTargets_data();
    void squaresCoverTargets();
    void gaugeFinalValue_data();
    void gaugeFinalValue();
    void menuBarDisabledDuringTransfer();
    void coveredControlsTakeNoKeys();
    void cancelThenTransferAgain();
    void closeDuringTransfer();
    void closeWhileConfirming();
    void durationAndCountdown_data();
    void durationAndCountdown();
    void findingsBeforeSending_data();
    void findingsBeforeSending();
    void closeWhileFindingsShown();
    void linkThreadStops_data();
    void linkThreadStops();
    void keysThatCancel_data();
    void keysThatCancel();
    void transferTalks();
    void instructionsLeaveTheFocus();
    void checkButtonsTakeEnter();

private:
    TransferCommand *transfer() const { return mWin->transfer(); }
    // Installs the fast port; hooks receive the port of each transfer.
    void useFastPort(std::function<void(FastPort &)> setUp = {})
    {
        transfer()->setPortFactory([this, setUp](TransferCommand &c) {
            ++mPorts;
            auto port = std::make_unique<FastPort>(c.panel()->clockSquare(), c.panel()->dataSquare(), c.panel()->gauge());
            if (setUp)
                setUp(*port);
            return std::unique_ptr<LinkPort>(std::move(port));
        });
    }

    std::unique_ptr<MainWindow> mWin;
    int mPorts = 0;
};

void tst_Transfer::init()
{
    setAbortFlag(false);
    mPorts = 0;
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
}

void tst_Transfer::cleanup()
{
    mWin.reset();
    setAbortFlag(false);
}

void tst_Transfer::instructionsDialog()
{
    // The dialog as the user meets it; OK confirms, anything else cancels.
    bool checked = false;
    QTimer::singleShot(0, [&checked] {
        TransferInstructions *dialog = qobject_cast<TransferInstructions *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("メニュー転送"));
        QCOMPARE(dialog->size(), QSize(464, 312));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("FlatButton1"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(192, 268, 97, 29));
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("FlatImage1")));
        // The heading and the steps are text a screen reader reads as it stands.
        QStringList read;
        for (const char *name : {"InstructionsHeading", "Step1", "Step2", "Step3", "Step4"}) {
            auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(label && label->isVisible(), name);
            read << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        }
        QCOMPARE(read, (QStringList{"メニュー転送方法", "1. なるべく部屋を暗くしてください。",
                                    "2. ロボミチの電源が入っていたら、電源を切って５秒以上待ってください。",
                                    "3. ロボミチの電源を入れ、ピー音という音が鳴り終わるまで待ちます。",
                                    "4. 「OK」をクリックすると転送が開始されます。"}));
        checked = true;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QVERIFY(TransferInstructions::showInstructions(mWin.get()));
    QVERIFY(checked);
    QVERIFY(!qobject_cast<TransferInstructions *>(QApplication::activeModalWidget()));

    answerInstructions(false);
    QVERIFY(!TransferInstructions::showInstructions(mWin.get()));
    QVERIFY(!TransferInstructions::confirmed());
}

void tst_Transfer::notConfirmedSendsNothing()
{
    testkit::showMenu(mWin->document(), menuWithLists(true, true, true));
    useFastPort();
    setAbortFlag(true);
    bool panelShown = false;
    QTimer::singleShot(0, [this, &panelShown] {
        panelShown = transfer()->panel()->isVisible();
        answerInstructions(false);
    });
    mWin->sendMenu();

    QVERIFY(panelShown);
    QCOMPARE(mPorts, 0);
    QVERIFY(transfer()->strings().main.empty());
    QVERIFY(!transfer()->panel()->isVisible());
    QVERIFY(!abortFlag());   // cleared at the start, even when nothing is sent
}

void tst_Transfer::emptyMenuSendsNothing()
{
    useFastPort();
    // The empty menu is a finding; sent anyway, the dialog confirmed, nothing goes.
    answerCheck(true, [] { answerInstructions(true); });
    mWin->sendMenu();

    QCOMPARE(mPorts, 0);
    QCOMPARE(transfer()->panel()->gauge()->maximum(), 5);
    QCOMPARE(transfer()->panel()->gauge()->value(), 0);
    QVERIFY(!transfer()->panel()->isVisible());
    QVERIFY(!transfer()->panel()->clockSquare()->isVisibleTo(transfer()->panel()));
}

void tst_Transfer::squaresCoverTargets_data()
{
    QTest::addColumn<int>("spread");
    QTest::addRow("spread 0") << 0;
    QTest::addRow("spread 100") << 100;
}

void tst_Transfer::squaresCoverTargets()
{
    QFETCH(int, spread);
    mWin->positionPanel()->scrollBar()->setValue(spread);
    testkit::showMenu(mWin->document(), menuWithLists(true, false, false));

    TransferPositionPanel *positions = mWin->positionPanel();
    const QRect upper = positions->upperTarget().translated(positions->mapTo(mWin.get(), QPoint()));
    const QRect lower = positions->lowerTarget().translated(positions->mapTo(mWin.get(), QPoint()));
    QCOMPARE(upper.top() - positions->mapTo(mWin.get(), QPoint()).y(), 120 - spread);
    QCOMPARE(lower.top() - positions->mapTo(mWin.get(), QPoint()).y(), 220 + spread);

    bool checked = false;
    useFastPort([&](FastPort &port) {
        port.onChange = [&, this] {
            if (checked)
                return;
            checked = true;
            LightSquare *clock = transfer()->panel()->clockSquare();
            LightSquare *data = transfer()->panel()->dataSquare();
            QVERIFY(clock->isVisible());
            QVERIFY(data->isVisible());
            QCOMPARE(QRect(clock->mapTo(mWin.get(), QPoint()), clock->size()), upper);
            QCOMPARE(QRect(data->mapTo(mWin.get(), QPoint()), data->size()), lower);
            // Where the two places overlap, the data square is the one on top.
            const QRect both = upper.intersected(lower);
            if (!both.isEmpty()) {
                QWidget *inner = clock->parentWidget();
                QCOMPARE(inner->childAt(inner->mapFrom(mWin.get(), both.center())), data);
            }
        };
    });
    answerInstructions(true);
    mWin->sendMenu();

    QVERIFY(checked);
    QCOMPARE(upper.intersects(lower), spread == 0);
    // Afterwards the squares are hidden.
    QVERIFY(!transfer()->panel()->clockSquare()->isVisibleTo(transfer()->panel()));
    QVERIFY(!transfer()->panel()->dataSquare()->isVisibleTo(transfer()->panel()));
    QVERIFY(!transfer()->panel()->isVisible());
}

void tst_Transfer::gaugeFinalValue_data()
{
    QTest::addColumn<bool>("main");
    QTest::addColumn<bool>("sub1");
    QTest::addColumn<bool>("sub2");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<int>("finalValue");
    // Maximum = data bytes + 5; sent = 3 type bytes + one checksum per list + data.
    QTest::addRow("main only: one short") << true << false << false << 4 << 8;
    QTest::addRow("two lists: full at the end") << true << true << false << 6 << 11;
    QTest::addRow("three lists: full a byte early") << true << true << true << 10 << 15;
}

void tst_Transfer::gaugeFinalValue()
{
    QFETCH(bool, main);
    QFETCH(bool, sub1);
    QFETCH(bool, sub2);
    QFETCH(int, dataBytes);
    QFETCH(int, finalValue);
    testkit::showMenu(mWin->document(), menuWithLists(main, sub1, sub2));

    QList<int> values;
    useFastPort([&](FastPort &port) {
        port.onProgress = [&, this] { values.append(transfer()->panel()->gauge()->value()); };
    });
    answerInstructions(true);
    mWin->sendMenu();

    QCOMPARE(mPorts, 1);
    QCOMPARE(transfer()->panel()->gauge()->maximum(), dataBytes + 5);
    QCOMPARE(transfer()->panel()->gauge()->value(), finalValue);
    QCOMPARE(values.size(), 3 + int(main) + int(sub1) + int(sub2) + dataBytes);
}

void tst_Transfer::menuBarDisabledDuringTransfer()
{
    // One level to undo, so Ctrl+Z would show if it got through.
    mWin->document().recordUnplacedCommand();
    testkit::showMenu(mWin->document(), menuWithLists(true, false, false));
    const Menu shown = mWin->menu();
    mWin->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mWin.get()));
    QList<bool> before;
    for (QAction *a : mWin->menuCommands())
        before.append(a->isEnabled());
    QVERIFY(before.contains(true));

    QList<bool> during;
    useFastPort([&](FastPort &port) {
        port.onProgress = [&, this] {
            if (!during.isEmpty())
                return;
            for (QAction *a : mWin->menuCommands())
                during.append(a->isEnabled());
            // Nor do their keys act: Ctrl+Z leaves the menu and its history.
            mWin->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), mWin.get());
            QTest::keyClick(mWin->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            // A command that still got through does not start a second transfer.
            mWin->sendMenu();
        };
    });
    answerInstructions(true);
    mWin->sendMenu();

    QCOMPARE(during, QList<bool>(before.size(), false));
    QCOMPARE(mPorts, 1);
    QCOMPARE(mWin->document().snapshotCount(), 1);
    QCOMPARE(mWin->menu(), shown);
    QList<bool> after;
    for (QAction *a : mWin->menuCommands())
        after.append(a->isEnabled());
    QCOMPARE(after, before);
    // Afterwards the same key undoes.
    mWin->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), mWin.get());
    QTest::keyClick(mWin->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(mWin->document().snapshotCount(), 0);
}

// The palette, the lists and the position panel lie under the black panel:
// during a transfer their keys do nothing, though nothing is disabled, the
// cancel button has the focus, and afterwards the focus is back where it was.
void tst_Transfer::coveredControlsTakeNoKeys()
{
    testkit::showMenu(mWin->document(), menuWithLists(true, false, false));
    const Menu before = mWin->menu();
    QWidget *tabs = mWin->findChild<QWidget *>(QStringLiteral("FlatTab2"));
    QVERIFY(tabs);
    tabs->setFocus();
    QString focusDuring;
    bool enabledDuring = false;
    useFastPort([&](FastPort &port) {
        port.onProgress = [&, this] {
            if (!focusDuring.isEmpty())
                return;
            focusDuring = mWin->focusWidget() ? mWin->focusWidget()->objectName() : QStringLiteral("<none>");
            enabledDuring = tabs->isEnabled();
            QTest::keyClick(tabs, Qt::Key_Right);
            QTest::keyClick(mWin.get(), Qt::Key_F6);
            PictureWidget *cell = mWin->listGrid()->cell(0, Lane::Action, 0);
            QTest::keyClick(cell, Qt::Key_Delete);
        };
    });
    answerInstructions(true);
    mWin->sendMenu();
    QCOMPARE(focusDuring, QStringLiteral("FlatButton1"));
    QVERIFY(enabledDuring);
    QCOMPARE(mWin->listGrid()->selectedList(), 0);
    QCOMPARE(mWin->menu(), before);
    QCOMPARE(mWin->focusWidget(), tabs);
}

void tst_Transfer::cancelThenTransferAgain()
{
    testkit::showMenu(mWin->document(), menuWithLists(true, true, false));
    useFastPort([this](FastPort &port) {
        port.onProgress = [this, &port] {
            // The first transfer is cancelled once its first byte has gone.
            if (mPorts == 1 && port.steps == 1)
                QTest::mouseClick(transfer()->panel()->cancelButton(), Qt::LeftButton);
        };
    });
    answerInstructions(true);
    mWin->sendMenu();

    QVERIFY(abortFlag());
    QCOMPARE(transfer()->panel()->gauge()->value(), 1);
    QCOMPARE(mPorts, 1);
    QVERIFY(!transfer()->panel()->isVisible());
    QVERIFY(mWin->isVisible());

    // The next transfer starts with the flag cleared and runs in full.
    answerInstructions(true);
    mWin->sendMenu();
    QCOMPARE(mPorts, 2);
    QVERIFY(!abortFlag());
    QCOMPARE(transfer()->panel()->gauge()->value(), transfer()->panel()->gauge()->maximum());
}

void tst_Transfer::closeDuringTransfer()
{
    testkit::showMenu(mWin->document(), menuWithLists(true, false, false));
    bool closedAtOnce = true;
    bool clockWhite = false, dataWhite = true;
    useFastPort([&](FastPort &port) {
        port.onProgress = [&, this] {
            if (port.steps == 1)
                closedAtOnce = mWin->close();   // the close box
        };
        port.onChange = [&] {
            clockWhite = port.clock;
            dataWhite = port.data;
        };
    });
    answerInstructions(true);
    // The menu has unsaved changes: the close asks about them, but only once
    // the transfer has stopped and unwound.
    bool askedDuringTransfer = true;
    answerUnsavedQuestion(*mWin, askedDuringTransfer);
    mWin->sendMenu();

    // The close waited for the transfer, which ended with its end mark.
    QVERIFY(!closedAtOnce);
    QVERIFY(abortFlag());
    QVERIFY(clockWhite);
    QVERIFY(!dataWhite);
    QCOMPARE(transfer()->panel()->gauge()->value(), 1);
    QTRY_VERIFY(!mWin->isVisible());
    QVERIFY(!askedDuringTransfer);
}

void tst_Transfer::closeWhileConfirming()
{
    // A close request while the instructions are up ends the dialog as a
    // cancel; nothing is sent and the window then closes.
    testkit::showMenu(mWin->document(), menuWithLists(true, false, false));
    useFastPort();
    bool closedAtOnce = true;
    QTimer::singleShot(0, [&, this] { closedAtOnce = mWin->close(); });
    bool askedDuringTransfer = true;
    answerUnsavedQuestion(*mWin, askedDuringTransfer);
    mWin->sendMenu();

    QVERIFY(!closedAtOnce);
    QCOMPARE(mPorts, 0);
    QVERIFY(!qobject_cast<TransferInstructions *>(QApplication::activeModalWidget()));
    QTRY_VERIFY(!mWin->isVisible());
    QVERIFY(!askedDuringTransfer);
}

void tst_Transfer::durationAndCountdown_data()
{
    QTest::addColumn<bool>("main");
    QTest::addColumn<bool>("sub1");
    QTest::addColumn<bool>("sub2");
    QTest::addColumn<int>("seconds");
    // Main list 5 bytes with its checksum: 4 + 32 + 32 + 152 + 2 phases and two
    // pauses of 80 ms: 9,040 ms.
    QTest::addRow("main only") << true << false << false << 10;
    // 5, 3 and 5 bytes: 4 + 152 + 104 + 152 + 2 phases, pauses of 60 and 68 ms:
    // 16,688 ms.
    QTest::addRow("three lists") << true << true << true << 17;
    QTest::addRow("empty menu: no figure") << false << false << false << 0;
}

// The dialog announces the time the transfer takes, rounded up to whole
// seconds, and the label beside the gauge counts down from the same figure.
void tst_Transfer::durationAndCountdown()
{
    QFETCH(bool, main);
    QFETCH(bool, sub1);
    QFETCH(bool, sub2);
    QFETCH(int, seconds);
    testkit::showMenu(mWin->document(), menuWithLists(main, sub1, sub2));
    const QString announced = QStringLiteral("転送には約 %1 秒かかります。").arg(seconds);

    bool checked = false;
    const auto checkDialog = [&] {
        TransferInstructions *dialog = qobject_cast<TransferInstructions *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *line = dialog->findChild<QLabel *>(QStringLiteral("TransferDuration"));
        QVERIFY(line);
        QCOMPARE(line->isVisible(), seconds > 0);
        if (seconds > 0) {
            QCOMPARE(line->text(), announced);
            QCOMPARE(line->accessibleName(), announced);
        }
        checked = true;
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("FlatButton1")), Qt::LeftButton);
    };
    if (seconds > 0)
        QTimer::singleShot(0, checkDialog);
    else
        answerCheck(true, [&] { QTimer::singleShot(0, checkDialog); });

    QLabel *left = transfer()->panel()->secondsLeft();
    QCOMPARE(left->objectName(), QStringLiteral("SecondsLeft"));
    QStringList shown;
    useFastPort([&](FastPort &port) {
        port.onChange = [&] {
            QVERIFY(left->isVisible());
            QCOMPARE(left->accessibleName(), left->text());
            if (shown.isEmpty() || shown.last() != left->text())
                shown.append(left->text());
        };
    });
    mWin->sendMenu();
    QVERIFY(checked);
    QVERIFY(!left->isVisibleTo(transfer()->panel()));

    // Every second from the announced figure down to the last one.
    QStringList expected;
    for (int s = seconds; s >= 1; --s)
        expected << QStringLiteral("残り %1 秒").arg(s);
    QCOMPARE(shown, expected);
}

void tst_Transfer::findingsBeforeSending_data()
{
    QTest::addColumn<Menu>("menu");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<bool>("send");   // the answer: このまま転送 or 戻る

    QTest::addRow("clean menu: no question") << menuWithLists(true, true, true) << QStringList() << true;
    Menu noCondition = menuWithLists(true, false, false);
    noCondition.cell(0, Lane::Condition, 1) = kEmptyCode;
    noCondition.lists[0].labels[1].number = 0;
    Menu noReference = menuWithLists(true, false, false);
    noReference.cell(1, Lane::Action, 2) = kRightTurnCode;
    noReference.cell(1, Lane::Condition, 2) = lightConditionCode(1);
    const QStringList twoFindings{QStringLiteral("メニュー 2 番: 動作に時間も光センサーの条件もありません"),
                                  QStringLiteral("サブメニュー 1 の 3 番: 光センサーの条件がありますが、"
                                                 "メニュー 1 番にセンサー基準の設定がありません")};
    Menu both = noCondition;
    both.cell(1, Lane::Action, 2) = kRightTurnCode;
    both.cell(1, Lane::Condition, 2) = lightConditionCode(1);
    QTest::addRow("go back") << both << twoFindings << false;
    QTest::addRow("send anyway") << both << twoFindings << true;
    QTest::addRow("empty menu, go back") << Menu{} << QStringList{QStringLiteral("メニューが空です")} << false;
}

// What the checker finds is shown before the instructions, one line each, and
// the user sends anyway or goes back to the menu as it was.
void tst_Transfer::findingsBeforeSending()
{
    QFETCH(Menu, menu);
    QFETCH(QStringList, findings);
    QFETCH(bool, send);
    testkit::showMenu(mWin->document(), menu);
    useFastPort();
    QList<bool> commandsBefore;
    for (QAction *a : mWin->menuCommands())
        commandsBefore.append(a->isEnabled());

    QStringList shown;
    bool panelShown = true;
    bool instructionsShown = false;
    QList<bool> commandsWhileAsking;
    if (!findings.isEmpty()) {
        answerCheck(send, [&, this] {
            TransferCheck *check = qobject_cast<TransferCheck *>(QApplication::activeModalWidget());
            QCOMPARE(check->windowTitle(), QStringLiteral("メニューの確認"));
            QVERIFY(check->isModal());
            QCOMPARE(check->sendButton()->text(), QStringLiteral("このまま転送 (&T)"));
            QCOMPARE(check->backButton()->text(), QStringLiteral("戻る"));
            // Both answers equally wide, room beside the words, the usual
            // height (a taller row would take the findings' room).
            QCOMPARE(check->sendButton()->width(), check->backButton()->width());
            QVERIFY(check->sendButton()->width() > check->sendButton()->sizeHint().width());
            QCOMPARE(check->sendButton()->height(), check->sendButton()->sizeHint().height());
            // Going back is the safe answer: it has the focus and takes Enter.
            QVERIFY(check->backButton()->isDefault());
            QVERIFY(!check->sendButton()->isDefault());
            QVERIFY(!check->findingsList()->accessibleName().isEmpty());
            for (int i = 0; i < check->findingsList()->count(); ++i)
                shown << check->findingsList()->item(i)->text();
            panelShown = transfer()->panel()->isVisible();
            for (QAction *a : mWin->menuCommands())
                commandsWhileAsking.append(a->isEnabled());
        });
    }
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (TransferInstructions *d = qobject_cast<TransferInstructions *>(QApplication::activeModalWidget()); d && d->isVisible()) {
            instructionsShown = true;
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("FlatButton1")), Qt::LeftButton);
        }
    });
    watch.start(5);
    mWin->sendMenu();

    QCOMPARE(shown, findings);
    if (!findings.isEmpty()) {
        // The question comes before the window turns black, with the menu bar
        // closed as for the whole transfer.
        QVERIFY(!panelShown);
        QCOMPARE(commandsWhileAsking, QList<bool>(commandsWhileAsking.size(), false));
    }
    QCOMPARE(instructionsShown, send);
    const bool sends = send && !transferStringsEmpty(menu);
    QCOMPARE(mPorts, sends ? 1 : 0);
    QVERIFY(!qobject_cast<TransferCheck *>(QApplication::activeModalWidget()));
    QVERIFY(!transfer()->panel()->isVisible());
    QVERIFY(!transfer()->isRunning());
    QList<bool> commandsAfter;
    for (QAction *a : mWin->menuCommands())
        commandsAfter.append(a->isEnabled());
    QCOMPARE(commandsAfter, commandsBefore);
}

void tst_Transfer::closeWhileFindingsShown()
{
    // A close request while the question is up ends it as going back; nothing
    // is sent and the window then closes.
    useFastPort();
    bool closedAtOnce = true;
    answerCheck(false, [&, this] { closedAtOnce = mWin->close(); });
    bool instructionsShown = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] { instructionsShown |= qobject_cast<TransferInstructions *>(QApplication::activeModalWidget()) != nullptr; });
    watch.start(5);
    mWin->sendMenu();

    QVERIFY(!closedAtOnce);
    QVERIFY(!instructionsShown);
    QCOMPARE(mPorts, 0);
    QTRY_VERIFY(!mWin->isVisible());
}

void tst_Transfer::linkThreadStops_data()
{
    QTest::addColumn<bool>("close");
    QTest::addRow("cancel button") << false;
    QTest::addRow("close request") << true;
}

// The program's own way: the link thread blinks the squares (here through the
// GUI thread's repaints, as on any display but X11) with real 40 ms phases,
// while the GUI thread shows the progress and takes the cancel button or the
// close request; the transfer then ends with the end mark as always.
void tst_Transfer::linkThreadStops()
{
    QFETCH(bool, close);
    testkit::showMenu(mWin->document(), menuWithLists(true, false, false));
    bool closedAtOnce = true;
    QStringList secondsShown;
    connect(transfer()->panel()->gauge(), &QProgressBar::valueChanged, this, [&, this](int value) {
        if (value != 1)
            return;
        secondsShown << transfer()->panel()->secondsLeft()->text();
        if (close)
            closedAtOnce = mWin->close();
        else
            QTest::mouseClick(transfer()->panel()->cancelButton(), Qt::LeftButton);
    });
    answerInstructions(true);
    // A close asks about the unsaved menu only once the link has stopped.
    bool askedDuringTransfer = false;
    if (close)
        answerUnsavedQuestion(*mWin, askedDuringTransfer);
    mWin->sendMenu();

    QVERIFY(abortFlag());
    // The type byte of the first frame went out; nothing after the cancel.
    QCOMPARE(transfer()->panel()->gauge()->value(), 1);
    // By then the countdown had come down from the announced 10 s: the 32nd
    // phase had begun, 9,040 - 31 x 40 = 7,800 ms before the planned end.
    QCOMPARE(secondsShown, QStringList{QStringLiteral("残り 8 秒")});
    // The end mark leaves the clock white and the data black.
    QCOMPARE(transfer()->panel()->clockSquare()->brushColor(), QColor(Qt::white));
    QCOMPARE(transfer()->panel()->dataSquare()->brushColor(), QColor(Qt::black));
    QVERIFY(!transfer()->panel()->isVisible());
    QVERIFY(!transfer()->isRunning());
    if (close) {
        QVERIFY(!closedAtOnce);
        QTRY_VERIFY(!mWin->isVisible());
        QVERIFY(!askedDuringTransfer);
    } else {
        QVERIFY(mWin->isVisible());
    }
}

void tst_Transfer::keysThatCancel_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");   // "cancel": the focused cancel button; "under": a cell under the panel
    QTest::addRow("Escape on the cancel button") << int(Qt::Key_Escape) << "cancel";
    QTest::addRow("Escape sent to a control under the panel") << int(Qt::Key_Escape) << "under";
    QTest::addRow("Return on the cancel button") << int(Qt::Key_Return) << "cancel";
    QTest::addRow("keypad Enter on the cancel button") << int(Qt::Key_Enter) << "cancel";
    QTest::addRow("Space on the cancel button") << int(Qt::Key_Space) << "cancel";
}

// Escape anywhere in the window, or Enter or Space on the focused cancel
// button, stops a running transfer; the end is shown on the window.
void tst_Transfer::keysThatCancel()
{
    QFETCH(int, key);
    QFETCH(QString, to);
    testkit::showMenu(mWin->document(), menuWithLists(true, true, false));
    mWin->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mWin.get()));
    bool focused = false;
    useFastPort([&](FastPort &port) {
        port.onProgress = [&, this] {
            if (port.steps != 1)
                return;
            QToolButton *cancel = transfer()->panel()->cancelButton();
            focused = mWin->focusWidget() == cancel;
            QWidget *target = to == "cancel" ? static_cast<QWidget *>(cancel)
                                             : mWin->listGrid()->cell(0, Lane::Action, 0);
            QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        };
    });
    answerInstructions(true);
    mWin->sendMenu();

    QVERIFY(focused);
    QVERIFY(abortFlag());
    QCOMPARE(transfer()->panel()->gauge()->value(), 1);
    QLabel *words = transfer()->panel()->endWords();
    QVERIFY(words->isVisible());
    QCOMPARE(words->text(), QStringLiteral("転送を中止しました"));
    QCOMPARE(words->accessibleName(), words->text());
}

// A screen reader reads the named gauge, the seconds left now and then with
// the focused cancel button, and how the transfer ended.
void tst_Transfer::transferTalks()
{
    testkit::showMenu(mWin->document(), menuWithLists(true, true, true));
    QStringList withCancel;
    useFastPort([&, this](FastPort &port) {
        port.onProgress = [&, this] {
            const QString now = transfer()->panel()->cancelButton()->accessibleDescription();
            if (withCancel.isEmpty() || withCancel.last() != now)
                withCancel << now;
        };
    });
    answerInstructions(true);
    mWin->sendMenu();
    withCancel << transfer()->panel()->cancelButton()->accessibleDescription();

    QCOMPARE(QAccessible::queryAccessibleInterface(transfer()->panel()->gauge())->text(QAccessible::Name),
             QStringLiteral("転送の進み具合"));
    QVERIFY2(withCancel.size() >= 3, qPrintable(withCancel.join(u'|')));
    // The whole seconds at the start, then every fifth second, then the end.
    QVERIFY(withCancel.first().startsWith(QStringLiteral("残り ")));
    for (qsizetype i = 1; i + 1 < withCancel.size(); ++i) {
        const int s = withCancel[i].section(u' ', 1, 1).toInt();
        QVERIFY2(s > 0 && s % TransferPanel::kSpokenEverySeconds == 0, qPrintable(withCancel.join(u'|')));
    }
    QCOMPARE(withCancel.last(), QStringLiteral("転送が終わりました"));
    QLabel *words = transfer()->panel()->endWords();
    QVERIFY(words->isVisible());
    QCOMPARE(words->text(), QStringLiteral("転送が終わりました"));
    QCOMPARE(words->accessibleName(), words->text());
    // The words go after a moment.
    QTRY_VERIFY_WITH_TIMEOUT(!words->isVisible(), TransferPanel::kEndWordsMs + 5000);
}

// The window turns black behind the instructions, but the cancel button takes
// the focus only once something is sent: while the instructions are up and
// after they are cancelled, the focus stays on the control it was on.
void tst_Transfer::instructionsLeaveTheFocus()
{
    testkit::showMenu(mWin->document(), menuWithLists(true, false, false));
    mWin->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mWin.get()));
    PictureWidget *cell = mWin->listGrid()->cell(0, Lane::Action, 1);
    cell->setFocus();
    QCOMPARE(mWin->focusWidget(), cell);
    useFastPort();
    QWidget *focusDuring = nullptr;
    QTimer::singleShot(0, this, [&, this] {
        focusDuring = mWin->focusWidget();
        answerInstructions(false);
    });
    mWin->sendMenu();
    QCOMPARE(mPorts, 0);
    QCOMPARE(focusDuring, cell);
    QCOMPARE(mWin->focusWidget(), cell);
}

// In the question about the findings Enter presses the focused button: 戻る
// where it opens, "このまま転送" once the focus is there.
void tst_Transfer::checkButtonsTakeEnter()
{
    useFastPort();
    bool instructionsShown = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto *d = qobject_cast<TransferInstructions *>(QApplication::activeModalWidget()); d && d->isVisible()) {
            instructionsShown = true;
            d->reject();
        }
    });
    watch.start(5);
    for (bool toSend : {false, true}) {
        instructionsShown = false;
        QTimer::singleShot(0, this, [toSend] {
            auto *check = qobject_cast<TransferCheck *>(QApplication::activeModalWidget());
            QVERIFY(check);
            QWidget *button = toSend ? static_cast<QWidget *>(check->sendButton()) : check->backButton();
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
        });
        mWin->sendMenu();
        QCOMPARE(instructionsShown, toSend);
    }
}

QTEST_MAIN(tst_Transfer)
#include "tst_transfer.moc"
