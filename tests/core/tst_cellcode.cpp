// The captions and words printed from numbers: the value labels' "%3.1f" and
// "%.3d", the seconds and line numbers of the listing and the circled preset
// numbers, as literal text, including the values only a stored menu holds.
#include "cellcode.h"
#include "listing.h"
#include "menuwords.h"
#include "qtseam.h"

#include <QTest>

using namespace robomichi;

class TestCellCode : public QObject
{
    Q_OBJECT
private slots:
    void captions_data();
    void captions();
    void valueCaptionByKind();
};

void TestCellCode::captions_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const std::string &made, const char16_t *expected) {
        QTest::addRow("%s", name) << toQString(made) << QString::fromUtf16(expected);
    };
    row("time 0.5", timeCaption(5), u"0.5");
    row("time 1.0", timeCaption(10), u"1.0");
    row("time 25.5", timeCaption(255), u"25.5");
    row("time 0", timeCaption(0), u"0.0");
    row("time negative", timeCaption(-5), u"-0.5");
    row("time 100.0", timeCaption(1000), u"100.0");
    row("count 5", countCaption(5), u"005");
    row("count 255", countCaption(255), u"255");
    row("count 0", countCaption(0), u"000");
    row("count negative", countCaption(-5), u"-005");
    row("count 1000", countCaption(1000), u"1000");
    row("seconds 2.5", secondsText(25), u"2.5 秒");
    row("seconds 0", secondsText(0), u"0.0 秒");
    row("line 7", lineNumberText(7), u"07. ");
    row("line 123", lineNumberText(123), u"123. ");
    row("preset ①", circledNumber(0), u"①");
    row("preset ⑨", circledNumber(8), u"⑨");
    row("preset title", presetTitle(2), u"③時間設定");
    row("step of the main list", stepPlace(0, 2), u"メニュー 3 番");
    row("step of a sub-list", stepPlace(1, 1), u"サブメニュー 1 の 2 番");
    row("after the last step", stepPlace(0, kMainSteps), u"メニュー 24 番の後");
}

void TestCellCode::captions()
{
    QFETCH(QString, made);
    QFETCH(QString, expected);
    QCOMPARE(made, expected);
}

// A label shows the low byte of its number; a kind without a caption keeps
// the label's caption as it was.
void TestCellCode::valueCaptionByKind()
{
    QCOMPARE(valueCaption(256 + 12, kKindCount).value_or("kept"), std::string("012"));
    QCOMPARE(valueCaption(300, kKindTime).value_or("kept"), std::string("4.4"));
    QVERIFY(!valueCaption(30, kKindNone));
    QVERIFY(!valueCaption(30, 3));
}

QTEST_GUILESS_MAIN(TestCellCode)
#include "tst_cellcode.moc"
