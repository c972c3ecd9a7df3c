#include "coursepicture.h"

#include "courseimage.h"

namespace robomichi {

static_assert(kCoursePictureMaxWidthCm == kMaxCourseWidthCm);

CoursePicture readCoursePicture(const std::string &path, double widthCm)
{
    const CourseImage image = loadCourseImage(QString::fromStdString(path), widthCm);
    CoursePicture picture;
    picture.course = image.course;
    picture.width = image.pixelSize.width();
    picture.height = image.pixelSize.height();
    picture.reason = image.reason.toStdString();
    switch (image.error) {
    case CourseImage::Error::None: picture.error = CoursePicture::Error::None; break;
    case CourseImage::Error::Empty: picture.error = CoursePicture::Error::Empty; break;
    case CourseImage::Error::TooLarge: picture.error = CoursePicture::Error::TooLarge; break;
    // The file was a regular one a moment ago; gone or unreadable now, it is
    // no picture this program can read.
    case CourseImage::Error::Missing:
    case CourseImage::Error::BadWidth:
    case CourseImage::Error::NotAnImage: picture.error = CoursePicture::Error::NotAnImage; break;
    }
    return picture;
}

} // namespace robomichi
