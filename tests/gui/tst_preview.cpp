// The run preview window through the main window: opened from its menu and
// from F5, Space runs the robot and the grid lights its step, an edit puts the
// run back to its start, closing either window mid-run is clean, bad course
// pictures are refused with a message and change nothing, and the listing's
// line of each running step.

#include "encodedmenu.h"
#include "listgrid.h"
#include "listing.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "picturewidget.h"
#include "previewwindow.h"
#include "robotrun.h"
#include "samplemenus.h"
#include "qtseam.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace robomichi;

namespace {

QByteArray hex(const char *s)
{
    return QByteArray::fromHex(QByteArray(s).replace(' ', ""));
}

} // namespace

class tst_Preview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromMenuAndF5();
    void spaceRunsAndLightsTheStep();
    void editRestarts();
    void closingMidRun_data();
    void closingMidRun();
    void badCoursePicture_data();
    void badCoursePicture();
    void listingLines();
    void assumptionsAreKept();

private:
    PreviewWindow *openPreview();

    std::unique_ptr<MainWindow> mWin;
};

void tst_Preview::initTestCase()
{
    // The preview keeps its courses and assumptions in the user's settings.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Preview::init()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("robomichi"), QStringLiteral("preview")).clear();
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
    // Forward 1.0 s, then sub-list 1 (a right turn 1.0 s).
    Menu m;
    testkit::setStep(m, 0, 0, kForwardCode, timePresetCode(0), 10);
    testkit::setStep(m, 0, 1, kCallSub1Code, kBlockedCode);
    testkit::setStep(m, 1, 0, kRightTurnCode, timePresetCode(0), 10);
    testkit::showMenu(mWin->document(), m);
}

void tst_Preview::cleanup()
{
    mWin.reset();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("robomichi"), QStringLiteral("preview")).clear();
}

PreviewWindow *tst_Preview::openPreview()
{
    mWin->findChild<QAction *>(QStringLiteral("Preview1"))->trigger();
    auto *p = mWin->findChild<PreviewWindow *>(QStringLiteral("FrmPreview"));
    if (p)
        p->findChild<QComboBox *>(QStringLiteral("CourseChoice"))->activated(0);  // the blank sheet
    return p;
}

void tst_Preview::opensFromMenuAndF5()
{
    auto *run = mWin->menuBar()->findChild<QMenu *>(QStringLiteral("Run1"));
    QVERIFY(run);
    QAction *preview = mWin->findChild<QAction *>(QStringLiteral("Preview1"));
    QCOMPARE(preview->text(), u"動作確認 (&V)..."_qs);
    QVERIFY(run->actions().contains(preview));

    mWin->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mWin.get()));
    QTest::keyClick(mWin.get(), Qt::Key_F5);
    QPointer<PreviewWindow> p = mWin->findChild<PreviewWindow *>(QStringLiteral("FrmPreview"));
    QVERIFY(p);
    QTRY_VERIFY(p->isVisible());
    QVERIFY(!p->isModal());
    // Once only: the command brings the same window forward.
    preview->trigger();
    QCOMPARE(mWin->findChildren<PreviewWindow *>().size(), 1);
}

void tst_Preview::spaceRunsAndLightsTheStep()
{
    PreviewWindow *p = openPreview();
    QVERIFY(p);
    // (The keys Space, → and Home are pressed in the real-window test.)
    auto *start = p->findChild<QPushButton *>(QStringLiteral("StartButton"));
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(p->isRunning());
    QCOMPARE(start->accessibleName(), u"一時停止"_qs);
    // The sub-list's right turn runs: its tab is selected and its step lit.
    QTRY_VERIFY_WITH_TIMEOUT(p->run()->currentStep() && p->run()->currentStep()->list == 1, 10000);
    ListGrid *grid = mWin->listGrid();
    QTRY_COMPARE(grid->selectedList(), 1);
    QFrame *lit = grid->runFrame(1);
    QVERIFY(lit && lit->isVisible());
    QVERIFY(lit->geometry().contains(grid->cell(1, Lane::Action, 0)->geometry()));
    auto *step = p->findChild<QLabel *>(QStringLiteral("StepLabel"));
    QCOMPARE(step->text(), u"サブメニュー 1 の 1 番: 右折 · 1.0 秒"_qs);
    // The run ends at the main list's end, and says so.
    QTRY_VERIFY_WITH_TIMEOUT(p->run()->ended(), 10000);
    QCOMPARE(p->run()->endReason(), RunEnd::MainListEnded);
    QVERIFY(!p->isRunning());
    QVERIFY(!lit->isVisible());
    QVERIFY(p->findChild<QLabel *>(QStringLiteral("StatusLabel"))->text().contains(u"メインの最後まで"_qs));
    QCOMPARE(start->accessibleName(), u"開始"_qs);

    // 1 ステップ runs one step, 最初から goes back to the start.
    QTest::mouseClick(p->findChild<QPushButton *>(QStringLiteral("RestartButton")), Qt::LeftButton);
    QCOMPARE(p->run()->timeMs(), 0);
    QTest::mouseClick(p->findChild<QPushButton *>(QStringLiteral("StepButton")), Qt::LeftButton);
    QCOMPARE(p->run()->timeMs(), 1000);
    // Forward has run; the call starts sub-list 1's turn in the same moment.
    QCOMPARE(p->run()->currentStep()->list, 1);
    QCOMPARE(p->run()->currentStep()->entryIndex, 0);
}

void tst_Preview::editRestarts()
{
    PreviewWindow *p = openPreview();
    p->stepOnce();
    QCOMPARE(p->run()->timeMs(), 1000);
    mWin->document().dropIcon(DropTarget{0, 2, Lane::Action}, kStopCode);
    QCOMPARE(p->run()->timeMs(), 0);
    QVERIFY(p->findChild<QLabel *>(QStringLiteral("StatusLabel"))->text().contains(u"メニューが変わった"_qs));
    // The run is of the menu as it is now.
    p->stepOnce();
    p->stepOnce();
    p->stepOnce();
    QCOMPARE(p->run()->currentStep()->entry.action(), int(kActStop));
}

void tst_Preview::closingMidRun_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::addRow("the preview") << false;
    QTest::addRow("the main window") << true;
}

void tst_Preview::closingMidRun()
{
    QFETCH(bool, mainWindow);
    QPointer<PreviewWindow> p = openPreview();
    p->setSpeed(PreviewWindow::kSpeedMax);
    p->startOrPause();
    QTRY_VERIFY(p->run()->timeMs() > 0);
    if (mainWindow) {
        mWin.reset();
        QVERIFY(!p);
        return;
    }
    p->close();
    QTRY_VERIFY(!p);
    QVERIFY(!mWin->listGrid()->runFrame(0) || !mWin->listGrid()->runFrame(0)->isVisible());
    QVERIFY(!mWin->listGrid()->runFrame(1) || !mWin->listGrid()->runFrame(1)->isVisible());
    // Opened again, it starts afresh.
    p = openPreview();
    QCOMPARE(p->run()->timeMs(), 0);
}

void tst_Preview::badCoursePicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("widthCm");
    QTest::addColumn<QString>("message");

    // A good picture, to be given a width of 0.
    QByteArray png;
    {
        QImage picture(60, 20, QImage::Format_Grayscale8);
        picture.fill(255);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    // A PNG header announcing 20000 × 20000 pixels, with one pixel's data.
    const QByteArray hugeBytes = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d4948445200004e2000004e200800000000c61b19e50000000a4944415478da63f80f00010101001c"
        "b08c990000000049454e44ae426082");
    QTest::addRow("not a picture") << QByteArray("Marlinox V1.0 and more") << 30.0 << u"読める画像ではありません"_qs;
    QTest::addRow("empty") << QByteArray() << 30.0 << u"空のファイル"_qs;
    QTest::addRow("20000 x 20000 pixels") << hugeBytes << 30.0 << u"大きすぎます (20000 × 20000"_qs;
    QTest::addRow("width 0") << png << 0.0 << u"幅は 0 cm より大きく"_qs;
}

void tst_Preview::badCoursePicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, widthCm);
    QFETCH(QString, message);

    PreviewWindow *p = openPreview();
    auto *choice = p->findChild<QComboBox *>(QStringLiteral("CourseChoice"));
    const int courses = choice->count();
    const QString shown = choice->currentText();
    p->stepOnce();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("course.png"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    QString said;
    testkit::ModalScript script;
    script.then<QMessageBox>([&](QMessageBox *box) {
        said = box->text();
        box->accept();
    });
    QVERIFY(!p->openCourse(path, widthCm));
    QVERIFY(script.done());
    QVERIFY2(said.contains(message), qPrintable(said));
    // Nothing else changed: the course, the list of courses, the run.
    QCOMPARE(choice->count(), courses);
    QCOMPARE(choice->currentText(), shown);
    QCOMPARE(p->run()->timeMs(), 1000);
}

void tst_Preview::listingLines()
{
    // A repeat block, a call of each sub-list, an entry without a line.
    const TransferStrings s{toBytes(hex("91 0A 06 00 00 05 07 00 14 05 05 03")), toBytes(hex("13 05 12 0A")), toBytes(hex("22 03"))};
    const QStringList lines = toQStringList(fillMenuText(s));
    const EncodedMenu places = describeStrings(s);
    struct Case {
        int list, entry, caller;
        const char *starts;
    };
    const Case cases[] = {
        {0, 0, -1, "01. "}, {0, 1, -1, "02. "}, {1, 0, 1, "01. "}, {1, 1, 1, "02. "},
        {0, 3, -1, "04. "}, {2, 0, 3, "01. "},  {0, 4, -1, "05. "}, {0, 5, -1, "06. "},
    };
    for (const Case &c : cases) {
        const int line = places.listingLineOf(c.list, c.entry, c.caller);
        QVERIFY2(line >= 0 && lines.value(line).startsWith(QLatin1String(c.starts)),
                 qPrintable(QStringLiteral("%1/%2: line %3").arg(c.list).arg(c.entry).arg(line)));
    }
    // Sub-list 2 is listed under the call of entry 3, after sub-list 1's lines.
    QVERIFY(places.listingLineOf(2, 0, 3) > places.listingLineOf(1, 1, 1));
    QCOMPARE(places.listingLineOf(0, 2, -1), -1);
}

void tst_Preview::assumptionsAreKept()
{
    QPointer<PreviewWindow> p = openPreview();
    auto *speed = p->findChild<QDoubleSpinBox *>(QStringLiteral("SpeedField"));
    QVERIFY(speed);
    QCOMPARE(speed->value(), 10.0);
    speed->setValue(20.0);
    QVERIFY(p->findChild<QLabel *>(QStringLiteral("StatusLabel"))->text().contains(u"前提が変わった"_qs));
    p->close();
    QTRY_VERIFY(!p);

    // Opened again (as in a later run of the program), the robot drives at
    // the speed set: forward 1.0 s is 200 mm.
    p = openPreview();
    QCOMPARE(p->findChild<QDoubleSpinBox *>(QStringLiteral("SpeedField"))->value(), 20.0);
    const double y = p->run()->pose().y;
    p->stepOnce();
    QCOMPARE(p->run()->pose().y, y - 200.0);
}

QTEST_MAIN(tst_Preview)
#include "tst_preview.moc"
