#include "exactmath.h"

#include <cmath>

namespace robomichi::exactmath {

namespace {

// Polynomials of the sine and cosine on [-π/4, π/4] (the classic minimax
// coefficients of the freely distributed fdlibm kernels), in z = x².
constexpr double kS1 = -1.66666666666666324348e-01;
constexpr double kS2 = 8.33333333332248946124e-03;
constexpr double kS3 = -1.98412698298579493134e-04;
constexpr double kS4 = 2.75573137070700676789e-06;
constexpr double kS5 = -2.50507602534068634195e-08;
constexpr double kS6 = 1.58969099521155010221e-10;

constexpr double kC1 = 4.16666666666666019037e-02;
constexpr double kC2 = -1.38888888888741095749e-03;
constexpr double kC3 = 2.48015872894767294178e-05;
constexpr double kC4 = -2.75573143513906633035e-07;
constexpr double kC5 = 2.08757232129817482790e-09;
constexpr double kC6 = -1.13596475577881948265e-11;

// π/2 in two parts for the reduction: the first 33 bits, and the rest.
constexpr double kPiOver2Hi = 1.57079632673412561417e+00;
constexpr double kPiOver2Lo = 6.07710050650619224932e-11;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kRadPerDeg = kPi / 180.0;

double kernelSin(double x)
{
    const double z = x * x;
    const double v = z * x;
    const double r = kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)));
    return x + v * (kS1 + z * r);
}

double kernelCos(double x)
{
    const double z = x * x;
    const double r = z * (kC1 + z * (kC2 + z * (kC3 + z * (kC4 + z * (kC5 + z * kC6)))));
    const double hz = 0.5 * z;
    const double w = 1.0 - hz;
    return w + (((1.0 - w) - hz) + z * r);
}

// sin and cos of q·(π/2) + x, for a rest |x| <= π/4.
SinCos inQuadrant(double q, double x)
{
    const double s = kernelSin(x);
    const double c = kernelCos(x);
    // q is a whole number; its remainder by 4, taken exactly.
    const int quadrant = int(q - 4.0 * std::floor(q / 4.0));
    switch (quadrant) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
    }
}

} // namespace

SinCos sinCos(double radians)
{
    if (!std::isfinite(radians))
        return {radians - radians, radians - radians};   // NaN
    const double q = std::nearbyint(radians * kTwoOverPi);
    const double x = (radians - q * kPiOver2Hi) - q * kPiOver2Lo;
    return inQuadrant(q, x);
}

double sin(double radians) { return sinCos(radians).sin; }
double cos(double radians) { return sinCos(radians).cos; }

SinCos sinCosDeg(double degrees)
{
    if (!std::isfinite(degrees))
        return {degrees - degrees, degrees - degrees};
    // Both steps are exact: fmod by definition, and the rest of a whole
    // quarter turn because it is smaller than the angle it is taken from.
    const double d = std::fmod(degrees, 360.0);
    const double q = std::nearbyint(d / 90.0);
    const double rest = d - q * 90.0;
    if (rest == 0) {
        const SinCos exact = inQuadrant(q, 0.0);
        return {exact.sin + 0.0, exact.cos + 0.0};   // no negative zeros
    }
    return inQuadrant(q, rest * kRadPerDeg);
}

double sinDeg(double degrees) { return sinCosDeg(degrees).sin; }
double cosDeg(double degrees) { return sinCosDeg(degrees).cos; }

} // namespace robomichi::exactmath
