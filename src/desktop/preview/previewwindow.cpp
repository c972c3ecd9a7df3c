/*
 * Runs the edited menu on a simulated robot and shows the result beside the editor. resetRun is
 * the centre: a new course, start pose, assumption or changed menu leads there, and it builds a
 * fresh RobotRun from the current state. From then on a timer calls frame, which moves the run
 * forward with advanceBy, and showRecord and showState carry new events and the current state to
 * the labels, the view, the grid and the listing. mEncoded links the run's positions to the grid
 * and must match the menu being run. Course, start poses, speed and assumptions are kept in the
 * settings.
 */
#include "previewwindow.h"

#include "assumptionspanel.h"
#include "courseimage.h"
#include "courseview.h"
#include "listgrid.h"
#include "listing.h"
#include "listingwindow.h"
#include "editordocument.h"
#include "qtstd.h"
#include "robotrun.h"
#include "transferentry.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace robomichi {

namespace {

const char16_t *const kTitle = u"動作確認 - ロボミチ";
constexpr int kMaxRecentCourses = 6;
// At 最大 the robot runs for this long of each frame, leaving the rest of the
// frame to the main window.
constexpr int kMaxSpeedBudgetMs = 8;
// The trail gets a point every this many ticks of robot time.
constexpr int kTrailStepMs = 20;
// How often, at most, the running step is lit anew while the robot runs.
constexpr int kLightEveryMs = 100;

// The hex form also carries non-ASCII paths unchanged: "oval" becomes start/6f76616c. resetRun and
// startPoseChanged must both use this function, or a saved start is not found again.
QString poseKey(const QString &courseKey)
{
    // Paths hold slashes, which QSettings takes as groups: keep the key flat.
    return QStringLiteral("start/") + QString::fromLatin1(courseKey.toUtf8().toHex());
}

QString sensorWord(bool black)
{
    return black ? QStringLiteral(u"黒") : QStringLiteral(u"白");
}

QPushButton *button(QWidget *parent, const QString &text, const char *name, const QString &accessible)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(accessible);
    return b;
}

// These labels take the Tab focus and allow selection by keyboard, so that their values can be
// reached and read without a mouse.
QLabel *infoLabel(QWidget *parent, const char *name, const QString &accessible)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setAccessibleName(accessible);
    l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    l->setFocusPolicy(Qt::TabFocus);
    l->setWordWrap(true);
    return l;
}

} // namespace

// The order matters. The settings and assumptions are loaded before buildControls hands them to
// the widgets, and the timer exists before the first course is chosen, because choosing one calls
// resetRun, which asks the timer whether a run is active.
PreviewWindow::PreviewWindow(EditorDocument &doc, ListGrid *grid, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), mDoc(doc), mGrid(grid), mMainWindow(mainWindow)
{
    setObjectName(QStringLiteral("FrmPreview"));
    setWindowTitle(QString::fromUtf16(kTitle));
    setAccessibleName(QStringLiteral(u"動作確認"));
    // Closing the window destroys the object, so a plain pointer to it must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    mSettings = newPreviewSettings(this);
    mAssumptions = AssumptionsPanel::load(*mSettings);

    buildControls();

    mTimer = new QTimer(this);
    mTimer->setTimerType(Qt::PreciseTimer);
    mTimer->setInterval(16);
    connect(mTimer, &QTimer::timeout, this, &PreviewWindow::frame);
    connect(&mDoc, &EditorDocument::changed, this, &PreviewWindow::menuChanged);

    fillCourseChoice();
    // The course used last, if it can still be had; otherwise the oval.
    const QString last = mSettings->value(QStringLiteral("course"), QStringLiteral("oval")).toString();
    int index = mCourseChoice->findData(last);
    if (index < 0)
        index = mCourseChoice->findData(QStringLiteral("oval"));
    mCourseChoice->setCurrentIndex(index);
    courseChosen(index);
    // A remembered picture may be in the list and still fail to load. courseChosen then has no
    // earlier course to return to and mCourse stays null, so the oval is taken; the code after
    // this needs a course.
    if (mCourse.isNull()) {
        mCourseChoice->setCurrentIndex(mCourseChoice->findData(QStringLiteral("oval")));
        courseChosen(mCourseChoice->currentIndex());
    }
    // activated is emitted only for a choice by the user, so the setCurrentIndex calls in this
    // class do not come back into courseChosen.
    connect(mCourseChoice, &QComboBox::activated, this, &PreviewWindow::courseChosen);
    setSpeed(qBound(0, mSettings->value(QStringLiteral("speed"), 0).toInt(), int(kSpeedMax)));

    resize(920, 640);
    placeBesideMainWindow();
}

// The highlight lives in other windows that can outlast this one, so it is taken off here too, for
// an end that did not go through closeEvent.
PreviewWindow::~PreviewWindow()
{
    mTimer->stop();
    unlightStep();
}

// Creates every widget that resetRun and the show functions write to, so it must be finished
// before a course is set. Qt's parents own the widgets; the members only point to them.
void PreviewWindow::buildControls()
{
    mView = new CourseView(this);
    mView->setAssumptions(mAssumptions);
    connect(mView, &CourseView::startPoseChanged, this, &PreviewWindow::startPoseChanged);

    auto *side = new QWidget(this);
    side->setFixedWidth(340);
    auto *col = new QVBoxLayout(side);
    col->setContentsMargins(0, 0, 0, 0);

    auto *courseRow = new QHBoxLayout;
    auto *courseLabel = new QLabel(QStringLiteral(u"コース (&C)"), side);
    mCourseChoice = new QComboBox(side);
    mCourseChoice->setObjectName(QStringLiteral("CourseChoice"));
    mCourseChoice->setAccessibleName(QStringLiteral(u"コース"));
    courseLabel->setBuddy(mCourseChoice);
    mOpenCourse = button(side, QStringLiteral(u"コースを開く (&O)..."), "OpenCourseButton", QStringLiteral(u"コースを開く"));
    connect(mOpenCourse, &QPushButton::clicked, this, &PreviewWindow::chooseCourseFile);
    courseRow->addWidget(courseLabel);
    courseRow->addWidget(mCourseChoice, 1);
    col->addLayout(courseRow);
    col->addWidget(mOpenCourse);

    auto *controls = new QHBoxLayout;
    mStart = button(side, QStringLiteral(u"開始 (Space)"), "StartButton", QStringLiteral(u"開始"));
    mStep = button(side, QStringLiteral(u"1 ステップ (→)"), "StepButton", QStringLiteral(u"1 ステップ"));
    mRestart = button(side, QStringLiteral(u"最初から (Home)"), "RestartButton", QStringLiteral(u"最初から"));
    connect(mStart, &QPushButton::clicked, this, &PreviewWindow::startOrPause);
    connect(mStep, &QPushButton::clicked, this, &PreviewWindow::stepOnce);
    connect(mRestart, &QPushButton::clicked, this, &PreviewWindow::restart);
    controls->addWidget(mStart);
    controls->addWidget(mStep);
    controls->addWidget(mRestart);
    col->addLayout(controls);

    auto *speedRow = new QHBoxLayout;
    auto *speedLabel = new QLabel(QStringLiteral(u"速さ (&S)"), side);
    mSpeedChoice = new QComboBox(side);
    mSpeedChoice->setObjectName(QStringLiteral("SpeedChoice"));
    mSpeedChoice->setAccessibleName(QStringLiteral(u"速さ"));
    // The index in this list is the speed itself: frame shifts the elapsed time by 0, 1 or 2, and
    // the last entry is kSpeedMax. Reordering the entries changes what they do.
    mSpeedChoice->addItems({QStringLiteral(u"1×"), QStringLiteral(u"2×"), QStringLiteral(u"4×"), QStringLiteral(u"最大")});
    speedLabel->setBuddy(mSpeedChoice);
    connect(mSpeedChoice, &QComboBox::activated, this, &PreviewWindow::setSpeed);
    mTouch = button(side, QStringLiteral(u"タッチセンサーを押す (&T)"), "TouchButton", QStringLiteral(u"タッチセンサーを押す"));
    connect(mTouch, &QPushButton::clicked, this, &PreviewWindow::pressTouch);
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(mSpeedChoice);
    speedRow->addWidget(mTouch, 1);
    col->addLayout(speedRow);

    auto *info = new QGridLayout;
    auto addInfo = [&](int row, const QString &caption, QLabel *value) {
        auto *c = new QLabel(caption, side);
        c->setAlignment(Qt::AlignRight | Qt::AlignTop);
        info->addWidget(c, row, 0);
        info->addWidget(value, row, 1);
    };
    mTime = infoLabel(side, "TimeLabel", QStringLiteral(u"時間"));
    mStepText = infoLabel(side, "StepLabel", QStringLiteral(u"ステップ"));
    mSensorText = infoLabel(side, "SensorLabel", QStringLiteral(u"センサー"));
    mRepeatText = infoLabel(side, "RepeatLabel", QStringLiteral(u"リピート"));
    // Room for two lines from the start keeps the rows below from jumping when a longer step text
    // wraps.
    mStepText->setMinimumHeight(mStepText->fontMetrics().lineSpacing() * 2);
    addInfo(0, QStringLiteral(u"時間"), mTime);
    addInfo(1, QStringLiteral(u"ステップ"), mStepText);
    addInfo(2, QStringLiteral(u"センサー"), mSensorText);
    addInfo(3, QStringLiteral(u"リピート"), mRepeatText);
    info->setColumnStretch(1, 1);
    col->addLayout(info);

    // What a screen reader says as it happens: each step as it starts, and
    // the end with its reason.
    mStatus = infoLabel(side, "StatusLabel", QStringLiteral(u"お知らせ"));
    mStatus->setFrameShape(QFrame::StyledPanel);
    mStatus->setMinimumHeight(mStatus->fontMetrics().lineSpacing() * 2 + 6);
    col->addWidget(mStatus);

    mSaveImage = button(side, QStringLiteral(u"画像として保存 (&I)..."), "SaveImageButton", QStringLiteral(u"画像として保存"));
    connect(mSaveImage, &QPushButton::clicked, this, &PreviewWindow::saveImage);
    col->addWidget(mSaveImage);

    mAssumptionsPanel = new AssumptionsPanel(side);
    // Filled in before the signal is connected, so that this cannot start a reset while there is
    // neither a course nor a run.
    mAssumptionsPanel->setAssumptions(mAssumptions);
    connect(mAssumptionsPanel, &AssumptionsPanel::changed, this, [this](const RobotAssumptions &a) {
        // Stored first, because resetRun builds the new run from mAssumptions.
        mAssumptions = a;
        AssumptionsPanel::save(*mSettings, a);
        mView->setAssumptions(a);
        resetRun(QStringLiteral(u"前提が変わったので、最初からやり直しました。"));
    });
    col->addWidget(mAssumptionsPanel);
    col->addStretch(1);

    auto *top = new QHBoxLayout(this);
    top->addWidget(mView, 1);
    top->addWidget(side);

    // These shortcuts work throughout the window. While placing is allowed and the course view has
    // the focus, the view claims the arrow keys before → gets here.
    auto shortcut = [this](const QKeySequence &key, void (PreviewWindow::*slot)()) {
        auto *s = new QShortcut(key, this);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::Key_Space), &PreviewWindow::startOrPause);
    shortcut(QKeySequence(Qt::Key_Right), &PreviewWindow::stepOnce);
    shortcut(QKeySequence(Qt::Key_Home), &PreviewWindow::restart);

    setTabOrder(mView, mCourseChoice);
}

// Tries the right side of the main window, then the left, and then settles for the right edge of
// the screen. On a screen 0 to 1919 wide with the main window from 400 to 1199, a 920 pixel window
// would end at 2119 on the right and start at -520 on the left, so it is put at 999 and overlaps.
void PreviewWindow::placeBesideMainWindow()
{
    if (!mMainWindow)
        return;
    const QRect main = mMainWindow->frameGeometry();
    const QScreen *screen = mMainWindow->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    QRect r(QPoint(main.right() + 1, main.top()), frameSize().expandedTo(size()));
    if (r.right() > area.right())
        r.moveRight(main.left() - 1);
    if (r.left() < area.left())
        r.moveLeft(qMax(area.left(), area.right() - r.width()));
    // The inner qMax keeps the upper bound from falling below the lower one when the window is
    // taller than the screen; the top edge then stays visible.
    r.moveTop(qBound(area.top(), r.top(), qMax(area.top(), area.bottom() - r.height())));
    move(r.topLeft());
}

// mCourses and the combo box are filled in step, so a combo index is also an index into mCourses.
// Add to both or to neither. Built-in courses carry width 0, as their size is not asked for.
void PreviewWindow::fillCourseChoice()
{
    mCourses.clear();
    mCourseChoice->clear();
    for (const Course::BuiltinInfo &b : Course::builtins()) {
        mCourses.append({toQString(b.key), 0});
        mCourseChoice->addItem(toQString(b.caption), toQString(b.key));
    }
    const QStringList recent = mSettings->value(QStringLiteral("recentCourses")).toStringList();
    for (const QString &item : recent) {
        // An entry is the width, a bar and the path. Only the first bar separates, so
        // "90|/home/a|b.png" gives 90 and "/home/a|b.png". Text that is no number converts to 0
        // and the entry is passed over.
        const double width = item.section(QLatin1Char('|'), 0, 0).toDouble();
        const QString path = item.section(QLatin1Char('|'), 1);
        if (path.isEmpty() || !(width > 0))
            continue;
        mCourses.append({path, width});
        mCourseChoice->addItem(QStringLiteral(u"%1 (幅 %2 cm)").arg(QFileInfo(path).fileName()).arg(width), path);
    }
}

void PreviewWindow::rememberCourse(const QString &path, double widthCm)
{
    QStringList recent = mSettings->value(QStringLiteral("recentCourses")).toStringList();
    // Compares the path alone, so opening a picture again with another width replaces its entry
    // instead of adding a second one.
    recent.removeIf([&](const QString &item) { return item.section(QLatin1Char('|'), 1) == path; });
    recent.prepend(QString::number(widthCm) + QLatin1Char('|') + path);
    while (recent.size() > kMaxRecentCourses)
        recent.removeLast();
    mSettings->setValue(QStringLiteral("recentCourses"), recent);
    fillCourseChoice();
    // Refilling cleared the combo box, so the selection has to be made again.
    mCourseChoice->setCurrentIndex(mCourseChoice->findData(path));
}

void PreviewWindow::courseChosen(int index)
{
    if (index < 0 || index >= mCourses.size())
        return;
    // A copy, not a reference: openCourse goes on to rememberCourse, which clears and refills
    // mCourses while the path is still in use.
    const CourseChoice choice = mCourses[index];
    if (const auto which = Course::builtinByName(toStdString(choice.key))) {
        setCourse(Course::builtin(*which), choice.key);
    } else if (!openCourse(choice.key, choice.widthCm)) {
        // Back to the course that was shown.
        mCourseChoice->setCurrentIndex(mCourseChoice->findData(mCourseKey));
    }
}

// Nothing is changed until the picture has loaded. On failure the message is shown, false is
// returned, and the present course with its run stays as it is.
bool PreviewWindow::openCourse(const QString &path, double widthCm)
{
    const CourseImage image = loadCourseImage(path, widthCm);
    if (image.error != CourseImage::Error::None) {
        QMessageBox box(QMessageBox::Warning, QString::fromUtf16(kTitle),
                        courseImageErrorText(image, QFileInfo(path).fileName()), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("CourseErrorBox"));
        box.exec();
        return false;
    }
    setCourse(image.course, path);
    rememberCourse(path, widthCm);
    return true;
}

void PreviewWindow::chooseCourseFile()
{
    const QString dir = mSettings->value(QStringLiteral("courseFolder"),
                                         QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).toString();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral(u"コースを開く"), dir,
                                                      QStringLiteral(u"コースの画像 (*.png *.jpg *.jpeg)"));
    if (path.isEmpty())
        return;
    // The folder is kept even if the width dialog is cancelled afterwards.
    mSettings->setValue(QStringLiteral("courseFolder"), QFileInfo(path).absolutePath());
    bool ok = false;
    // The dialog lets 0 through; loadCourseImage refuses it and openCourse shows the reason.
    const double width = QInputDialog::getDouble(this, QStringLiteral(u"コースの幅"),
                                                 QStringLiteral(u"コースの紙の横幅 (cm):"), 90.0, 0.0,
                                                 kMaxCourseWidthCm, 1, &ok);
    if (ok)
        openCourse(path, width);
}

// The key is set before resetRun because the saved start is looked up under it, and the view gets
// the course first because resetRun draws the new trail and robot on it.
void PreviewWindow::setCourse(const Course &course, const QString &key)
{
    mCourse = course;
    mCourseKey = key;
    mSettings->setValue(QStringLiteral("course"), key);
    mView->setCourse(mCourse);
    resetRun(QString());
}

// The robot was placed anew: its start on this course is kept, and the run
// set up again from there.
void PreviewWindow::startPoseChanged(const RobotPose &pose)
{
    // This is also how the pose reaches the new run: resetRun reads it back from the settings, so
    // the write must come first. A robot at (450, 300) facing right is kept as "450,300,90".
    mSettings->setValue(poseKey(mCourseKey),
                        QStringLiteral("%1,%2,%3").arg(pose.x, 0, 'g', 10).arg(pose.y, 0, 'g', 10).arg(pose.heading, 0, 'g', 10));
    resetRun(QString());
}

void PreviewWindow::resetRun(const QString &note)
{
    // Read before the timer stops, since the timer is the only record of whether a run is going.
    // The last line uses it to carry on after, say, an edit to the menu.
    const bool wasRunning = isRunning();
    mTimer->stop();
    const Menu &menu = mDoc.menu();
    mEncoded = encodeMenuWithOrigins(menu);

    RobotPose start = mCourse.suggestedStart();
    // A start kept for this course, if it is still a place on it.
    const QStringList saved = mSettings->value(poseKey(mCourseKey)).toString().split(QLatin1Char(','));
    // Anything but three readable numbers that usableStart accepts for this course leaves the
    // suggested start in place.
    if (saved.size() == 3) {
        bool ok[3] = {};
        const double v[3] = {saved[0].toDouble(&ok[0]), saved[1].toDouble(&ok[1]), saved[2].toDouble(&ok[2])};
        if (ok[0] && ok[1] && ok[2]) {
            if (const std::optional<RobotPose> kept = usableStart(v[0], v[1], v[2], mCourse))
                start = *kept;
        }
    }
    mRun = std::make_unique<RobotRun>(mEncoded.strings, mCourse, start, mAssumptions, entryStepsOf(menu));
    // The new run has its own event list, so counting begins again at 0; the old count would hide
    // its first events. The pending highlight belonged to the old run and is dropped as well.
    mShownEvents = 0;
    mPendingLight = {-1, -1, -1};
    mView->clearTrail(start);
    unlightStep();
    showRecord();
    showState();
    // Comes after showRecord, which may announce the first step, so that the note is what remains
    // in the status label.
    if (!note.isEmpty())
        announce(note);
    // Left to the end because setRunning looks at the new run's time to decide whether the robot
    // may be placed.
    setRunning(wasRunning && !mRun->ended());
}

void PreviewWindow::menuChanged()
{
    // Compares the encoded strings, not the menu, so an edit that does not alter what the robot
    // receives leaves the run going. The new encoding is still taken over, because lightStep uses
    // it to find a step's place in the grid.
    if (EncodedMenu now = encodeMenuWithOrigins(mDoc.menu()); now.strings == mEncoded.strings) {
        // Same bytes, but the steps may stand elsewhere in the grid.
        mEncoded = std::move(now);
        return;
    }
    resetRun(QStringLiteral(u"メニューが変わったので、最初からやり直しました。"));
}

bool PreviewWindow::isRunning() const
{
    return mTimer->isActive();
}

void PreviewWindow::setRunning(bool running)
{
    if (running) {
        // Started afresh so that the first frame counts from now and the length of a pause is not
        // added to the robot's time.
        mClock.start();
        mTimer->start();
    } else {
        mTimer->stop();
    }
    mStart->setText(running ? QStringLiteral(u"一時停止 (Space)") : QStringLiteral(u"開始 (Space)"));
    mStart->setAccessibleName(running ? QStringLiteral(u"一時停止") : QStringLiteral(u"開始"));
    // The robot is placed only before its run has begun.
    mView->setPlacingAllowed(!running && mRun && mRun->timeMs() == 0);
}

void PreviewWindow::startOrPause()
{
    if (isRunning()) {
        setRunning(false);
        showRecord();  // the step it paused in is lit
        return;
    }
    // Pressing start after the end begins again from the start pose. The second check covers a new
    // run that is already over, for which the timer must not start.
    if (mRun->ended())
        resetRun(QString());
    if (!mRun->ended())
        setRunning(true);
}

void PreviewWindow::stepOnce()
{
    // Must come first: advanceBy stops at a new step only while the window is not running.
    setRunning(false);
    if (mRun->ended())
        resetRun(QString());
    const int before = mRun->currentStepIndex();
    // Each pass covers at most 1000 ms of robot time, so a long step takes several. The loop ends
    // when another step begins or the run is over.
    while (!mRun->ended() && mRun->currentStepIndex() == before)
        advanceBy(kTrailStepMs * 50);
    showRecord();
    showState();
    // Called again although the timer is already off: time has moved on, and this takes away the
    // permission to place the robot.
    setRunning(false);
}

void PreviewWindow::restart()
{
    // Pausing first makes resetRun see a stopped run, so the robot waits at its start instead of
    // setting off again.
    setRunning(false);
    resetRun(QString());
    announce(QStringLiteral(u"最初に戻りました。"));
}

void PreviewWindow::setSpeed(int speed)
{
    mSpeed = qBound(0, speed, int(kSpeedMax));
    mSpeedChoice->setCurrentIndex(mSpeed);
    mSettings->setValue(QStringLiteral("speed"), mSpeed);
}

void PreviewWindow::pressTouch()
{
    if (mRun && !mRun->ended())
        mRun->pressTouch();
}

// Runs the robot for robotMs of its time (less if the run ends, or a step
// starts when stepping one step), leaving a trail point every kTrailStepMs.
void PreviewWindow::advanceBy(qint64 robotMs)
{
    QList<QPointF> trail;
    const qint64 until = mRun->timeMs() + robotMs;
    const int step = mRun->currentStepIndex();
    while (!mRun->ended() && mRun->timeMs() < until) {
        // The last piece is cut to fit: 50 ms is run as 20, 20 and 10. The trail therefore ends
        // exactly where the robot stands.
        mRun->runUntil(qMin(until, mRun->timeMs() + kTrailStepMs));
        trail.append({mRun->pose().x, mRun->pose().y});
        if (!isRunning() && mRun->currentStepIndex() != step)
            break;
    }
    mView->extendTrail(trail);
}

void PreviewWindow::frame()
{
    // Takes the real time since the last frame and restarts the clock. The 100 ms limit keeps the
    // robot from leaping ahead after the program was held up.
    const qint64 wall = qMin<qint64>(mClock.restart(), 100);
    if (mSpeed == kSpeedMax) {
        QElapsedTimer budget;
        budget.start();
        // The budget is checked between pieces of 200 ms of robot time, so a frame can overrun it
        // by one piece.
        while (!mRun->ended() && budget.elapsed() < kMaxSpeedBudgetMs)
            advanceBy(200);
    } else {
        // Each speed doubles the one before: 16 ms of real time become 16, 32 or 64 ms for the
        // robot, and at most 400.
        advanceBy(wall << mSpeed);  // 1×, 2×, 4×
    }
    showRecord();
    showState();
    if (mRun->ended())
        setRunning(false);
}

// Goes through the events added since the last call and keeps only the newest step and the newest
// note. If three steps start within one frame, only the third is shown. A note takes precedence
// over the step in the status label, so a notice or the reason for the end is not covered by a
// step text.
void PreviewWindow::showRecord()
{
    const std::vector<RunEvent> &events = mRun->events();
    const RunEvent *step = nullptr;
    QString note;
    for (; mShownEvents < events.size(); ++mShownEvents) {
        const RunEvent &e = events[mShownEvents];
        if (e.kind == RunEvent::Kind::StepStarted)
            step = &e;
        else if (e.kind == RunEvent::Kind::Notice)
            note = toQString(runNoticeText(e.notice)) + QStringLiteral(u"。");
        else if (e.kind == RunEvent::Kind::Ended)
            note = QStringLiteral(u"終わり: ") + toQString(runEndText(e.end, mAssumptions));
    }
    if (step) {
        const QString text = toQString(runStepText(*step));
        mStepText->setText(text);
        // Stored rather than lit directly, because the limit below may delay it. A step that
        // starts 40 ms after the last highlight waits here until 100 ms have passed, unless a
        // newer one replaces it. A paused run is lit at once.
        mPendingLight = {step->list, step->entryIndex, step->callerIndex};
        if (note.isEmpty())
            announce(text);
    }
    // While the robot runs, the grid follows it at most ten times a second:
    // a fast run would otherwise switch the main window's tabs every frame.
    if (mPendingLight[0] >= 0 && (!isRunning() || !mLightClock.isValid() || mLightClock.elapsed() >= kLightEveryMs)) {
        lightStep(mPendingLight[0], mPendingLight[1], mPendingLight[2]);
        mPendingLight = {-1, -1, -1};
        mLightClock.start();
    }
    if (!note.isEmpty())
        announce(note);
    if (mRun->ended()) {
        // Otherwise a step still waiting would be lit by a later call, after the run is over.
        mPendingLight = {-1, -1, -1};
        unlightStep();
    }
}

void PreviewWindow::showState()
{
    // Dividing by 1000.0 keeps the fraction: 1234 ms is shown as 1.23.
    mTime->setText(QStringLiteral(u"%1 秒").arg(mRun->timeMs() / 1000.0, 0, 'f', 2));
    const SensorReading s = mRun->sensors();
    mSensorText->setText(QStringLiteral(u"左 %1 · 右 %2").arg(sensorWord(s.leftBlack), sensorWord(s.rightBlack)));
    const RunEvent *step = mRun->currentStep();
    const QString repeat = step ? toQString(repeatPassText(step->repeatPass, step->repeatCount)) : QString();
    mRepeatText->setText(repeat.isEmpty() ? QStringLiteral(u"—") : repeat);
    if (!step)
        mStepText->setText(QStringLiteral(u"—"));
    mView->setRobot(mRun->pose(), s);
}

// list and entryIndex are positions in the encoded strings, and mEncoded translates them into a
// grid step and a listing line. callerIndex matters only for the listing. The listing window is
// looked up each time because it can be opened or closed during a run.
void PreviewWindow::lightStep(int list, int entryIndex, int callerIndex)
{
    if (mGrid)
        mGrid->showRunningStep(list, mEncoded.stepOf(list, entryIndex));
    if (ListingWindow *listing = ListingWindow::shownOver(mMainWindow))
        listing->showRunningLine(mEncoded.listingLineOf(list, entryIndex, callerIndex));
}

// -1 tells both windows that no step is running.
void PreviewWindow::unlightStep()
{
    if (mGrid)
        mGrid->showRunningStep(-1, -1);
    if (ListingWindow *listing = ListingWindow::shownOver(mMainWindow))
        listing->showRunningLine(-1);
}

// Changing a label's text does not make a screen reader speak while the focus is elsewhere. The
// text is therefore put into the accessible name as well, and the change is reported by an event.
void PreviewWindow::announce(const QString &text)
{
    mStatus->setText(text);
    mStatus->setAccessibleName(QStringLiteral(u"お知らせ: ") + text);
    QAccessibleEvent event(mStatus, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PreviewWindow::saveImage()
{
    const QString dir = mSettings->value(QStringLiteral("imageFolder"),
                                         QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).toString();
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral(u"画像として保存"),
                                                dir + QStringLiteral(u"/コースと軌跡.png"),
                                                QStringLiteral(u"PNG 画像 (*.png)"));
    if (path.isEmpty())
        return;
    // Another ending is kept and extended, so "course.jpg" becomes "course.jpg.png"; the contents
    // are PNG in either case.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    mSettings->setValue(QStringLiteral("imageFolder"), QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    if (!writer.write(mView->picture())) {
        QMessageBox::warning(this, QString::fromUtf16(kTitle),
                             QStringLiteral(u"「%1」に保存できませんでした: %2").arg(QFileInfo(path).fileName(), writer.errorString()));
        return;
    }
    announce(QStringLiteral(u"「%1」に保存しました。").arg(QFileInfo(path).fileName()));
}

// Qt deletes a closed window a little later, from the event loop. Stopping the timer here keeps a
// last frame from lighting a step again in between.
void PreviewWindow::closeEvent(QCloseEvent *event)
{
    mTimer->stop();
    unlightStep();
    QWidget::closeEvent(event);
}

} // namespace robomichi
