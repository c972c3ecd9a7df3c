// The countdown of a transfer against the link's planned time line: on the
// trace's virtual clock (every phase exactly 40 ms, pauses their length, no
// pre-roll) the seconds reported must be the planned time still to come,
// rounded up, starting at the figure announced before the transfer.

#include "abortflag.h"
#include "countdownport.h"
#include "flashlink.h"
#include "qtseam.h"
#include "virtuallinkport.h"

#include <QTest>

using namespace robomichi;

namespace {

TransferString withChecksum(const QByteArray &data)
{
    TransferStrings s{toBytes(data), {}, {}};
    addChecksum(s.main);
    return s.main;
}

} // namespace

Q_DECLARE_METATYPE(robomichi::TransferStrings)

class TestCountdownPort : public QObject
{
    Q_OBJECT
private slots:
    void init() { setAbortFlag(false); }
    void cleanup() { setAbortFlag(false); }

    void announcedDuration_data();
    void announcedDuration();
    void countsDownWithThePhases_data();
    void countsDownWithThePhases();
};

void TestCountdownPort::announcedDuration_data()
{
    QTest::addColumn<TransferStrings>("strings");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<qint64>("seconds");
    const TransferString example = withChecksum(QByteArray("\x91\x0A\x22\x03\x06\x00\x05\x05", 8));
    // 318 phases and two pauses of 80 ms.
    QTest::addRow("example menu") << TransferStrings{example, {}, {}} << qint64(318 * 40 + 160) << qint64(13);
    // Sub-lists of 3 bytes: pauses of 68 ms; 4 + 3 frames of 8 + 24 x 4 + 2.
    QTest::addRow("three one-step lists")
        << TransferStrings{withChecksum("\x11\x0A"), withChecksum("\x11\x0A"), withChecksum("\x11\x0A")}
        << qint64((4 + 3 * 104 + 2) * 40 + 2 * 68) << qint64(13);
    QTest::addRow("nothing to send") << TransferStrings{} << qint64(0) << qint64(0);
}

void TestCountdownPort::announcedDuration()
{
    QFETCH(TransferStrings, strings);
    QFETCH(qint64, ms);
    QFETCH(qint64, seconds);
    QCOMPARE(FlashLink::shortestTransferMs(strings), ms);
    QCOMPARE(FlashLink::wholeSecondsUp(ms), seconds);
}

void TestCountdownPort::countsDownWithThePhases_data()
{
    QTest::addColumn<TransferStrings>("strings");
    QTest::addColumn<qint64>("abortAtPhase");   // 0: none
    const TransferStrings example{withChecksum(QByteArray("\x91\x0A\x22\x03\x06\x00\x05\x05", 8)), {}, {}};
    const TransferStrings three{withChecksum("\x11\x0A"), withChecksum(QByteArray("\x22\x03\x06\x00", 4)),
                                withChecksum("\x14\xFF")};
    QTest::addRow("example menu") << example << qint64(0);
    QTest::addRow("three lists") << three << qint64(0);
    QTest::addRow("cancelled at phase 100") << three << qint64(100);
}

void TestCountdownPort::countsDownWithThePhases()
{
    QFETCH(TransferStrings, strings);
    QFETCH(qint64, abortAtPhase);
    const qint64 total = FlashLink::shortestTransferMs(strings);

    VirtualLinkPort inner(VirtualLinkPort::Timing::ExactPhases);
    if (abortAtPhase > 0)
        inner.abortAtPhaseStart(abortAtPhase);
    QList<qint64> reports;
    QList<qint64> left;   // planned time left by the virtual clock, while not cancelled
    CountdownPort port(inner, total, [&](qint64 seconds) {
        reports.append(seconds);
        if (!abortFlag())
            left.append(total - inner.nowNs() / 1'000'000);
    });
    FlashLink(port).sendMenu(strings.main, strings.sub1, strings.sub2);

    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.first(), FlashLink::wholeSecondsUp(total));
    for (qsizetype i = 0; i < reports.size(); ++i) {
        if (i < left.size())
            QCOMPARE(reports[i], FlashLink::wholeSecondsUp(left[i]));
        if (i > 0)
            QVERIFY(reports[i] < reports[i - 1]);
    }
    if (abortAtPhase == 0) {
        // Second by second down to the last phase, which begins 40 ms before the end.
        QCOMPARE(reports.size(), FlashLink::wholeSecondsUp(total));
        QCOMPARE(reports.last(), 1);
        QCOMPARE(port.remainingMs(), FlashLink::kPhaseNs / 1'000'000);
    } else {
        // The marks after the cancel still count down, the bytes never sent do
        // not: the countdown stops short and the panel goes a moment later.
        QVERIFY(left.size() < reports.size());
        QVERIFY(port.remainingMs() > FlashLink::kPhaseNs / 1'000'000);
    }
}

QTEST_GUILESS_MAIN(TestCountdownPort)
#include "tst_countdownport.moc"
