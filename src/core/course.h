#pragma once
// A course for the run preview: a grey-level picture of the sheet the robot
// drives on (0 black to 255 white, one byte per pixel, rows top to bottom) with
// its physical size. Positions on it are millimetres from the sheet's top left
// corner, x to the right and y downwards. The built-in courses are drawn here,
// in code, at 1 mm per pixel; a scanned or photographed course comes in as the
// windows or the command line decode it (this library reads no image files).

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace robomichi {

// Where the robot stands: the middle of its wheel axle in millimetres, and the
// way it faces in degrees clockwise from "up" (0 up the sheet, 90 to the right).
struct RobotPose {
    double x = 0;
    double y = 0;
    double heading = 0;
    bool operator==(const RobotPose &) const = default;
};

class Course
{
public:
    // The built-in courses.
    enum class Builtin { Blank, Line, Oval, Eight };
    // A built-in course as the windows and the command line offer it: the
    // name the command line and the settings know it by, and the words the
    // window shows (UTF-8).
    struct BuiltinInfo {
        Builtin which;
        std::string_view key;
        std::string_view caption;
    };
    // Every built-in course, in the order they are offered.
    static std::span<const BuiltinInfo> builtins();

    // Largest picture taken as a course: either side and the whole area.
    static constexpr int kMaxSide = 10000;
    static constexpr std::int64_t kMaxPixels = 40'000'000;
    // Line width of the built-in courses.
    static constexpr double kLineWidthMm = 20.0;

    Course() = default;
    // A course from grey pixels (width × height bytes) that is widthMm wide;
    // its height follows from the pixels' shape. Null when the sizes do not fit.
    static Course fromGrey(int width, int height, std::vector<std::uint8_t> grey, double widthMm);
    static Course builtin(Builtin which);

    // The built-in course of a name ("blank", "line", "oval", "eight").
    static std::optional<Builtin> builtinByName(std::string_view name);
    static std::string_view builtinName(Builtin which);

    bool isNull() const { return mWidth <= 0; }
    int pixelWidth() const { return mWidth; }
    int pixelHeight() const { return mHeight; }
    double widthMm() const { return mWidthMm; }
    double heightMm() const { return mHeight * mMmPerPixel; }
    double mmPerPixel() const { return mMmPerPixel; }
    const std::vector<std::uint8_t> &grey() const { return mGrey; }

    bool contains(double xMm, double yMm) const
    {
        return xMm >= 0 && yMm >= 0 && xMm < widthMm() && yMm < heightMm();
    }
    // The grey level under a point; white (255) off the sheet.
    int greyAt(double xMm, double yMm) const
    {
        if (!contains(xMm, yMm))
            return 255;
        const int px = std::min(int(xMm / mMmPerPixel), mWidth - 1);
        const int py = std::min(int(yMm / mMmPerPixel), mHeight - 1);
        return mGrey[std::size_t(py) * std::size_t(mWidth) + std::size_t(px)];
    }

    // A start on the course's line facing along it, the sensors astride it
    // (the middle of the blank sheet facing up for the blank sheet).
    RobotPose suggestedStart() const { return mStart; }

private:
    Course(int width, int height, double mmPerPixel);
    void drawSegment(double x0, double y0, double x1, double y1, double widthMm);
    void fillRect(double x0, double y0, double x1, double y1);

    int mWidth = 0;
    int mHeight = 0;
    double mWidthMm = 0;
    double mMmPerPixel = 1;
    std::vector<std::uint8_t> mGrey;
    RobotPose mStart;
};

} // namespace robomichi
