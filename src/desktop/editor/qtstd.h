#pragma once
// The seam between the core's standard types and Qt's: the core speaks UTF-8
// std::string and byte vectors, the widgets QString and QByteArray. Every
// conversion at the border goes through these few functions, so a text keeps
// its bytes exactly whichever way it crosses.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace robomichi {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline std::string toStdString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), std::size_t(utf8.size()));
}

inline QStringList toQStringList(const std::vector<std::string> &lines)
{
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (const std::string &line : lines)
        out.append(toQString(line));
    return out;
}

inline QByteArray toQByteArray(const std::vector<std::uint8_t> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

inline std::vector<std::uint8_t> toBytes(const QByteArray &bytes)
{
    const auto *first = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    return std::vector<std::uint8_t>(first, first + bytes.size());
}

} // namespace robomichi
