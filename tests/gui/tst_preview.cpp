// The run preview window through the main window: opened from its menu and
// from F5 beside the main window, Space runs the robot and the grid lights its
// step without taking the list or the palette page the user chose (unless the
// run is followed), an edit puts the run back to its start and says so for
// good, closing either window mid-run is clean, course pictures are read as
// far as the stated limits go and others refused with a message that changes
// nothing, the picture of the run is saved as every export is, and the
// listing's line of each running step.

#include "courseview.h"
#include "encodedmenu.h"
#include "listgrid.h"
#include "listing.h"
#include "listingwindow.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "overwritequestion.h"
#include "palette.h"
#include "picturewidget.h"
#include "previewwindow.h"
#include "robotrun.h"
#include "samplemenus.h"
#include "qtseam.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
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

QByteArray pictureBytes(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QImage whiteSheet(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    image.fill(Qt::white);
    return image;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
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
    void placedBeside_data();
    void placedBeside();
    void spaceRunsAndLightsTheStep();
    void lightingLeavesTheUsersChoice_data();
    void lightingLeavesTheUsersChoice();
    void editRestarts();
    void restartNoticeStays();
    void closingMidRun_data();
    void closingMidRun();
    void badCoursePicture_data();
    void badCoursePicture();
    void coursePictures_data();
    void coursePictures();
    void widthAskedAfterThePicture_data();
    void widthAskedAfterThePicture();
    void recentCoursesAtMostSix();
    void imageSavedAsEveryExport_data();
    void imageSavedAsEveryExport();
    void poseShown();
    void listingLitWhileOpen_data();
    void listingLitWhileOpen();
    void listingLines();
    void assumptionsAreKept();
    void keptFiguresAreChecked_data();
    void keptFiguresAreChecked();
    void recentCoursesAreTrimmedAndChecked();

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
    p->findChild<QCheckBox *>(QStringLiteral("FollowCheck"))->setChecked(true);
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
    // Named as the grid numbers it, the sub-list's number apart from the step's.
    QCOMPARE(step->text(), u"サブメニュー 1 の 1 番: 右折 · 1.0 秒"_qs);
    QCOMPARE(step->accessibleName(), u"ステップ サブメニュー 1 の 1 番: 右折 · 1.0 秒"_qs);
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
    // Forward has run; the call is a step of its own, which takes the time of
    // a step before sub-list 1's turn starts.
    QCOMPARE(p->run()->currentStep()->list, 0);
    QCOMPARE(p->run()->currentStep()->entryIndex, 1);
    QTest::mouseClick(p->findChild<QPushButton *>(QStringLiteral("StepButton")), Qt::LeftButton);
    QCOMPARE(p->run()->currentStep()->timeMs, 1000 + RobotAssumptions{}.stepMs);
    QCOMPARE(p->run()->currentStep()->list, 1);
    QCOMPARE(p->run()->currentStep()->entryIndex, 0);
}

void tst_Preview::placedBeside_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("preview");
    QTest::addColumn<QPoint>("mainMovedTo");
    QTest::addRow("room on the right") << QRect(0, 0, 1920, 1080) << QRect(50, 100, 903, 550)
                                       << QRect(953, 100, 924, 670) << QPoint(50, 100);
    QTest::addRow("room on the left only") << QRect(0, 0, 1920, 1080) << QRect(1000, 100, 903, 550)
                                           << QRect(76, 100, 924, 670) << QPoint(1000, 100);
    // A classroom screen: the main window goes to the left edge, the preview
    // takes the rest of the width and the whole height.
    QTest::addRow("1366 x 768, main centred") << QRect(0, 0, 1366, 768) << QRect(231, 108, 903, 548)
                                              << QRect(903, 0, 463, 768) << QPoint(0, 108);
    QTest::addRow("1366 x 768, main on the right") << QRect(0, 0, 1366, 768) << QRect(440, 108, 903, 548)
                                                   << QRect(0, 0, 463, 768) << QPoint(463, 108);
    // Too small to stand side by side: at its narrowest on the right, over it.
    QTest::addRow("800 x 500") << QRect(0, 0, 800, 500) << QRect(0, 0, 800, 500) << QRect(396, 0, 404, 500)
                               << QPoint(0, 0);
    // Low on the screen: the preview's bottom stays on it.
    QTest::addRow("main low") << QRect(0, 24, 1920, 1056) << QRect(0, 700, 903, 300) << QRect(903, 410, 924, 670)
                              << QPoint(0, 700);
}

void tst_Preview::placedBeside()
{
    QFETCH(QRect, area);
    QFETCH(QRect, main);
    QFETCH(QRect, preview);
    QFETCH(QPoint, mainMovedTo);
    const PreviewPlace place = previewPlace(main, area, QSize(924, 670), 404);
    QCOMPARE(place.preview, preview);
    QCOMPARE(place.mainTopLeft, mainMovedTo);
    QVERIFY(area.contains(place.preview));
    const QRect movedMain(place.mainTopLeft, main.size());
    QVERIFY(area.contains(movedMain));
    if (area.width() >= main.width() + 404)
        QVERIFY(!movedMain.intersects(place.preview));
}

void tst_Preview::lightingLeavesTheUsersChoice_data()
{
    QTest::addColumn<bool>("follow");
    QTest::addRow("not following") << false;
    QTest::addRow("following the run") << true;
}

// The user looks at サブメニュー２ and the palette's second page while the run
// goes through the main list and sub-list 1.
void tst_Preview::lightingLeavesTheUsersChoice()
{
    QFETCH(bool, follow);
    PreviewWindow *p = openPreview();
    auto *check = p->findChild<QCheckBox *>(QStringLiteral("FollowCheck"));
    QVERIFY(check);
    QVERIFY(!check->isChecked());   // off unless asked for
    QCOMPARE(check->accessibleName(), u"実行を追う"_qs);
    QVERIFY(check->text().contains(u"(&F)"_qs));
    check->setChecked(follow);
    ListGrid *grid = mWin->listGrid();
    grid->setTabIndex(2);
    mWin->palette()->setTabIndex(1);
    p->stepOnce();   // forward 1.0 s
    p->stepOnce();   // the call, which starts sub-list 1's turn
    QCOMPARE(p->run()->currentStep()->list, 1);
    QFrame *lit = grid->runFrame(1);
    QVERIFY(lit);
    QVERIFY(lit->geometry().contains(grid->cell(1, Lane::Action, 0)->geometry()));
    QCOMPARE(grid->selectedList(), follow ? 1 : 2);
    QCOMPARE(lit->isVisible(), follow);
    if (!follow)
        QCOMPARE(mWin->palette()->tabIndex(), 1);
    // A drop in the list shown lands there, not in the running one.
    grid->setTabIndex(2);
    mWin->document().dropIcon(DropTarget{2, 0, Lane::Action}, kStopCode);
    QCOMPARE(mWin->menu().lists[2].action[0], kStopCode);
    QCOMPARE(mWin->menu().lists[1].action[0], kRightTurnCode);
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

// The notice that a run was put back to its start stays until something else
// is to be noticed, however many steps the robot runs meanwhile.
void tst_Preview::restartNoticeStays()
{
    PreviewWindow *p = openPreview();
    auto *status = p->findChild<QLabel *>(QStringLiteral("StatusLabel"));
    p->startOrPause();
    mWin->document().dropIcon(DropTarget{0, 2, Lane::Action}, kForwardCode);
    QVERIFY(p->isRunning());
    const QString said = status->text();
    QVERIFY2(said.contains(u"メニューが変わった"_qs), qPrintable(said));
    p->setSpeed(PreviewWindow::kSpeedMax);
    QTRY_VERIFY_WITH_TIMEOUT(p->run()->ended(), 20000);
    // Steps 1, 2 (the call) and the sub-list's turn ran; the end is noticed.
    QVERIFY(p->run()->timeMs() >= 3000);
    QVERIFY2(status->text().contains(u"メインの最後まで"_qs), qPrintable(status->text()));
    // Until then, nothing took the notice's place: paused half way, it stands.
    p->restart();
    mWin->document().dropIcon(DropTarget{0, 3, Lane::Action}, kForwardCode);
    p->stepOnce();
    p->stepOnce();
    QVERIFY2(status->text().contains(u"メニューが変わった"_qs), qPrintable(status->text()));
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

void tst_Preview::coursePictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");        // read as a course of this many pixels
    QTest::addColumn<QString>("message");   // or refused saying this

    const QByteArray smallPng = pictureBytes(whiteSheet(60, 20, QImage::Format_RGB32), "PNG");
    // Inside the stated limits, though more than Qt decodes by default.
    QTest::addRow("A4 at 600 dpi, colour PNG") << pictureBytes(whiteSheet(4960, 7016, QImage::Format_RGB32), "PNG")
                                               << QSize(4960, 7016) << QString();
    QTest::addRow("10000 x 4000 JPEG") << pictureBytes(whiteSheet(10000, 4000, QImage::Format_RGB32), "JPEG", 10)
                                       << QSize(10000, 4000) << QString();
    QTest::addRow("10000 x 1 PNG") << pictureBytes(whiteSheet(10000, 1, QImage::Format_Grayscale8), "PNG")
                                   << QSize(10000, 1) << QString();
    // Pictures, but not of the two kinds a course may be.
    QTest::addRow("GIF") << hex("474946383961 0100 0100 800000 000000 ffffff 2c00000000010001000002024401003b")
                         << QSize() << u"GIF の画像です"_qs;
    for (const char *format : {"BMP", "PPM", "XPM", "ICO"})
        QTest::addRow("%s", format) << pictureBytes(whiteSheet(16, 16, QImage::Format_RGB32), format) << QSize()
                                    << QStringLiteral(u"%1 の画像です").arg(QLatin1String(format));
    // A PNG cut short, and one with a damaged byte in its image data.
    QTest::addRow("PNG cut short") << smallPng.left(smallPng.size() - 20) << QSize() << u"途中で切れているか壊れています"_qs;
    QByteArray damaged = smallPng;
    damaged[damaged.indexOf("IDAT") + 6] = char(damaged[damaged.indexOf("IDAT") + 6] ^ 0x55);
    QTest::addRow("PNG damaged") << damaged << QSize() << u"途中で切れているか壊れています"_qs;
}

void tst_Preview::coursePictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QString, message);
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("course.png"));   // the name says nothing
    writeFile(path, bytes);

    PreviewWindow *p = openPreview();
    // Neither Qt nor a painter has anything to complain of.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainter|[Ii]mage|png|jpeg")));
    QString said;
    testkit::ModalScript script;
    if (!message.isEmpty()) {
        script.then<QMessageBox>([&](QMessageBox *box) {
            said = box->text();
            box->accept();
        });
    }
    const bool opened = p->openCourse(path, 90.0);
    QVERIFY(script.done());
    if (message.isEmpty()) {
        QVERIFY(opened);
        const QImage shown = p->courseView()->picture();
        QCOMPARE(shown.size(), size);
        p->courseView()->repaint();
        return;
    }
    QVERIFY(!opened);
    QVERIFY2(said.contains(message), qPrintable(said));

    // The command line refuses it in its own words, and the picture readers
    // print nothing of theirs.
    QProcess cli;
    cli.start(QStringLiteral(ROBOMICHI_BINARY_DIR "/src/cli/robomichi-cli"),
              {QStringLiteral("run"), QStringLiteral("--course"), path, QStringLiteral("--width-cm"), QStringLiteral("30"),
               QStringLiteral(QT_TESTCASE_SOURCEDIR "/cli/data/blank.dat")});
    QVERIFY(cli.waitForFinished(60000));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(err.contains(QLatin1String("not a picture this program reads")) && !err.contains(QLatin1String("libpng")),
             qPrintable(err));
}

void tst_Preview::widthAskedAfterThePicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("good");
    QTest::addRow("a good picture") << pictureBytes(whiteSheet(60, 20, QImage::Format_RGB32), "PNG") << true;
    QTest::addRow("a BMP") << pictureBytes(whiteSheet(60, 20, QImage::Format_RGB32), "BMP") << false;
}

void tst_Preview::widthAskedAfterThePicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, good);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("course.png"));
    writeFile(path, bytes);
    PreviewWindow *p = openPreview();
    testkit::ModalScript script;
    script.then<QFileDialog>([&](QFileDialog *d) { testkit::typeName(d, path); });
    if (good) {
        script.then<QInputDialog>([&](QInputDialog *d) {
            d->setDoubleValue(30.0);
            d->accept();
        });
    } else {
        script.then<QMessageBox>([&](QMessageBox *box) { box->accept(); });
    }
    p->chooseCourseFile();
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));
    QCOMPARE(p->findChild<QComboBox *>(QStringLiteral("CourseChoice"))->currentData().toString() == path, good);
}

void tst_Preview::recentCoursesAtMostSix()
{
    QTemporaryDir dir;
    QStringList recent;
    for (int i = 0; i < 9; ++i) {
        const QString path = dir.filePath(QStringLiteral("course%1.png").arg(i));
        writeFile(path, pictureBytes(whiteSheet(60, 20, QImage::Format_RGB32), "PNG"));
        recent << QStringLiteral("30|") + path;
    }
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("robomichi"), QStringLiteral("preview"))
        .setValue(QStringLiteral("recentCourses"), recent);
    PreviewWindow *p = openPreview();
    auto *choice = p->findChild<QComboBox *>(QStringLiteral("CourseChoice"));
    QCOMPARE(choice->count(), 4 + 6);
    QCOMPARE(choice->itemData(4).toString(), dir.filePath(QStringLiteral("course0.png")));
    QCOMPARE(choice->itemData(9).toString(), dir.filePath(QStringLiteral("course5.png")));
}

void tst_Preview::imageSavedAsEveryExport_data()
{
    QTest::addColumn<QString>("answer");   // to the overwrite question; empty: no old file
    QTest::addRow("new file") << QString();
    QTest::addRow("over old, yes") << u"yes"_qs;
    QTest::addRow("over old, no") << u"no"_qs;
}

void tst_Preview::imageSavedAsEveryExport()
{
    QFETCH(QString, answer);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("trail.png"));
    if (!answer.isEmpty())
        writeFile(file, "old");
    PreviewWindow *p = openPreview();
    p->stepOnce();
    testkit::ModalScript script;
    QString name;
    script.then<QFileDialog>([&](QFileDialog *d) {
        name = d->objectName();
        testkit::typeName(d, dir.filePath(QStringLiteral("trail")));   // a bare name
    });
    if (!answer.isEmpty()) {
        script.then<OverwriteQuestion>([&](OverwriteQuestion *d) {
            QTest::mouseClick(answer == QLatin1String("yes") ? d->yesButton() : d->noButton(), Qt::LeftButton);
        });
    }
    QTest::mouseClick(p->findChild<QPushButton *>(QStringLiteral("SaveImageButton")), Qt::LeftButton);
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));
    QCOMPARE(name, u"SaveImageDialog1"_qs);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("trail.png")});
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().startsWith("\x89PNG"), answer != QLatin1String("no"));

    // A name that is a folder: refused in the program's words.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    QString said;
    script.then<QMessageBox>([&](QMessageBox *box) {
        said = box->text();
        box->accept();
    });
    QVERIFY(!p->saveImageFile(dir.filePath(QStringLiteral("folder.png"))));
    QVERIFY(script.done());
    QVERIFY2(said.startsWith(u"ファイル「"_qs) && said.contains(u"に保存できません"_qs), qPrintable(said));
}

// → turns the robot 5° before the run; the window says where it stands.
void tst_Preview::poseShown()
{
    PreviewWindow *p = openPreview();
    auto *pose = p->findChild<QLabel *>(QStringLiteral("PoseLabel"));
    QVERIFY(pose);
    const RobotPose start = p->run()->pose();
    QVERIFY2(pose->text().contains(QStringLiteral(u"向き %1°").arg(start.heading, 0, 'f', 0)), qPrintable(pose->text()));
    QVERIFY2(pose->text().contains(QStringLiteral(u"横 %1 cm").arg(start.x / 10, 0, 'f', 1)), qPrintable(pose->text()));
    p->courseView()->setFocus();
    QTest::keyClick(p->courseView(), Qt::Key_Right);
    QCOMPARE(p->run()->pose().heading, start.heading + 5);
    QVERIFY2(pose->text().contains(QStringLiteral(u"向き %1°").arg(start.heading + 5, 0, 'f', 0)), qPrintable(pose->text()));
    QVERIFY(pose->accessibleName().startsWith(u"位置 横 "_qs));
}

void tst_Preview::listingLitWhileOpen_data()
{
    QTest::addColumn<bool>("follow");
    QTest::addRow("not following") << false;
    QTest::addRow("following the run") << true;
}

// The listing window open over the main window lights the running line; the
// user's cursor stays where it was unless the run is followed.
void tst_Preview::listingLitWhileOpen()
{
    QFETCH(bool, follow);
    PreviewWindow *p = openPreview();
    p->findChild<QCheckBox *>(QStringLiteral("FollowCheck"))->setChecked(follow);
    qsizetype lit = 0;
    int line = -1, cursorLine = -1;
    QString text;
    testkit::ModalScript script;
    script.then<ListingWindow>([&](ListingWindow *listing) {
        p->stepOnce();
        p->stepOnce();   // the call, then sub-list 1's turn: its line under the call
        const QList<QTextEdit::ExtraSelection> selections = listing->memo()->extraSelections();
        lit = selections.size();
        if (lit) {
            line = selections.first().cursor.blockNumber();
            text = selections.first().cursor.block().text();
        }
        cursorLine = listing->memo()->textCursor().blockNumber();
        listing->reject();
    });
    mWin->findChild<QAction *>(QStringLiteral("extShow1"))->trigger();
    QVERIFY(script.done());
    QCOMPARE(lit, 1);
    QVERIFY2(text.contains(u"右折"_qs), qPrintable(text));
    QCOMPARE(cursorLine, follow ? line : 0);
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

void tst_Preview::keptFiguresAreChecked_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("startKept");
    QTest::addColumn<double>("speedShown");
    QTest::addColumn<QString>("stepMs");
    QTest::addColumn<double>("stepShown");
    QTest::newRow("on the sheet") << u"100,120,90"_qs << u"20"_qs << true << 20.0 << u"0"_qs << 0.0;
    QTest::newRow("not a number") << u"nan,120,90"_qs << u"nan"_qs << false << 10.0 << u"nan"_qs << 10.0;
    QTest::newRow("infinite") << u"100,120,inf"_qs << u"-inf"_qs << false << 10.0 << u"inf"_qs << 10.0;
    QTest::newRow("off the sheet") << u"5000,120,90"_qs << u"1000"_qs << false << 10.0 << u"250"_qs << 10.0;
    QTest::newRow("no number") << u"100,x,90"_qs << u"fast"_qs << false << 10.0 << u"2.5"_qs << 10.0;
}

// A start or a figure kept in the settings that is no usable number (a hand
// edit, another version) gives way to the default instead of a course on
// which every run has left the sheet at 0 s.
void tst_Preview::keptFiguresAreChecked()
{
    QFETCH(QString, start);
    QFETCH(QString, speed);
    QFETCH(bool, startKept);
    QFETCH(double, speedShown);
    QFETCH(QString, stepMs);
    QFETCH(double, stepShown);
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("robomichi"), QStringLiteral("preview"));
        s.setValue(QStringLiteral("course"), QStringLiteral("blank"));
        s.setValue(QStringLiteral("start/") + QString::fromLatin1(QByteArray("blank").toHex()), start);
        s.setValue(QStringLiteral("assumptions/speedCmPerS"), speed);
        s.setValue(QStringLiteral("assumptions/stepMs"), stepMs);
    }
    PreviewWindow *p = openPreview();
    QVERIFY(p);
    QCOMPARE(p->findChild<QDoubleSpinBox *>(QStringLiteral("SpeedField"))->value(), speedShown);
    auto *step = p->findChild<QDoubleSpinBox *>(QStringLiteral("StepTimeField"));
    QVERIFY(step);
    QCOMPARE(step->value(), stepShown);
    QCOMPARE(step->accessibleName(), u"1 ステップにかかる時間 (ミリ秒)"_qs);
    QVERIFY(!p->run()->ended());
    const RobotPose expected = startKept ? RobotPose{100, 120, 90} : Course::builtin(Course::Builtin::Blank).suggestedStart();
    QCOMPARE(p->run()->pose(), expected);
}

// The recent course pictures as the settings keep them: six at most, however
// many the file holds, and only those with a width a course may have.
void tst_Preview::recentCoursesAreTrimmedAndChecked()
{
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("robomichi"), QStringLiteral("preview"));
        s.setValue(QStringLiteral("recentCourses"),
                   QStringList{"inf|/c/a1.png", "10|/c/a2.png", "nan|/c/a3.png", "2000|/c/a4.png", "20|/c/a5.png",
                               "30|/c/a6.png", "40|/c/a7.png", "50|/c/a8.png"});
    }
    PreviewWindow *p = openPreview();
    QVERIFY(p);
    const auto *choice = p->findChild<QComboBox *>(QStringLiteral("CourseChoice"));
    QVERIFY(choice);
    QStringList pictures;
    for (int i = int(Course::builtins().size()); i < choice->count(); ++i)
        pictures << choice->itemData(i).toString();
    QCOMPARE(pictures, (QStringList{"/c/a2.png", "/c/a5.png", "/c/a6.png"}));
}

QTEST_MAIN(tst_Preview)
#include "tst_preview.moc"
