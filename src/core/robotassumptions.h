#pragma once
// What the preview has to assume about the robot: its own program is not known
// here, so every figure it needs (how fast it drives and turns, where its
// sensors sit, what it takes as black, how long its program takes for a step)
// is one of these, shown to the user as "前提", changeable and kept between
// runs. The defaults make a classic two-sensor line-following menu follow the
// built-in oval.
//
// Every figure has its range here, and usableAssumptions() / usableStart()
// are the one check of numbers that come from outside (the settings, the
// command line): NaN, infinities and figures out of range never reach a run.

#include "course.h"

#include <optional>

namespace robomichi {

struct RobotAssumptions {
    // Driving speed forward, cm/s. 10 cm/s: one second forward is 10 cm.
    double speedCmPerS = 10.0;
    // Turning rate, degrees/s. 90 °/s: a 1.0 s turn is a right angle.
    double turnDegPerS = 90.0;
    // True: a turn pivots about the inner wheel; false: on the spot, about the
    // middle of the axle.
    bool turnAboutWheel = false;
    // Distance between the two wheels, mm (used by a turn about one wheel).
    double wheelTrackMm = 80.0;
    // Distance between the two sensors' middles, mm: wider than a 2 cm line, so
    // both see white while the robot is astride it.
    double sensorSpacingMm = 30.0;
    // How far ahead of the axle the sensors sit, mm.
    double sensorAheadMm = 40.0;
    // Diameter of the patch of course a sensor sees, mm.
    double sensorSpotMm = 4.0;
    // A sensor reads black when the mean grey level under it is below this
    // (0 black … 255 white), scaled by the white reference the robot took.
    int blackBelow = 128;
    // How long the sensor-reference step takes, s.
    double referenceSeconds = 0.5;
    // How long the robot's program takes for each step it runs, ms: setting
    // the motors, reading the sensors, testing the step's condition. A step
    // lasts at least this long, even one whose condition already holds or a
    // repeat or a call, and the motors keep what they were set to meanwhile.
    // 10 ms: the robot's program goes through its steps about a hundred times
    // a second, the pace of a small robot's sensor loop.
    int stepMs = 10;
    // A run ends when the robot's time reaches this many seconds (a condition
    // that never holds would otherwise wait for ever).
    double timeLimitS = 600.0;

    bool operator==(const RobotAssumptions &) const = default;

    // The range the editor accepts for each figure (both ends included).
    struct Range {
        double min;
        double max;
        bool contains(double v) const { return v >= min && v <= max; }   // false for NaN
    };
    static constexpr double kMaxSpeedCmPerS = 100.0;
    static constexpr double kMaxTurnDegPerS = 720.0;
    static constexpr Range kSpeedRange{0.5, kMaxSpeedCmPerS};
    static constexpr Range kTurnRange{5, kMaxTurnDegPerS};
    static constexpr Range kTrackRange{20, 300};
    static constexpr Range kSpacingRange{0, 200};
    static constexpr Range kAheadRange{0, 300};
    static constexpr Range kSpotRange{0, 30};
    static constexpr Range kBlackRange{1, 255};
    static constexpr Range kReferenceRange{0, 10};
    static constexpr Range kStepRange{0, 100};
    static constexpr Range kTimeLimitRange{6, 3600};
};

// The assumptions with every figure that is not a number, infinite or outside
// its range replaced by its default (and blackBelow and stepMs whole).
RobotAssumptions usableAssumptions(const RobotAssumptions &a);
// Whether every figure is usable as it stands.
bool assumptionsUsable(const RobotAssumptions &a);

// A start pose on course: x and y finite and on the sheet, heading finite
// (taken as it is; a run reduces it). Nothing when it is not one.
std::optional<RobotPose> usableStart(double x, double y, double heading, const Course &course);

} // namespace robomichi
