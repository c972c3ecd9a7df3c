#pragma once
// The run preview's robot: runs the three transfer strings, exactly as the
// robot receives them, on a course, on a virtual clock of fixed 1 ms ticks.
// At the highest speed the assumptions allow (100 cm/s) the robot moves 1 mm a
// tick, and a sensor 40 mm ahead turning at 720 °/s about 0.5 mm, so a 2 cm
// line is never jumped. The same strings, course, start and assumptions give
// the same run, bit for bit: nothing here reads a real clock.
//
// What each entry does (the listing's meaning of it):
// - 前進 / 右折 / 左折 / 停止, and an entry without an action (the robot stands),
//   for the entry's time or until its light-sensor condition holds; a
//   condition that already holds when the step starts ends it at once;
// - the sensor reference (condition 8): the robot stands for the assumed time
//   and takes the grey level under its sensors as white;
// - タッチセンサー: the robot stands until the touch input is pressed;
// - サブ１ / サブ２ in the main list: the sub-list runs, then the main list goes
//   on. The listing expands only the main list's calls, so a call inside a
//   sub-list (only a stored menu holds one) is passed over, and the run's
//   record says so;
// - リピート n: the steps from the last entry before it with the repeat-start
//   flag (or the list's start, without one) run n times in all;
// - an entry the listing shows without an action word or condition (an
//   unknown action or condition number, no condition) ends at once;
// - the end of the main list stops the robot and ends the run.
// Every happening is appended to events(): the windows, the command line and
// the tests all read that one record.

#include "course.h"
#include "encoder.h"
#include "robotassumptions.h"
#include "transferentry.h"

#include <QList>
#include <QString>

namespace robomichi {

enum class RunEnd {
    None,
    MainListEnded,   // the run's good end
    LeftCourse,      // a sensor went off the sheet
    TimeLimit,       // the time limit passed (a condition did not hold)
    StoppedByUser,
};

struct SensorReading {
    bool leftBlack = false;
    bool rightBlack = false;
    bool operator==(const SensorReading &) const = default;
};

struct RunEvent {
    enum class Kind {
        StepStarted,      // list, position, entry, repeat pass
        SensorsChanged,   // sensors (also once at the start)
        TouchPressed,
        SubCallPassedOver, // a call inside a sub-list, not run
        Ended,            // end
    };
    Kind kind = Kind::StepStarted;
    qint64 timeMs = 0;
    int list = 0;       // 0 main, 1 sub-list 1, 2 sub-list 2
    int entryIndex = -1; // index in its string, from 0
    int callerIndex = -1; // in a sub-list: the main list's entry that called it
    TransferEntry entry;
    int repeatPass = 0;  // the pass of the repeat block running (0: none)
    int repeatCount = 0;
    RobotPose pose;
    SensorReading sensors;
    RunEnd end = RunEnd::None;
};

class RobotRun
{
public:
    static constexpr int kTickMs = 1;

    RobotRun(const TransferStrings &strings, const Course &course, const RobotPose &start,
             const RobotAssumptions &assumptions);
    // The running lists point into this object.
    RobotRun(const RobotRun &) = delete;
    RobotRun &operator=(const RobotRun &) = delete;

    // One tick of robot time. False once the run has ended.
    bool tick();
    // Ticks until the run ends or the robot's time reaches untilMs.
    void runUntil(qint64 untilMs);
    // Ticks until the next step starts or the run ends.
    void runToNextStep();
    // Ends the run as the user's stop does.
    void stop();
    // The touch sensor is pressed (a waiting touch step then ends).
    void pressTouch();

    bool ended() const { return mEnd != RunEnd::None; }
    RunEnd endReason() const { return mEnd; }
    qint64 timeMs() const { return mTimeMs; }
    const RobotPose &pose() const { return mPose; }
    SensorReading sensors() const { return mSensors; }
    // Where the sensors' middles are now.
    void sensorPoints(double *lx, double *ly, double *rx, double *ry) const;
    const QList<RunEvent> &events() const { return mEvents; }
    // The last StepStarted event, or null before the first; and its index in
    // events() (-1 before the first), which changes with every step started.
    const RunEvent *currentStep() const;
    int currentStepIndex() const { return mCurrentStepEvent; }

    static double timeLimitMs(const RobotAssumptions &a) { return a.timeLimitS * 1000.0; }

private:
    struct Frame {
        int list = 0;
        const std::vector<TransferEntry> *entries = nullptr;
        int next = 0;             // index of the entry to start next
        QList<int> passes;        // per repeat entry: passes done so far
    };
    // Per list and entry: for a repeat entry, the index its block starts at
    // (-1 for any other entry).
    QList<int> mBlockStart[kListCount];
    enum class Motion { Stand, Forward, Right, Left };

    void startSteps();
    bool startEntry(int frameIndex, int index);  // true when the entry takes time
    void readSensors(bool recordChange);
    int spotGrey(double x, double y) const;
    bool conditionHolds(int condition) const;
    void move();
    void finish(RunEnd end);
    void record(RunEvent::Kind kind);
    void currentRepeat(int *pass, int *count) const;

    std::vector<TransferEntry> mLists[kListCount];
    Course mCourse;
    RobotAssumptions mA;
    RobotPose mPose;
    QList<Frame> mStack;
    SensorReading mSensors;
    int mLeftGrey = 255;
    int mRightGrey = 255;
    int mWhite = 255;
    bool mTouch = false;

    // The step that is running.
    bool mActive = false;
    Motion mMotion = Motion::Stand;
    int mWaitCondition = -1;  // light condition 0..7, or -1
    bool mWaitTouch = false;
    qint64 mStepEndsMs = -1;  // end of a timed step, or -1
    bool mTakesReference = false;

    qint64 mTimeMs = 0;
    qint64 mLimitMs = 0;
    RunEnd mEnd = RunEnd::None;
    QList<RunEvent> mEvents;
    int mCurrentStepEvent = -1;
    double mSpot[13][2] = {};
};

// The end of a run in words: "メインリストの終わりまで動きました" …
QString runEndText(RunEnd end, const RobotAssumptions &assumptions);
// A step as the preview shows it: "メニュー 3 番: 右折 · 両方のセンサーで白色を検出するまで"
// (the list's name, the entry's position, the listing's words for the entry).
QString runStepText(int list, const TransferEntry &entry);
// The repeat pass: "リピート 2 / 3 回目", or empty outside a repeat block.
QString repeatPassText(int pass, int count);

} // namespace robomichi
