/*
 * Builds fonts from one ordered list of families and asks the font database whether it has a
 * family for Japanese.
 */
#include "uifont.h"

#include <QFontDatabase>
#include <QStringList>

namespace robomichi {

QFont uiFont(int pixelSize, bool bold)
{
    // The order is the preference: a later family serves when earlier ones are not installed or
    // lack a character.
    static const QStringList families{QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"),
                                      QStringLiteral("IPAGothic"),    QStringLiteral("Noto Sans CJK JP"),
                                      QStringLiteral("VL Gothic"),    QStringLiteral("TakaoGothic"),
                                      // the two file error messages are in Chinese
                                      QStringLiteral("WenQuanYi Micro Hei")};
    QFont f(families.first());
    f.setFamilies(families);
    // A size in pixels does not vary with the screen's DPI, as one in points would.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

bool japaneseFontInstalled()
{
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

} // namespace robomichi
