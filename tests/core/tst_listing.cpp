/*
 * Checks the Japanese text listing that fillMenuText makes from the byte strings of a menu. The
 * strings are written as hex, two bytes to an entry, and go in as a main list and two sub-lists;
 * the resulting lines are compared with literal text. Most cases strip the fixed frame with body()
 * and look at the numbered lines only. The last case starts from a Menu instead and passes through
 * encodeMenu, which ties the encoder and the listing together.
 */
#include "listing.h"
#include "qtseam.h"

#include <QTest>

using namespace robomichi;

namespace {

// fromHex skips characters that are not hex digits, so the spaces between bytes only help the
// reader.
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

const QString T = QStringLiteral("\t");
// The two trailing spaces belong to the expected text; they pad this answer to the width of the
// longer one in kNo.
const QString kYes = QStringLiteral(u"リピート開始点：はい  ");
const QString kNo = QStringLiteral(u"リピート開始点：いいえ");
const QString kStart = QStringLiteral(u"動作開始!");
const QString kMain = QStringLiteral(u"基本動作!");
const QString kEnd = QStringLiteral(u"動作終了!");
const QString kSub1 = QStringLiteral(u"サブ１");
const QString kSub2 = QStringLiteral(u"サブ２");

// The lines of the main list's part of a listing: everything between the
// main heading and the closing empty line.
QStringList body(const QStringList &lines)
{
    // The frame alone is five lines: three before the entries and two after them. With four lines
    // the length below would be -1, which mid() takes as "up to the end", and a frame line would
    // pass for an entry.
    if (lines.size() < 5)
        return {};
    return lines.mid(3, lines.size() - 5);
}

} // namespace

class TestListing : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void emptyMenu();
    void entries_data();
    void entries();
    void subListCalledTwice();
    void uncalledSubListNotListed();
    void subListCallsDoNotRecurse();
    void fromEncodedMenu();
};

void TestListing::workedExample()
{
    // In the first byte 0x80 marks a repeat start, the next three bits give the kind and the low
    // four the action. So 91 0F is a repeat start, a time and forward, with 15 tenths read as 1.5
    // 秒. 22 00 is a light condition and right turn, 06 00 calls sub-list 1, and 15 03 repeats
    // three times. The sub-list numbers its own lines from 01, while the main list goes on with 04
    // after it.
    const TransferStrings s{toBytes(hex("91 0F 22 00 06 00 14 14 15 03")), toBytes(hex("13 05")), {}};
    const QStringList expected{
        kStart,
        QString(),
        kMain,
        QStringLiteral(u"01. \tリピート開始点：はい  \t前進 \t1.5 秒"),
        QStringLiteral(u"02. \tリピート開始点：いいえ\t右折 \t両方のセンサーで白色を検出するまで"),
        QStringLiteral(u"03. \tリピート開始点：いいえ\tサブ１\t"),
        QString(),
        kSub1,
        QStringLiteral(u"01. \tリピート開始点：いいえ\t左折 \t0.5 秒"),
        QString(),
        kMain,
        QStringLiteral(u"04. \tリピート開始点：いいえ\t停止 \t2.0 秒"),
        QStringLiteral(u"05. \tリピート開始点：いいえ\tリピート \t003 回"),
        QString(),
        kEnd,
    };
    const QStringList lines = toQStringList(fillMenuText(s));
    // The sizes are compared first because QCOMPARE leaves the function on failure, so the loop
    // can't index past the end of expected.
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i], expected[i]);
}

void TestListing::emptyMenu()
{
    QCOMPARE(toQStringList(fillMenuText(TransferStrings{})), (QStringList{kStart, QString(), kMain, QString(), kEnd}));
}

// One entry, or a short main list, and the numbered lines it gives.
void TestListing::entries_data()
{
    QTest::addColumn<QByteArray>("main");
    QTest::addColumn<QStringList>("expected");

    // 00 07 prints nothing but still uses up number 01, so the next entry is 02.
    QTest::addRow("skipped number after a silent entry")
        << hex("00 07 11 0A") << QStringList{QStringLiteral(u"02. \t") + kNo + T + QStringLiteral(u"前進 \t1.0 秒")};
    QTest::addRow("repeat start alone") << hex("80 00") << QStringList{QStringLiteral(u"01. \t") + kYes + T};
    // Argument 8 of the light kind is the sensor reference. The word for forward is dropped but
    // its tab stays, giving two tabs in a row.
    QTest::addRow("sensor reference hides the action word")
        << hex("21 08") << QStringList{QStringLiteral(u"01. \t") + kNo + T + T + QStringLiteral(u"センサ－基準の設定")};
    QTest::addRow("sensor reference without action")
        << hex("20 08") << QStringList{QStringLiteral(u"01. \tリピート開始点：いいえ\t\tセンサ－基準の設定")};
    // The second entry, 20 FF, has neither an action nor a known argument and gives no line.
    QTest::addRow("light argument 9 adds nothing")
        << hex("22 09 20 FF") << QStringList{QStringLiteral(u"01. \t") + kNo + T + QStringLiteral(u"右折 \t")};
    // Action 5 reads the second byte as a count whatever the kind, so 03 is not taken as a light
    // condition.
    QTest::addRow("repeat with light kind shows only the count")
        << hex("25 03") << QStringList{QStringLiteral(u"01. \t") + kNo + T + QStringLiteral(u"リピート \t003 回")};
    QTest::addRow("repeat count 255 and repeat-start flag")
        << hex("85 FF") << QStringList{QStringLiteral(u"01. \t") + kYes + T + QStringLiteral(u"リピート \t255 回")};
    // The third entry has a time but no action: 0x32 = 50 tenths follows the first tab directly,
    // without the extra tab of the sensor reference.
    QTest::addRow("times: zero, long, no action")
        << hex("14 00 13 FF 10 32")
        << QStringList{QStringLiteral(u"01. \t") + kNo + T + QStringLiteral(u"停止 \t0.0 秒"),
                       QStringLiteral(u"02. \t") + kNo + T + QStringLiteral(u"左折 \t25.5 秒"),
                       QStringLiteral(u"03. \t") + kNo + T + QStringLiteral(u"5.0 秒")};
    QTest::addRow("every light condition text")
        << hex("21 01 21 02 21 03 21 04 21 05 21 06 21 07")
        << QStringList{QStringLiteral(u"01. \t") + kNo + T + QStringLiteral(u"前進 \t片側のセンサーが白色を検出するまで"),
                       QStringLiteral(u"02. \t") + kNo + T + QStringLiteral(u"前進 \t両方のセンサーで黒色を検出するまで"),
                       QStringLiteral(u"03. \t") + kNo + T + QStringLiteral(u"前進 \t片側のセンサーが黒色を検出するまで"),
                       QStringLiteral(u"04. \t") + kNo + T + QStringLiteral(u"前進 \t左側のセンサーが白色を検出するまで"),
                       QStringLiteral(u"05. \t") + kNo + T + QStringLiteral(u"前進 \t左側のセンサーが黒色を検出するまで"),
                       QStringLiteral(u"06. \t") + kNo + T + QStringLiteral(u"前進 \t右側のセンサーが白色を検出するまで"),
                       QStringLiteral(u"07. \t") + kNo + T + QStringLiteral(u"前進 \t右側のセンサーが黒色を検出するまで")};
    // Only the touch sensor gives a line. Actions 9 and 15, and kinds 3 and 6 without an action,
    // are silent.
    QTest::addRow("touch sensor, unknown actions and kinds")
        << hex("08 00 09 00 0F 00 30 0A 60 0A")
        << QStringList{QStringLiteral(u"01. \t") + kNo + T + QStringLiteral(u"タッチセンサー \t")};
    // Nine silent entries use up 01 to 09.
    QTest::addRow("numbers past nine keep two digits")
        << hex("00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01 14 0A")
        << QStringList{QStringLiteral(u"10. \t") + kNo + T + QStringLiteral(u"停止 \t1.0 秒")};
}

void TestListing::entries()
{
    QFETCH(QByteArray, main);
    QFETCH(QStringList, expected);
    QCOMPARE(body(toQStringList(fillMenuText({toBytes(main), {}, {}}))), expected);
}

void TestListing::subListCalledTwice()
{
    // The main list calls sub-list 1, then 2, then 1 again. Each call prints its sub-list in full,
    // and the main heading returns even after the last call, when no entry follows.
    const TransferStrings s{toBytes(hex("06 00 07 00 06 00")), toBytes(hex("11 0A")), toBytes(hex("12 14"))};
    const QString sub1Line = QStringLiteral(u"01. \t") + kNo + T + QStringLiteral(u"前進 \t1.0 秒");
    const QString sub2Line = QStringLiteral(u"01. \t") + kNo + T + QStringLiteral(u"右折 \t2.0 秒");
    const QStringList expected{
        QStringLiteral(u"01. \t") + kNo + T + kSub1 + T, QString(), kSub1, sub1Line, QString(), kMain,
        QStringLiteral(u"02. \t") + kNo + T + kSub2 + T, QString(), kSub2, sub2Line, QString(), kMain,
        QStringLiteral(u"03. \t") + kNo + T + kSub1 + T, QString(), kSub1, sub1Line, QString(), kMain,
    };
    QCOMPARE(body(toQStringList(fillMenuText(s))), expected);
}

void TestListing::uncalledSubListNotListed()
{
    const TransferStrings s{toBytes(hex("11 0A")), toBytes(hex("12 14")), toBytes(hex("13 1E"))};
    QCOMPARE(body(toQStringList(fillMenuText(s))),
             QStringList{QStringLiteral(u"01. \t") + kNo + T + QStringLiteral(u"前進 \t1.0 秒")});
}

// A stored menu can put calls into a sub-list: one that calls itself and the
// other sub-list. The listing shows those calls as lines and still ends.
void TestListing::subListCallsDoNotRecurse()
{
    // Only calls in the main list are expanded. Sub-list 2 is called from sub-list 1 alone, so its
    // stop entry 14 0A does not appear.
    const TransferStrings s{toBytes(hex("06 00")), toBytes(hex("06 00 07 00")), toBytes(hex("06 00 14 0A"))};
    const QStringList expected{
        QStringLiteral(u"01. \t") + kNo + T + kSub1 + T,
        QString(),
        kSub1,
        QStringLiteral(u"01. \t") + kNo + T + kSub1 + T,
        QStringLiteral(u"02. \t") + kNo + T + kSub2 + T,
        QString(),
        kMain,
    };
    QCOMPARE(body(toQStringList(fillMenuText(s))), expected);
}

void TestListing::fromEncodedMenu()
{
    // Steps 2 to 24 stay empty and send nothing, so the repeat icon in the 25th repeat cell is
    // listed as 02. Its count of 12 is padded to three digits.
    Menu m;
    m.lists[0].repeat[0] = kRepeatStartCode;
    m.lists[0].action[0] = kLeftTurnCode;
    m.lists[0].condition[0] = timePresetCode(1);
    m.lists[0].labels[0].number = 20;
    m.lists[0].repeat[24] = kRepeatCode;
    m.repeatCount = 12;
    QCOMPARE(body(toQStringList(fillMenuText(encodeMenu(m)))),
             (QStringList{QStringLiteral(u"01. \t") + kYes + T + QStringLiteral(u"左折 \t2.0 秒"),
                          QStringLiteral(u"02. \t") + kNo + T + QStringLiteral(u"リピート \t012 回")}));
}

QTEST_GUILESS_MAIN(TestListing)
#include "tst_listing.moc"
