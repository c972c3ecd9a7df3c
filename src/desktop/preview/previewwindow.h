#pragma once
// The run preview "動作確認" ("FrmPreview"): the menu being edited runs on a
// course, on screen, as the robot would run the bytes a transfer sends. A
// non-modal window beside the main window; the menu stays editable, and an
// edit puts the run back to its start, saying so. The robot is the core's
// RobotRun; this window drives its virtual clock from a frame timer (1×, 2×,
// 4× the robot's own time, or as fast as a frame allows), shows its record
// (time, step, sensors, repeat pass, end), says the step it runs to whoever
// lights it (runningStepChanged: the main window lights its grid and its
// listing), and keeps the courses, start poses, speed and assumptions between
// runs. Lighting a step never changes the list or the part of it the user has
// chosen to see, unless "実行を追う" (follow the run) is ticked.

#include "course.h"
#include "encodedmenu.h"
#include "robotassumptions.h"
#include "robotrun.h"

#include <QElapsedTimer>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <memory>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QPushButton;
class QSettings;
class QTimer;

namespace robomichi {

class AssumptionsPanel;
class CourseView;
class EditorDocument;
class RobotRun;
struct CourseImage;
struct RunEvent;

// The step a run has reached, as the windows that light it need it: the list,
// the step of the grid it came from and the listing's line (each -1 when
// there is none: the light goes out), and whether the user follows the run.
struct RunningStep {
    int list = -1;
    int gridStep = -1;
    int listingLine = -1;
    bool follow = false;
};

// Where the preview and the main window stand, as outer (framed) rectangles
// on the screen's available area. Beside the main window, on its right or its
// left, where the wanted size fits; else, when moving the main window to one
// edge makes room for at least minWidth, the main window goes there and the
// preview takes the rest (and the whole height); else the preview stands at
// the right edge at minWidth, over the main window. Never taller than the
// area, never off it.
struct PreviewPlace {
    QRect preview;
    QPoint mainTopLeft;
};
PreviewPlace previewPlace(const QRect &mainFrame, const QRect &area, const QSize &wantedFrame, int minFrameWidth);

class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    // Speeds, as the speed choice lists them.
    enum Speed { kSpeed1 = 0, kSpeed2, kSpeed4, kSpeedMax };

    // Narrower than this, the course stands above the controls.
    static constexpr int kWideLayoutWidth = 720;
    static constexpr int kMinWidth = 400;

    PreviewWindow(EditorDocument &doc, QWidget *mainWindow);
    ~PreviewWindow() override;

    bool isRunning() const;
    const RobotRun *run() const { return mRun.get(); }
    CourseView *courseView() const { return mView; }

    // Opens a course picture of the given width; on failure says why in a
    // message box and leaves everything as it was. True when it was opened.
    bool openCourse(const QString &path, double widthCm);

    // Writes the course with the trail and the robot as a PNG file through
    // the program's export path (no dialog, no question); true when written.
    bool saveImageFile(const QString &path);

    bool follows() const;

signals:
    void runningStepChanged(const RunningStep &step);
    // Ctrl+Q: the program is to end (the main window asks about unsaved work).
    void quitAsked();

public slots:
    void startOrPause();
    void stepOnce();
    void restart();
    void setSpeed(int speed);
    void pressTouch();
    void saveImage();
    void chooseCourseFile();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct CourseChoice {
        QString key;     // built-in name, or the picture's path
        double widthCm = 0;
    };

    void buildControls();
    void placeBesideMainWindow();
    void menuChanged();
    void courseChosen(int index);
    void setCourse(const Course &course, const QString &key);
    void fillCourseChoice();
    void rememberCourse(const QString &path, double widthCm);
    bool useCourse(const QString &path, const CourseImage &image, double widthCm);
    void resetRun(const QString &note);
    void frame();
    void advanceBy(qint64 robotMs);
    void showRecord();
    void showState();
    QString stepText(const RunEvent &step) const;
    void lightStep(int list, int entryIndex, int callerIndex);
    void unlightStep();
    // A notice stays in the window until the next one; speech is only said.
    void notice(const QString &text);
    void say(const QString &text);
    void showInfo(QLabel *label, const QString &caption, const QString &value);
    void showPose(const RobotPose &pose);
    void setRunning(bool running);
    void startPoseChanged(const RobotPose &pose);

    EditorDocument &mDoc;
    QPointer<QWidget> mMainWindow;
    QSettings *mSettings = nullptr;

    CourseView *mView = nullptr;
    QComboBox *mCourseChoice = nullptr;
    QPushButton *mOpenCourse = nullptr;
    QPushButton *mStart = nullptr;
    QPushButton *mStep = nullptr;
    QPushButton *mRestart = nullptr;
    QComboBox *mSpeedChoice = nullptr;
    QPushButton *mTouch = nullptr;
    QPushButton *mSaveImage = nullptr;
    QLabel *mTime = nullptr;
    QLabel *mStepText = nullptr;
    QLabel *mSensorText = nullptr;
    QLabel *mRepeatText = nullptr;
    QLabel *mPoseText = nullptr;
    QLabel *mStatus = nullptr;
    QCheckBox *mFollow = nullptr;
    AssumptionsPanel *mAssumptionsPanel = nullptr;
    QScrollArea *mSideScroll = nullptr;
    QWidget *mSide = nullptr;
    QBoxLayout *mTopLayout = nullptr;

    QList<CourseChoice> mCourses;
    Course mCourse;
    QString mCourseKey;
    RobotAssumptions mAssumptions;
    // The strings the robot runs and where each entry came from.
    EncodedMenu mEncoded;
    std::unique_ptr<RobotRun> mRun;
    std::size_t mShownEvents = 0;
    QTimer *mTimer = nullptr;
    QElapsedTimer mClock;
    QElapsedTimer mLightClock;
    QElapsedTimer mSayClock;
    std::array<int, 3> mPendingLight{-1, -1, -1};  // list, entry, caller to light
    int mSpeed = kSpeed1;
    qint64 mSpokenSecond = -1;
    bool mFramed = false;
    bool mQuiet = false;
};

} // namespace robomichi
