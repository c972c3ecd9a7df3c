#pragma once
// The robot's trigonometry, the same to the last bit on every build. A line
// follower amplifies the last bit of a sine into a different path within
// seconds, and the C libraries the program is built with (glibc natively, musl
// under Emscripten) round their sin and cos differently. These functions use
// nothing but IEEE additions, multiplications and exact roundings, in a fixed
// order (the core is compiled with -ffp-contract=off, so no build fuses a
// multiply and an add), so every build of the core computes the same results;
// they are within about one unit in the last place of the true values.
//
// std::sqrt, std::floor, std::ceil, std::fmod, std::llround and the like are
// exact by the floating-point standard and may be used as they are; the core
// calls no std::sin, std::cos, std::atan2, std::pow or std::exp.

namespace robomichi::exactmath {

inline constexpr double kPi = 3.14159265358979323846;

struct SinCos {
    double sin = 0;
    double cos = 1;
};

// Sine and cosine of an angle in radians. Accurate for |radians| up to about a
// million; beyond that (never met: the core's angles are in degrees, see
// below) the reduction loses precision but stays deterministic.
SinCos sinCos(double radians);
double sin(double radians);
double cos(double radians);

// Sine and cosine of an angle in degrees: reduced exactly to a multiple of 90°
// and a rest within ±45° first, so any heading, however many turns it has
// made, gives the true value; exact at every multiple of 90° (sinDeg(180) is 0,
// not 1.2e-16).
SinCos sinCosDeg(double degrees);
double sinDeg(double degrees);
double cosDeg(double degrees);

} // namespace robomichi::exactmath
