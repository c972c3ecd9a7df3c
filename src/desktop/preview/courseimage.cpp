#include "courseimage.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <array>
#include <cmath>
#include <cstring>

namespace robomichi {

namespace {

// Qt may hold a decoded picture at up to 8 bytes a pixel (a PNG of 16 bits a
// channel) before it is made grey; the largest picture a course allows must
// fit its allocation limit, which by default stops at 128 MB.
constexpr int kDecodeLimitMiB = int((Course::kMaxPixels * 8 + (1 << 20) - 1) >> 20);

std::uint32_t crc32(const char *data, qsizetype n, std::uint32_t crc = 0)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (qsizetype i = 0; i < n; ++i)
        crc = table[(crc ^ std::uint8_t(data[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t bigEndian32(const char *p)
{
    return std::uint32_t(std::uint8_t(p[0])) << 24 | std::uint32_t(std::uint8_t(p[1])) << 16
        | std::uint32_t(std::uint8_t(p[2])) << 8 | std::uint32_t(std::uint8_t(p[3]));
}

// A PNG whole and sound as far as its chunks go: the header first, every
// chunk within the file with a matching checksum, image data, and the end
// chunk last. The PNG library reports anything less on the standard error
// by itself before Qt sees it.
bool pngChunksSound(const QByteArray &bytes)
{
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 8 || std::memcmp(bytes.constData(), kSignature, 8) != 0)
        return false;
    qsizetype at = 8;
    bool first = true, data = false;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(bytes.constData() + at);
        if (length > 0x7FFFFFFFu || qsizetype(length) > bytes.size() - at - 12)
            return false;
        const char *type = bytes.constData() + at + 4;
        if (crc32(type, 4 + qsizetype(length)) != bigEndian32(type + 4 + length))
            return false;
        if (first && std::memcmp(type, "IHDR", 4) != 0)
            return false;
        first = false;
        if (std::memcmp(type, "IDAT", 4) == 0)
            data = true;
        if (std::memcmp(type, "IEND", 4) == 0)
            return data;
        at += 12 + qsizetype(length);
    }
    return false;
}

} // namespace

CourseImage readCoursePicture(const QString &path, std::vector<std::uint8_t> *grey)
{
    CourseImage result;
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
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg") {
        result.error = CourseImage::Error::NotAnImage;
        result.otherFormat = format;
        if (format.isEmpty())
            reader.canRead();   // sets the reader's own reason
        result.reason = format.isEmpty() ? reader.errorString()
                                         : QStringLiteral("a %1 picture").arg(QString::fromLatin1(format.toUpper()));
        return result;
    }
    const QSize size = reader.size();
    result.pixelSize = size;
    if (size.isValid()
        && (size.width() > Course::kMaxSide || size.height() > Course::kMaxSide
            || qint64(size.width()) * size.height() > Course::kMaxPixels)) {
        result.error = CourseImage::Error::TooLarge;
        return result;
    }
    if (format == "png") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !pngChunksSound(file.readAll())) {
            result.error = CourseImage::Error::NotAnImage;
            result.damagedPng = true;
            result.reason = QStringLiteral("the PNG file is cut short or damaged");
            return result;
        }
    }
    QImage image;
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(qMax(limit, kDecodeLimitMiB));
    const bool read = reader.read(&image);
    QImageReader::setAllocationLimit(limit);
    if (!read || image.isNull()) {
        result.error = CourseImage::Error::NotAnImage;
        result.reason = reader.errorString();
        return result;
    }
    image = image.convertToFormat(QImage::Format_Grayscale8);
    grey->resize(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(grey->data() + std::size_t(y) * std::size_t(image.width()), image.constScanLine(y),
                    std::size_t(image.width()));
    result.pixelSize = image.size();
    return result;
}

CourseImage makeCourse(CourseImage picture, std::vector<std::uint8_t> grey, double widthCm)
{
    if (picture.error != CourseImage::Error::None)
        return picture;
    if (!(widthCm > 0) || widthCm > kMaxCourseWidthCm || !std::isfinite(widthCm)) {
        picture.error = CourseImage::Error::BadWidth;
        return picture;
    }
    picture.course = Course::fromGrey(picture.pixelSize.width(), picture.pixelSize.height(), std::move(grey),
                                      widthCm * 10.0);
    if (picture.course.isNull())
        picture.error = CourseImage::Error::TooLarge;
    return picture;
}

CourseImage loadCourseImage(const QString &path, double widthCm)
{
    if (!(widthCm > 0) || widthCm > kMaxCourseWidthCm || !std::isfinite(widthCm)) {
        CourseImage result;
        result.error = CourseImage::Error::BadWidth;
        return result;
    }
    std::vector<std::uint8_t> grey;
    CourseImage picture = readCoursePicture(path, &grey);
    return makeCourse(std::move(picture), std::move(grey), widthCm);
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
        if (image.damagedPng)
            return QStringLiteral(u"「%1」は PNG ですが、途中で切れているか壊れています。コースの画像 (PNG か JPEG) を選んでください。")
                .arg(fileName);
        if (!image.otherFormat.isEmpty())
            return QStringLiteral(u"「%1」は %2 の画像です。コースには PNG か JPEG の画像を使ってください。")
                .arg(fileName, QString::fromLatin1(image.otherFormat.toUpper()));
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
