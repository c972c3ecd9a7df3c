#pragma once
// The text listing: the three transfer strings read back as numbered Japanese
// lines. Each numbered line carries the position of its entry in its string;
// the main list expands its sub-list calls in place, a sub-list never does.

#include "encoder.h"
#include "lightconditions.h"
#include "menuwords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace robomichi {

// The whole listing, one string per line, exactly as the listing window shows
// it: "動作開始!", an empty line, "基本動作!", the main list with its calls
// expanded, an empty line, "動作終了!".
std::vector<std::string> fillMenuText(const TransferStrings &strings);

// The text of one entry without its line number, or an empty string when the
// entry yields no line.
std::string entryText(std::uint8_t command, std::uint8_t argument);

// The listing's words, shared with the names a screen reader reads.
// The word of a robot action number ("前進", "サブ１", "タッチセンサー", …),
// without the blank the listing puts after most of them; empty for none.
std::string actionWord(int action);

// The texts of a numbered line's first three columns, as the listing writes
// them: the line number ("01. "), the repeat-start flag ("リピート開始点：はい  ",
// "リピート開始点：いいえ") and the action word with the blank that follows most
// of them ("前進 ", "サブ１"); the listing window sets its tab stops past the
// widest of each.
std::string lineNumberText(int counter);
std::string repeatStartText(bool repeatStart);
std::string actionColumnText(int action);

} // namespace robomichi
