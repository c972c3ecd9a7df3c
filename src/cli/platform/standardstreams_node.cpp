#include "standardstreams.h"

#include <emscripten.h>

namespace robomichi::standardstreams {

namespace {

// Node opens /dev/null for reading and writing on a standard stream the
// caller left closed, before the program starts; a shell's "> /dev/null"
// opens it for writing only. So on Linux a standard output that is /dev/null
// open for both was closed.
EM_JS(int, robomichi_stdout_was_closed, (), {
    try {
        var fs = require('fs');
        if (fs.readlinkSync('/proc/self/fd/1') !== '/dev/null')
            return 0;
        var flags = /flags:[^0-7]*([0-7]+)/.exec(fs.readFileSync('/proc/self/fdinfo/1', 'utf8'));
        return flags && (parseInt(flags[1], 8) & 3) === 2 ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

} // namespace

Closed holdClosedStreams()
{
    Closed closed;
    closed.out = robomichi_stdout_was_closed() != 0;
    return closed;
}

} // namespace robomichi::standardstreams
