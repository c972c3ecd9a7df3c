/*
 * Checks how a menu record is turned into its 739-byte stored form and back, and what the reader
 * does with wrong, short, long or odd input. A Menu becomes a MenuSnapshot through makeSnapshot,
 * write turns that into bytes, read fills a staging record from bytes, and applySnapshot puts a
 * record onto a Menu. Tests that judge what a read replaces or leaves alone start from
 * leftovers(), and tests that look at single fields patch or slice the bytes at fixed offsets.
 * Each test builds its own data, so none depends on another having run.
 */
#include "menufile.h"
#include "samplemenus.h"
#include "qtseam.h"

#include <QTest>

// fixedSize_data uses whole records as a table column, so the type passes through Qt's meta-type
// system. The macro has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(robomichi::MenuSnapshot)

using namespace robomichi;
using namespace testkit;

namespace {

// A device that takes at most `capacity` bytes and then reports a failed write,
// as a full disk does.
QByteArray signature() { return QByteArray(kMenuSignature, kMenuSignatureSize); }

// Shifts out the lowest byte first, so the result does not depend on the machine's own byte order:
// 0x00012C00 gives 00 2c 01 00.
QByteArray int32Le(std::uint32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// A menu that uses every list and every kind of value.
// The sample menu with what a stored file may carry besides: the sensor
// reference, a repeat icon in an action cell, label numbers that match no
// preset, and a repeat cell past the sub-list's last one holding any value.
Menu storedMenu()
{
    Menu m = sampleMenu();
    MenuList &main = m.lists[0];
    main.action[0] = kBlockedCode;
    main.condition[0] = kSensorReferenceCode;
    main.labels[1].number = 90;
    // Step 23 is the main list's last. The repeat icon makes its label a count, so roundTrip
    // expects 17 to read "017" and not "1.7".
    main.action[23] = kRepeatCode;
    main.labels[23].number = 17;
    // Index 7 is the last repeat cell stored for a sub-list, so this value must come back from the
    // file.
    m.lists[2].repeat[7] = 0x7FFFFFF0;
    return m;
}

QByteArray write(const MenuSnapshot &record)
{
    return toQByteArray(writeMenuFile(record));
}

ReadResult read(const QByteArray &bytes, MenuSnapshot &staging)
{
    return readMenuFile(toBytes(bytes), staging);
}

// A staging record full of leftovers, to see what a read replaces and keeps.
MenuSnapshot leftovers()
{
    MenuSnapshot s;
    s.presets.fill(77);
    s.repeatCount = 77;
    // Whole arrays are filled, including the sub-list entries that the file has no place for. The
    // fillers differ from array to array, so a value landing in the wrong one would show.
    for (auto &b : s.lists) {
        b.repeat.fill(0x13);
        b.action.fill(0x11);
        b.condition.fill(0x21);
        b.numbers.fill(66);
        b.kinds.fill(9);
    }
    s.paletteTab = 1;
    s.listTab = 2;
    return s;
}

} // namespace

class tst_MenuFile : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip();
    void byteLayout();
    void packedWord_data();
    void packedWord();
    void refusals_data();
    void refusals();
    void zeroFilledFileIsEmptyMenu();
    void longerFileReadsFirst739Bytes();
    void upperBitsAndOddTabsKeptAsStored();
    void subListsKeepUnusedEntries();
    void fixedSize_data();
    void fixedSize();
};

void tst_MenuFile::roundTrip()
{
    const Menu menu = storedMenu();
    MenuSnapshot saved = makeSnapshot(menu, 1, 2);
    // Gives each word a position above its number: step 23 gets left 60 * 23 + 3 = 1383 and top
    // 31. Left differs from step to step, so words of a list stored in the wrong order would not
    // compare equal.
    for (int l = 0; l < kListCount; ++l)
        for (int k = 0; k < stepCount(l); ++k)
            saved.lists[l].numbers[k] = packValueLabelWord(saved.lists[l].numbers[k], 60 * k + 3, 31);

    const QByteArray bytes = write(saved);
    QCOMPARE(bytes.size(), kMenuFileSize);

    MenuSnapshot loaded;
    QCOMPARE(read(bytes, loaded), ReadResult::Ok);
    QCOMPARE(loaded, saved);  // the whole word comes back, kinds included

    // The menu side must see the bare label numbers again, without the position bits packed in
    // above.
    Menu shown;
    applySnapshot(loaded, shown);
    for (int l = 0; l < kListCount; ++l) {
        QCOMPARE(shown.lists[l].repeat, menu.lists[l].repeat);
        QCOMPARE(shown.lists[l].action, menu.lists[l].action);
        QCOMPARE(shown.lists[l].condition, menu.lists[l].condition);
        for (int k = 0; k < stepCount(l); ++k)
            QCOMPARE(shown.lists[l].labels[k].number, menu.lists[l].labels[k].number);
    }
    QCOMPARE(shown.presets, menu.presets);
    QCOMPARE(shown.repeatCount, menu.repeatCount);
    QCOMPARE(loaded.lists[0].kinds[1], kKindTime);
    QCOMPARE(loaded.lists[0].kinds[23], kKindCount);
    QCOMPARE(loaded.lists[1].kinds[7], kKindTime);
    // The kind decides how a number reads: a count as three digits, a time in tenths with one
    // decimal.
    QCOMPARE(toQString(shown.lists[0].labels[23].caption), QStringLiteral("017"));
    QCOMPARE(toQString(shown.lists[1].labels[7].caption), QStringLiteral("0.5"));

    // Written again, the file is byte for byte the same.
    QCOMPARE(write(loaded), bytes);
}

void tst_MenuFile::byteLayout()
{
    MenuSnapshot s;
    s.presets = {10, 20, 30, 40, 50, 60, 70, 80, -2};
    s.repeatCount = 0x01020304;
    s.lists[0].repeat[0] = kRepeatStartCode;
    s.lists[0].repeat[24] = kRepeatCode;
    s.lists[0].action[0] = kForwardCode;
    s.lists[0].condition[0] = timePresetCode(8);
    s.lists[0].numbers[0] = packValueLabelWord(90, 2, 1);
    s.lists[0].action[23] = kBlockedCode;
    s.lists[0].numbers[23] = 0xAB;
    s.lists[1].repeat[0] = 0x11223344;
    s.lists[1].action[7] = kRepeatCode;  // kind 4 whatever the condition
    s.lists[1].condition[7] = timePresetCode(0);
    s.lists[1].numbers[7] = 3;
    s.lists[2].condition[0] = timePresetCode(2);
    s.lists[2].numbers[7] = -1;
    // The condition set above calls for kind 2, so a 4 in the written file would mean that the
    // record's entry had been copied.
    s.lists[2].kinds[0] = 4;  // the file's kinds follow the cells, not stale record entries
    s.paletteTab = 1;
    s.listTab = 2;

    const QByteArray f = write(s);
    // The signature takes 13 bytes, the nine presets start at 13, the repeat count is at 49, the
    // lists start at 53, 465 and 601, and the tabs are at 737. A list holds repeat, action,
    // condition and number cells of four bytes, then one kind byte per step: 97 cells and 24 bytes
    // make 412 for the main list, 32 cells and 8 bytes make 136 for a sub-list.
    QCOMPARE(f.size(), 739);
    QCOMPARE(f.left(13), QByteArray("Marlinox V1.0"));
    QCOMPARE(f.mid(13, 4), QByteArray::fromHex("0a000000"));
    // The ninth preset lies at 13 + 8 * 4 = 45, and -2 is stored in two's complement.
    QCOMPARE(f.mid(45, 4), QByteArray::fromHex("feffffff"));
    QCOMPARE(f.mid(49, 4), QByteArray::fromHex("04030201"));
    QCOMPARE(f.mid(53, 4), QByteArray::fromHex("50000000"));
    QCOMPARE(f.mid(149, 4), QByteArray::fromHex("40050000"));   // 25th repeat cell
    QCOMPARE(f.mid(153, 4), QByteArray::fromHex("10000000"));
    QCOMPARE(f.mid(245, 4), QByteArray::fromHex("ffffff0f"));
    QCOMPARE(f.mid(249, 4), QByteArray::fromHex("285a0800"));
    // 90 + 2 * 256 + 1 * 16777216 is 0x0100025A, lowest byte first.
    QCOMPARE(f.mid(345, 4), QByteArray::fromHex("5a020001"));
    QCOMPARE(f.mid(437, 4), QByteArray::fromHex("ab000000"));
    // Step 0 gets kind 2 from its time preset. Step 23 has a number but neither a time nor a
    // repeat icon, so its kind stays 0.
    QCOMPARE(f.mid(441, 24), QByteArray::fromHex("02") + QByteArray(23, '\0'));
    QCOMPARE(f.mid(465, 4), QByteArray::fromHex("44332211"));
    QCOMPARE(f.mid(525, 4), QByteArray::fromHex("40050000"));
    QCOMPARE(f.mid(589, 4), QByteArray::fromHex("03000000"));
    QCOMPARE(f.mid(593, 8), QByteArray(7, '\0') + QByteArray::fromHex("04"));
    QCOMPARE(f.mid(665, 4), QByteArray::fromHex("221e0200"));
    QCOMPARE(f.mid(725, 4), QByteArray::fromHex("ffffffff"));
    QCOMPARE(f.mid(729, 8), QByteArray::fromHex("02") + QByteArray(7, '\0'));
    QCOMPARE(f.mid(737, 2), QByteArray::fromHex("0102"));
}

void tst_MenuFile::packedWord_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<quint32>("word");
    QTest::addRow("no position") << 20 << 0 << 0 << 20u;
    QTest::addRow("position") << 20 << 100 << 3 << quint32(20 + 100 * 256 + 3 * 16777216);
    // The sum is 3355699455, above the largest signed 32-bit value, which is why words are
    // compared as unsigned.
    QTest::addRow("top past bit 31") << 255 << 1000 << 200 << quint32(255u + 1000u * 256u + 200u * 16777216u);
    // 70000 is 65536 + 4464, so left carries into the top byte: the word holds 4464 for left and 1
    // for top.
    QTest::addRow("left past 16 bits") << 7 << 70000 << 0 << quint32(7u + 70000u * 256u);
    // The terms borrow from one another modulo 2^32 and give 0xFEFFFF05, with the 5 still in the
    // low byte.
    QTest::addRow("negative place") << 5 << -1 << -1 << quint32(5u - 256u - 16777216u);
    // The number is not cut to a byte: 300 is 0x12C, which leaves 44 in the low byte and adds 1 to
    // left.
    QTest::addRow("number above a byte") << 300 << 0 << 0 << 300u;
}

void tst_MenuFile::packedWord()
{
    QFETCH(int, number);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(quint32, word);
    QCOMPARE(quint32(packValueLabelWord(number, left, top)), word);
}

void tst_MenuFile::refusals_data()
{
    const QByteArray good = write(makeSnapshot(storedMenu(), 0, 1));
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadResult>("result");

    QByteArray oneChar = good;
    oneChar[8] = '2';
    QByteArray lowerCase = good;
    lowerCase[0] = 'm';
    QByteArray zeroInside = good;
    zeroInside[8] = '\0';
    QByteArray zeroForLast = good;
    zeroForLast[12] = '\0';  // "Marlinox V1." is a different text

    QTest::addRow("one wrong character") << oneChar << ReadResult::BadSignature;
    QTest::addRow("letter case") << lowerCase << ReadResult::BadSignature;
    QTest::addRow("zero byte inside") << zeroInside << ReadResult::BadSignature;
    QTest::addRow("zero byte for the last") << zeroForLast << ReadResult::BadSignature;
    QTest::addRow("empty") << QByteArray() << ReadResult::BadSignature;
    // Twelve bytes cannot hold the signature and count as a bad one. From 13 matching bytes on,
    // the missing rest is what is reported.
    QTest::addRow("12 bytes") << good.left(12) << ReadResult::BadSignature;
    QTest::addRow("signature only") << good.left(13) << ReadResult::Short;
    QTest::addRow("one byte short") << good.left(738) << ReadResult::Short;
    // The main list starts at 53, so 47 of its bytes are left: eleven repeat cells and three bytes
    // of the twelfth.
    QTest::addRow("ends inside a word") << good.left(100) << ReadResult::Short;
}

void tst_MenuFile::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadResult, result);
    MenuSnapshot staging = leftovers();
    QCOMPARE(read(bytes, staging), result);
    // A refused read must change nothing, even when the file breaks off after many good values.
    QCOMPARE(staging, leftovers());
}

void tst_MenuFile::zeroFilledFileIsEmptyMenu()
{
    MenuSnapshot staging = leftovers();
    QCOMPARE(read(signature() + QByteArray(726, '\0'), staging), ReadResult::Ok);

    // Starts from a filled menu, so the empty cells found below must have been put there by
    // applySnapshot.
    Menu menu = storedMenu();
    applySnapshot(staging, menu);
    for (int k = 0; k < kPresetCount; ++k)
        QCOMPARE(toQString(menu.presetCaption(k)), QStringLiteral("0.0"));
    QCOMPARE(toQString(menu.repeatCountCaption()), QStringLiteral("000"));
    for (int l = 0; l < kListCount; ++l) {
        const MenuList &list = menu.lists[l];
        for (int r = 0; r < repeatCellCount(l); ++r)
            QCOMPARE(list.repeat[r], kEmptyCode);
        for (int k = 0; k < stepCount(l); ++k) {
            QCOMPARE(list.action[k], kEmptyCode);
            QCOMPARE(list.condition[k], kEmptyCode);
            QCOMPARE(list.labels[k].number, 0);
            QVERIFY(!list.labels[k].shown);
            QCOMPARE(staging.lists[l].kinds[k], std::uint8_t(0));
        }
    }
    QCOMPARE(staging.paletteTab, std::uint8_t(0));
    QCOMPARE(staging.listTab, std::uint8_t(0));
}

void tst_MenuFile::longerFileReadsFirst739Bytes()
{
    const QByteArray good = write(makeSnapshot(storedMenu(), 1, 1));
    MenuSnapshot expected;
    QCOMPARE(read(good, expected), ReadResult::Ok);

    MenuSnapshot staging;
    // The tail makes 1000 bytes in all. It is not zero, so any of it reaching the record would
    // show in the comparison.
    QCOMPARE(read(good + QByteArray(261, '\xEE'), staging), ReadResult::Ok);
    QCOMPARE(staging, expected);
}

void tst_MenuFile::upperBitsAndOddTabsKeptAsStored()
{
    QByteArray f = signature() + QByteArray(726, '\0');
    // Offsets 249, 345 and 441 are the condition, number and kind of the main list's step 0; 349
    // and 442 are the number and kind of step 1.
    f.replace(249, 4, int32Le(std::uint32_t(timePresetCode(1))));
    f.replace(345, 4, int32Le(0xFFFFFF14u));   // low byte 20, position bits set
    f[441] = 2;
    // This is 300 * 256: a position with left 300 but the number 0.
    f.replace(349, 4, int32Le(0x00012C00u));   // low byte 0: no label
    f[442] = 2;
    f.replace(153, 4, int32Le(0x9Fu));         // a code no icon makes
    f[737] = char(0xFF);
    f[738] = 7;

    MenuSnapshot staging;
    QCOMPARE(read(f, staging), ReadResult::Ok);
    QCOMPARE(quint32(staging.lists[0].numbers[0]), 0xFFFFFF14u);
    QCOMPARE(staging.lists[0].action[0], 0x9F);
    QCOMPARE(staging.paletteTab, std::uint8_t(0xFF));
    QCOMPARE(staging.listTab, std::uint8_t(7));

    Menu menu;
    applySnapshot(staging, menu);
    // Only the low byte 0x14 counts as the label's number, though the record keeps the full word.
    QCOMPARE(menu.lists[0].labels[0].number, 20);
    QCOMPARE(toQString(menu.lists[0].labels[0].caption), QStringLiteral("2.0"));
    QVERIFY(menu.lists[0].labels[0].shown);
    QVERIFY(!menu.lists[0].labels[1].shown);
}

void tst_MenuFile::subListsKeepUnusedEntries()
{
    MenuSnapshot staging = leftovers();
    QCOMPARE(read(write(makeSnapshot(storedMenu(), 0, 0)), staging), ReadResult::Ok);
    for (int l = 1; l < kListCount; ++l) {
        const MenuSnapshot::ListBlock &b = staging.lists[l];
        // The file holds eight steps for a sub-list, so entries from kSubSteps on must still have
        // the fillers from leftovers().
        for (int k = kSubSteps; k < kMaxSteps; ++k) {
            QCOMPARE(b.kinds[k], std::uint8_t(9));
            QCOMPARE(b.action[k], 0x11);
        }
        QCOMPARE(b.repeat[kSubSteps], 0x13);
    }
    QCOMPARE(staging.lists[2].repeat[7], 0x7FFFFFF0);
}

// Whatever the record holds, the file has its fixed size: the writer gives
// exactly 739 bytes, which the saving side checks before it writes them.
void tst_MenuFile::fixedSize_data()
{
    QTest::addColumn<MenuSnapshot>("record");
    QTest::addRow("stored menu") << makeSnapshot(storedMenu(), 0, 0);
    QTest::addRow("all zero") << MenuSnapshot{};
    // 255 is the largest value a tab's single byte can hold.
    MenuSnapshot odd = makeSnapshot(storedMenu(), 255, 255);
    odd.lists[1].kinds.fill(0xFF);
    odd.presets.fill(-1);
    QTest::addRow("odd tabs, kinds and presets") << odd;
}

void tst_MenuFile::fixedSize()
{
    QFETCH(MenuSnapshot, record);
    QCOMPARE(writeMenuFile(record).size(), std::size_t(kMenuFileSize));
}

QTEST_GUILESS_MAIN(tst_MenuFile)
#include "tst_menufile.moc"
