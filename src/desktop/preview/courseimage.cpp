/*
 * Turns a picture file into a grey-level Course of a known paper width. loadCourseImage runs its
 * checks from cheap to costly (width, file, header size, decoding) and returns at the first
 * failure, with the cause in the result's error field. courseImageErrorText later turns that field
 * into a sentence for the user.
 */
#include "courseimage.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cmath>

namespace robomichi {

CourseImage loadCourseImage(const QString &path, double widthCm)
{
    CourseImage result;
    // Written as a negation so that NaN is refused too, since every comparison with NaN is false.
    // 1000 cm passes, 1000.1 does not.
    if (!(widthCm > 0) || widthCm > kMaxCourseWidthCm || !std::isfinite(widthCm)) {
        result.error = CourseImage::Error::BadWidth;
        return result;
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.error = CourseImage::Error::Missing;
        return result;
    }
    if (info.size() == 0) {
        result.error = CourseImage::Error::Empty;
        return result;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    result.pixelSize = size;
    // An invalid size means the header gave none; such a file goes on to the decoder. The product
    // is taken in 64 bits because two int sides can overflow an int.
    if (size.isValid()
        && (size.width() > Course::kMaxSide || size.height() > Course::kMaxSide
            || qint64(size.width()) * size.height() > Course::kMaxPixels)) {
        result.error = CourseImage::Error::TooLarge;
        return result;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        result.error = CourseImage::Error::NotAnImage;
        result.reason = reader.errorString();
        return result;
    }
    image = image.convertToFormat(QImage::Format_Grayscale8);
    // QImage pads each line to a multiple of 4 bytes, so rows are copied one at a time: a picture
    // 101 pixels wide has 104-byte lines, of which 101 are kept.
    std::vector<std::uint8_t> grey(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        memcpy(grey.data() + std::size_t(y) * std::size_t(image.width()), image.constScanLine(y), size_t(image.width()));
    result.course = Course::fromGrey(image.width(), image.height(), std::move(grey), widthCm * 10.0);
    if (result.course.isNull())
        result.error = CourseImage::Error::TooLarge;
    // Replaces the header's size, because the automatic rotation can swap width and height.
    result.pixelSize = image.size();
    return result;
}

QString courseImageErrorText(const CourseImage &image, const QString &fileName)
{
    switch (image.error) {
    case CourseImage::Error::None:
        return QString();
    case CourseImage::Error::Missing:
        return QStringLiteral(u"「%1」が見つかりません。").arg(fileName);
    case CourseImage::Error::Empty:
        return QStringLiteral(u"「%1」は空のファイルです。コースの画像 (PNG か JPEG) を選んでください。").arg(fileName);
    case CourseImage::Error::NotAnImage:
        return QStringLiteral(u"「%1」は読める画像ではありません。コースの画像 (PNG か JPEG) を選んでください。").arg(fileName);
    case CourseImage::Error::TooLarge:
        return QStringLiteral(u"「%1」は大きすぎます (%2 × %3 ピクセル)。一辺 %4 ピクセル、全体で %5 万ピクセルまでの画像を使ってください。")
            .arg(fileName)
            .arg(image.pixelSize.width())
            .arg(image.pixelSize.height())
            .arg(Course::kMaxSide)
            .arg(Course::kMaxPixels / 10000);
    case CourseImage::Error::BadWidth:
        return QStringLiteral(u"コースの幅は 0 cm より大きく、%1 cm までにしてください。").arg(kMaxCourseWidthCm);
    }
    return QString();
}

} // namespace robomichi
