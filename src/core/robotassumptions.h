#pragma once
// What the preview has to assume about the robot: its own program is not known
// here, so every figure it needs (how fast it drives and turns, where its
// sensors sit, what it takes as black) is one of these, shown to the user as
// "前提", changeable and kept between runs. The defaults make a classic
// two-sensor line-following menu follow the built-in oval.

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
    // A run ends when the robot's time reaches this many seconds (a condition
    // that never holds would otherwise wait for ever).
    double timeLimitS = 600.0;

    bool operator==(const RobotAssumptions &) const = default;

    // Limits the editor accepts for each figure.
    static constexpr double kMaxSpeedCmPerS = 100.0;
    static constexpr double kMaxTurnDegPerS = 720.0;
};

} // namespace robomichi
