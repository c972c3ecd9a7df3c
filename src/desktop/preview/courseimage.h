#pragma once
// Reads a scanned or photographed course (PNG or JPEG) into a grey-level
// Course of a given width. Used by the preview window and by the command line
// (which compiles this one file and links Qt GUI for its image readers). A
// picture is refused before it is decoded when it is too large to hold, so a
// 20000 × 20000 file costs nothing but reading its header; one inside the
// limits is decoded whatever Qt's own default allocation limit says. Only PNG
// and JPEG files are read (known by their contents, not their names), and a
// PNG is walked chunk by chunk before it is decoded, so a file cut short or
// damaged is refused in our words rather than the PNG library's.

#include "course.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace robomichi {

struct CourseImage {
    enum class Error { None, Missing, Empty, NotAnImage, TooLarge, BadWidth };
    Course course;
    Error error = Error::None;
    QSize pixelSize;   // as the file's header gives it (TooLarge)
    QString reason;    // in English, for the command line (NotAnImage)
    // NotAnImage: the kind of picture it is when it is one, but not PNG or
    // JPEG ("gif", "bmp" …); or that it is a PNG cut short or damaged.
    QByteArray otherFormat;
    bool damagedPng = false;
};

// widthCm must be above 0 and at most kMaxWidthCm.
inline constexpr double kMaxCourseWidthCm = 1000.0;
CourseImage loadCourseImage(const QString &path, double widthCm);

// The picture alone, checked and decoded before its width is asked: on
// success (error None) `course` is still null and grey holds its pixels, one
// byte each, row by row. makeCourse then gives it a width (BadWidth when that
// is out of range).
CourseImage readCoursePicture(const QString &path, std::vector<std::uint8_t> *grey);
CourseImage makeCourse(CourseImage picture, std::vector<std::uint8_t> grey, double widthCm);

// The error as the preview window says it: "画像ではありません" …
QString courseImageErrorText(const CourseImage &image, const QString &fileName);

} // namespace robomichi
