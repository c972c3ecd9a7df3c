// robomichi-cli: menu files on the command line (list, encode, check, trace, run).

#include "clistream.h"
#include "clitool.h"

#include "standardstreams.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Standard output that the caller closed: nothing it is given reaches anyone.
class ClosedCliStream : public robomichi::CliStream
{
public:
    bool write(const std::string &) override { return false; }
    std::string reason() const override { return "standard output is closed"; }
};

} // namespace

int main(int argc, char *argv[])
{
    const bool outClosed = robomichi::standardstreams::holdClosedStreams().out;
    robomichi::FileCliStream stdOut(stdout, "standard output is closed");
    ClosedCliStream closedOut;
    robomichi::FileCliStream err(stderr, "standard error is closed");
    robomichi::CliTool tool(outClosed ? static_cast<robomichi::CliStream &>(closedOut) : stdOut, err);
    return tool.run(std::vector<std::string>(argv + 1, argv + argc));
}
