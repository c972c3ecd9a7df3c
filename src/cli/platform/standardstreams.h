#pragma once
// The standard streams the caller may have left closed.
//
// standardstreams_posix.cpp: a closed stream's number is held on /dev/null
// before anything else opens a file. standardstreams_node.cpp: node has held
// it on /dev/null already, and the stream is told from a redirection by how
// that was opened. standardstreams_portable.cpp: the streams are taken as they
// are.

namespace robomichi::standardstreams {

// The numbers of standard output and standard error, as Qt opens them.
constexpr int kOut = 1;
constexpr int kErr = 2;

struct Closed {
    bool in = false;
    bool out = false;
    bool err = false;
};

// Holds each standard stream's number that the caller left closed on
// /dev/null, opened for reading only, before anything else opens a file: the
// first file opened would otherwise take that number, and the output (or the
// error messages) would go into it. Writes to the held number fail, so output
// meant for a closed standard output is reported as not written. Says which
// streams were closed.
Closed holdClosedStreams();

} // namespace robomichi::standardstreams
