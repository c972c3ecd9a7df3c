#pragma once
// Numbers as robomichi-cli prints them. The C library's conversions are
// correctly rounded in both builds (glibc natively, musl under Emscripten), so
// the same double prints the same digits in both.

#include <cstdio>
#include <string>

namespace robomichi {

// v with exactly `decimals` decimals, as "%.*f" gives it.
inline std::string fixedText(double v, int decimals)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// The same without a "-" on a value that rounds to zero.
inline std::string unsignedZeroText(double v, int decimals)
{
    std::string s = fixedText(v, decimals);
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

} // namespace robomichi
