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

// The listing's words, shared with the names a screen reader reads.
// The word of a robot action number ("前進", "サブ１", "タッチセンサー", …),
// without the blank the listing puts after most of them; empty for none.
QString actionWord(int action);
// Light-sensor conditions 0 to 7 as the listing words them: which sensors
// ("両方", "片側", "左側", "右側") and which colour ("白", "黒"); both empty for
// any other index.
struct LightConditionWords {
    QString sensors;
    QString colour;
};
LightConditionWords lightConditionWords(int index);
// The listing's sentence for light-sensor condition 0 to 7
// ("左側のセンサーが黒色を検出するまで"); empty for any other index.
QString lightConditionText(int index);
// A time in tenths of a second as the listing shows it: "1.0 秒".
QString secondsText(int tenths);

} // namespace robomichi
