#include "previewwindow.h"

#include "announcer.h"
#include "assumptionspanel.h"
#include "courseimage.h"
#include "courseview.h"
#include "lightconditions.h"
#include "editordocument.h"
#include "printcommands.h"
#include "qtstd.h"
#include "robotrun.h"
#include "transferentry.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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
// How often, at most, a running step is said: a fast run starts steps faster
// than anyone can hear them, and the reader would fall ever further behind.
constexpr int kSayEveryMs = 700;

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

// The keys a box of choices or figures uses itself, which the window's
// shortcuts would otherwise take from it (Home chooses the first course).
bool keyOfTheBox(const QKeyEvent &e, bool isCombo)
{
    switch (e.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    case Qt::Key_Space:
        return isCombo;
    default:
        return false;
    }
}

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

PreviewPlace previewPlace(const QRect &main, const QRect &area, const QSize &wanted, int minWidth)
{
    PreviewPlace place{QRect(), main.topLeft()};
    int width = qMin(wanted.width(), area.width());
    int height = qMin(wanted.height(), area.height());
    const int rightRoom = area.right() - main.right();
    const int leftRoom = main.left() - area.left();
    int x;
    if (rightRoom >= width) {
        x = main.right() + 1;
    } else if (leftRoom >= width) {
        x = main.left() - width;
    } else if (area.width() - main.width() >= minWidth) {
        // The main window to the edge it is nearer, the preview beside it.
        width = qMin(width, area.width() - main.width());
        if (rightRoom >= leftRoom) {
            place.mainTopLeft.setX(area.left());
            x = area.left() + main.width();
        } else {
            place.mainTopLeft.setX(area.right() + 1 - main.width());
            x = place.mainTopLeft.x() - width;
        }
    } else {
        width = qMin(minWidth, area.width());
        x = area.right() + 1 - width;
    }
    // Narrower than it would be, it takes the whole height for the course.
    if (width < wanted.width())
        height = area.height();
    const int y = qBound(area.top(), main.top(), area.bottom() + 1 - height);
    place.preview = QRect(x, y, width, height);
    return place;
}

PreviewWindow::PreviewWindow(EditorDocument &doc, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), mDoc(doc), mMainWindow(mainWindow)
{
    setObjectName(QStringLiteral("FrmPreview"));
    setWindowTitle(QString::fromUtf16(kTitle));
    setAccessibleName(QStringLiteral(u"動作確認"));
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
    if (mCourse.isNull()) {
        mCourseChoice->setCurrentIndex(mCourseChoice->findData(QStringLiteral("oval")));
        courseChosen(mCourseChoice->currentIndex());
    }
    connect(mCourseChoice, &QComboBox::activated, this, &PreviewWindow::courseChosen);
    setSpeed(qBound(0, mSettings->value(QStringLiteral("speed"), 0).toInt(), int(kSpeedMax)));

    resize(920, 640);
    placeBesideMainWindow();
}

PreviewWindow::~PreviewWindow()
{
    mTimer->stop();
    unlightStep();
}

void PreviewWindow::buildControls()
{
    mView = new CourseView(this);
    mView->setAssumptions(mAssumptions);
    connect(mView, &CourseView::startPoseChanged, this, &PreviewWindow::startPoseChanged);

    // The controls scroll where the window is too short for them (a small
    // screen), so the course keeps its room and nothing is cut off.
    mSideScroll = new QScrollArea(this);
    mSideScroll->setObjectName(QStringLiteral("PreviewControls"));
    mSideScroll->setFrameShape(QFrame::NoFrame);
    mSideScroll->setWidgetResizable(true);
    mSideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mSideScroll->setFocusPolicy(Qt::NoFocus);
    auto *side = new QWidget(mSideScroll);
    mSide = side;
    auto *col = new QVBoxLayout(side);
    col->setContentsMargins(0, 0, 4, 0);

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
    mPoseText = infoLabel(side, "PoseLabel", QStringLiteral(u"位置"));
    mStepText->setMinimumHeight(mStepText->fontMetrics().lineSpacing() * 2);
    addInfo(0, QStringLiteral(u"時間"), mTime);
    addInfo(1, QStringLiteral(u"ステップ"), mStepText);
    addInfo(2, QStringLiteral(u"センサー"), mSensorText);
    addInfo(3, QStringLiteral(u"リピート"), mRepeatText);
    addInfo(4, QStringLiteral(u"位置"), mPoseText);
    info->setColumnStretch(1, 1);
    col->addLayout(info);

    // Notices (the end and its reason, a run put back to its start, a file
    // saved): each stays until the next.
    mStatus = infoLabel(side, "StatusLabel", QStringLiteral(u"お知らせ"));
    mStatus->setFrameShape(QFrame::StyledPanel);
    mStatus->setMinimumHeight(mStatus->fontMetrics().lineSpacing() * 2 + 6);
    col->addWidget(mStatus);

    mSaveImage = button(side, QStringLiteral(u"画像として保存 (&I)..."), "SaveImageButton", QStringLiteral(u"画像として保存"));
    connect(mSaveImage, &QPushButton::clicked, this, &PreviewWindow::saveImage);
    col->addWidget(mSaveImage);

    mFollow = new QCheckBox(QStringLiteral(u"実行を追う (&F)"), side);
    mFollow->setObjectName(QStringLiteral("FollowCheck"));
    mFollow->setAccessibleName(QStringLiteral(u"実行を追う"));
    mFollow->setAccessibleDescription(QStringLiteral(u"メインウィンドウで、動いているステップのリストを選び、見える所まで動かします"));
    mFollow->setChecked(mSettings->value(QStringLiteral("follow"), false).toBool());
    connect(mFollow, &QCheckBox::toggled, this, [this](bool on) { mSettings->setValue(QStringLiteral("follow"), on); });
    col->addWidget(mFollow);

    mAssumptionsPanel = new AssumptionsPanel(side);
    mAssumptionsPanel->setAssumptions(mAssumptions);
    connect(mAssumptionsPanel, &AssumptionsPanel::changed, this, [this](const RobotAssumptions &a) {
        mAssumptions = a;
        AssumptionsPanel::save(*mSettings, a);
        mView->setAssumptions(a);
        resetRun(QStringLiteral(u"前提が変わったので、最初からやり直しました。"));
    });
    col->addWidget(mAssumptionsPanel);
    col->addStretch(1);
    mSideScroll->setWidget(side);

    mTopLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    mTopLayout->addWidget(mView, 1);
    mTopLayout->addWidget(mSideScroll);
    setMinimumWidth(kMinWidth);

    auto shortcut = [this](const QKeySequence &key, void (PreviewWindow::*slot)()) {
        auto *s = new QShortcut(key, this);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::Key_Space), &PreviewWindow::startOrPause);
    shortcut(QKeySequence(Qt::Key_Right), &PreviewWindow::stepOnce);
    shortcut(QKeySequence(Qt::Key_Home), &PreviewWindow::restart);
    auto *closing = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closing, &QShortcut::activated, this, &QWidget::close);
    closing = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    connect(closing, &QShortcut::activated, this, &QWidget::close);
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &PreviewWindow::quitAsked);
    for (QComboBox *box : side->findChildren<QComboBox *>())
        box->installEventFilter(this);
    for (QAbstractSpinBox *box : side->findChildren<QAbstractSpinBox *>())
        box->installEventFilter(this);

    setTabOrder(mView, mCourseChoice);
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && keyOfTheBox(*static_cast<QKeyEvent *>(event), qobject_cast<QComboBox *>(watched) != nullptr)) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Once the window manager has framed the window, the frame is known: the
// place chosen before (with the main window's frame taken for this one's) is
// set right if the frame is larger, so the whole window stays on the screen.
void PreviewWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (mFramed || frameGeometry() == geometry() || !screen())
        return;
    mFramed = true;
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (area.contains(frame))
        return;
    const QSize framing = frame.size() - size();
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    fitted.moveTopLeft(QPoint(qMax(fitted.left(), area.left()), qMax(fitted.top(), area.top())));
    resize(fitted.size() - framing);
    move(fitted.topLeft());
}

// Wide, the controls stand beside the course; narrow (a preview beside the
// main window on a small screen), below it, so the course keeps the width.
void PreviewWindow::resizeEvent(QResizeEvent *event)
{
    const bool wide = width() >= kWideLayoutWidth;
    mTopLayout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    const int sideWidth = 340 + mSideScroll->verticalScrollBar()->sizeHint().width() + 4;
    if (wide) {
        mSideScroll->setMinimumSize(sideWidth, 0);
        mSideScroll->setMaximumWidth(sideWidth);
        mTopLayout->setStretch(0, 1);
        mTopLayout->setStretch(1, 0);
    } else {
        mSideScroll->setMaximumWidth(QWIDGETSIZE_MAX);
        mSideScroll->setMinimumSize(0, 0);
        mTopLayout->setStretch(0, 1);
        mTopLayout->setStretch(1, 1);
    }
    QWidget::resizeEvent(event);
}

void PreviewWindow::placeBesideMainWindow()
{
    if (!mMainWindow)
        return;
    const QRect main = mMainWindow->frameGeometry();
    const QScreen *screen = mMainWindow->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    // Not shown yet, this window has no frame: the window manager gives it
    // the main window's.
    const QRect inner = mMainWindow->geometry();
    const QMargins frame(inner.left() - main.left(), inner.top() - main.top(), main.right() - inner.right(),
                         main.bottom() - inner.bottom());
    const QSize framing(frame.left() + frame.right(), frame.top() + frame.bottom());
    const PreviewPlace place = previewPlace(main, area, size() + framing, kMinWidth + framing.width());
    if (place.mainTopLeft != main.topLeft())
        mMainWindow->move(place.mainTopLeft);
    resize(place.preview.size() - framing);
    move(place.preview.topLeft());
}

void PreviewWindow::fillCourseChoice()
{
    mCourses.clear();
    mCourseChoice->clear();
    for (const Course::BuiltinInfo &b : Course::builtins()) {
        mCourses.append({toQString(b.key), 0});
        mCourseChoice->addItem(toQString(b.caption), toQString(b.key));
    }
    // The settings are the user's file: no more than six, each with a width
    // a course picture may have (the command line's check of --width-cm).
    const QStringList recent =
        mSettings->value(QStringLiteral("recentCourses")).toStringList().mid(0, kMaxRecentCourses);
    for (const QString &item : recent) {
        const double width = item.section(QLatin1Char('|'), 0, 0).toDouble();
        const QString path = item.section(QLatin1Char('|'), 1);
        if (path.isEmpty() || !(width > 0) || !(width <= kMaxCourseWidthCm))
            continue;
        mCourses.append({path, width});
        mCourseChoice->addItem(QStringLiteral(u"%1 (幅 %2 cm)").arg(QFileInfo(path).fileName()).arg(width), path);
    }
}

void PreviewWindow::rememberCourse(const QString &path, double widthCm)
{
    QStringList recent = mSettings->value(QStringLiteral("recentCourses")).toStringList();
    recent.removeIf([&](const QString &item) { return item.section(QLatin1Char('|'), 1) == path; });
    recent.prepend(QString::number(widthCm) + QLatin1Char('|') + path);
    while (recent.size() > kMaxRecentCourses)
        recent.removeLast();
    mSettings->setValue(QStringLiteral("recentCourses"), recent);
    fillCourseChoice();
    mCourseChoice->setCurrentIndex(mCourseChoice->findData(path));
}

void PreviewWindow::courseChosen(int index)
{
    if (index < 0 || index >= mCourses.size())
        return;
    const CourseChoice choice = mCourses[index];
    if (const auto which = Course::builtinByName(toStdString(choice.key))) {
        setCourse(Course::builtin(*which), choice.key);
    } else if (!openCourse(choice.key, choice.widthCm)) {
        // Back to the course that was shown.
        mCourseChoice->setCurrentIndex(mCourseChoice->findData(mCourseKey));
    }
}

bool PreviewWindow::openCourse(const QString &path, double widthCm)
{
    return useCourse(path, loadCourseImage(path, widthCm), widthCm);
}

bool PreviewWindow::useCourse(const QString &path, const CourseImage &image, double widthCm)
{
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
    mSettings->setValue(QStringLiteral("courseFolder"), QFileInfo(path).absolutePath());
    // The picture first: its width is asked only of a picture that can be used.
    std::vector<std::uint8_t> grey;
    CourseImage picture = readCoursePicture(path, &grey);
    if (picture.error != CourseImage::Error::None) {
        useCourse(path, picture, 0);
        return;
    }
    bool ok = false;
    const double width = QInputDialog::getDouble(this, QStringLiteral(u"コースの幅"),
                                                 QStringLiteral(u"コースの紙の横幅 (cm):"), 90.0, 0.1,
                                                 kMaxCourseWidthCm, 1, &ok);
    if (ok)
        useCourse(path, makeCourse(std::move(picture), std::move(grey), width), width);
}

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
    mSettings->setValue(poseKey(mCourseKey),
                        QStringLiteral("%1,%2,%3").arg(pose.x, 0, 'g', 10).arg(pose.y, 0, 'g', 10).arg(pose.heading, 0, 'g', 10));
    showPose(pose);
    say(mPoseText->accessibleName());
    resetRun(QString());
}

void PreviewWindow::resetRun(const QString &note)
{
    const bool wasRunning = isRunning();
    mTimer->stop();
    const Menu &menu = mDoc.menu();
    mEncoded = encodeMenuWithOrigins(menu);

    RobotPose start = mCourse.suggestedStart();
    // A start kept for this course, if it is still a place on it.
    const QStringList saved = mSettings->value(poseKey(mCourseKey)).toString().split(QLatin1Char(','));
    if (saved.size() == 3) {
        bool ok[3] = {};
        const double v[3] = {saved[0].toDouble(&ok[0]), saved[1].toDouble(&ok[1]), saved[2].toDouble(&ok[2])};
        if (ok[0] && ok[1] && ok[2]) {
            if (const std::optional<RobotPose> kept = usableStart(v[0], v[1], v[2], mCourse))
                start = *kept;
        }
    }
    mRun = std::make_unique<RobotRun>(mEncoded, mCourse, start, mAssumptions);
    mShownEvents = 0;
    mSpokenSecond = -1;
    mPendingLight = {-1, -1, -1};
    mView->clearTrail(start);
    unlightStep();
    if (!note.isEmpty())
        notice(note);
    // The first step is shown, not said: the run has not begun.
    mQuiet = true;
    showRecord();
    mQuiet = false;
    showState();
    setRunning(wasRunning && !mRun->ended());
}

void PreviewWindow::menuChanged()
{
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
        showState();
        const RunEvent *step = mRun->currentStep();
        say(QStringLiteral(u"一時停止: %1 秒").arg(mRun->timeMs() / 1000.0, 0, 'f', 2)
            + (step ? QStringLiteral(u"、") + stepText(*step) : QString()));
        return;
    }
    if (mRun->ended())
        resetRun(QString());
    if (!mRun->ended()) {
        say(QStringLiteral(u"開始"));
        setRunning(true);
    }
}

void PreviewWindow::stepOnce()
{
    setRunning(false);
    if (mRun->ended())
        resetRun(QString());
    const int before = mRun->currentStepIndex();
    while (!mRun->ended() && mRun->currentStepIndex() == before)
        advanceBy(kTrailStepMs * 50);
    showRecord();
    showState();
    setRunning(false);
}

void PreviewWindow::restart()
{
    setRunning(false);
    resetRun(QString());
    notice(QStringLiteral(u"最初に戻りました。"));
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
        mRun->runUntil(qMin(until, mRun->timeMs() + kTrailStepMs));
        trail.append({mRun->pose().x, mRun->pose().y});
        if (!isRunning() && mRun->currentStepIndex() != step)
            break;
    }
    mView->extendTrail(trail);
}

void PreviewWindow::frame()
{
    const qint64 wall = qMin<qint64>(mClock.restart(), 100);
    if (mSpeed == kSpeedMax) {
        QElapsedTimer budget;
        budget.start();
        while (!mRun->ended() && budget.elapsed() < kMaxSpeedBudgetMs)
            advanceBy(200);
    } else {
        advanceBy(wall << mSpeed);  // 1×, 2×, 4×
    }
    showRecord();
    showState();
    if (mRun->ended())
        setRunning(false);
}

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
        const QString text = stepText(*step);
        showInfo(mStepText, QStringLiteral(u"ステップ"), text);
        mPendingLight = {step->list, step->entryIndex, step->callerIndex};
        if (note.isEmpty() && !mQuiet
            && (!isRunning() || !mSayClock.isValid() || mSayClock.elapsed() >= kSayEveryMs)) {
            say(text);
            mSayClock.start();
        }
    }
    // While the robot runs, the grid follows it at most ten times a second:
    // a fast run would otherwise switch the main window's tabs every frame.
    if (mPendingLight[0] >= 0 && (!isRunning() || !mLightClock.isValid() || mLightClock.elapsed() >= kLightEveryMs)) {
        lightStep(mPendingLight[0], mPendingLight[1], mPendingLight[2]);
        mPendingLight = {-1, -1, -1};
        mLightClock.start();
    }
    if (!note.isEmpty())
        notice(note);
    if (mRun->ended()) {
        mPendingLight = {-1, -1, -1};
        unlightStep();
    }
}

void PreviewWindow::showState()
{
    // While the robot runs, the time is spoken at most once a second.
    const qint64 second = mRun->timeMs() / 1000;
    const bool speakTime = !isRunning() || second != mSpokenSecond;
    if (speakTime)
        mSpokenSecond = second;
    const QString time = QStringLiteral(u"%1 秒").arg(mRun->timeMs() / 1000.0, 0, 'f', 2);
    if (speakTime)
        showInfo(mTime, QStringLiteral(u"時間"), time);
    else
        mTime->setText(time);
    const SensorReading s = mRun->sensors();
    showInfo(mSensorText, QStringLiteral(u"センサー"),
             QStringLiteral(u"左 %1 · 右 %2").arg(sensorWord(s.leftBlack), sensorWord(s.rightBlack)));
    const RunEvent *step = mRun->currentStep();
    const QString repeat = step ? toQString(repeatPassText(step->repeatPass, step->repeatCount)) : QString();
    showInfo(mRepeatText, QStringLiteral(u"リピート"), repeat.isEmpty() ? QStringLiteral(u"—") : repeat);
    if (!step)
        showInfo(mStepText, QStringLiteral(u"ステップ"), QStringLiteral(u"—"));
    mView->setRobot(mRun->pose(), s);
    if (speakTime)
        showPose(mRun->pose());
}

void PreviewWindow::showInfo(QLabel *label, const QString &caption, const QString &value)
{
    // A reader hears the caption with the value; the name changes with it.
    const QString name = caption + u' ' + value;
    if (label->text() != value)
        label->setText(value);
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
}

void PreviewWindow::showPose(const RobotPose &pose)
{
    const double heading = std::fmod(std::fmod(pose.heading, 360.0) + 360.0, 360.0);
    showInfo(mPoseText, QStringLiteral(u"位置"),
             QStringLiteral(u"横 %1 cm · 縦 %2 cm · 向き %3°")
                 .arg(pose.x / 10.0, 0, 'f', 1)
                 .arg(pose.y / 10.0, 0, 'f', 1)
                 .arg(heading, 0, 'f', 0));
}

// The step as the grid numbers it, then what it does; the sensor reference
// as the palette and the assumptions spell it ("センサー基準"), not as the
// listing's own line does.
QString PreviewWindow::stepText(const RunEvent &step) const
{
    QString text = toQString(runStepText(step));
    const QString listingWords = toQString(sensorReferenceText());
    if (text.endsWith(listingWords))
        text = text.left(text.size() - listingWords.size())
            + toQString(lightConditionLook(kSensorReferenceCondition).word) + QStringLiteral(u"の設定");
    return text;
}

bool PreviewWindow::follows() const
{
    return mFollow->isChecked();
}

void PreviewWindow::lightStep(int list, int entryIndex, int callerIndex)
{
    emit runningStepChanged(
        {list, mEncoded.stepOf(list, entryIndex), mEncoded.listingLineOf(list, entryIndex, callerIndex), follows()});
}

void PreviewWindow::unlightStep()
{
    emit runningStepChanged({});
}

void PreviewWindow::notice(const QString &text)
{
    mStatus->setText(text);
    mStatus->setAccessibleName(QStringLiteral(u"お知らせ: ") + text);
    say(text);
}

void PreviewWindow::say(const QString &text)
{
    Announcer::say(this, text);
}

void PreviewWindow::saveImage()
{
    if (PrintCommands::exportAs(*this, QStringLiteral("SaveImageDialog1"), QStringLiteral(u"画像として保存"),
                            QStringLiteral(u"PNG 画像 (*.png)"), QStringLiteral("png"),
                            [this] { return PrintCommands::pngBytes(mView->picture()); }))
        notice(QStringLiteral(u"画像を保存しました。"));
}

bool PreviewWindow::saveImageFile(const QString &path)
{
    return PrintCommands::writeExport(*this, path, QStringLiteral("png"),
                                      [this] { return PrintCommands::pngBytes(mView->picture()); });
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    mTimer->stop();
    unlightStep();
    QWidget::closeEvent(event);
}

} // namespace robomichi
