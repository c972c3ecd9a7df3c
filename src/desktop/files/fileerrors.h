#pragma once
// The words the windows use for why a file could not be read or written: the
// common reasons (no permission, a read-only file system, no space, a file too
// large, a file in use, a name that leads nowhere) in Japanese, and the
// system's own text for the rare rest. The one table every error box reads.

#include <QString>

namespace robomichi {

// The reason for the system error number `error` (an errno value), as a
// sentence for an error box.
QString fileErrorText(int error);

} // namespace robomichi
