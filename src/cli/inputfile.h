#pragma once
// A file named on the command line, read without ever blocking on it: only a
// regular file (or a link to one) is opened. A folder, a named pipe, a device
// or a socket is named for what it is, so reading /dev/zero or a pipe with no
// writer never starts.

#include <cstdint>
#include <string>
#include <vector>

namespace robomichi {

struct InputFile {
    enum class Status { Ok, Missing, NotRegular, CannotOpen, CannotRead };

    Status status = Status::Missing;
    std::string kind;       // NotRegular: "a folder", "a named pipe (FIFO)", "a device", …
    std::string reason;     // CannotOpen, CannotRead: the system's words
    std::uintmax_t size = 0; // the file's whole size (Ok)
    std::vector<std::uint8_t> bytes;   // its first maxBytes bytes (Ok)
};

// Looks at the path and, for a regular file, reads up to maxBytes from its start.
InputFile readInputFile(const std::string &path, std::uintmax_t maxBytes);

// What is at the path, without opening it: Ok for a regular file (bytes left
// empty), Missing, NotRegular with its kind, or CannotOpen.
InputFile inspectInputFile(const std::string &path);

} // namespace robomichi
