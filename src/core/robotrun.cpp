/*
 * Simulates a robot that runs a menu's entries on a course in fixed ticks and records what happens
 * as a list of events. The constructor decodes the lists, takes the first sensor reading and
 * starts the first entries; after that tick() moves the robot, advances the time, reads the
 * sensors and, once the running entry is over, lets startSteps() begin the next. A stack of frames
 * holds the place in each running list, the main list at the bottom and a called sub-list above
 * it. An end is set through finish(), after which ticks do nothing. The functions at the bottom
 * word the events for the user.
 */
#include "robotrun.h"

#include "exactmath.h"
#include "lightconditions.h"
#include "listing.h"
#include "menuwords.h"

#include <algorithm>
#include <cmath>

namespace robomichi {

namespace {

constexpr double kPi = exactmath::kPi;
// Entries that take no time (with no time per step: calls, repeat ends,
// conditions that already hold) may run back to back in one tick; a stored
// menu could chain very many (sub-lists with repeat blocks inside a repeat
// block). Past this many the robot stands one tick before it goes on, so a run
// always moves on in time.
constexpr int kMaxInstantEntries = 10000;

// A repeat runs its block this many times in all; 0 runs it once, as 1 does.
int repeatCountOf(const TransferEntry &e)
{
    return std::max(1, int(e.argument));
}

} // namespace

// The result is indexed by list and then by entry, which is how record() finds the grid step an
// entry came from.
EntrySteps entryStepsOf(const Menu &menu)
{
    EntrySteps steps;
    for (int l = 0; l < kListCount; ++l)
        encodeList(menu, l, &steps[std::size_t(l)]);
    return steps;
}

// The run begins in here: the events up to the first entry that takes time, or even the end of the
// run, are recorded before the first tick().
RobotRun::RobotRun(const TransferStrings &strings, const Course &course, const RobotPose &start,
                   const RobotAssumptions &assumptions, const EntrySteps &steps)
    : mSteps(steps), mCourse(course), mA(assumptions), mPose(start), mAnchor(start)
{
    for (int l = 0; l < kListCount; ++l) {
        mLists[l] = decodeEntries(strings.of(l));
        const std::size_t n = mLists[l].size();
        // -1 marks an entry that is no repeat end; currentRepeat() skips those.
        mBlockStart[l].assign(n, -1);
        mHasStart[l].assign(n, false);
        mNoticed[l].assign(n, false);
        // With no start icon before it, a repeat goes back to entry 0. lastStart is not reset
        // after a repeat, so with a start at 2 and repeats at 5 and 8, both jump back to 2.
        int lastStart = 0;
        bool started = false;
        for (std::size_t i = 0; i < n; ++i) {
            const TransferEntry &e = mLists[l][i];
            // Tested before the entry's own start flag, so a start counts for later repeats and
            // not for the entry that carries it.
            if (e.action() == kActRepeat) {
                mBlockStart[l][i] = lastStart;
                mHasStart[l][i] = started;
            }
            if (e.repeatStart()) {
                lastStart = int(i);
                started = true;
            }
        }
    }
    // The spot: its middle, six points half-way out and six on its rim.
    const double r = std::max(0.0, mA.sensorSpotMm / 2);
    // The rim points are turned by 30° against the inner ones to spread the samples. A 4 mm spot
    // has its rings at 1 mm and 2 mm.
    mSpot[0][0] = mSpot[0][1] = 0;
    for (int i = 0; i < 6; ++i) {
        const exactmath::SinCos a1 = exactmath::sinCos(i * kPi / 3);
        const exactmath::SinCos a2 = exactmath::sinCos(i * kPi / 3 + kPi / 6);
        mSpot[1 + i][0] = r / 2 * a1.cos;
        mSpot[1 + i][1] = r / 2 * a1.sin;
        mSpot[7 + i][0] = r * a2.cos;
        mSpot[7 + i][1] = r * a2.sin;
    }
    mLimitMs = std::int64_t(std::llround(std::max(0.0, timeLimitMs(mA))));

    // The frame must exist before the first record(), which reads the list and entry from the top
    // of the stack. Its last member counts the passes of each repeat end.
    mStack.push_back({0, &mLists[0], 0, std::vector<int>(mLists[0].size(), 0)});
    // This reading is not recorded as a change; the next line records it in any case, so the first
    // event always tells how the sensors start.
    readSensors(false);
    record(RunEvent::Kind::SensorsChanged);
    double lx, ly, rx, ry;
    sensorPoints(&lx, &ly, &rx, &ry);
    if (!mCourse.contains(mPose.x, mPose.y) || !mCourse.contains(lx, ly) || !mCourse.contains(rx, ry)) {
        finish(RunEnd::LeftCourse);
        return;
    }
    startSteps();
    if (!ended() && mTimeMs >= mLimitMs)
        finish(RunEnd::TimeLimit);
}

// Heading 0 points to smaller y and grows towards the robot's right: at 90 forward is (1, 0). With
// the default figures a robot at (100, 100) and heading 0 has its sensors at (85, 60) and (115,
// 60).
void RobotRun::sensorPoints(double *lx, double *ly, double *rx, double *ry) const
{
    const exactmath::SinCos h = exactmath::sinCosDeg(mPose.heading);
    const double fx = h.sin, fy = -h.cos;  // forward
    const double sx = h.cos, sy = h.sin;   // to the robot's right
    const double ax = mPose.x + mA.sensorAheadMm * fx;
    const double ay = mPose.y + mA.sensorAheadMm * fy;
    const double half = mA.sensorSpacingMm / 2;
    *lx = ax - half * sx;
    *ly = ay - half * sy;
    *rx = ax + half * sx;
    *ry = ay + half * sy;
}

int RobotRun::spotGrey(double x, double y) const
{
    int sum = 0;
    for (const auto &p : mSpot)
        sum += mCourse.greyAt(x + p[0], y + p[1]);
    // The mean of the 13 points, rounded to the nearest: a sum of 6 gives 0, a sum of 7 gives 1.
    return (sum + 6) / 13;
}

void RobotRun::readSensors(bool recordChange)
{
    double lx, ly, rx, ry;
    sensorPoints(&lx, &ly, &rx, &ry);
    mLeftGrey = spotGrey(lx, ly);
    mRightGrey = spotGrey(rx, ry);
    // Black is darker than the threshold's share of the white the robot knows.
    const int threshold = mA.blackBelow * mWhite;
    // Compares grey / white with blackBelow / 255, multiplied out to stay in whole numbers. With
    // blackBelow 128 and white 200 the threshold is 25600, so grey 100 (25500) is black and grey
    // 101 (25755) is not.
    const SensorReading now{mLeftGrey * 255 < threshold, mRightGrey * 255 < threshold};
    if (now != mSensors) {
        mSensors = now;
        if (recordChange)
            record(RunEvent::Kind::SensorsChanged);
    }
}

// The innermost repeat block around the running entry, looked for from the
// list that runs outwards: a sub-list called inside the main list's block
// runs in that block's pass.
void RobotRun::currentRepeat(int *pass, int *count) const
{
    *pass = 0;
    *count = 0;
    // In a calling frame, next - 1 is the call itself, so the search goes on from the place of the
    // call. The pass counter holds finished passes, hence the + 1: the first time through a block
    // with argument 3 gives 1 of 3. When no frame has a block, both results stay 0.
    for (std::size_t i = mStack.size(); i-- > 0;) {
        const Frame &f = mStack[i];
        const int at = f.next - 1;
        const std::vector<int> &starts = mBlockStart[f.list];
        // The first repeat end at or after the entry whose block starts at or
        // before it.
        for (int r = std::max(0, at); r < int(starts.size()); ++r) {
            if (starts[std::size_t(r)] >= 0 && starts[std::size_t(r)] <= at) {
                *pass = f.passes[std::size_t(r)] + 1;
                *count = repeatCountOf((*f.entries)[std::size_t(r)]);
                return;
            }
        }
    }
}

void RobotRun::record(RunEvent::Kind kind)
{
    RunEvent e;
    e.kind = kind;
    e.timeMs = mTimeMs;
    e.pose = mPose;
    e.sensors = mSensors;
    e.end = mEnd;
    if (!mStack.empty()) {
        const Frame &f = mStack.back();
        e.list = f.list;
        e.entryIndex = f.next - 1;
        if (e.entryIndex >= 0 && e.entryIndex < int(f.entries->size()))
            e.entry = (*f.entries)[std::size_t(e.entryIndex)];
        const std::vector<int> &steps = mSteps[std::size_t(f.list)];
        if (e.entryIndex >= 0 && e.entryIndex < int(steps.size()))
            e.gridStep = steps[std::size_t(e.entryIndex)];
        currentRepeat(&e.repeatPass, &e.repeatCount);
        // Calls from a sub-list are passed over in startEntry(), so the stack is at most two deep
        // and its front is the caller.
        if (mStack.size() > 1)
            e.callerIndex = mStack.front().next - 1;
    }
    // Taken before the push, when the size is the index the new event will get. An index stays
    // right while mEvents grows.
    if (kind == RunEvent::Kind::StepStarted)
        mCurrentStepEvent = int(mEvents.size());
    mEvents.push_back(e);
}

void RobotRun::notice(RunNotice what)
{
    // record() fills in the time, pose and place; the kind of notice is added to the event it has
    // just appended.
    record(RunEvent::Kind::Notice);
    mEvents.back().notice = what;
}

void RobotRun::noticeOnce(RunNotice what, int list, int index)
{
    // Keeps a repeat that is visited on every pass from giving its notice each time.
    if (mNoticed[list][std::size_t(index)])
        return;
    mNoticed[list][std::size_t(index)] = true;
    notice(what);
}

const RunEvent *RobotRun::currentStep() const
{
    return mCurrentStepEvent >= 0 ? &mEvents[std::size_t(mCurrentStepEvent)] : nullptr;
}

void RobotRun::finish(RunEnd end)
{
    // The first end stands; a later one, such as the time limit reached in the tick in which the
    // main list ended, changes nothing.
    if (ended())
        return;
    // Set before record(), which copies it into the Ended event.
    mEnd = end;
    mActive = false;
    mMotion = Motion::Stand;
    record(RunEvent::Kind::Ended);
}

// Starts entries until one takes time or the run ends.
void RobotRun::startSteps()
{
    int instant = 0;
    while (!ended()) {
        // Fetched anew in each round, because a call or the end of a sub-list changes the stack
        // and may leave an older reference dangling.
        Frame &f = mStack.back();
        if (f.next >= int(f.entries->size())) {
            if (mStack.size() == 1) {
                finish(RunEnd::MainListEnded);
                return;
            }
            // The caller's next already points past the call, so the main list goes on with the
            // entry after it.
            mStack.pop_back();
            continue;
        }
        // The entry at next is not consumed here: the robot stands for one tick, then startSteps()
        // is called again with a fresh count and starts that entry.
        if (++instant > kMaxInstantEntries) {
            mActive = true;
            mMotion = Motion::Stand;
            mWaitCondition = -1;
            mWaitTouch = false;
            mTakesReference = false;
            mStepEndsMs = mTimeMs + kTickMs;
            return;
        }
        // Advanced before the entry starts, so that a repeat can overwrite next with its block's
        // start and a call returns to the entry behind it.
        const int index = f.next++;
        if (startEntry(int(mStack.size()) - 1, index))
            return;
    }
}

void RobotRun::takeReference()
{
    // The rounded mean of both sensors: 201 and 240 give 221. At least 1, since a white of 0 would
    // make the threshold 0 and nothing could read black.
    mWhite = std::max(1, (mLeftGrey + mRightGrey + 1) / 2);
}

// True when the entry takes time and tick() has to end it; false tells startSteps() to go on with
// the next entry at the same moment.
bool RobotRun::startEntry(int frameIndex, int index)
{
    const TransferEntry e = (*mStack[std::size_t(frameIndex)].entries)[std::size_t(index)];
    const int action = e.action();
    // Kept for a light condition that already holds, which must give the motors back their former
    // motion.
    const Motion before = mMotion;
    const int list = mStack[std::size_t(frameIndex)].list;
    record(RunEvent::Kind::StepStarted);
    ++mStepsSinceAnchor;

    mActive = false;
    mWaitCondition = -1;
    mWaitTouch = false;
    mTakesReference = false;
    mStepEndsMs = -1;
    mBusyUntilMs = mTimeMs + std::max(0, mA.stepMs);
    // An entry that sets nothing leaves the motors as they were; with no time
    // per step it takes no time at all.
    const auto instant = [this] {
        if (mBusyUntilMs <= mTimeMs)
            return false;
        mActive = true;
        return true;
    };

    switch (action) {
    case kActRepeat: {
        if (list != 0)
            noticeOnce(RunNotice::RepeatInSubList, list, index);
        else if (!mHasStart[list][std::size_t(index)])
            noticeOnce(RunNotice::RepeatWithoutStart, list, index);
        if (e.argument == 0)
            noticeOnce(RunNotice::RepeatCountZero, list, index);
        Frame &f = mStack[std::size_t(frameIndex)];
        // With argument 3 the counter becomes 1 and 2, each time jumping back, and at 3 the run
        // falls through to the next entry: three passes in all.
        if (++f.passes[std::size_t(index)] < repeatCountOf(e)) {
            f.next = mBlockStart[f.list][std::size_t(index)];
        } else {
            f.passes[std::size_t(index)] = 0;  // a later visit (a second call) starts afresh
        }
        return instant();
    }
    case kActCallSub1:
    case kActCallSub2: {
        if (list != 0) {
            notice(RunNotice::SubCallPassedOver);
            return instant();
        }
        const int sub = action == kActCallSub1 ? 1 : 2;
        // Each call gets new pass counters. The call's own step time runs before the sub-list's
        // first entry starts.
        mStack.push_back({sub, &mLists[sub], 0, std::vector<int>(mLists[sub].size(), 0)});
        return instant();
    }
    case kActTouch:
        mMotion = Motion::Stand;
        // Forgets an earlier press, so the wait needs one made after this step began.
        mTouch = false;
        mWaitTouch = true;
        mActive = true;
        return true;
    case kActForward: mMotion = Motion::Forward; break;
    case kActRightTurn: mMotion = Motion::Right; break;
    case kActLeftTurn: mMotion = Motion::Left; break;
    default: mMotion = Motion::Stand; break;  // 停止, no action or an unknown one: the robot stands
    }

    switch (e.kind()) {
    case kCondTime:
        // The motion chosen above stays set even though the entry has no duration of its own; it
        // lasts for the step time and until a later entry changes it.
        if (e.argument == 0)
            return instant();
        // The argument counts tenths of a second: 15 runs for 1500 ms.
        mStepEndsMs = mTimeMs + std::int64_t(e.argument) * 100;
        break;
    case kCondLight:
        if (e.argument == kSensorReferenceCondition) {
            // The reference step overrides the entry's motion, so the robot stands while it
            // measures. The white is taken when the step ends, or at once when its time is 0;
            // clearing mStepEndsMs then leaves just the step time to wait for.
            mMotion = Motion::Stand;
            mTakesReference = true;
            mStepEndsMs = mTimeMs + std::int64_t(std::llround(std::max(0.0, mA.referenceSeconds) * 1000));
            if (mStepEndsMs == mTimeMs) {
                takeReference();
                mTakesReference = false;
                mStepEndsMs = -1;
                return instant();
            }
            break;
        }
        // A condition that waits for no colour is treated like one that already holds.
        if (!waitsForColour(e.argument) || lightConditionHolds(e.argument, mSensors.leftBlack, mSensors.rightBlack)) {
            // The robot tests the condition before it drives: one that
            // already holds leaves the motors as they were.
            mMotion = before;
            return instant();
        }
        mWaitCondition = e.argument;
        break;
    default:
        // Without a time or light condition the entry just sets the motors, and the motion carries
        // on into the next one.
        return instant();
    }
    mActive = true;
    return true;
}

void RobotRun::move()
{
    const double dt = kTickMs / 1000.0;
    switch (mMotion) {
    case Motion::Stand:
        return;
    case Motion::Forward: {
        const exactmath::SinCos h = exactmath::sinCosDeg(mPose.heading);
        // Speed is in cm/s and the pose in mm, hence the factor 10: 10 cm/s is 100 mm/s times the
        // length of a tick.
        const double d = mA.speedCmPerS * 10.0 * dt;
        mPose.x += d * h.sin;
        mPose.y -= d * h.cos;
        return;
    }
    case Motion::Right:
    case Motion::Left: {
        const double sign = mMotion == Motion::Right ? 1.0 : -1.0;
        const double turn = sign * mA.turnDegPerS * dt;
        if (mA.turnAboutWheel) {
            // Pivot about the inner wheel: the axle's middle swings round it.
            const exactmath::SinCos h = exactmath::sinCosDeg(mPose.heading);
            // The sign puts the pivot on the side the robot turns to. With an 80 mm track, a right
            // turn from (0, 0) at heading 0 pivots about (40, 0) and after 90° stands at (40,
            // -40).
            const double half = sign * mA.wheelTrackMm / 2;
            const double px = mPose.x + half * h.cos;
            const double py = mPose.y + half * h.sin;
            const exactmath::SinCos t = exactmath::sinCosDeg(turn);
            const double dx = mPose.x - px, dy = mPose.y - py;
            mPose.x = px + dx * t.cos - dy * t.sin;
            mPose.y = py + dx * t.sin + dy * t.cos;
        }
        // Changed last, because the pivot above is found from the heading before the turn.
        mPose.heading += turn;
        return;
    }
    }
}

// Steps go on while the robot stays within kNoProgressMm of where it stood:
// said once, and again only after it has moved on.
void RobotRun::watchProgress()
{
    const double dx = mPose.x - mAnchor.x, dy = mPose.y - mAnchor.y;
    // Squares are compared to spare the root. Distance is measured from the anchor and not along
    // the path, so circling on a small spot counts as no progress.
    if (dx * dx + dy * dy >= kNoProgressMm * kNoProgressMm) {
        mAnchor = mPose;
        mAnchorMs = mTimeMs;
        mStepsSinceAnchor = 0;
        mStallTold = false;
        return;
    }
    // A wait for the touch sensor is no stall, nor is one long step: more than one step must have
    // started since the anchor.
    if (!mStallTold && !mWaitTouch && mStepsSinceAnchor > 1 && mTimeMs - mAnchorMs >= kNoProgressMs) {
        mStallTold = true;
        notice(RunNotice::NoProgress);
    }
}

// Returns whether the run goes on. Time advances before the sensors are read, so a change carries
// the time at the end of the tick.
bool RobotRun::tick()
{
    if (ended())
        return false;
    if (!mActive) {
        startSteps();
        if (ended())
            return false;
    }
    move();
    mTimeMs += kTickMs;
    readSensors(true);

    double lx, ly, rx, ry;
    sensorPoints(&lx, &ly, &rx, &ry);
    // Tested before the step's end, so a robot that leaves the sheet in the tick that would finish
    // its step does not start another.
    if (!mCourse.contains(mPose.x, mPose.y) || !mCourse.contains(lx, ly) || !mCourse.contains(rx, ry)) {
        finish(RunEnd::LeftCourse);
        return false;
    }

    // The step time has to pass first, then the entry's own wait decides. An entry with none of
    // the three waits is over as soon as the step time is.
    bool done = mTimeMs >= mBusyUntilMs;
    if (done) {
        if (mWaitTouch)
            done = mTouch;
        else if (mWaitCondition >= 0)
            done = lightConditionHolds(mWaitCondition, mSensors.leftBlack, mSensors.rightBlack);
        else if (mStepEndsMs >= 0)
            done = mTimeMs >= mStepEndsMs;
    }
    // A press lasts for one tick; one that no waiting step has used by now is dropped.
    mTouch = false;
    if (done) {
        if (mTakesReference)
            takeReference();
        mActive = false;
        startSteps();
    }
    watchProgress();
    // Comes after startSteps(), so a main list that ends exactly at the limit is reported as ended
    // and not as timed out.
    if (!ended() && mTimeMs >= mLimitMs)
        finish(RunEnd::TimeLimit);
    return !ended();
}

void RobotRun::runUntil(std::int64_t untilMs)
{
    // Runs whole ticks, so the time may pass untilMs by less than one tick.
    while (!ended() && mTimeMs < untilMs)
        tick();
}

void RobotRun::stop()
{
    finish(RunEnd::StoppedByUser);
}

void RobotRun::pressTouch()
{
    if (ended())
        return;
    mTouch = true;
    // Recorded whether or not a step is waiting for the touch.
    record(RunEvent::Kind::TouchPressed);
}

std::string runEndText(RunEnd end, const RobotAssumptions &a)
{
    switch (end) {
    case RunEnd::None: return {};
    case RunEnd::MainListEnded: return "メインの最後まで動いて止まりました";
    case RunEnd::LeftCourse: return "ロボットがコースの外に出ました";
    case RunEnd::TimeLimit: {
        // The limit as the run keeps it, in whole milliseconds: whole minutes
        // as minutes, anything else as seconds with the decimals it has
        // ("0.5 秒", "59.5 秒", "90 秒", "10 分").
        const long long ms = std::llround(a.timeLimitS * 1000.0);
        std::string limit;
        if (ms > 0 && ms % 60000 == 0) {
            limit = std::to_string(ms / 60000) + " 分";
        } else {
            limit = std::to_string(ms / 1000);
            if (const long long rest = ms % 1000; rest != 0) {
                // Adding 1000 keeps the leading zeros: a rest of 50 gives "1050", then "050", and
                // 6050 ms becomes "6.05". The loop below stops in time because the rest is not 0.
                std::string decimals = std::to_string(1000 + rest).substr(1);
                while (decimals.back() == '0')
                    decimals.pop_back();
                limit += "." + decimals;
            }
            limit += " 秒";
        }
        return "制限時間 (" + limit + ") になりました";
    }
    case RunEnd::StoppedByUser: return "止めました";
    }
    return {};
}

std::string runStepText(const RunEvent &step)
{
    const TransferEntry &e = step.entry;
    // Without the grid's step, the entry's place in its string, worded alike.
    const std::string where = step.gridStep >= 0 ? stepPlace(step.list, step.gridStep)
        : listName(step.list) + (step.list == 0 ? " " : " の ") + std::to_string(e.position) + " 番";
    std::string what;
    const int action = e.action();
    // The reference replaces the action's wording, as the robot stands during it whatever the
    // action says. A repeat is left out because its argument is a count.
    if (e.kind() == kCondLight && e.argument == kSensorReferenceCondition && action != kActRepeat) {
        what = sensorReferenceText();
    } else {
        what = actionWord(action);
        std::string condition;
        if (action == kActRepeat)
            condition = std::to_string(int(e.argument)) + " 回";
        else if (e.kind() == kCondTime)
            condition = secondsText(e.argument);
        else if (e.kind() == kCondLight)
            condition = lightConditionText(e.argument);
        else if (action == kActTouch)
            condition = "押されるまで";
        if (what.empty())
            what = condition.empty() ? "(動作なし)" : condition;
        else if (!condition.empty())
            what += " · " + condition;
    }
    return where + ": " + what;
}

std::string repeatPassText(int pass, int count)
{
    // Pass 0 is what currentRepeat() gives outside any block.
    if (pass <= 0)
        return {};
    return "リピート " + std::to_string(pass) + " / " + std::to_string(count) + " 回目";
}

std::string runNoticeText(RunNotice notice)
{
    switch (notice) {
    case RunNotice::SubCallPassedOver:
        return "サブリストの中の呼び出しは動かしません (テキスト表示と同じです)";
    case RunNotice::RepeatWithoutStart:
        return "リピート開始点がないので、リストの最初から繰り返します";
    case RunNotice::RepeatInSubList:
        return "サブリストの中のリピートも、メインと同じように繰り返します";
    case RunNotice::RepeatCountZero:
        return "リピート 0 回: ここまでを 1 回動いたので、繰り返しません";
    case RunNotice::NoProgress:
        return "ロボットが 10 秒のあいだ 1 cm も進んでいません";
    }
    return {};
}

} // namespace robomichi
