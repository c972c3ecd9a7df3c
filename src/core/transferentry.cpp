/*
 * Pairs up the bytes of a transfer string into numbered entries; five bytes give two entries, i
 * being 0 and 2.
 */
#include "transferentry.h"

namespace robomichi {

QList<TransferEntry> decodeEntries(const QByteArray &s)
{
    QList<TransferEntry> entries;
    entries.reserve(s.size() / 2);
    int position = 0;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2)
        entries.append({quint8(s[i]), quint8(s[i + 1]), ++position});
    return entries;
}

} // namespace robomichi
