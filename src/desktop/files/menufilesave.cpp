/*
 * Turns a record into bytes for the inherited write(); a result not exactly kMenuFileSize long
 * returns CannotWrite before write() is reached.
 */
#include "menufilesave.h"

#include "menufile.h"

#include <QByteArray>

namespace robomichi {

MenuFileSave::Status MenuFileSave::save(const MenuSnapshot &record)
{
    const std::vector<std::uint8_t> bytes = writeMenuFile(record);
    if (bytes.size() != std::size_t(kMenuFileSize))
        return Status::CannotWrite;
    return write(QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
}

} // namespace robomichi
