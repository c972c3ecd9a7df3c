/*
 * Reports NoReader for any picture, without looking at path or width.
 */
#include "coursepicture.h"

namespace robomichi {

CoursePicture readCoursePicture(const std::string &, double)
{
    CoursePicture picture;
    picture.error = CoursePicture::Error::NoReader;
    return picture;
}

} // namespace robomichi
