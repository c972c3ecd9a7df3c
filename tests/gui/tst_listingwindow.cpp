// The listing window through the main window's command: placement, size,
// modality, contents, and that it is gone with whatever was typed once closed.

#include "listing.h"
#include "qtstd.h"
#include "mainwindow.h"
#include "samplemenus.h"
#include "listingwindow.h"

#include <QAction>
#include <QApplication>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace robomichi;

class tst_ListingWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsListingAtTopRight();
    void closingDestroys_data();
    void closingDestroys();
    void scrollBarOnlyWhenTooLong_data();
    void scrollBarOnlyWhenTooLong();

private:
    // Triggers the listing command and runs inspect on the modal window from
    // inside its event loop; the window is closed afterwards in any case.
    void runListing(const std::function<void(ListingWindow *)> &inspect,
                    const std::function<void(ListingWindow *)> &close = {});

    std::unique_ptr<MainWindow> mWin;
};

void tst_ListingWindow::init()
{
    mWin = std::make_unique<MainWindow>();
    mWin->move(60, 40);
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));

    Menu m;
    m.lists[0].repeat[0] = kRepeatStartCode;
    m.lists[0].action[0] = kForwardCode;
    m.lists[0].condition[0] = timePresetCode(0);
    m.lists[0].labels[0].number = 10;
    m.lists[0].action[1] = kCallSub1Code;
    m.lists[0].condition[1] = kBlockedCode;
    m.lists[1].action[0] = kLeftTurnCode;
    m.lists[1].condition[0] = timePresetCode(4);
    m.lists[1].labels[0].number = 5;
    testkit::showMenu(mWin->document(), m);
}

void tst_ListingWindow::cleanup()
{
    mWin.reset();
}

void tst_ListingWindow::runListing(const std::function<void(ListingWindow *)> &inspect,
                              const std::function<void(ListingWindow *)> &close)
{
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto *dlg = qobject_cast<ListingWindow *>(QApplication::activeModalWidget());
        if (dlg) {
            seen = true;
            inspect(dlg);
            if (close)
                close(dlg);
        }
        // Whatever happened above, leave no modal window behind.
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    QAction *command = mWin->findChild<QAction *>(QStringLiteral("extShow1"));
    QVERIFY(command);
    command->trigger();
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_ListingWindow::showsListingAtTopRight()
{
    QString title;
    QSize size, minSize, maxSize;
    QPoint topLeft, expectedTopLeft;
    bool modal = false, isInstance = false, memoFills = false, wraps = false, editable = false;
    int dialogPx = 0, memoPx = 0;
    QStringList lines;

    runListing([&](ListingWindow *dlg) {
        title = dlg->windowTitle();
        size = dlg->size();
        minSize = dlg->minimumSize();
        maxSize = dlg->maximumSize();
        const QRect main = mWin->frameGeometry();
        topLeft = dlg->frameGeometry().topLeft();
        expectedTopLeft = QPoint(main.left() + main.width() - dlg->frameGeometry().width(), main.top());
        modal = dlg->isModal();
        isInstance = QApplication::activeModalWidget() == dlg;
        auto *memo = dlg->findChild<QPlainTextEdit *>(QStringLiteral("FlatMemo1"));
        if (!memo)
            return;
        memoFills = memo->geometry() == dlg->rect();
        wraps = memo->lineWrapMode() == QPlainTextEdit::WidgetWidth;
        // Read-only, and a screen reader is told so.
        const QAccessible::State state = QAccessible::queryAccessibleInterface(memo)->state();
        editable = !memo->isReadOnly() || state.editable || !state.readOnly;
        dialogPx = dlg->font().pixelSize();
        memoPx = memo->font().pixelSize();
        lines = memo->toPlainText().split(QLatin1Char('\n'));
    });

    QCOMPARE(title, QStringLiteral("ロボミチ"));
    QCOMPARE(size, QSize(508, 362));
    QCOMPARE(minSize, size);
    QCOMPARE(maxSize, size);
    QCOMPARE(topLeft, expectedTopLeft);
    QVERIFY(modal);
    QVERIFY(isInstance);
    QVERIFY(memoFills);
    QVERIFY(wraps);
    QVERIFY(!editable);
    QCOMPARE(dialogPx, 11);
    QCOMPARE(memoPx, 13);
    const QStringList expected{
        QStringLiteral(u"動作開始!"),
        QString(),
        QStringLiteral(u"基本動作!"),
        QStringLiteral(u"01. \tリピート開始点：はい  \t前進 \t1.0 秒"),
        QStringLiteral(u"02. \tリピート開始点：いいえ\tサブ１\t"),
        QString(),
        QStringLiteral(u"サブ１"),
        QStringLiteral(u"01. \tリピート開始点：いいえ\t左折 \t0.5 秒"),
        QString(),
        QStringLiteral(u"基本動作!"),
        QString(),
        QStringLiteral(u"動作終了!"),
    };
    QCOMPARE(lines, expected);
}

void tst_ListingWindow::closingDestroys_data()
{
    QTest::addColumn<int>("way");
    QTest::addRow("close request") << 0;
    QTest::addRow("escape key") << 1;
}

// Text typed into the memo goes with the window; the next showing is fresh and
// the menu is untouched.
void tst_ListingWindow::closingDestroys()
{
    QFETCH(int, way);
    const Menu before = mWin->menu();
    QPointer<ListingWindow> first;
    runListing(
        [&](ListingWindow *dlg) {
            first = dlg;
            auto *memo = dlg->findChild<QPlainTextEdit *>(QStringLiteral("FlatMemo1"));
            if (memo)
                QTest::keyClicks(memo, QStringLiteral("typed"));
        },
        [&](ListingWindow *dlg) {
            if (way == 0)
                dlg->close();
            else
                QTest::keyClick(dlg, Qt::Key_Escape);
        });
    QVERIFY(first.isNull());
    QVERIFY(!qobject_cast<ListingWindow *>(QApplication::activeModalWidget()));
    QCOMPARE(mWin->menu(), before);

    QString text;
    runListing([&](ListingWindow *dlg) {
        if (auto *memo = dlg->findChild<QPlainTextEdit *>(QStringLiteral("FlatMemo1")))
            text = memo->toPlainText();
    });
    QCOMPARE(text, toQStringList(fillMenuText(encodeMenu(before))).join(QLatin1Char('\n')));
}

void tst_ListingWindow::scrollBarOnlyWhenTooLong_data()
{
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("bar");
    // The menu of init() lists 12 lines; each further call of its sub-list adds
    // the call, an empty line, "サブ１", one step, an empty line and "基本動作!".
    QTest::addRow("12 lines") << 0 << 12 << false;
    QTest::addRow("54 lines") << 7 << 54 << true;
}

// A listing longer than the window gets a vertical scroll bar that reaches its
// last line; a short one gets none. The window keeps its size either way.
void tst_ListingWindow::scrollBarOnlyWhenTooLong()
{
    QFETCH(int, calls);
    QFETCH(int, lineCount);
    QFETCH(bool, bar);
    Menu m = mWin->menu();
    for (int k = 0; k < calls; ++k) {
        m.lists[0].action[2 + k] = kCallSub1Code;
        m.lists[0].condition[2 + k] = kBlockedCode;
    }
    testkit::showMenu(mWin->document(), m);

    QSize size;
    int lines = 0;
    bool barShown = false, horizontalShown = true, lastLineReached = false;
    runListing([&](ListingWindow *dlg) {
        size = dlg->size();
        QPlainTextEdit *memo = dlg->memo();
        lines = memo->blockCount();
        QScrollBar *vertical = memo->verticalScrollBar();
        QTRY_COMPARE_WITH_TIMEOUT(vertical->isVisible(), bar, 2000);
        barShown = vertical->isVisible();
        horizontalShown = memo->horizontalScrollBar()->isVisible();
        // At the bar's end the last line stands inside the memo.
        vertical->setValue(vertical->maximum());
        const QTextBlock last = memo->document()->lastBlock();
        const QRect shown = memo->cursorRect(QTextCursor(last));
        lastLineReached = last.text() == QStringLiteral(u"動作終了!") && shown.top() >= 0
            && shown.bottom() < memo->viewport()->height();
    });
    QCOMPARE(lines, lineCount);
    QCOMPARE(barShown, bar);
    QVERIFY(!horizontalShown);
    QVERIFY(lastLineReached);
    QCOMPARE(size, QSize(508, 362));
}

QTEST_MAIN(tst_ListingWindow)
#include "tst_listingwindow.moc"
