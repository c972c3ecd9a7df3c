/*
 * Finds out what a path is before opening it, then reads the start of a regular file.
 * readInputFile builds on inspectInputFile and opens the path only when that reports Ok. File
 * system errors come back in the status and reason.
 */
#include "inputfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace robomichi {

namespace fs = std::filesystem;

InputFile inspectInputFile(const std::string &path)
{
    InputFile f;
    std::error_code ec;
    // Follows links: a link to /dev/zero is a device.
    const fs::file_status st = fs::status(path, ec);
    // Tested before the general error below, because a missing file may set ec as well.
    // not_a_directory covers a path such as "menu.dat/x", where menu.dat is a file.
    if (st.type() == fs::file_type::not_found
        || ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
        f.status = InputFile::Status::Missing;
        return f;
    }
    if (ec) {
        f.status = InputFile::Status::CannotOpen;
        f.reason = std::strerror(ec.value());
        return f;
    }
    switch (st.type()) {
    case fs::file_type::regular:
        f.status = InputFile::Status::Ok;
        f.size = fs::file_size(path, ec);
        if (ec) {
            f.status = InputFile::Status::CannotRead;
            f.reason = std::strerror(ec.value());
        }
        return f;
    case fs::file_type::directory: f.kind = "a folder"; break;
    case fs::file_type::fifo: f.kind = "a named pipe (FIFO)"; break;
    case fs::file_type::socket: f.kind = "a socket"; break;
    case fs::file_type::character:
    case fs::file_type::block: f.kind = "a device"; break;
    default: f.kind = "a special file"; break;
    }
    f.status = InputFile::Status::NotRegular;
    return f;
}

InputFile readInputFile(const std::string &path, std::uintmax_t maxBytes)
{
    InputFile f = inspectInputFile(path);
    if (f.status != InputFile::Status::Ok)
        return f;
    errno = 0;
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file) {
        // The file can vanish between the inspection and this call, so Missing is possible here
        // too.
        f.status = errno == ENOENT ? InputFile::Status::Missing : InputFile::Status::CannotOpen;
        f.reason = std::strerror(errno);
        return f;
    }
    f.bytes.resize(std::size_t(maxBytes));
    const std::size_t got = std::fread(f.bytes.data(), 1, f.bytes.size(), file);
    // A short count alone is no failure: a 700-byte file read with a limit of 739 gives 700 and
    // stays Ok.
    const bool failed = std::ferror(file) != 0;
    // Saved now, as fclose may overwrite errno.
    const int error = errno;
    std::fclose(file);
    if (failed) {
        f.status = InputFile::Status::CannotRead;
        f.reason = std::strerror(error);
        f.bytes.clear();
        return f;
    }
    f.bytes.resize(got);
    return f;
}

} // namespace robomichi
