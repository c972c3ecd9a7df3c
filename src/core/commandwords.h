#pragma once
// The words of the window's commands, small windows and transfer, keyed by the
// desktop's run-time names ("Open1" "開く (&O)"), and the table of keys that
// ヘルプ → キーボード操作 shows. Both front ends show them: the desktop reads
// them through toQString, the browser through its core module; the browser's
// table names its own keys where a browser keeps a key for itself.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace robomichi {

// Every word, as (key, text) pairs.
const std::vector<std::pair<std::string, std::string>> &commandWords();

// The text of one word by its key ("Open1" gives "開く (&O)"); empty for a key
// that is not in the table.
std::string_view commandWord(std::string_view key);

struct KeyRow { std::string where; std::string keys; std::string what; };

// The key table; web gives the browser's form of it.
std::vector<KeyRow> keyTable(bool web);

} // namespace robomichi
