/*
 * Screens figures and start poses that come from outside: a robot figure beyond its range falls
 * back to its own default without touching the others, while a start pose is accepted or refused
 * as a whole.
 */
#include "robotassumptions.h"

#include <cmath>

namespace robomichi {

namespace {

double usable(double v, RobotAssumptions::Range range, double fallback)
{
    return range.contains(v) ? v : fallback;
}

} // namespace

RobotAssumptions usableAssumptions(const RobotAssumptions &a)
{
    using R = RobotAssumptions;
    const RobotAssumptions d;
    // Starting from a copy carries turnAboutWheel over, which has no range to test.
    RobotAssumptions u = a;
    u.speedCmPerS = usable(a.speedCmPerS, R::kSpeedRange, d.speedCmPerS);
    u.turnDegPerS = usable(a.turnDegPerS, R::kTurnRange, d.turnDegPerS);
    u.wheelTrackMm = usable(a.wheelTrackMm, R::kTrackRange, d.wheelTrackMm);
    u.sensorSpacingMm = usable(a.sensorSpacingMm, R::kSpacingRange, d.sensorSpacingMm);
    u.sensorAheadMm = usable(a.sensorAheadMm, R::kAheadRange, d.sensorAheadMm);
    u.sensorSpotMm = usable(a.sensorSpotMm, R::kSpotRange, d.sensorSpotMm);
    u.blackBelow = R::kBlackRange.contains(a.blackBelow) ? a.blackBelow : d.blackBelow;
    u.referenceSeconds = usable(a.referenceSeconds, R::kReferenceRange, d.referenceSeconds);
    u.stepMs = R::kStepRange.contains(a.stepMs) ? a.stepMs : d.stepMs;
    u.timeLimitS = usable(a.timeLimitS, R::kTimeLimitRange, d.timeLimitS);
    return u;
}

bool assumptionsUsable(const RobotAssumptions &a)
{
    // Works for NaN too: the replaced figure never equals a NaN, so the comparison is false.
    return usableAssumptions(a) == a;
}

std::optional<RobotPose> usableStart(double x, double y, double heading, const Course &course)
{
    // The finite tests stand first, so the course is not asked about a NaN.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(heading) || !course.contains(x, y))
        return std::nullopt;
    return RobotPose{x, y, heading};
}

} // namespace robomichi
