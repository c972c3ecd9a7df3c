#pragma once
// The stamp of a file open as a POSIX descriptor, for the other POSIX forms
// (filereplace_posix.cpp) that hold one.

#include "filestamp.h"

namespace robomichi {

// Invalid when fd cannot be examined.
FileStamp stampOfDescriptor(int fd);

} // namespace robomichi
