// robomichi-cli: menu files on the command line (list, encode, check, trace, run).

#include "clistream.h"
#include "clitool.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    robomichi::FileCliStream out(stdout, "standard output is closed");
    robomichi::FileCliStream err(stderr, "standard error is closed");
    robomichi::CliTool tool(out, err);
    return tool.run(std::vector<std::string>(argv + 1, argv + argc));
}
