#include "fileaccess.h"

#include <QFile>
#include <QFileInfo>

namespace robomichi::fileaccess {

// Qt's file information tells a folder from a file; whatever else is not a
// regular file is refused as "other". There is no lock: the file is read as
// it is.
Opened openLockedForReading(const QString &path, QFile &file)
{
    Opened o;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        o.status = Status::Missing;
        return o;
    }
    if (!info.isFile()) {
        o.status = Status::NotRegular;
        o.kind = info.isDir() ? Kind::Folder : Kind::Other;
        return o;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        o.status = Status::CannotOpen;
        o.reason = file.errorString();
        return o;
    }
    o.status = Status::Ok;
    o.size = file.size();
    return o;
}

} // namespace robomichi::fileaccess
