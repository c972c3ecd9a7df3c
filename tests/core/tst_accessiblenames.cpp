// The names a screen reader reads: palette icons by meaning, cells by list,
// step, lane and content, value labels, digit places; each follows the menu.

#include "accessiblenames.h"
#include "qtseam.h"
#include "placement.h"

#include <QTest>

using namespace robomichi;

// Lets a Lane travel as a test data column, as cells_data and cells need. The macro must stand
// outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(robomichi::Lane)

class tst_AccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order. A slot ending in _data is not a test itself
    // but supplies the rows for the slot it is named after, so the two names must match.
    void paletteIcons_data();
    void paletteIcons();
    void namesFollowTheMenu();
    void cells_data();
    void cells();
    void valueLabels();
    void digitPlaces();
};

void tst_AccessibleNames::paletteIcons_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addRow("forward") << 1 << QStringLiteral(u"前進") << QString();
    QTest::addRow("left turn") << 2 << QStringLiteral(u"左折") << QString();
    QTest::addRow("right turn") << 3 << QStringLiteral(u"右折") << QString();
    QTest::addRow("stop") << 4 << QStringLiteral(u"停止") << QString();
    // Presets take icons 5 to 13, so preset n is icon n + 4. The times are those of a default
    // Menu.
    QTest::addRow("preset 1") << 5 << QStringLiteral(u"時間 ① 1.0 秒") << QString();
    QTest::addRow("preset 9") << 13 << QStringLiteral(u"時間 ⑨ 9.0 秒") << QString();
    QTest::addRow("both white") << 14 << QStringLiteral(u"光センサー 両方 白") << QStringLiteral(u"両方のセンサーで白色を検出するまで");
    QTest::addRow("one side white") << 15 << QStringLiteral(u"光センサー 片側 白") << QStringLiteral(u"片側のセンサーが白色を検出するまで");
    QTest::addRow("left black") << 19 << QStringLiteral(u"光センサー 左側 黒") << QStringLiteral(u"左側のセンサーが黒色を検出するまで");
    QTest::addRow("right black") << 21 << QStringLiteral(u"光センサー 右側 黒") << QStringLiteral(u"右側のセンサーが黒色を検出するまで");
    // This description also tells the user a placement rule: the icon goes only into step 1 of the
    // main list.
    QTest::addRow("sensor reference") << 22 << QStringLiteral(u"光センサー 基準の設定")
                                      << QStringLiteral(u"光センサーの基準を設定する。メニュー 1 番にだけ置ける");
    QTest::addRow("repeat") << 23 << QStringLiteral(u"リピート 5 回") << QString();
    QTest::addRow("repeat start") << 24 << QStringLiteral(u"リピート開始点") << QString();
    // The two calls stand in reverse order: icon 25 calls sub-list 2 and icon 26 calls sub-list 1.
    QTest::addRow("call sub-list 2") << 25 << QStringLiteral(u"サブメニュー 2 呼び出し") << QString();
    QTest::addRow("call sub-list 1") << 26 << QStringLiteral(u"サブメニュー 1 呼び出し") << QString();
    QTest::addRow("touch sensor") << 27 << QStringLiteral(u"タッチセンサー") << QString();
}

// The name needs a menu because preset times and the repeat count are read from it. The
// description depends on the code alone, so the icon is first turned into its code.
void tst_AccessibleNames::paletteIcons()
{
    QFETCH(int, icon);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QCOMPARE(toQString(paletteIconName(Menu(), icon)), name);
    QCOMPARE(toQString(codeDescription(paletteCode(icon))), description);
}

// Icon 7 is the third preset, index 2, so 45 tenths read as 4.5 seconds; icon 23 reads the menu's
// repeat count.
void tst_AccessibleNames::namesFollowTheMenu()
{
    Menu m;
    m.presets[2] = 45;
    m.repeatCount = 12;
    QCOMPARE(toQString(paletteIconName(m, 7)), QStringLiteral(u"時間 ③ 4.5 秒"));
    QCOMPARE(toQString(paletteIconName(m, 23)), QStringLiteral(u"リピート 12 回"));
    // A drop into a cell renames it by what it now holds.
    const QString before = toQString(cellName(m, 0, Lane::Action, 2));
    // Dropping an action into an empty step also fills its condition with preset ①, which still
    // holds 1.0 seconds here because only preset ③ was changed. The old name has to be taken
    // before this call, since the drop changes the menu in place.
    applyDrop(m, {0, 2, Lane::Action}, kRightTurnCode);
    QCOMPARE(before, QStringLiteral(u"メニュー 3 番 動作: 空き"));
    QCOMPARE(toQString(cellName(m, 0, Lane::Action, 2)), QStringLiteral(u"メニュー 3 番 動作: 右折"));
    QCOMPARE(toQString(cellName(m, 0, Lane::Condition, 2)), QStringLiteral(u"メニュー 3 番 時間: ① 1.0 秒"));
}

// The rows give only a place and the name expected there; cells() builds the single menu they all
// read, so the two must change together. Lists, steps and cells count from 0 while the spoken step
// numbers count from 1: cell 7 is number 8.
void tst_AccessibleNames::cells_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<Lane>("lane");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::addRow("empty sub-list condition") << 1 << Lane::Condition << 1 << QStringLiteral(u"サブメニュー 1 の 2 番 時間: 空き");
    // The time spoken is the step's own 30 tenths from its label, not what preset ② holds in the
    // menu.
    QTest::addRow("preset with the step's own time") << 0 << Lane::Condition << 0 << QStringLiteral(u"メニュー 1 番 時間: ② 3.0 秒");
    QTest::addRow("blocked condition of a call") << 0 << Lane::Condition << 1 << QStringLiteral(u"メニュー 2 番 時間: 使用不可");
    QTest::addRow("call") << 0 << Lane::Action << 1 << QStringLiteral(u"メニュー 2 番 動作: サブメニュー 2 呼び出し");
    QTest::addRow("repeat start") << 0 << Lane::Repeat << 0 << QStringLiteral(u"メニュー 1 番 リピート: リピート開始点");
    // The main list's repeat lane has one cell more than its 24 steps. Index 24 therefore has no
    // step number of its own and is named as the place after step 24.
    QTest::addRow("25th repeat cell") << 0 << Lane::Repeat << 24 << QStringLiteral(u"メニュー 24 番の後 リピート: リピート 5 回");
    QTest::addRow("light condition") << 2 << Lane::Condition << 7 << QStringLiteral(u"サブメニュー 2 の 8 番 時間: 光センサー 右側 白");
    // A code without a name is spoken as lower-case hex, so 0x9F ends the name as 9f.
    QTest::addRow("unknown code") << 2 << Lane::Action << 0 << QStringLiteral(u"サブメニュー 2 の 1 番 動作: 不明な内容 9f");
}

void tst_AccessibleNames::cells()
{
    QFETCH(int, list);
    QFETCH(Lane, lane);
    QFETCH(int, cell);
    QFETCH(QString, name);
    Menu m;
    MenuList &main = m.lists[0];
    main.repeat[0] = kRepeatStartCode;
    main.repeat[24] = kRepeatCode;
    // Preset ② whose step keeps an older time than the preset now has.
    main.action[0] = kForwardCode;
    // Preset codes are made from an index counted from 0, so 1 is preset ②.
    main.condition[0] = timePresetCode(1);
    main.labels[0] = {30, "3.0", true};
    main.action[1] = kCallSub2Code;
    main.condition[1] = kBlockedCode;
    m.lists[2].action[7] = kStopCode;
    m.lists[2].condition[7] = lightConditionCode(6);
    m.lists[2].action[0] = 0x9F;
    QCOMPARE(toQString(cellName(m, list, lane, cell)), name);
}

// The step's action decides how its label is named: a drive step gives a time, a repeat gives a
// count.
void tst_AccessibleNames::valueLabels()
{
    Menu m;
    applyDrop(m, {0, 2, Lane::Action}, kForwardCode);
    QCOMPARE(toQString(valueLabelName(m, 0, 2)), QStringLiteral(u"メニュー 3 番 時間 1.0 秒"));
    // A count from a stored menu: the label shows the low byte.
    m.lists[1].action[4] = kRepeatCode;
    // 268 is 256 + 12, so its low byte is 12. The name says plain 12, without the leading zero of
    // the caption.
    m.lists[1].labels[4] = {256 + 12, "012", true};
    QCOMPARE(toQString(valueLabelName(m, 1, 4)), QStringLiteral(u"サブメニュー 1 の 5 番 リピート 12 回"));
}

// Position 0 is the leftmost digit, and its meaning depends on the kind: tens for a time, hundreds
// for a count. Position 2 is likewise tenths or ones. The sign of the step picks the word for
// raising or lowering.
void tst_AccessibleNames::digitPlaces()
{
    QCOMPARE(toQString(digitPlaceName(DigitDialogKind::Time, 0)), QStringLiteral(u"十の位"));
    QCOMPARE(toQString(digitPlaceName(DigitDialogKind::Time, 2)), QStringLiteral(u"小数第一位"));
    QCOMPARE(toQString(digitPlaceName(DigitDialogKind::Count, 0)), QStringLiteral(u"百の位"));
    QCOMPARE(toQString(digitStepName(DigitDialogKind::Time, 0, +1)), QStringLiteral(u"十の位を 1 増やす"));
    QCOMPARE(toQString(digitStepName(DigitDialogKind::Count, 2, -1)), QStringLiteral(u"一の位を 1 減らす"));
}

// No window is shown, so a main without a GUI application is enough. The moc file is included
// below because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(tst_AccessibleNames)
#include "tst_accessiblenames.moc"
