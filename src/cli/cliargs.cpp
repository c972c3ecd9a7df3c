/*
 * Sorts a command line in one pass into known options, positional arguments and the first unknown
 * option. The constructor does all the parsing, and the queries only scan its result, so values
 * keep the order typed and a repeated option keeps each of its values. An unknown option or a
 * lacking value raises no error here; the caller has to ask.
 */
#include "cliargs.h"

namespace robomichi {

CliArgs::CliArgs(const std::vector<std::string> &args, const std::vector<Option> &options)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // A lone "-" and an empty argument are too short to be options, so they count as
        // positional.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            mPositional.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t dashes = a.compare(0, 2, "--") == 0 ? 2 : 1;
        const std::size_t equals = a.find('=', dashes);
        // For "--colour=red" dashes is 2 and equals is 8, so the name is the 6 characters from
        // index 2.
        const std::string name = a.substr(dashes, equals == std::string::npos ? std::string::npos : equals - dashes);
        const Option *known = nullptr;
        for (const Option &o : options) {
            if (o.name == name)
                known = &o;
        }
        if (!known) {
            if (mFirstUnknown.empty())
                mFirstUnknown = a;
            continue;
        }
        Given g{name, std::string(), false};
        // hasValue tells "--format=", which gives an empty value, from "--format" typed last,
        // which gives none.
        if (known->takesValue) {
            if (equals != std::string::npos) {
                g.value = a.substr(equals + 1);
                g.hasValue = true;
            } else if (i + 1 < args.size()) {
                g.value = args[++i];
                g.hasValue = true;
            }
        }
        mGiven.push_back(std::move(g));
    }
}

bool CliArgs::isSet(const std::string &name) const
{
    for (const Given &g : mGiven) {
        if (g.name == name)
            return true;
    }
    return false;
}

std::vector<std::string> CliArgs::values(const std::string &name) const
{
    std::vector<std::string> v;
    for (const Given &g : mGiven) {
        if (g.name == name && g.hasValue)
            v.push_back(g.value);
    }
    return v;
}

std::string CliArgs::value(const std::string &name) const
{
    const std::vector<std::string> v = values(name);
    return v.empty() ? std::string() : v.back();
}

bool CliArgs::missingValue(const std::string &name) const
{
    for (const Given &g : mGiven) {
        if (g.name == name && !g.hasValue)
            return true;
    }
    return false;
}

} // namespace robomichi
