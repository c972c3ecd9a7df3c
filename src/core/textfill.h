#pragma once
// Filling numbered places in a sentence: "%1 は %2 から" with the texts given,
// as the check's messages and the screen-reader names are worded. Places are
// %1 to %9; a place without a text, and a % before anything else, stay as
// written.

#include <initializer_list>
#include <string>
#include <string_view>

namespace robomichi {

inline std::string fill(std::string_view pattern, std::initializer_list<std::string_view> texts)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t place = std::size_t(pattern[i + 1] - '1');
            if (place < texts.size()) {
                out += *(texts.begin() + place);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace robomichi
