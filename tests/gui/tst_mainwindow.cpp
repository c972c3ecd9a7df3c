// The main window through its real widgets: layout, page and list switching,
// the refresh of stored records and the undo command's tab rules.

#include "picturewidget.h"
#include "tabstrip.h"
#include "listgrid.h"
#include "qtstd.h"
#include "palette.h"
#include "pictures.h"
#include "mainwindow.h"
#include "samplemenus.h"
#include "keyboardcontroller.h"
#include "uifont.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFontDatabase>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <memory>

using namespace robomichi;

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void fontCoversEveryText();
    void init();
    void cleanup();

    void startState();
    void gridLayout_data();
    void gridLayout();
    void scrollBarFollowsMainList();
    void listScrollingMovesTheBar_data();
    void listScrollingMovesTheBar();
    void listSwitching();
    void paletteSwitching();
    void refreshValueLabels_data();
    void refreshValueLabels();
    void refreshTabs_data();
    void refreshTabs();
    void unknownCodeShowsUnknownPicture();
    void gridRepeatPictureShowsTheCount();
    void undoOverElevenPushes();
    void undoTabRules();
    void aboutBoxOpensAndCloses();
    void commandKeys_data();
    void commandKeys();
    void menuWords_data();
    void menuWords();

private:
    template<typename T> T *child(const QString &name) const
    {
        T *w = mWin->findChild<T *>(name);
        if (!w)
            qFatal("no child %s", qPrintable(name));
        return w;
    }
    void selectList(int list) { mWin->listGrid()->setTabIndex(list); }
    // Changes the menu visibly (preset 1) after pushing a snapshot, as an
    // editing command does.
    void editPreset(int value)
    {
        mWin->document().recordUnplacedCommand();
        Menu m = mWin->menu();
        m.presets[0] = value;
        testkit::showMenu(mWin->document(), m);
    }

    std::unique_ptr<MainWindow> mWin;
};

// The interface is Japanese and the two file errors are Chinese: the program's
// font list must reach an installed font for each.
void tst_MainWindow::fontCoversEveryText()
{
    const QStringList installed = QFontDatabase::families();
    for (const auto system : {QFontDatabase::Japanese, QFontDatabase::SimplifiedChinese}) {
        bool covered = false;
        for (const QString &family : uiFont(11).families())
            covered = covered || (installed.contains(family) && QFontDatabase::writingSystems(family).contains(system));
        QVERIFY2(covered, qPrintable(QFontDatabase::writingSystemName(system)));
    }
}

void tst_MainWindow::init()
{
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
}

void tst_MainWindow::cleanup()
{
    mWin.reset();
}

void tst_MainWindow::startState()
{
    QCOMPARE(mWin->windowHandle()->title(), QStringLiteral("ロボミチ"));
    QCOMPARE(mWin->client()->size(), QSize(901, 507));
    QCOMPARE(mWin->minimumSize(), mWin->maximumSize());
    QVERIFY(!mWin->undoAction()->isEnabled());
    QCOMPARE(mWin->listGrid()->selectedList(), 0);
    QCOMPARE(mWin->palette()->selectedTab(), 0);
    for (int k = 0; k < 9; ++k)
        QCOMPARE(mWin->palette()->presetLabel(k)->text(), QString::asprintf("%d.0", k + 1));
    QCOMPARE(mWin->palette()->repeatCountLabel()->text(), QStringLiteral("005"));
    for (int k = 0; k < 24; ++k) {
        QVERIFY(mWin->listGrid()->cell(0, Lane::Repeat, k)->isVisible());
        QCOMPARE(mWin->listGrid()->stepLabel(0, k)->text(), QString::number(k + 1));
        QVERIFY(!mWin->listGrid()->valueLabel(0, k)->isVisible());
    }
    // The 25th repeat cell exists but lies under the end cover.
    PictureWidget *last = mWin->listGrid()->cell(0, Lane::Repeat, 24);
    QLabel *cover = child<QLabel>(QStringLiteral("FlatImage46"));
    QVERIFY(cover->geometry().contains(last->geometry()));
    QVERIFY(cover->isVisible());
    QCOMPARE(mWin->listGrid()->scrollBox(1)->findChildren<PictureWidget *>(QRegularExpression("^MlxImg11")).size(), 8);
    QVERIFY(!mWin->listGrid()->cell(1, Lane::Repeat, 0)->isVisible());
    // Every palette icon carries its code.
    QCOMPARE(mWin->palette()->icon(13)->tag(), 8 * 65536 + 90 * 256 + 0x28);
    QCOMPARE(mWin->palette()->icon(23)->tag(), 0x540);
}

void tst_MainWindow::gridLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("pos");
    for (int k : {0, 1, 23}) {
        QTest::addRow("repeat %d", k) << QStringLiteral("MlxImg10%1").arg(k) << QPoint(10 + 71 * k, 10);
        QTest::addRow("action %d", k) << QStringLiteral("MlxImg20%1").arg(k) << QPoint(31 + 71 * k, 48);
        QTest::addRow("condition %d", k) << QStringLiteral("MlxImg30%1").arg(k) << QPoint(31 + 71 * k, 114);
    }
    QTest::addRow("25th repeat cell") << QStringLiteral("MlxImg1024") << QPoint(1714, 10);
    QTest::addRow("sub-list 2 action 7") << QStringLiteral("MlxImg227") << QPoint(31 + 71 * 7, 48);
}

void tst_MainWindow::gridLayout()
{
    QFETCH(QString, name);
    QFETCH(QPoint, pos);
    QCOMPARE(child<QWidget>(name)->pos(), pos);
}

void tst_MainWindow::scrollBarFollowsMainList()
{
    QScrollArea *box = mWin->listGrid()->scrollBox(0);
    QScrollBar *bar = mWin->listGrid()->scrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), box->widget()->width() - 570);
    QCOMPARE(child<QLabel>(QStringLiteral("MlxLbl205"))->x(), 45 + 71 * 5);
    bar->setValue(200);
    QCOMPARE(box->horizontalScrollBar()->value(), 200);
    // The lane headers stand level with the main list's first cells.
    const int top = mWin->listGrid()->cell(0, Lane::Action, 0)->mapTo(mWin->client(), QPoint()).y();
    QCOMPARE(child<QLabel>(QStringLiteral("FlatImage29"))->y(), top);
}

void tst_MainWindow::listScrollingMovesTheBar_data()
{
    QTest::addColumn<QPoint>("wheel");     // angle delta of one wheel turn; none: a key
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("barStart");
    QTest::addColumn<int>("direction");    // which way the list moves
    QTest::addRow("wheel turned down") << QPoint(0, -120) << 0 << 100 << 1;
    QTest::addRow("wheel turned up") << QPoint(0, 120) << 0 << 100 << -1;
    QTest::addRow("wheel tilted right") << QPoint(-120, 0) << 0 << 100 << 1;
    QTest::addRow("right arrow") << QPoint() << int(Qt::Key_Right) << 100 << 1;
    QTest::addRow("left arrow") << QPoint() << int(Qt::Key_Left) << 100 << -1;
    // Past the list's own end the bar reaches further; the first turn back
    // moves the list, and the bar with it.
    QTest::addRow("wheel turned up past the list's end") << QPoint(0, 120) << 0 << -1 << -1;
}

// The bar below the lists is the only holder of their position: a list moved
// by the wheel or by keys moves the bar to the same place, and a later move of
// the bar carries on from there.
void tst_MainWindow::listScrollingMovesTheBar()
{
    QFETCH(QPoint, wheel);
    QFETCH(int, key);
    QFETCH(int, barStart);
    QFETCH(int, direction);
    QScrollArea *box = mWin->listGrid()->scrollBox(0);
    QScrollBar *own = box->horizontalScrollBar();
    QScrollBar *bar = mWin->listGrid()->scrollBar();
    QVERIFY(bar->maximum() > own->maximum());
    bar->setValue(barStart < 0 ? bar->maximum() : barStart);
    const int before = own->value();

    if (key) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key(key));
    } else {
        // Where a turn over a cell ends up: the cells leave the wheel to the
        // list's viewport.
        QWidget *over = box->viewport();
        const QPointF at(100, 100);
        QWheelEvent turn(at, over->mapToGlobal(at), QPoint(), wheel, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &turn);
    }
    QVERIFY2((own->value() - before) * direction > 0, qPrintable(QString::number(own->value())));
    QCOMPARE(bar->value(), own->value());

    bar->setValue(bar->value() - 5);
    QCOMPARE(own->value(), bar->value());
}

void tst_MainWindow::listSwitching()
{
    selectList(1);
    QCOMPARE(mWin->listGrid()->selectedList(), 1);
    QVERIFY(mWin->listGrid()->scrollBox(1)->isVisible());
    QVERIFY(!mWin->listGrid()->scrollBox(0)->isVisible());
    QVERIFY(!mWin->listGrid()->scrollBar()->isVisible());
    QVERIFY(!mWin->palette()->icon(22)->isVisible());
    QVERIFY(mWin->palette()->isHidden(1));
    const QImage subHeader = child<QLabel>(QStringLiteral("FlatImage28"))->pixmap().toImage();
    QCOMPARE(subHeader, Pictures::repeatHeaderSub1().toImage());

    selectList(0);
    QVERIFY(mWin->listGrid()->scrollBox(0)->isVisible());
    QVERIFY(mWin->listGrid()->scrollBar()->isVisible());
    QVERIFY(mWin->palette()->icon(22)->isVisible());
    QVERIFY(!mWin->palette()->isHidden(1));
    QCOMPARE(child<QLabel>(QStringLiteral("FlatImage28"))->pixmap().toImage(), Pictures::repeatHeaderMain().toImage());
}

void tst_MainWindow::paletteSwitching()
{
    mWin->palette()->setTabIndex(1);
    QVERIFY(child<QWidget>(QStringLiteral("FlatPanel2"))->isVisible());
    QVERIFY(!child<QWidget>(QStringLiteral("FlatPanel1"))->isVisible());
    QVERIFY(mWin->listGrid()->isHidden(1));
    QVERIFY(mWin->listGrid()->isHidden(2));
    QCOMPARE(mWin->listGrid()->visibleTabCount(), 1);
    QCOMPARE(mWin->listGrid()->selectedList(), 0);
    mWin->palette()->setTabIndex(0);
    QVERIFY(child<QWidget>(QStringLiteral("FlatPanel1"))->isVisible());
    QVERIFY(!mWin->listGrid()->isHidden(1));
    QVERIFY(!mWin->listGrid()->isHidden(2));
}

void tst_MainWindow::refreshValueLabels_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");
    QTest::addRow("time") << 20 << 2 << true << "2.0";
    QTest::addRow("count") << 5 << 4 << true << "005";
    QTest::addRow("300 shows 44") << 300 << 4 << true << "044";
    QTest::addRow("256 hidden") << 256 << 2 << false << "1";
    QTest::addRow("kind 0 keeps the caption") << 7 << 0 << true << "1";
    QTest::addRow("upper bits ignored") << (0x1234 << 8) + 20 << 2 << true << "2.0";
}

void tst_MainWindow::refreshValueLabels()
{
    QFETCH(int, number);
    QFETCH(int, kind);
    QFETCH(bool, shown);
    QFETCH(QString, caption);
    MenuSnapshot s = MenuSnapshot{};
    s.presets = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    s.repeatCount = 5;
    s.lists[0].action[3] = kForwardCode;
    s.lists[0].condition[3] = timePresetCode(0);
    s.lists[0].numbers[3] = number;
    s.lists[0].kinds[3] = std::uint8_t(kind);
    mWin->selectTabs(mWin->document().loadRecord(s));
    PictureWidget *label = mWin->listGrid()->valueLabel(0, 3);
    QCOMPARE(label->isVisible(), shown);
    QCOMPARE(label->text(), caption);
    QCOMPARE(mWin->menu().lists[0].labels[3].number, number & 255);
    // The label lies right-aligned along the bottom of its condition cell.
    const QWidget *cond = mWin->listGrid()->cell(0, Lane::Condition, 3);
    QCOMPARE(label->x(), cond->x());
    QCOMPARE(label->width(), 28);
    QCOMPARE(label->geometry().bottom() + 1, cond->geometry().bottom() + 1 - 3);
    QCOMPARE(mWin->listGrid()->cell(0, Lane::Condition, 3)->pixmap().toImage(), Pictures::paletteIcon(5).toImage());
}

void tst_MainWindow::refreshTabs_data()
{
    QTest::addColumn<int>("palette");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("shownList");
    QTest::addRow("sub-list 2") << 0 << 2 << 2;
    QTest::addRow("list byte past the last tab") << 0 << 7 << 2;
    QTest::addRow("applied page with the main list") << 1 << 0 << 0;
    QTest::addRow("applied page with a sub-list") << 1 << 2 << 2;
    QTest::addRow("palette byte past the last tab") << 9 << 1 << 1;
}

void tst_MainWindow::refreshTabs()
{
    QFETCH(int, palette);
    QFETCH(int, list);
    QFETCH(int, shownList);
    MenuSnapshot s = makeSnapshot(Menu{}, std::uint8_t(palette), std::uint8_t(list));
    mWin->selectTabs(mWin->document().loadRecord(s));
    QCOMPARE(mWin->listGrid()->selectedList(), shownList);
    QVERIFY(mWin->listGrid()->scrollBox(shownList)->isVisible());
    // Selecting a list always returns the palette to its first page.
    QCOMPARE(mWin->palette()->selectedTab(), 0);
    QVERIFY(child<QWidget>(QStringLiteral("FlatPanel1"))->isVisible());
    QVERIFY(!mWin->listGrid()->isHidden(1));
    QVERIFY(!mWin->listGrid()->isHidden(2));
}

void tst_MainWindow::unknownCodeShowsUnknownPicture()
{
    MenuSnapshot s = makeSnapshot(Menu{}, 0, 0);
    s.lists[0].action[0] = kForwardCode;
    s.lists[0].action[1] = 0x14;   // a motion index with no picture
    s.lists[0].condition[1] = 0x90; // category 9
    s.lists[0].repeat[2] = kForwardCode;
    mWin->selectTabs(mWin->document().loadRecord(s));
    QCOMPARE(mWin->listGrid()->cell(0, Lane::Action, 0)->pixmap().toImage(), Pictures::paletteIcon(1).toImage());
    QCOMPARE(mWin->listGrid()->cell(0, Lane::Action, 1)->pixmap().toImage(), Pictures::unknownLargeCell().toImage());
    QCOMPARE(mWin->listGrid()->cell(0, Lane::Condition, 1)->pixmap().toImage(), Pictures::unknownLargeCell().toImage());
    QCOMPARE(mWin->listGrid()->cell(0, Lane::Repeat, 2)->pixmap().toImage(), Pictures::unknownSmallCell().toImage());
    QCOMPARE(mWin->menu().lists[0].action[1], 0x14);
    QCOMPARE(mWin->listGrid()->cell(0, Lane::Action, 1)->tag(), 0x14);
}

// The repeat lane's repeat picture carries the menu's repeat count, as the
// palette's caption does: it follows a new count and an undo of it.
void tst_MainWindow::gridRepeatPictureShowsTheCount()
{
    MenuSnapshot s = makeSnapshot(Menu{}, 0, 0);
    s.lists[0].repeat[1] = kRepeatStartCode;
    s.lists[0].repeat[3] = kRepeatCode;
    mWin->selectTabs(mWin->document().loadRecord(s));
    const PictureWidget *repeat = mWin->listGrid()->cell(0, Lane::Repeat, 3);
    const QImage five = Pictures::smallRepeat(5).toImage();
    const QImage twelve = Pictures::smallRepeat(12).toImage();
    QVERIFY(five != twelve);
    QCOMPARE(repeat->pixmap().toImage(), five);

    mWin->document().editRepeatCount(12);
    QCOMPARE(mWin->palette()->repeatCountLabel()->text(), QStringLiteral("012"));
    QCOMPARE(repeat->pixmap().toImage(), twelve);
    // The start of the block shows no count and is left as it was.
    QCOMPARE(mWin->listGrid()->cell(0, Lane::Repeat, 1)->pixmap().toImage(), Pictures::smallRepeatStart().toImage());

    mWin->undoAction()->trigger();
    QCOMPARE(mWin->menu().repeatCount, 5);
    QCOMPARE(repeat->pixmap().toImage(), five);
}

void tst_MainWindow::undoOverElevenPushes()
{
    for (int i = 1; i <= 11; ++i)
        editPreset(100 + i);  // the state before edit i has preset 100 + i - 1
    QCOMPARE(mWin->document().snapshotCount(), 10);
    QVERIFY(mWin->undoAction()->isEnabled());
    for (int i = 11; i >= 2; --i) {
        mWin->undoAction()->trigger();
        QCOMPARE(mWin->menu().presets[0], 100 + i - 1);
        QCOMPARE(mWin->palette()->presetLabel(0)->text(), toQString(timeCaption(100 + i - 1)));
    }
    // The state before the first edit has been dropped from the full history.
    QVERIFY(!mWin->undoAction()->isEnabled());
    mWin->undoAction()->trigger();
    QCOMPARE(mWin->menu().presets[0], 101);
    QCOMPARE(mWin->document().snapshotCount(), 0);
}

void tst_MainWindow::undoTabRules()
{
    // Three snapshots taken while sub-list 1 is shown.
    selectList(1);
    editPreset(11);
    editPreset(12);
    editPreset(13);
    selectList(0);
    // Two or more left: the list stored in the newest remaining snapshot.
    mWin->undoAction()->trigger();
    QCOMPARE(mWin->document().snapshotCount(), 2);
    QCOMPARE(mWin->listGrid()->selectedList(), 1);
    QCOMPARE(mWin->palette()->selectedTab(), 0);
    // One or none left: the main list.
    mWin->undoAction()->trigger();
    QCOMPARE(mWin->listGrid()->selectedList(), 0);
    selectList(2);
    mWin->undoAction()->trigger();
    QCOMPARE(mWin->listGrid()->selectedList(), 0);
    QCOMPARE(mWin->menu().presets[0], 10);
}

void tst_MainWindow::aboutBoxOpensAndCloses()
{
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("ロボミチ"));
        QCOMPARE(box->size(), QSize(414, 313));
        seen = true;
        QTest::mouseClick(box->findChild<QWidget *>(QStringLiteral("FlatButton1")), Qt::LeftButton);
    });
    mWin->findChild<QAction *>(QStringLiteral("Abort1"))->trigger();
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_MainWindow::commandKeys_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("focus");   // where the keys go: "window", "palette" or "grid"

    QTest::addRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << "Open1" << "window";
    QTest::addRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << "Close1" << "palette";
    QTest::addRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << "Undo1" << "grid";
    QTest::addRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << "Print1" << "grid";
    QTest::addRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "Exit1" << "palette";
}

// The desktop's usual keys run their menu commands (and show beside them)
// wherever the keyboard is, and no other key of the window is the same.
void tst_MainWindow::commandKeys()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, command);
    QFETCH(QString, focus);

    auto *action = child<QAction>(command);
    QCOMPARE(action->shortcut(), key);
    int holders = 0;
    for (const QAction *a : mWin->findChildren<QAction *>())
        holders += a->shortcuts().contains(key) ? 1 : 0;
    for (const QShortcut *s : mWin->findChildren<QShortcut *>())
        holders += s->keys().contains(key) ? 1 : 0;
    QCOMPARE(holders, 1);

    editPreset(30);   // something to undo
    mWin->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mWin.get()));
    if (focus == QLatin1String("palette"))
        mWin->keyboard()->focusPalette();
    else if (focus == QLatin1String("grid"))
        mWin->keyboard()->focusGrid();

    // A command that opens a dialog finds it answered with Escape; a question
    // about the unsaved preset is answered with 保存しない.
    QSignalSpy triggered(action, &QAction::triggered);
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            if (auto *discard = modal->findChild<QAbstractButton *>(QStringLiteral("DiscardButton")))
                discard->click();
            else if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        }
    });
    closer.start(10);
    QTest::keySequence(mWin->windowHandle(), key);
    QCOMPARE(triggered.count(), 1);
    if (command == QLatin1String("Undo1"))
        QCOMPARE(mWin->menu().presets[0], 10);
    if (command == QLatin1String("Exit1"))
        QVERIFY(!mWin->isVisible());
}

// The menu bar says each command in the window's own words, in its order:
// every menu and command, with its mnemonic and trailing marks.
void tst_MainWindow::menuWords_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("commands");   // "name=text", "-" for a separator

    QTest::addRow("File1") << "File1" << QStringLiteral("ファイル (&F) ")
        << QStringList{"Open1=開く (&O)", "Close1=名前をつけて保存 (&S)", "-", "Print1=印刷 (&P)...",
                       "ExportPdf1=PDF に書き出す (&D)...", "SaveImage1=画像として保存 (&G)...", "-", "Exit1=終了 (&X)"};
    QTest::addRow("Edit1") << "Edit1" << QStringLiteral("編集 (&E)")
        << QStringList{"Undo1=元に戻す (&U)", "-", "InitialMenu1=メニュー初期化 (&P)", "InitialTime1=時間初期化(&T)", "-",
                       "extShow1=テキスト表示(&Z)"};
    QTest::addRow("Run1") << "Run1" << QStringLiteral("実行 (&R)")
        << QStringList{"DataSend1=メニュー転送 (&T)", "Preview1=動作確認 (&V)..."};
    QTest::addRow("Help1") << "Help1" << QStringLiteral("ヘルプ (&H)")
        << QStringList{"KeyTable1=キーボード操作 (&K)", "Abort1=バージョン情報 (&A)"};
}

void tst_MainWindow::menuWords()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, commands);

    auto *m = child<QMenu>(menu);
    QCOMPARE(m->title(), title);
    QVERIFY(mWin->menuBar()->actions().contains(m->menuAction()));
    QStringList shown;
    for (const QAction *a : m->actions())
        shown << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u'=' + a->text());
    QCOMPARE(shown, commands);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
