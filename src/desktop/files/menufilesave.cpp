#include "menufilesave.h"

#include "menufile.h"

#include <QBuffer>

namespace robomichi {

MenuFileSave::Status MenuFileSave::save(const MenuSnapshot &record)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writeMenuFile(buffer, record) || bytes.size() != kMenuFileSize)
        return Status::CannotWrite;
    return write(bytes);
}

} // namespace robomichi
