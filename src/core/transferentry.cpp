/*
 * Pairs a string's bytes into command and argument, counting positions from 1: five bytes give two
 * entries.
 */
#include "transferentry.h"

namespace robomichi {

std::vector<TransferEntry> decodeEntries(const TransferString &s)
{
    std::vector<TransferEntry> entries;
    entries.reserve(s.size() / 2);
    int position = 0;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2)
        entries.push_back({s[i], s[i + 1], ++position});
    return entries;
}

} // namespace robomichi
