#pragma once
// A course picture (PNG or JPEG) named on the command line, read into a
// grey-level Course. The one piece of robomichi-cli that needs an image
// decoder: the desktop build reads it with Qt's image readers
// (coursepicture_qt.cpp), the node build has none (coursepicture_none.cpp) and
// says so. The caller has checked that the path is a regular file and that the
// width is in range.

#include "course.h"

#include <string>

namespace robomichi {

// The widest course picture the run takes, in cm (the preview window's limit,
// checked against it in the desktop build).
inline constexpr double kCoursePictureMaxWidthCm = 1000.0;

struct CoursePicture {
    enum class Error { None, Empty, NotAnImage, TooLarge, NoReader };
    Course course;
    Error error = Error::None;
    int width = 0;        // TooLarge: the size the file's header gives
    int height = 0;
    std::string reason;   // NotAnImage: the image reader's own words
};

CoursePicture readCoursePicture(const std::string &path, double widthCm);

} // namespace robomichi
