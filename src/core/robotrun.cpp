#include "robotrun.h"

#include "listing.h"

#include <cmath>

namespace robomichi {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
// Entries that take no time (calls, repeat ends, conditions that already
// hold) may run back to back in one tick; a stored menu could chain very many
// (sub-lists with repeat blocks inside a repeat block). Past this many the
// robot stands one tick before it goes on, so a run always moves on in time.
constexpr int kMaxInstantEntries = 10000;

int repeatCountOf(const TransferEntry &e)
{
    return qMax(1, int(e.argument));
}

} // namespace

RobotRun::RobotRun(const TransferStrings &strings, const Course &course, const RobotPose &start,
                   const RobotAssumptions &assumptions)
    : mCourse(course), mA(assumptions), mPose(start)
{
    mLists[0] = decodeEntries(strings.main);
    mLists[1] = decodeEntries(strings.sub1);
    mLists[2] = decodeEntries(strings.sub2);
    for (int l = 0; l < kListCount; ++l) {
        QList<int> &starts = mBlockStart[l];
        starts.fill(-1, qsizetype(mLists[l].size()));
        int lastStart = 0;
        for (int i = 0; i < int(mLists[l].size()); ++i) {
            const TransferEntry &e = mLists[l][i];
            if (e.action() == kActRepeat)
                starts[i] = lastStart;
            if (e.repeatStart())
                lastStart = i;
        }
    }
    // The spot: its middle, six points half-way out and six on its rim.
    const double r = qMax(0.0, mA.sensorSpotMm / 2);
    mSpot[0][0] = mSpot[0][1] = 0;
    for (int i = 0; i < 6; ++i) {
        const double a1 = i * kPi / 3;
        const double a2 = a1 + kPi / 6;
        mSpot[1 + i][0] = r / 2 * std::cos(a1);
        mSpot[1 + i][1] = r / 2 * std::sin(a1);
        mSpot[7 + i][0] = r * std::cos(a2);
        mSpot[7 + i][1] = r * std::sin(a2);
    }
    mLimitMs = qint64(std::llround(qMax(0.0, timeLimitMs(mA))));

    mStack.append({0, &mLists[0], 0, QList<int>(qsizetype(mLists[0].size()), 0)});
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

void RobotRun::sensorPoints(double *lx, double *ly, double *rx, double *ry) const
{
    const double h = mPose.heading * kDegToRad;
    const double fx = std::sin(h), fy = -std::cos(h);  // forward
    const double sx = std::cos(h), sy = std::sin(h);   // to the robot's right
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
    const SensorReading now{mLeftGrey * 255 < threshold, mRightGrey * 255 < threshold};
    if (now != mSensors) {
        mSensors = now;
        if (recordChange)
            record(RunEvent::Kind::SensorsChanged);
    }
}

bool RobotRun::conditionHolds(int condition) const
{
    const bool lw = !mSensors.leftBlack, rw = !mSensors.rightBlack;
    switch (condition) {
    case 0: return lw && rw;                                  // 両方 白
    case 1: return lw || rw;                                  // 片側 白
    case 2: return !lw && !rw;                                // 両方 黒
    case 3: return !lw || !rw;                                // 片側 黒
    case 4: return lw;                                        // 左側 白
    case 5: return !lw;                                       // 左側 黒
    case 6: return rw;                                        // 右側 白
    case 7: return !rw;                                       // 右側 黒
    default: return true;
    }
}

// The innermost repeat block around the running entry, looked for from the
// list that runs outwards: a sub-list called inside the main list's block
// runs in that block's pass.
void RobotRun::currentRepeat(int *pass, int *count) const
{
    *pass = 0;
    *count = 0;
    for (qsizetype i = mStack.size() - 1; i >= 0; --i) {
        const Frame &f = mStack[i];
        const int at = f.next - 1;
        const QList<int> &starts = mBlockStart[f.list];
        // The first repeat end at or after the entry whose block starts at or
        // before it.
        for (int r = qMax(0, at); r < starts.size(); ++r) {
            if (starts[r] >= 0 && starts[r] <= at) {
                *pass = f.passes[r] + 1;
                *count = repeatCountOf(f.entries->at(r));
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
    if (!mStack.isEmpty()) {
        const Frame &f = mStack.last();
        e.list = f.list;
        e.entryIndex = f.next - 1;
        if (e.entryIndex >= 0 && e.entryIndex < int(f.entries->size()))
            e.entry = f.entries->at(e.entryIndex);
        currentRepeat(&e.repeatPass, &e.repeatCount);
        if (mStack.size() > 1)
            e.callerIndex = mStack.first().next - 1;
    }
    if (kind == RunEvent::Kind::StepStarted)
        mCurrentStepEvent = int(mEvents.size());
    mEvents.append(e);
}

const RunEvent *RobotRun::currentStep() const
{
    return mCurrentStepEvent >= 0 ? &mEvents[mCurrentStepEvent] : nullptr;
}

void RobotRun::finish(RunEnd end)
{
    if (ended())
        return;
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
        Frame &f = mStack.last();
        if (f.next >= int(f.entries->size())) {
            if (mStack.size() == 1) {
                finish(RunEnd::MainListEnded);
                return;
            }
            mStack.removeLast();
            continue;
        }
        if (++instant > kMaxInstantEntries) {
            mActive = true;
            mMotion = Motion::Stand;
            mWaitCondition = -1;
            mWaitTouch = false;
            mTakesReference = false;
            mStepEndsMs = mTimeMs + kTickMs;
            return;
        }
        const int index = f.next++;
        if (startEntry(int(mStack.size()) - 1, index))
            return;
    }
}

bool RobotRun::startEntry(int frameIndex, int index)
{
    const TransferEntry e = mStack[frameIndex].entries->at(index);
    const int action = e.action();
    record(RunEvent::Kind::StepStarted);

    mActive = false;
    mMotion = Motion::Stand;
    mWaitCondition = -1;
    mWaitTouch = false;
    mTakesReference = false;
    mStepEndsMs = -1;

    switch (action) {
    case kActRepeat: {
        Frame &f = mStack[frameIndex];
        if (++f.passes[index] < repeatCountOf(e)) {
            f.next = mBlockStart[f.list][index];
        } else {
            f.passes[index] = 0;  // a later visit (a second call) starts afresh
        }
        return false;
    }
    case kActCallSub1:
    case kActCallSub2: {
        if (mStack[frameIndex].list != 0) {
            record(RunEvent::Kind::SubCallPassedOver);
            return false;
        }
        const int list = action == kActCallSub1 ? 1 : 2;
        mStack.append({list, &mLists[list], 0, QList<int>(qsizetype(mLists[list].size()), 0)});
        return false;
    }
    case kActTouch:
        mTouch = false;
        mWaitTouch = true;
        mActive = true;
        return true;
    case kActForward: mMotion = Motion::Forward; break;
    case kActRightTurn: mMotion = Motion::Right; break;
    case kActLeftTurn: mMotion = Motion::Left; break;
    default: break;  // 停止, no action or an unknown one: the robot stands
    }

    switch (e.kind()) {
    case kCondTime:
        if (e.argument == 0)
            return false;
        mStepEndsMs = mTimeMs + qint64(e.argument) * 100;
        break;
    case kCondLight:
        if (e.argument == kSensorReferenceCondition) {
            mMotion = Motion::Stand;
            mTakesReference = true;
            mStepEndsMs = mTimeMs + qint64(std::llround(qMax(0.0, mA.referenceSeconds) * 1000));
            if (mStepEndsMs == mTimeMs) {
                mWhite = qMax(1, (mLeftGrey + mRightGrey + 1) / 2);
                return false;
            }
            break;
        }
        if (e.argument > 7 || conditionHolds(e.argument))
            return false;
        mWaitCondition = e.argument;
        break;
    default:
        return false;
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
        const double h = mPose.heading * kDegToRad;
        const double d = mA.speedCmPerS * 10.0 * dt;
        mPose.x += d * std::sin(h);
        mPose.y -= d * std::cos(h);
        return;
    }
    case Motion::Right:
    case Motion::Left: {
        const double sign = mMotion == Motion::Right ? 1.0 : -1.0;
        const double turn = sign * mA.turnDegPerS * dt;
        if (mA.turnAboutWheel) {
            // Pivot about the inner wheel: the axle's middle swings round it.
            const double h = mPose.heading * kDegToRad;
            const double half = sign * mA.wheelTrackMm / 2;
            const double px = mPose.x + half * std::cos(h);
            const double py = mPose.y + half * std::sin(h);
            const double t = turn * kDegToRad;
            const double dx = mPose.x - px, dy = mPose.y - py;
            mPose.x = px + dx * std::cos(t) - dy * std::sin(t);
            mPose.y = py + dx * std::sin(t) + dy * std::cos(t);
        }
        mPose.heading += turn;
        return;
    }
    }
}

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
    if (!mCourse.contains(mPose.x, mPose.y) || !mCourse.contains(lx, ly) || !mCourse.contains(rx, ry)) {
        finish(RunEnd::LeftCourse);
        return false;
    }

    bool done = false;
    if (mWaitTouch)
        done = mTouch;
    else if (mWaitCondition >= 0)
        done = conditionHolds(mWaitCondition);
    else if (mStepEndsMs >= 0)
        done = mTimeMs >= mStepEndsMs;
    mTouch = false;
    if (done) {
        if (mTakesReference)
            mWhite = qMax(1, (mLeftGrey + mRightGrey + 1) / 2);
        mActive = false;
        startSteps();
    }
    if (!ended() && mTimeMs >= mLimitMs)
        finish(RunEnd::TimeLimit);
    return !ended();
}

void RobotRun::runUntil(qint64 untilMs)
{
    while (!ended() && mTimeMs < untilMs)
        tick();
}

void RobotRun::runToNextStep()
{
    const int before = mCurrentStepEvent;
    while (!ended() && mCurrentStepEvent == before)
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
    record(RunEvent::Kind::TouchPressed);
}

QString runEndText(RunEnd end, const RobotAssumptions &a)
{
    switch (end) {
    case RunEnd::None: return QString();
    case RunEnd::MainListEnded: return QStringLiteral(u"メインの最後まで動いて止まりました");
    case RunEnd::LeftCourse: return QStringLiteral(u"ロボットがコースの外に出ました");
    case RunEnd::TimeLimit: {
        const int s = int(std::lround(a.timeLimitS));
        const QString limit = s % 60 == 0 ? QStringLiteral(u"%1 分").arg(s / 60) : QStringLiteral(u"%1 秒").arg(s);
        return QStringLiteral(u"制限時間 (%1) になりました").arg(limit);
    }
    case RunEnd::StoppedByUser: return QStringLiteral(u"止めました");
    }
    return QString();
}

QString runStepText(int list, const TransferEntry &e)
{
    const QString where = list == 0 ? QStringLiteral(u"メニュー") : QString::fromStdString(actionWord(list == 1 ? kActCallSub1 : kActCallSub2));
    QString what;
    const int action = e.action();
    if (e.kind() == kCondLight && e.argument == kSensorReferenceCondition && action != kActRepeat) {
        what = QStringLiteral(u"センサ－基準の設定");
    } else {
        what = QString::fromStdString(actionWord(action));
        QString condition;
        if (action == kActRepeat)
            condition = QStringLiteral(u"%1 回").arg(int(e.argument));
        else if (e.kind() == kCondTime)
            condition = QString::fromStdString(secondsText(e.argument));
        else if (e.kind() == kCondLight)
            condition = QString::fromStdString(lightConditionText(e.argument));
        else if (action == kActTouch)
            condition = QStringLiteral(u"押されるまで");
        if (what.isEmpty())
            what = condition.isEmpty() ? QStringLiteral(u"(動作なし)") : condition;
        else if (!condition.isEmpty())
            what += QStringLiteral(u" · ") + condition;
    }
    return QStringLiteral(u"%1 %2 番: %3").arg(where).arg(e.position).arg(what);
}

QString repeatPassText(int pass, int count)
{
    if (pass <= 0)
        return QString();
    return QStringLiteral(u"リピート %1 / %2 回目").arg(pass).arg(count);
}

} // namespace robomichi
