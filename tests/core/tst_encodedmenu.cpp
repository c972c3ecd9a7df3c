// Where each transfer entry came from: the grid step, the step's place as
// the grid numbers it, and the listing line, checked against the listing's
// own lines so the preview lights what the listing shows.
#include "encodedmenu.h"
#include "listing.h"
#include "qtseam.h"
#include "samplemenus.h"

#include <QTest>

using namespace robomichi;
using namespace testkit;

class TestEncodedMenu : public QObject
{
    Q_OBJECT
private slots:
    void origins();
    void linesMatchTheListing();
    void callerMustCallTheList();
};

namespace {

// Main list: a repeat block from step 1 with a timed forward, an empty step
// 2, a call of sub-list 1 at step 3, an entry with no line (a code no
// action has, with a number) at step 5 and the repeat icon in the 25th repeat cell; sub-list 1:
// a timed stop at step 2; sub-list 2, called at step 8: a timed left turn.
Menu originsMenu()
{
    Menu m;
    setStep(m, 0, 0, kForwardCode, timePresetCode(0), 10);
    m.lists[0].repeat[0] = kRepeatStartCode;
    setStep(m, 0, 3, kCallSub1Code, kBlockedCode);
    setStep(m, 0, 5, 0x90, kEmptyCode, 5);
    m.lists[0].repeat[24] = kRepeatCode;
    setStep(m, 0, 7, kCallSub2Code, kBlockedCode);
    setStep(m, 1, 1, kStopCode, timePresetCode(1), 20);
    setStep(m, 2, 4, kLeftTurnCode, timePresetCode(2), 30);
    return m;
}

} // namespace

void TestEncodedMenu::origins()
{
    const EncodedMenu e = encodeMenuWithOrigins(originsMenu());
    QCOMPARE(e.strings, encodeMenu(originsMenu()));
    const std::vector<int> mainSteps{0, 3, 5, 7, 24};
    QCOMPARE(int(e.origins[0].size()), int(mainSteps.size()));
    for (std::size_t i = 0; i < mainSteps.size(); ++i)
        QCOMPARE(e.stepOf(0, int(i)), mainSteps[i]);
    QCOMPARE(e.stepOf(1, 0), 1);
    QCOMPARE(e.stepOf(2, 0), 4);
    QCOMPARE(e.stepOf(0, 5), -1);
    QCOMPARE(e.stepOf(3, 0), -1);
    QCOMPARE(toQString(e.stepPlaceOf(0, 1)), QStringLiteral(u"メニュー 4 番"));
    QCOMPARE(toQString(e.stepPlaceOf(1, 0)), QStringLiteral(u"サブメニュー 1 の 2 番"));
    QCOMPARE(toQString(e.stepPlaceOf(0, 4)), QStringLiteral(u"メニュー 24 番の後"));
    QCOMPARE(toQString(e.stepPlaceOf(0, 9)), QString());
    // No action, no condition: an entry the listing gives no line.
    QCOMPARE(e.listingLineOf(0, 2, -1), -1);
}

// Every entry that has a line is found on the line the listing numbers with
// its position; under each call, the called list's entries follow in order.
void TestEncodedMenu::linesMatchTheListing()
{
    const EncodedMenu e = encodeMenuWithOrigins(originsMenu());
    const std::vector<std::string> lines = fillMenuText(e.strings);
    const auto startsWith = [&](int line, int position) {
        return line >= 0 && std::size_t(line) < lines.size() && lines[std::size_t(line)].rfind(lineNumberText(position), 0) == 0;
    };
    QVERIFY(startsWith(e.listingLineOf(0, 0, -1), 1));
    QVERIFY(startsWith(e.listingLineOf(0, 1, -1), 2));
    QVERIFY(startsWith(e.listingLineOf(1, 0, 1), 1));
    QVERIFY(startsWith(e.listingLineOf(0, 3, -1), 4));
    QVERIFY(startsWith(e.listingLineOf(2, 0, 3), 1));
    QVERIFY(startsWith(e.listingLineOf(0, 4, -1), 5));
    QVERIFY(e.listingLineOf(2, 0, 3) > e.listingLineOf(1, 0, 1));
    // Strings from no menu have the same lines and no steps.
    const EncodedMenu described = describeStrings(e.strings);
    for (int l = 0; l < kListCount; ++l) {
        for (std::size_t i = 0; i < e.origins[l].size(); ++i) {
            QCOMPARE(described.origins[l][i].line, e.origins[l][i].line);
            QCOMPARE(described.stepOf(l, int(i)), -1);
        }
    }
}

void TestEncodedMenu::callerMustCallTheList()
{
    const EncodedMenu e = encodeMenuWithOrigins(originsMenu());
    QCOMPARE(e.listingLineOf(1, 0, 0), -1);   // entry 0 is no call
    QCOMPARE(e.listingLineOf(1, 0, 3), -1);   // entry 3 calls sub-list 2
    QCOMPARE(e.listingLineOf(2, 0, 1), -1);   // entry 1 calls sub-list 1
    QCOMPARE(e.listingLineOf(1, 0, 99), -1);
    QCOMPARE(e.listingLineOf(1, 7, 1), -1);
}

QTEST_GUILESS_MAIN(TestEncodedMenu)
#include "tst_encodedmenu.moc"
