/*
 * Checks the arithmetic on three-digit values: splitting a number into hundreds, tens and units,
 * stepping one digit up or down, and typing a new digit over an old one. Splitting keeps only the
 * low byte. A change touches one digit without carry or borrow, and the number that results is
 * then brought into the range from the row's lower limit to 255. The tables give plain numbers,
 * which the tests turn into digits with digitsOf, so the stepping and typing tests rely on the
 * splitting test.
 */
#include "digitlogic.h"

#include <QTest>

#include <limits>

using namespace robomichi;

class TestDigitLogic : public QObject
{
    Q_OBJECT
private slots:
    void digitsOf_data();
    void digitsOf();
    void stepDigit_data();
    void stepDigit();
    void typeDigit_data();
    void typeDigit();
};

void TestDigitLogic::digitsOf_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("hundreds");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("units");

    QTest::addRow("preset 1 at start") << 10 << 0 << 1 << 0;
    QTest::addRow("default count") << 5 << 0 << 0 << 5;
    QTest::addRow("highest") << 255 << 2 << 5 << 5;
    QTest::addRow("zero") << 0 << 0 << 0 << 0;
    // Values from a stored file: only the low byte is shown, so no digit leaves 0-9.
    QTest::addRow("300 from a file") << 300 << 0 << 4 << 4;
    QTest::addRow("256 from a file") << 256 << 0 << 0 << 0;
    // 1000 = 3 * 256 + 232, so 232 is left.
    QTest::addRow("1000 from a file") << 1000 << 2 << 3 << 2;
    // The low byte of -1 has all eight bits set, which is 255; a negative number thus gives no
    // negative digits.
    QTest::addRow("-1 from a file") << -1 << 2 << 5 << 5;
    QTest::addRow("lowest int from a file") << std::numeric_limits<int>::min() << 0 << 0 << 0;
}

void TestDigitLogic::digitsOf()
{
    QFETCH(int, value);
    QFETCH(int, hundreds);
    QFETCH(int, tens);
    QFETCH(int, units);

    // The namespace is needed: inside the class the plain name would find the test slot, which
    // hides the function.
    const Digits d = robomichi::digitsOf(value);
    QCOMPARE(d, (Digits{hundreds, tens, units}));
    // Putting the digits together again must give the low byte, not the full value: 44 for 300.
    QCOMPARE(valueOf(d), value & 255);
}

void TestDigitLogic::stepDigit_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("expected");

    // Time preset dialog, 5 to 255 tenths.
    QTest::addRow("time: 1.0 minus seconds is raised to 0.5") << 10 << 1 << -1 << kTimeLow << 5;
    QTest::addRow("time: 0.5 minus tenths stays") << 5 << 2 << -1 << kTimeLow << 5;
    // A digit at 9 stays there on a step up, as one at 0 does on a step down.
    QTest::addRow("time: 9.9 plus tenths does not carry") << 99 << 2 << +1 << kTimeLow << 99;
    QTest::addRow("time: 1.0 minus tenths does not borrow") << 10 << 2 << -1 << kTimeLow << 10;
    QTest::addRow("time: 2.0 plus tens of seconds") << 20 << 0 << +1 << kTimeLow << 120;
    // The first digit goes from 1 to 2, which makes 299, and that is cut to 255. All three digits
    // change, not just the stepped one.
    QTest::addRow("time: 19.9 plus tens of seconds is lowered") << 199 << 0 << +1 << kTimeLow << 255;
    QTest::addRow("time: 25.5 plus tens of seconds") << 255 << 0 << +1 << kTimeLow << 255;
    QTest::addRow("time: 25.5 plus seconds") << 255 << 1 << +1 << kTimeLow << 255;
    QTest::addRow("time: 25.5 plus tenths") << 255 << 2 << +1 << kTimeLow << 255;
    QTest::addRow("time: 24.9 plus seconds is lowered") << 249 << 1 << +1 << kTimeLow << 255;
    // 100 becomes 000, below the lower limit of 5, so the result is 0.5 seconds.
    QTest::addRow("time: 10.0 minus tens of seconds") << 100 << 0 << -1 << kTimeLow << 5;

    // Repeat count dialog, 1 to 255.
    QTest::addRow("count: 1 minus units stays") << 1 << 2 << -1 << kCountLow << 1;
    QTest::addRow("count: 100 minus hundreds is raised to 1") << 100 << 0 << -1 << kCountLow << 1;
    QTest::addRow("count: 9 plus units does not carry") << 9 << 2 << +1 << kCountLow << 9;
    QTest::addRow("count: 199 plus hundreds is lowered") << 199 << 0 << +1 << kCountLow << 255;
    QTest::addRow("count: 5 plus tens") << 5 << 1 << +1 << kCountLow << 15;
    QTest::addRow("count: 15 minus tens") << 15 << 1 << -1 << kCountLow << 5;
    // The start value may lie below the limit; one step up lands on 1.
    QTest::addRow("count: 0 from a file, plus units") << 0 << 2 << +1 << kCountLow << 1;

    QTest::addRow("unknown position changes nothing") << 42 << 3 << +1 << kCountLow << 42;
}

void TestDigitLogic::stepDigit()
{
    QFETCH(int, value);
    QFETCH(int, position);
    QFETCH(int, step);
    QFETCH(int, low);
    QFETCH(int, expected);

    const Digits d = robomichi::stepDigit(robomichi::digitsOf(value), position, step, low, 255);
    QCOMPARE(d, robomichi::digitsOf(expected));
    // Tested apart from the comparison above, which would accept a digit outside 0-9 if digitsOf
    // gave the same one.
    for (int digit : d)
        QVERIFY(digit >= 0 && digit <= 9);
}

void TestDigitLogic::typeDigit_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("expected");

    QTest::addRow("time: 1 in tens of seconds") << 10 << 0 << 1 << kTimeLow << 110;
    QTest::addRow("time: 0 in seconds of 1.0 is raised to 0.5") << 10 << 1 << 0 << kTimeLow << 5;
    // Typing makes the digits 2, 9, 0; 290 is over the limit and becomes 255.
    QTest::addRow("time: 9 in seconds of 20.0 is lowered to 25.5") << 200 << 1 << 9 << kTimeLow << 255;
    QTest::addRow("time: 3 in tens of seconds of 1.0 is lowered") << 10 << 0 << 3 << kTimeLow << 255;
    QTest::addRow("count: 0 in units of 1 is raised to 1") << 1 << 2 << 0 << kCountLow << 1;
    QTest::addRow("count: 2 in units of 5") << 5 << 2 << 2 << kCountLow << 2;
    // A digit over 9 is refused as a whole, not cut to 9.
    QTest::addRow("count: digit 10 changes nothing") << 5 << 2 << 10 << kCountLow << 5;
    QTest::addRow("count: unknown position changes nothing") << 5 << 3 << 1 << kCountLow << 5;
}

void TestDigitLogic::typeDigit()
{
    QFETCH(int, value);
    QFETCH(int, position);
    QFETCH(int, digit);
    QFETCH(int, low);
    QFETCH(int, expected);
    QCOMPARE(robomichi::typeDigit(robomichi::digitsOf(value), position, digit, low, 255), robomichi::digitsOf(expected));
}

QTEST_GUILESS_MAIN(TestDigitLogic)
#include "tst_digitlogic.moc"
