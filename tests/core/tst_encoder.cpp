/*
 * Checks the bytes a menu turns into for transfer, two per entry, and the checksum byte put in
 * front of them. Table rows describe a few cells, makeMenu builds a Menu from them, and the
 * encoded result is compared as hex text with the expected bytes. In an entry's first byte the low
 * digit carries the action and the high digit the condition's category, with 0x80 added for a
 * repeat start; the second byte is the argument. Encoding adds no checksum: addChecksum is a
 * separate step that follows it.
 */
#include "encoder.h"
#include "qtseam.h"

#include <QTest>

using namespace robomichi;

namespace {

// One step's cells as a test row writes them into a menu.
struct Cells {
    // 0 is the main list, 1 and 2 are the sub-lists; steps count from 0 too. The defaults let a
    // row leave out trailing fields, as {0, 24, kRepeatCode} does.
    int list = 0;
    int step = 0;
    CellCode r = 0, a = 0, c = 0;
    // Becomes the step's label number. For a timed step it counts tenths of a second, so 10 is 1.0
    // s and is sent as 0A.
    int v = 0;
};
using CellList = QList<Cells>;

Menu makeMenu(const CellList &cells, int repeatCount = 5)
{
    Menu m;
    m.repeatCount = repeatCount;
    for (const Cells &s : cells) {
        MenuList &l = m.lists[s.list];
        l.repeat[s.step] = s.r;
        // Step 24 exists only as a repeat cell, so the action, condition and label of such a row
        // are dropped instead of being written past the arrays' end.
        if (s.step < kMaxSteps) {
            l.action[s.step] = s.a;
            l.condition[s.step] = s.c;
            l.labels[s.step].number = s.v;
        }
    }
    return m;
}

// fromHex skips the spaces, and zero bytes written as 00 survive because the length comes from the
// text.
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

constexpr CellCode kTime1s = timePresetCode(0);   // preset 1, 1.0 s
constexpr CellCode kTime9 = timePresetCode(8);
constexpr CellCode kBlk = kBlockedCode;

} // namespace

// Makes QList<Cells> usable as a column type; the macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Cells)

class TestEncoder : public QObject
{
    Q_OBJECT
private slots:
    void encodeList_data();
    void encodeList();
    void emptyMenu();
    void workedExampleWithChecksum();
    void checksum_data();
    void checksum();
    void encodingOnlyReads();
};

void TestEncoder::encodeList_data()
{
    QTest::addColumn<CellList>("cells");
    QTest::addColumn<int>("repeatCount");
    QTest::addColumn<int>("list");
    QTest::addColumn<QByteArray>("expected");

    QTest::addRow("forward 1.0 s") << CellList{{0, 0, 0, kForwardCode, kTime1s, 10}} << 5 << 0 << hex("11 0A");
    // A light condition sends its own index as the argument, here 3, and category 2 in the high
    // digit; the label plays no part.
    QTest::addRow("right turn until one sees black")
        << CellList{{0, 0, 0, kRightTurnCode, lightConditionCode(3), 0}} << 5 << 0 << hex("22 03");
    QTest::addRow("left turn is action 3") << CellList{{0, 0, 0, kLeftTurnCode, kTime1s, 5}} << 5 << 0 << hex("13 05");
    QTest::addRow("stop 25.5 s") << CellList{{0, 0, 0, kStopCode, kTime9, 255}} << 5 << 0 << hex("14 FF");
    // 0x1234 is cut to 34, and the preset in the condition cell does not supply the time.
    QTest::addRow("time argument is the label's low byte")
        << CellList{{0, 3, 0, kForwardCode, kTime1s, 0x1234}} << 5 << 0 << hex("11 34");
    QTest::addRow("call sub-list 1") << CellList{{0, 0, 0, kCallSub1Code, kBlk, 0}} << 5 << 0 << hex("06 00");
    QTest::addRow("call sub-list 2") << CellList{{0, 0, 0, kCallSub2Code, kBlk, 0}} << 5 << 0 << hex("07 00");
    QTest::addRow("touch sensor") << CellList{{0, 0, 0, kTouchCode, kBlk, 0}} << 5 << 0 << hex("08 00");
    QTest::addRow("sensor reference") << CellList{{0, 0, kBlk, kBlk, kSensorReferenceCode, 0}} << 5 << 0 << hex("20 08");
    QTest::addRow("repeat start alone") << CellList{{0, 4, kRepeatStartCode, 0, 0, 0}} << 5 << 0 << hex("80 00");
    QTest::addRow("repeat start alone, stray label")
        << CellList{{0, 4, kRepeatStartCode, 0, 0, 7}} << 5 << 0 << hex("80 07");
    QTest::addRow("repeat icon alone") << CellList{{0, 1, kRepeatCode, 0, 0, 0}} << 9 << 0 << hex("05 09");
    // A repeat icon adds a second entry after the step's own: low digit 5, the high digit copied
    // from the step's condition (1 for time), and the menu's repeat count as argument.
    QTest::addRow("repeat after a timed step")
        << CellList{{0, 0, kRepeatCode, kForwardCode, kTime1s, 10}} << 5 << 0 << hex("11 0A 15 05");
    QTest::addRow("repeat after a light-sensor step")
        << CellList{{0, 0, kRepeatCode, kRightTurnCode, lightConditionCode(0), 0}} << 5 << 0 << hex("22 00 25 05");
    QTest::addRow("repeat count is its low byte") << CellList{{0, 0, kRepeatCode, 0, 0, 0}} << 0x1FF << 0 << hex("05 FF");
    QTest::addRow("25th repeat cell: repeat icon") << CellList{{0, 24, kRepeatCode}} << 7 << 0 << hex("05 07");
    QTest::addRow("25th repeat cell: repeat start gives nothing") << CellList{{0, 24, kRepeatStartCode}} << 7 << 0
                                                                  << QByteArray();
    // The closing 05 has a high digit of 0: the time condition of step 23 is not carried over to
    // the 25th repeat cell.
    QTest::addRow("25th repeat cell after step 23")
        << CellList{{0, 23, 0, kStopCode, kTime1s, 20}, {0, 24, kRepeatCode}} << 3 << 0 << hex("14 14 05 03");
    // Placed in an action cell, the repeat icon yields action 0 with the label's number, 5, and
    // not the repeat count, 9.
    QTest::addRow("repeat icon in an action cell")
        << CellList{{0, 0, 0, kRepeatCode, kBlk, 5}} << 9 << 0 << hex("00 05");
    // The low digit is the code's low digit plus one, 5 to 6, even for an index beyond stop.
    QTest::addRow("higher motion index") << CellList{{0, 0, 0, 0x15, kTime1s, 10}} << 5 << 0 << hex("16 0A");
    QTest::addRow("blocked action with a time") << CellList{{0, 0, 0, kBlk, kTime1s, 10}} << 5 << 0 << hex("10 0A");
    QTest::addRow("blocked cells only, label 0") << CellList{{0, 0, kBlk, kBlk, kBlk, 0}} << 5 << 0 << QByteArray();
    QTest::addRow("zero argument inside the string")
        << CellList{{0, 0, 0, kForwardCode, lightConditionCode(0), 0}, {0, 5, 0, kForwardCode, kTime1s, 10}}
        << 5 << 0 << hex("21 00 11 0A");
    // The cells are given in reverse, yet step 2 (30 is 1E) comes out before step 20: the grid
    // sets the order.
    QTest::addRow("empty steps leave no trace, order kept")
        << CellList{{0, 20, 0, kStopCode, kTime1s, 10}, {0, 2, 0, kForwardCode, kTime1s, 30}}
        << 5 << 0 << hex("11 1E 14 0A");
    QTest::addRow("sub-list 1, last step and hidden repeat cell")
        << CellList{{1, 7, kRepeatCode, kLeftTurnCode, kTime1s, 10}} << 4 << 1 << hex("13 0A 15 04");
    QTest::addRow("sub-list 2") << CellList{{2, 0, kRepeatStartCode, kTouchCode, kBlk, 0}} << 5 << 2 << hex("88 00");
    QTest::addRow("sub-list ignores cells past its 8 steps")
        << CellList{{1, 8, kRepeatCode, kForwardCode, kTime1s, 10}} << 5 << 1 << QByteArray();
    QTest::addRow("sub-list content stays out of the main list")
        << CellList{{1, 0, 0, kForwardCode, kTime1s, 10}} << 5 << 0 << QByteArray();
}

void TestEncoder::encodeList()
{
    QFETCH(CellList, cells);
    QFETCH(int, repeatCount);
    QFETCH(int, list);
    QFETCH(QByteArray, expected);

    const Menu m = makeMenu(cells, repeatCount);
    // The qualified name is required, since the test's own encodeList member hides the function
    // under test here.
    QCOMPARE(toQByteArray(robomichi::encodeList(m, list)).toHex(' '), expected.toHex(' '));
    const TransferStrings all = encodeMenu(m);
    // encodeMenu must give the same string for this list as encoding the list alone.
    const QByteArray fromAll = toQByteArray(all.of(list));
    QCOMPARE(fromAll.toHex(' '), expected.toHex(' '));
}

void TestEncoder::emptyMenu()
{
    TransferStrings s = encodeMenu(Menu{});
    QVERIFY(s.main.empty());
    QVERIFY(s.sub1.empty());
    QVERIFY(s.sub2.empty());
    // An empty string gets no checksum, so an empty list stays at zero bytes and does not become a
    // single 00.
    addChecksum(s.main);
    QVERIFY(s.main.empty());
}

void TestEncoder::workedExampleWithChecksum()
{
    // Step 0 gives 11 with 0x80 added, so 91 0A; step 1 gives 22 03; step 2 gives the call 06 00
    // and then the repeat entry 05 05.
    const Menu m = makeMenu({{0, 0, kRepeatStartCode, kForwardCode, kTime1s, 10},
                             {0, 1, 0, kRightTurnCode, lightConditionCode(3), 0},
                             {0, 2, kRepeatCode, kCallSub1Code, kBlk, 0},
                             {1, 0, 0, kLeftTurnCode, kTime1s, 5}},
                            5);
    TransferStrings s = encodeMenu(m);
    QCOMPARE(toQByteArray(s.main).toHex(' '), QByteArray("91 0a 22 03 06 00 05 05"));
    QCOMPARE(toQByteArray(s.sub1).toHex(' '), QByteArray("13 05"));
    QVERIFY(s.sub2.empty());

    // A second encoding of the unchanged menu gives the same bytes.
    QCOMPARE(encodeMenu(m), s);

    // The bytes add up to 208, which is D0 and goes in front.
    addChecksum(s.main);
    QCOMPARE(toQByteArray(s.main).toHex(' '), QByteArray("d0 91 0a 22 03 06 00 05 05"));
}

void TestEncoder::checksum_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::addRow("empty stays empty") << QByteArray() << QByteArray();
    // 20 + 255 + 20 + 255 is 550; less 2 x 256 that leaves 38, or 26 in hex.
    QTest::addRow("sum wraps at 256") << hex("14 FF 14 FF") << hex("26 14 FF 14 FF");
    QTest::addRow("zero bytes counted") << hex("21 00 00 00") << hex("21 21 00 00 00");
    // A sum of 256 wraps to 0, and the 00 is still put in front: only an empty string goes
    // without.
    QTest::addRow("sum of zero") << hex("80 80") << hex("00 80 80");
}

void TestEncoder::checksum()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    TransferString s = toBytes(in);
    addChecksum(s);
    QCOMPARE(toQByteArray(s).toHex(' '), out.toHex(' '));
}

void TestEncoder::encodingOnlyReads()
{
    const Menu before = makeMenu({{0, 0, kRepeatCode, kForwardCode, kTime1s, 10}, {0, 24, kRepeatCode}});
    // A non-const copy, so that an encoder writing through a reference to its argument would show
    // up in the comparison.
    Menu m = before;
    encodeMenu(m);
    QCOMPARE(m, before);
}

QTEST_GUILESS_MAIN(TestEncoder)
#include "tst_encoder.moc"
