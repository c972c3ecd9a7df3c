#pragma once
// The run preview's robot: runs the three transfer strings, exactly as the
// robot receives them, on a course, on a virtual clock of fixed 1 ms ticks.
// At the highest speed the assumptions allow (100 cm/s) the robot moves 1 mm a
// tick, and a sensor 40 mm ahead turning at 720 °/s about 0.5 mm, so a 2 cm
// line is never jumped. The same strings, course, start and assumptions give
// the same run, bit for bit: nothing here reads a real clock.
//
// What each entry does (the listing's meaning of it):
// - every entry the robot's program runs takes at least the assumed time per
//   step (RobotAssumptions::stepMs), the motors going on as they were set;
// - 前進 / 右折 / 左折 / 停止, and an entry without an action (the robot stands),
//   for the entry's time or until its light-sensor condition holds; a
//   condition that already holds when the step starts ends it once the step's
//   own time is over;
// - the sensor reference (condition 8): the robot stands for the assumed time
//   and takes the grey level under its sensors as white;
// - タッチセンサー: the robot stands until the touch input is pressed;
// - サブ１ / サブ２ in the main list: the sub-list runs, then the main list goes
//   on. The listing expands only the main list's calls, so a call inside a
//   sub-list (only a stored menu holds one) is passed over, and the run's
//   record says so;
// - リピート n: the steps from the last entry before it with the repeat-start
//   flag (or the list's start, without one) run n times in all; what the
//   listing cannot show (a repeat without a start, a repeat inside a
//   sub-list, a count of 0, which runs the block once) is run that way and
//   told in the record, once for each such entry;
// - an entry the listing shows without an action word or condition (an
//   unknown action or condition number, no condition) ends at once;
// - the end of the main list stops the robot and ends the run.
// Every happening is appended to events(): the windows, the command line and
// the tests all read that one record. It also says when the robot makes no
// progress: its steps go on, yet for 10 s of its time it has not moved 1 cm
// away (a follower rocking at a crossing).

#include "course.h"
#include "encoder.h"
#include "robotassumptions.h"
#include "transferentry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace robomichi {

enum class RunEnd {
    None,
    MainListEnded,   // the run's good end
    LeftCourse,      // a sensor went off the sheet
    TimeLimit,       // the time limit passed (a condition did not hold)
    StoppedByUser,
};

// What the record tells besides steps, sensors and the end.
enum class RunNotice {
    SubCallPassedOver,   // a call inside a sub-list: not run (the listing does not expand it)
    RepeatWithoutStart,  // a repeat with no repeat-start before it: from the list's start
    RepeatInSubList,     // a repeat block inside a sub-list: run as in the main list
    RepeatCountZero,     // リピート 0: the block has run once, and is not run again
    NoProgress,          // steps go on, but the robot has not moved 1 cm in 10 s
};

struct SensorReading {
    bool leftBlack = false;
    bool rightBlack = false;
    bool operator==(const SensorReading &) const = default;
};

// Where each entry of the three strings came from: per list (0 main, 1 and 2
// the sub-lists), the grid step of each entry, as encodeList() gives them.
using EntrySteps = std::array<std::vector<int>, kListCount>;
// The entry steps of a menu's three lists.
EntrySteps entryStepsOf(const Menu &menu);

struct RunEvent {
    enum class Kind {
        StepStarted,      // list, position, entry, repeat pass
        SensorsChanged,   // sensors (also once at the start)
        TouchPressed,
        Notice,           // notice, about the running entry
        Ended,            // end
    };
    Kind kind = Kind::StepStarted;
    std::int64_t timeMs = 0;
    int list = 0;       // 0 main, 1 sub-list 1, 2 sub-list 2
    int entryIndex = -1; // index in its string, from 0
    int callerIndex = -1; // in a sub-list: the main list's entry that called it
    int gridStep = -1;   // the entry's step in the grid (from 0), -1 when not known
    TransferEntry entry;
    int repeatPass = 0;  // the pass of the repeat block running (0: none)
    int repeatCount = 0;
    RobotPose pose;
    SensorReading sensors;
    RunNotice notice = RunNotice::SubCallPassedOver;
    RunEnd end = RunEnd::None;
};

class RobotRun
{
public:
    static constexpr int kTickMs = 1;
    // No progress: this long without moving this far while steps go on.
    static constexpr std::int64_t kNoProgressMs = 10'000;
    static constexpr double kNoProgressMm = 10.0;

    // steps, when given, names each entry's grid step in the events.
    RobotRun(const TransferStrings &strings, const Course &course, const RobotPose &start,
             const RobotAssumptions &assumptions, const EntrySteps &steps = {});
    // The running lists point into this object.
    RobotRun(const RobotRun &) = delete;
    RobotRun &operator=(const RobotRun &) = delete;

    // One tick of robot time. False once the run has ended.
    bool tick();
    // Ticks until the run ends or the robot's time reaches untilMs.
    void runUntil(std::int64_t untilMs);
    // Ends the run as the user's stop does.
    void stop();
    // The touch sensor is pressed (a waiting touch step then ends).
    void pressTouch();

    bool ended() const { return mEnd != RunEnd::None; }
    RunEnd endReason() const { return mEnd; }
    std::int64_t timeMs() const { return mTimeMs; }
    const RobotPose &pose() const { return mPose; }
    SensorReading sensors() const { return mSensors; }
    // Where the sensors' middles are now.
    void sensorPoints(double *lx, double *ly, double *rx, double *ry) const;
    const std::vector<RunEvent> &events() const { return mEvents; }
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
        std::vector<int> passes;  // per repeat entry: passes done so far
    };
    enum class Motion { Stand, Forward, Right, Left };

    void startSteps();
    bool startEntry(int frameIndex, int index);  // true when the entry takes time
    void readSensors(bool recordChange);
    int spotGrey(double x, double y) const;
    void move();
    void finish(RunEnd end);
    void record(RunEvent::Kind kind);
    void notice(RunNotice what);
    void noticeOnce(RunNotice what, int list, int index);
    void watchProgress();
    void currentRepeat(int *pass, int *count) const;
    void takeReference();

    std::vector<TransferEntry> mLists[kListCount];
    // Per list and entry: for a repeat entry, the index its block starts at
    // (-1 for any other entry), and whether a repeat-start stands before it.
    std::vector<int> mBlockStart[kListCount];
    std::vector<bool> mHasStart[kListCount];
    std::vector<bool> mNoticed[kListCount];
    EntrySteps mSteps;
    Course mCourse;
    RobotAssumptions mA;
    RobotPose mPose;
    std::vector<Frame> mStack;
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
    std::int64_t mStepEndsMs = -1;   // end of a timed step, or -1
    std::int64_t mBusyUntilMs = 0;   // the step's own time is over then
    bool mTakesReference = false;

    // Progress: where the robot stood when it last moved on, and the steps
    // started since.
    RobotPose mAnchor;
    std::int64_t mAnchorMs = 0;
    int mStepsSinceAnchor = 0;
    bool mStallTold = false;

    std::int64_t mTimeMs = 0;
    std::int64_t mLimitMs = 0;
    RunEnd mEnd = RunEnd::None;
    std::vector<RunEvent> mEvents;
    int mCurrentStepEvent = -1;
    double mSpot[13][2] = {};
};

// The end of a run in words: "メインの最後まで動いて止まりました" …
std::string runEndText(RunEnd end, const RobotAssumptions &assumptions);
// A step as the preview shows it: "メニュー 3 番: 右折 · 両方のセンサーで白色を検出するまで"
// (the step's place as the grid numbers it, the listing's words for the
// entry). Without a grid step, the entry's place in its string.
std::string runStepText(const RunEvent &step);
// The repeat pass: "リピート 2 / 3 回目", or empty outside a repeat block.
std::string repeatPassText(int pass, int count);
// A notice in words.
std::string runNoticeText(RunNotice notice);

} // namespace robomichi
