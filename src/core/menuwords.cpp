/*
 * Builds the Japanese wording for lists, steps, presets and times as UTF-8 strings. A list number
 * outside the table gives an empty name.
 */
#include "menuwords.h"

#include "menu.h"

#include <cstdio>

namespace robomichi {

namespace {

struct ListWords {
    const char *title;
    const char *name;
};

constexpr ListWords kLists[kListCount] = {
    {"メニュー", "メニュー"},
    {"サブメニュー 1", "サブメニュー 1"},
    {"サブメニュー２", "サブメニュー 2"},
};

} // namespace

std::string listTitle(int list)
{
    return list >= 0 && list < kListCount ? kLists[list].title : "";
}

std::string listName(int list)
{
    return list >= 0 && list < kListCount ? kLists[list].name : "";
}

std::string stepPlace(int list, int step)
{
    // The repeat cell after the last main step has no step number of its own, so it is named by
    // the step before it.
    if (list == 0 && step >= kMainSteps)
        return listName(0) + " " + std::to_string(kMainSteps) + " 番の後";
    return listName(list) + (list == 0 ? " " : " の ") + std::to_string(step + 1) + " 番";
}

std::string circledNumber(int k)
{
    // U+2460 + k in UTF-8; ① to ⑳ share their first two bytes.
    const unsigned point = 0x2460u + unsigned(k & 0x1F);
    // The mask above keeps the code point in U+2460 to U+247F, so three bytes always suffice: k =
    // 2 gives U+2462, bytes E2 91 A2, "③".
    return {char(0xE0 | (point >> 12)), char(0x80 | ((point >> 6) & 0x3F)), char(0x80 | (point & 0x3F))};
}

std::string presetTitle(int k)
{
    return circledNumber(k) + "時間設定";
}

std::string secondsText(int tenths)
{
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
    // A negative result from snprintf means failure and leaves the number empty.
    return std::string(text, std::size_t(n > 0 ? n : 0)) + " 秒";
}

} // namespace robomichi
