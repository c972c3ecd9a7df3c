/*
 * Builds the display words from one table and a few formulas; a list number outside the table
 * gives a null string.
 */
#include "menuwords.h"

#include "menu.h"

namespace robomichi {

namespace {

struct ListWords {
    const char16_t *title;
    const char16_t *name;
};

constexpr ListWords kLists[kListCount] = {
    {u"メニュー", u"メニュー"},
    {u"サブメニュー 1", u"サブメニュー 1"},
    {u"サブメニュー２", u"サブメニュー 2"},
};

} // namespace

QString listTitle(int list)
{
    return list >= 0 && list < kListCount ? QString::fromUtf16(kLists[list].title) : QString();
}

QString listName(int list)
{
    return list >= 0 && list < kListCount ? QString::fromUtf16(kLists[list].name) : QString();
}

QString circledNumber(int k)
{
    // The circled digits are consecutive in Unicode from U+2460, so k = 2 gives U+2462, "③".
    return QString(QChar(char16_t(0x2460 + k)));
}

QString presetTitle(int k)
{
    return circledNumber(k) + QStringLiteral(u"時間設定");
}

QString secondsText(int tenths)
{
    // Dividing by 10.0 keeps the fraction: 15 becomes "1.5 秒".
    return QString::number(tenths / 10.0, 'f', 1) + QStringLiteral(u" 秒");
}

} // namespace robomichi
