#pragma once
// Reads a scanned or photographed course (PNG or JPEG) into a grey-level
// Course of a given width. Used by the preview window and by the command line
// (which compiles this one file and links Qt GUI for its image readers). A
// picture is refused before it is decoded when it is too large to hold, so a
// 20000 × 20000 file costs nothing but reading its header.

#include "course.h"

#include <QSize>
#include <QString>

namespace robomichi {

struct CourseImage {
    enum class Error { None, Missing, Empty, NotAnImage, TooLarge, BadWidth };
    Course course;
    Error error = Error::None;
    QSize pixelSize;   // as the file's header gives it (TooLarge)
    QString reason;    // the image reader's own words (NotAnImage)
};

// widthCm must be above 0 and at most kMaxWidthCm.
inline constexpr double kMaxCourseWidthCm = 1000.0;
CourseImage loadCourseImage(const QString &path, double widthCm);

// The error as the preview window says it: "画像ではありません" …
QString courseImageErrorText(const CourseImage &image, const QString &fileName);

} // namespace robomichi
