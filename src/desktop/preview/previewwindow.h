#pragma once
// The run preview "動作確認" ("FrmPreview"): the menu being edited runs on a
// course, on screen, as the robot would run the bytes a transfer sends. A
// non-modal window beside the main window; the menu stays editable, and an
// edit puts the run back to its start, saying so. The robot is the core's
// RobotRun; this window drives its virtual clock from a frame timer (1×, 2×,
// 4× the robot's own time, or as fast as a frame allows), shows its record
// (time, step, sensors, repeat pass, end), lights the running step in the
// main window's grid and in the listing window when that is open, and keeps
// the courses, start poses, speed and assumptions between runs.

#include "course.h"
#include "encodedmenu.h"
#include "robotassumptions.h"
#include "robotrun.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSettings;
class QTimer;

namespace robomichi {

class AssumptionsPanel;
class CourseView;
class ListGrid;
class EditorDocument;
class RobotRun;

class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    // Speeds, as the speed choice lists them.
    enum Speed { kSpeed1 = 0, kSpeed2, kSpeed4, kSpeedMax };

    PreviewWindow(EditorDocument &doc, ListGrid *grid, QWidget *mainWindow);
    ~PreviewWindow() override;

    bool isRunning() const;
    const RobotRun *run() const { return mRun.get(); }
    CourseView *courseView() const { return mView; }

    // Opens a course picture of the given width; on failure says why in a
    // message box and leaves everything as it was. True when it was opened.
    bool openCourse(const QString &path, double widthCm);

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
    void resetRun(const QString &note);
    void frame();
    void advanceBy(qint64 robotMs);
    void showRecord();
    void showState();
    void lightStep(int list, int entryIndex, int callerIndex);
    void unlightStep();
    void announce(const QString &text);
    void setRunning(bool running);
    void startPoseChanged(const RobotPose &pose);

    EditorDocument &mDoc;
    QPointer<ListGrid> mGrid;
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
    QLabel *mStatus = nullptr;
    AssumptionsPanel *mAssumptionsPanel = nullptr;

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
    std::array<int, 3> mPendingLight{-1, -1, -1};  // list, entry, caller to light
    int mSpeed = kSpeed1;
};

} // namespace robomichi
