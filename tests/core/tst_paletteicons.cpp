// The palette's numbering and what it means: each icon's code leads back to
// the icon, and a cell code names the icon whose picture it shows by its
// category and index alone, or none.

#include "paletteicons.h"

#include <QTest>

using namespace robomichi;

// Qt Test runs iconOfCode() once for each row of iconOfCode_data(), while
// everyIconsCodeLeadsBack() has no rows and loops by itself.
class tst_PaletteIcons : public QObject
{
    Q_OBJECT

private slots:
    void everyIconsCodeLeadsBack();
    void iconOfCode_data();
    void iconOfCode();
};

void tst_PaletteIcons::everyIconsCodeLeadsBack()
{
    // Icons are numbered from 1. A full round trip also shows that no two of them share a code.
    for (int n = 1; n <= kPaletteIconCount; ++n)
        QCOMPARE(paletteIconOf(paletteCode(n)), PaletteIcon(n));
    // The numbers just outside the range, on either side, give the empty code.
    QCOMPARE(paletteCode(kNoPaletteIcon), kEmptyCode);
    QCOMPARE(paletteCode(kPaletteIconCount + 1), kEmptyCode);
}

void tst_PaletteIcons::iconOfCode_data()
{
    QTest::addColumn<CellCode>("code");
    QTest::addColumn<int>("icon");
    QTest::addRow("empty") << kEmptyCode << int(kNoPaletteIcon);
    QTest::addRow("blocked") << kBlockedCode << int(kNoPaletteIcon);
    QTest::addRow("stop") << kStopCode << int(kIconStop);
    // Bits 4-7 hold the category and bits 0-3 the index: 0x14 is category 1, index 4, which has no
    // icon.
    QTest::addRow("motion index 4") << CellCode(0x14) << int(kNoPaletteIcon);
    QTest::addRow("preset 9 as the palette holds it") << timePresetCode(8) << int(kIconLastPreset);
    // Only the low byte decides, so 0x28 finds the same icon as the palette's fuller code.
    QTest::addRow("preset 9 without its extra bits") << CellCode(0x28) << int(kIconLastPreset);
    QTest::addRow("preset index 9") << CellCode(0x29) << int(kNoPaletteIcon);
    QTest::addRow("light condition 5") << lightConditionCode(5) << int(kIconFirstLight + 5);
    QTest::addRow("sensor reference") << kSensorReferenceCode << int(kIconSensorReference);
    QTest::addRow("light index 9") << CellCode(0x39) << int(kNoPaletteIcon);
    // 0xC40 is 12 in bits 8-15 above the low byte 0x40; the count must not hide the icon.
    QTest::addRow("repeat with count 12 in bits 8-15") << CellCode(0xC40) << int(kIconRepeat);
    // Index 3 still gives the icon here, so for this category the index does not matter.
    QTest::addRow("repeat start, other index") << CellCode(0x53) << int(kIconRepeatStart);
    QTest::addRow("call sub-list 1") << kCallSub1Code << int(kIconCallSub1);
    QTest::addRow("call sub-list 2") << kCallSub2Code << int(kIconCallSub2);
    QTest::addRow("touch") << kTouchCode << int(kIconTouch);
    QTest::addRow("category 9") << CellCode(0x90) << int(kNoPaletteIcon);
}

void tst_PaletteIcons::iconOfCode()
{
    QFETCH(CellCode, code);
    QFETCH(int, icon);
    QCOMPARE(int(paletteIconOf(code)), icon);
}

QTEST_GUILESS_MAIN(tst_PaletteIcons)
#include "tst_paletteicons.moc"
