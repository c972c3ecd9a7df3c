/*
 * Makes the sheets the robot drives on, either from given grey pixels or by drawing a built-in
 * course. builtin starts from an all-white sheet, blackens pixels with drawSegment and fillRect,
 * and then replaces the default start pose with one on the line. Curves are chains of short
 * straight segments. fromGrey checks its input first and returns a null course when it does not
 * fit, so callers test isNull rather than catch an error.
 */
#include "course.h"

#include "exactmath.h"

#include <array>
#include <cmath>

namespace robomichi {

namespace {

constexpr double kPi = exactmath::kPi;

constexpr std::array<Course::BuiltinInfo, 4> kBuiltins{{
    {Course::Builtin::Blank, "blank", "白紙"},
    {Course::Builtin::Line, "line", "直線と停止帯"},
    {Course::Builtin::Oval, "oval", "だ円"},
    {Course::Builtin::Eight, "eight", "8 の字"},
}};

} // namespace

std::span<const Course::BuiltinInfo> Course::builtins()
{
    return kBuiltins;
}

// Both sizes must be positive here, since nothing checks them. The start is the middle of the
// sheet facing up until a drawn course sets its own.
Course::Course(int width, int height, double mmPerPixel)
    : mWidth(width), mHeight(height), mWidthMm(width * mmPerPixel), mMmPerPixel(mmPerPixel),
      mGrey(std::size_t(width) * std::size_t(height), 255)
{
    mStart = {widthMm() / 2, heightMm() / 2, 0};
}

Course Course::fromGrey(int width, int height, std::vector<std::uint8_t> grey, double widthMm)
{
    // The product is taken in 64 bits before it is compared with the pixel limit. Writing
    // !(widthMm > 0) instead of widthMm <= 0 also turns NaN away, and isfinite turns away
    // infinity. The buffer must hold exactly one byte per pixel, which greyAt relies on when it
    // indexes.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide
        || std::int64_t(width) * height > kMaxPixels || grey.size() != std::size_t(width) * std::size_t(height)
        || !(widthMm > 0) || !std::isfinite(widthMm))
        return {};
    Course c;
    c.mWidth = width;
    c.mHeight = height;
    c.mWidthMm = widthMm;
    c.mMmPerPixel = widthMm / width;
    c.mGrey = std::move(grey);
    c.mStart = {c.widthMm() / 2, c.heightMm() / 2, 0};
    return c;
}

// Paints black every pixel whose middle lies within widthMm / 2 of the segment.
void Course::drawSegment(double x0, double y0, double x1, double y1, double widthMm)
{
    // The end points are used directly as pixel positions, so millimetres fit only on a sheet of 1
    // mm per pixel.
    const double r = widthMm / 2;
    // Only the segment's bounding box, widened by the radius and cut to the sheet, is visited, so
    // a line reaching over the edge cannot write outside the buffer.
    const int left = std::max(0, int(std::floor(std::min(x0, x1) - r)));
    const int right = std::min(mWidth - 1, int(std::ceil(std::max(x0, x1) + r)));
    const int top = std::max(0, int(std::floor(std::min(y0, y1) - r)));
    const int bottom = std::min(mHeight - 1, int(std::ceil(std::max(y0, y1) + r)));
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    std::uint8_t *data = mGrey.data();
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const double cx = px + 0.5;
            const double cy = py + 0.5;
            // t is the place of the nearest point along the line, and holding it to 0-1 gives the
            // segment round ends. A segment of no length takes t = 0 and paints a disc, without
            // dividing by zero.
            double t = len2 > 0 ? ((cx - x0) * dx + (cy - y0) * dy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = x0 + t * dx - cx;
            const double ey = y0 + t * dy - cy;
            if (ex * ex + ey * ey <= r * r)
                data[std::size_t(py) * std::size_t(mWidth) + std::size_t(px)] = 0;
        }
    }
}

// The right and bottom edges are left out: the band from 700 to 730 and 50 to 250 fills columns
// 700-729 and rows 50-249, 30 × 200 pixels.
void Course::fillRect(double x0, double y0, double x1, double y1)
{
    std::uint8_t *data = mGrey.data();
    for (int py = std::max(0, int(y0)); py < std::min(mHeight, int(y1)); ++py)
        for (int px = std::max(0, int(x0)); px < std::min(mWidth, int(x1)); ++px)
            data[std::size_t(py) * std::size_t(mWidth) + std::size_t(px)] = 0;
}

// Built-in courses, 1 mm per pixel:
// - blank: a white sheet of 90 × 60 cm;
// - line: a 60 cm straight line across a 90 × 30 cm sheet, ending in a black
//   band 3 cm deep and 20 cm across;
// - oval: a 2 cm line round a 70 × 40 cm track (straights of 30 cm, bends of
//   20 cm radius) on a 90 × 60 cm sheet;
// - eight: a figure eight (a lemniscate of Gerono) 90 × 40 cm on a 120 × 60 cm
//   sheet, its two halves crossing in the middle.
Course Course::builtin(Builtin which)
{
    switch (which) {
    case Builtin::Blank:
        return Course(900, 600, 1.0);
    case Builtin::Line: {
        Course c(900, 300, 1.0);
        c.drawSegment(100, 150, 700, 150, kLineWidthMm);
        c.fillRect(700, 50, 730, 250);
        c.mStart = {150, 150, 90};
        return c;
    }
    case Builtin::Oval: {
        Course c(900, 600, 1.0);
        const double cx = 450, cy = 300, half = 150, radius = 200;
        c.drawSegment(cx - half, cy - radius, cx + half, cy - radius, kLineWidthMm);
        c.drawSegment(cx - half, cy + radius, cx + half, cy + radius, kLineWidthMm);
        constexpr int kArcSegments = 180;
        for (int side = 0; side < 2; ++side) {
            const double ax = side == 0 ? cx + half : cx - half;
            // With y downwards, the right bend runs from -π/2 (top) through 0 (far right) to π/2
            // (bottom); the left one goes on from the bottom to the top.
            const double a0 = side == 0 ? -kPi / 2 : kPi / 2;
            for (int i = 0; i < kArcSegments; ++i) {
                // Each segment spans one degree, about 3.5 mm at a radius of 200. Neighbours share
                // an end point, and their round ends leave no gap.
                const double t0 = a0 + kPi * i / kArcSegments;
                const double t1 = a0 + kPi * (i + 1) / kArcSegments;
                const exactmath::SinCos p0 = exactmath::sinCos(t0);
                const exactmath::SinCos p1 = exactmath::sinCos(t1);
                c.drawSegment(ax + radius * p0.cos, cy + radius * p0.sin, ax + radius * p1.cos, cy + radius * p1.sin,
                              kLineWidthMm);
            }
        }
        // (450, 500) is the middle of the lower straight, facing right along it.
        c.mStart = {cx, cy + radius, 90};
        return c;
    }
    case Builtin::Eight: {
        Course c(1200, 600, 1.0);
        const double cx = 600, cy = 300, a = 450, b = 400;
        constexpr int kSegments = 720;
        // sin t · cos t peaks at one half, so b = 400 reaches 200 above and below the middle,
        // while a = 450 reaches 450 to each side.
        auto point = [&](int i, double *x, double *y) {
            const double t = 2 * kPi * i / kSegments;
            const exactmath::SinCos p = exactmath::sinCos(t);
            *x = cx + a * p.sin;
            *y = cy + b * p.sin * p.cos;
        };
        for (int i = 0; i < kSegments; ++i) {
            double x0, y0, x1, y1;
            point(i, &x0, &y0);
            // The last step asks for point 720, a full turn, which closes the curve at point 0.
            point(i + 1, &x1, &y1);
            c.drawSegment(x0, y0, x1, y1, kLineWidthMm);
        }
        // At t = π/2 the line runs straight up at the right end.
        c.mStart = {cx + a, cy, 0};
        return c;
    }
    }
    // Reached only by a value outside the enum; the result is a null course.
    return {};
}

std::optional<Course::Builtin> Course::builtinByName(std::string_view name)
{
    for (const BuiltinInfo &b : kBuiltins) {
        if (b.key == name)
            return b.which;
    }
    return std::nullopt;
}

std::string_view Course::builtinName(Builtin which)
{
    for (const BuiltinInfo &b : kBuiltins) {
        if (b.which == which)
            return b.key;
    }
    return {};
}

} // namespace robomichi
