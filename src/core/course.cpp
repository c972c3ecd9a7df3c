/*
 * Holds a floor sheet as one grey byte per pixel, 0 for black and 255 for white, with a start
 * position and heading. A sheet comes either from checked image data through fromGrey or from
 * builtin, which starts with a white sheet and paints lines and bands on it. Rows are stored one
 * after another, so pixel (x, y) lies at y times the width plus x. Headings are in degrees: 0
 * points up the sheet, 90 to the right.
 */
#include "course.h"

#include <cmath>

namespace robomichi {

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

// The width is widened before multiplying so that the byte count is not computed in int.
Course::Course(int width, int height, double mmPerPixel)
    : mWidth(width), mHeight(height), mWidthMm(width * mmPerPixel), mMmPerPixel(mmPerPixel),
      mGrey(qsizetype(width) * height, char(255))
{
    mStart = {widthMm() / 2, heightMm() / 2, 0};
}

Course Course::fromGrey(int width, int height, QByteArray grey, double widthMm)
{
    // The area is also computed in 64 bits, and the grey data must match it exactly, since later
    // pixel access relies on that size. Writing !(widthMm > 0) turns away NaN as well as zero and
    // negative widths; isfinite then stops infinity. A failed check gives a default Course.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide
        || qint64(width) * height > kMaxPixels || grey.size() != qsizetype(width) * height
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
    // Coordinates and width are used directly as pixels, which equal millimetres only because the
    // built-in sheets have 1 mm per pixel.
    const double r = widthMm / 2;
    // The search box is the segment widened by r and cut to the sheet, so parts beyond the edge
    // are skipped without writing outside the buffer.
    const int left = qMax(0, int(std::floor(qMin(x0, x1) - r)));
    const int right = qMin(mWidth - 1, int(std::ceil(qMax(x0, x1) + r)));
    const int top = qMax(0, int(std::floor(qMin(y0, y1) - r)));
    const int bottom = qMin(mHeight - 1, int(std::ceil(qMax(y0, y1) + r)));
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    char *data = mGrey.data();
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const double cx = px + 0.5;
            const double cy = py + 0.5;
            // t is the place along the segment nearest to the pixel's middle, 0 at the first end
            // and 1 at the second. A segment of no length uses 0, which avoids a division by zero
            // and paints a disc.
            double t = len2 > 0 ? ((cx - x0) * dx + (cy - y0) * dy) / len2 : 0;
            // Limiting t to the ends gives round caps, which close the joints between the short
            // chords of the curves.
            t = qBound(0.0, t, 1.0);
            const double ex = x0 + t * dx - cx;
            const double ey = y0 + t * dy - cy;
            // Comparing squares saves the root. With a width of 20 along y = 150, rows 140 to 159
            // turn black: the middle of row 140 is 9.5 away, that of row 139 is 10.5.
            if (ex * ex + ey * ey <= r * r)
                data[qsizetype(py) * mWidth + px] = 0;
        }
    }
}

void Course::fillRect(double x0, double y0, double x1, double y1)
{
    char *data = mGrey.data();
    // The far edges are excluded, so x from 700 to 730 paints the 30 columns 700 to 729.
    for (int py = qMax(0, int(y0)); py < qMin(mHeight, int(y1)); ++py)
        for (int px = qMax(0, int(x0)); px < qMin(mWidth, int(x1)); ++px)
            data[qsizetype(py) * mWidth + px] = 0;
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
            // The right bend is centred at x = 600 and runs from the top straight through x = 800
            // to the bottom one. The left bend is centred at x = 300 and returns through x = 100
            // to the top.
            const double ax = side == 0 ? cx + half : cx - half;
            const double a0 = side == 0 ? -kPi / 2 : kPi / 2;
            for (int i = 0; i < kArcSegments; ++i) {
                const double t0 = a0 + kPi * i / kArcSegments;
                const double t1 = a0 + kPi * (i + 1) / kArcSegments;
                c.drawSegment(ax + radius * std::cos(t0), cy + radius * std::sin(t0),
                              ax + radius * std::cos(t1), cy + radius * std::sin(t1), kLineWidthMm);
            }
        }
        // The start is the middle of the bottom straight, facing right.
        c.mStart = {cx, cy + radius, 90};
        return c;
    }
    case Builtin::Eight: {
        Course c(1200, 600, 1.0);
        // sin t · cos t reaches only ±0.5, so b = 400 gives a height of 400, while a = 450 gives a
        // width of 900.
        const double cx = 600, cy = 300, a = 450, b = 400;
        constexpr int kSegments = 720;
        auto point = [&](int i, double *x, double *y) {
            const double t = 2 * kPi * i / kSegments;
            *x = cx + a * std::sin(t);
            *y = cy + b * std::sin(t) * std::cos(t);
        };
        for (int i = 0; i < kSegments; ++i) {
            double x0, y0, x1, y1;
            point(i, &x0, &y0);
            // The last segment ends at t = 2π, back at the first point, so the curve closes.
            point(i + 1, &x1, &y1);
            c.drawSegment(x0, y0, x1, y1, kLineWidthMm);
        }
        // At t = π/2 the line runs straight up at the right end.
        c.mStart = {cx + a, cy, 0};
        return c;
    }
    }
    return {};
}

bool Course::builtinByName(const QString &name, Builtin *which)
{
    static const struct {
        const char *name;
        Builtin which;
    } kNames[] = {{"blank", Builtin::Blank}, {"line", Builtin::Line}, {"oval", Builtin::Oval}, {"eight", Builtin::Eight}};
    for (const auto &n : kNames) {
        // The match is case-sensitive, and *which is left alone when no name fits.
        if (name == QLatin1String(n.name)) {
            *which = n.which;
            return true;
        }
    }
    return false;
}

QString Course::builtinName(Builtin which)
{
    switch (which) {
    case Builtin::Blank: return QStringLiteral("blank");
    case Builtin::Line: return QStringLiteral("line");
    case Builtin::Oval: return QStringLiteral("oval");
    case Builtin::Eight: return QStringLiteral("eight");
    }
    return {};
}

} // namespace robomichi
