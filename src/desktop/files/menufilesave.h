#pragma once
// Writing a menu file: the 739 bytes of a record, saved through the one policy
// for replacing files (FileReplace): links followed only where that is safe, an
// existing file opened as Open opens it and locked until it is replaced, a
// folder, pipe or device refused untouched, and the old file kept exactly as it
// was on any failure, with its owner, group, mode, attributes and other names.

#include "filereplace.h"
#include "menusnapshot.h"

namespace robomichi {

class MenuFileSave : public FileReplace
{
public:
    explicit MenuFileSave(const QString &path) : FileReplace(path) {}

    // Writes the record as the 739 bytes of a menu file at the path.
    Status save(const MenuSnapshot &record);
};

} // namespace robomichi
