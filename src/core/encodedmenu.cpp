/*
 * Ties each transfer entry to its grid step and its line in the text listing. Both makers fill the
 * strings first and let placeLines size the origins and number the lines; encodeMenuWithOrigins
 * then adds the steps, which describeStrings leaves at -1. The lookups read that record and answer
 * -1, or an empty string, for an entry that is not there.
 */
#include "encodedmenu.h"

#include "listing.h"
#include "menuwords.h"
#include "transferentry.h"

namespace robomichi {

namespace {

bool listed(const TransferEntry &e)
{
    return !entryText(e.command, e.argument).empty();
}

// Lines as the listing lays them out: "動作開始!", an empty line and
// "基本動作!" come first; a call is followed by an empty line, the sub-list's
// name, its lines, an empty line and "基本動作!".
void placeLines(EncodedMenu &encoded)
{
    std::array<std::vector<TransferEntry>, kListCount> entries;
    for (int l = 0; l < kListCount; ++l) {
        entries[l] = decodeEntries(encoded.strings.of(l));
        encoded.origins[l].resize(entries[l].size());
    }
    for (int sub = 1; sub < kListCount; ++sub) {
        int offset = 0;
        // An entry without text takes -1 and uses up no number, so the lines after it stay
        // contiguous.
        for (std::size_t j = 0; j < entries[sub].size(); ++j)
            encoded.origins[sub][j].line = listed(entries[sub][j]) ? offset++ : -1;
    }
    int line = 3;
    for (std::size_t i = 0; i < entries[0].size(); ++i) {
        const TransferEntry &e = entries[0][i];
        EntryOrigin &o = encoded.origins[0][i];
        o.line = listed(e) ? line++ : -1;
        if (e.action() != kActCallSub1 && e.action() != kActCallSub2)
            continue;
        const int sub = e.action() == kActCallSub1 ? 1 : 2;
        line += 2;
        o.callLine = line;
        for (const TransferEntry &s : entries[sub])
            line += listed(s) ? 1 : 0;
        line += 2;
    }
}

} // namespace

int EncodedMenu::stepOf(int list, int entry) const
{
    if (list < 0 || list >= kListCount || entry < 0 || std::size_t(entry) >= origins[list].size())
        return -1;
    return origins[list][std::size_t(entry)].step;
}

int EncodedMenu::listingLineOf(int list, int entry, int caller) const
{
    if (list < 0 || list >= kListCount || entry < 0 || std::size_t(entry) >= origins[list].size())
        return -1;
    const EntryOrigin &o = origins[list][std::size_t(entry)];
    if (list == 0)
        return o.line;
    const std::vector<TransferEntry> main = decodeEntries(strings.main);
    if (caller < 0 || std::size_t(caller) >= main.size() || o.line < 0)
        return -1;
    const int action = main[std::size_t(caller)].action();
    // The caller must call this very sub-list, since otherwise its callLine is -1 or belongs to
    // the other list.
    if (action != (list == 1 ? kActCallSub1 : kActCallSub2))
        return -1;
    return origins[0][std::size_t(caller)].callLine + o.line;
}

std::string EncodedMenu::stepPlaceOf(int list, int entry) const
{
    const int step = stepOf(list, entry);
    return step < 0 ? std::string() : stepPlace(list, step);
}

EncodedMenu encodeMenuWithOrigins(const Menu &menu)
{
    EncodedMenu encoded;
    std::array<std::vector<int>, kListCount> steps;
    encoded.strings = {encodeList(menu, 0, &steps[0]), encodeList(menu, 1, &steps[1]), encodeList(menu, 2, &steps[2])};
    placeLines(encoded);
    // Must follow placeLines, which gives origins their size; the steps are matched to the decoded
    // entries by index.
    for (int l = 0; l < kListCount; ++l) {
        for (std::size_t i = 0; i < steps[l].size(); ++i)
            encoded.origins[l][i].step = steps[l][i];
    }
    return encoded;
}

EncodedMenu describeStrings(const TransferStrings &strings)
{
    EncodedMenu encoded;
    encoded.strings = strings;
    placeLines(encoded);
    return encoded;
}

} // namespace robomichi
