#pragma once
// The command line's options as robomichi-cli reads them: "--name value",
// "--name=value", and "-name" as the same as "--name"; "--" ends the options.
// A value option takes the next argument whatever it looks like. Unknown
// options are kept as they were typed (value and all) for the error message.

#include <string>
#include <vector>

namespace robomichi {

class CliArgs
{
public:
    // names: the options the command knows, each with whether it takes a value.
    struct Option {
        std::string name;
        bool takesValue = false;
    };

    CliArgs(const std::vector<std::string> &args, const std::vector<Option> &options);

    bool isSet(const std::string &name) const;
    // Every value given to the option, in order; the last one counts.
    std::vector<std::string> values(const std::string &name) const;
    std::string value(const std::string &name) const;
    // A value option named last with nothing after it.
    bool missingValue(const std::string &name) const;
    const std::vector<std::string> &positional() const { return mPositional; }
    // The first unknown option as typed ("--colour=red"), or empty.
    const std::string &firstUnknown() const { return mFirstUnknown; }

private:
    struct Given {
        std::string name;
        std::string value;
        bool hasValue = false;
    };
    std::vector<Given> mGiven;
    std::vector<std::string> mPositional;
    std::string mFirstUnknown;
};

} // namespace robomichi
