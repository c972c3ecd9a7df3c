#pragma once
// The text listing: the three transfer strings read back as numbered Japanese
// lines. Each numbered line carries the position of its entry in its string;
// the main list expands its sub-list calls in place, a sub-list never does.

#include "encoder.h"

#include <QStringList>

namespace robomichi {

// The whole listing, one string per line, exactly as the listing window shows
// it: "動作開始!", an empty line, "基本動作!", the main list with its calls
// expanded, an empty line, "動作終了!".
QStringList fillMenuText(const TransferStrings &strings);

// The text of one entry without its line number, or an empty string when the
// entry yields no line.
QString entryText(quint8 command, quint8 argument);

} // namespace robomichi
