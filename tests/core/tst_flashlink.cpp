// The link sequencer, run on a virtual clock. A small receiver below reads the
// recorded light sequence the way the robot would (start mark: data falls while
// the clock is white; stop mark: data rises while the clock is white; a bit is
// the data seen at a clock rise, taken once the clock falls again) and the
// tests check what it received, the phase timing, the pauses and the aborts.

#include "abortflag.h"
#include "flashlink.h"
#include "virtuallinkport.h"
#include "qtseam.h"

#include <QTest>

using namespace robomichi;

namespace {

constexpr qint64 kMs = 1'000'000;

struct Frame {
    QByteArray bytes;      // whole bytes received, type byte first
    int partialBits = 0;   // bits of an unfinished last byte
    quint8 partialValue = 0;
};

QList<Frame> receive(const std::vector<VirtualLinkPort::Change> &changes)
{
    QList<Frame> frames;
    bool clock = false, data = false;
    bool inFrame = false, pendingSet = false, pending = false;
    QList<bool> bits;
    for (const auto &ch : changes) {
        if (clock && ch.clock && data && !ch.data) {            // start mark
            inFrame = true;
            bits.clear();
            pendingSet = false;
        } else if (clock && ch.clock && !data && ch.data) {     // stop mark
            if (inFrame) {
                Frame f;
                for (qsizetype i = 0; i + 8 <= bits.size(); i += 8) {
                    quint8 b = 0;
                    for (int k = 0; k < 8; ++k)
                        b = quint8((b << 1) | (bits[i + k] ? 1 : 0));
                    f.bytes.append(char(b));
                }
                f.partialBits = int(bits.size() % 8);
                for (qsizetype i = bits.size() - f.partialBits; i < bits.size(); ++i)
                    f.partialValue = quint8((f.partialValue << 1) | (bits[i] ? 1 : 0));
                frames.append(f);
            }
            inFrame = false;
            pendingSet = false;
        } else if (!clock && ch.clock) {                        // clock rise: sample
            pendingSet = true;
            pending = ch.data;
        } else if (clock && !ch.clock) {                        // clock fall: commit
            if (inFrame && pendingSet)
                bits.append(pending);
            pendingSet = false;
        }
        clock = ch.clock;
        data = ch.data;
    }
    return frames;
}

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

QByteArray withChecksum(QByteArray s)
{
    if (s.isEmpty())
        return s;
    quint8 sum = 0;
    for (char c : s)
        sum = quint8(sum + quint8(c));
    s.prepend(char(sum));
    return s;
}

// A string of n bytes with a correct checksum byte in front (n includes it).
QByteArray stringOfSize(int n)
{
    if (n == 0)
        return {};
    QByteArray data;
    for (int i = 1; i < n; ++i)
        data.append(char(i * 37));
    return withChecksum(data);
}

} // namespace

class TestFlashLink : public QObject
{
    Q_OBJECT
private slots:
    void init() { setAbortFlag(false); }
    void cleanup() { setAbortFlag(false); }

    void sendsFramesInOrder_data();
    void sendsFramesInOrder();
    void bytePattern_data();
    void bytePattern();
    void pauses_data();
    void pauses();
    void workedExample();
    void abortDuringThirdBit_data();
    void abortDuringThirdBit();
    void abortDuringPreRoll();
    void exactPhases_data();
    void exactPhases();
};

void TestFlashLink::sendsFramesInOrder_data()
{
    QTest::addColumn<QByteArray>("main");
    QTest::addColumn<QByteArray>("sub1");
    QTest::addColumn<QByteArray>("sub2");

    const QByteArray example = bytes({0x91, 0x0A, 0x22, 0x03, 0x06, 0x00, 0x05, 0x05});
    QTest::addRow("main only") << withChecksum(example) << QByteArray() << QByteArray();
    QTest::addRow("sub-list 2 only") << QByteArray() << QByteArray()
                                      << withChecksum(bytes({0x11, 0x0A}));
    QTest::addRow("all three") << withChecksum(bytes({0x06, 0x00, 0x07, 0x00}))
                               << withChecksum(bytes({0x22, 0x03}))
                               << withChecksum(bytes({0x14, 0xFF, 0x80, 0x00}));
    // Zero bytes inside a string are data like any other.
    QTest::addRow("zero bytes") << withChecksum(bytes({0x21, 0x00, 0x00, 0x00}))
                                << withChecksum(bytes({0x00, 0x05}))
                                << QByteArray();
    QTest::addRow("longest lists") << stringOfSize(99) << stringOfSize(33) << stringOfSize(33);
}

void TestFlashLink::sendsFramesInOrder()
{
    QFETCH(QByteArray, main);
    QFETCH(QByteArray, sub1);
    QFETCH(QByteArray, sub2);

    VirtualLinkPort port;
    FlashLink(port).sendMenu(toBytes(main), toBytes(sub1), toBytes(sub2));

    // Sub-list 2 first, main list last, each opened by its type byte; every
    // non-empty payload carries a checksum that matches its data.
    const QList<Frame> frames = receive(port.changes());
    QCOMPARE(frames.size(), 3);
    const QByteArray expected[3] = {char(3) + sub2, char(2) + sub1, char(1) + main};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(frames[i].bytes, expected[i]);
        QCOMPARE(frames[i].partialBits, 0);
        const QByteArray payload = frames[i].bytes.mid(1);
        if (!payload.isEmpty())
            QCOMPARE(withChecksum(payload.mid(1)), payload);
    }

    // Pre-roll: the first phase begins after the 65,536 pumps, both lights black.
    QVERIFY(!port.changes().empty());
    QCOMPARE(port.changes().front().clock, false);
    QCOMPARE(port.changes().front().data, false);
    QCOMPARE(port.phaseStarts().front(), FlashLink::kPreRollPumps * port.pumpNs());

    // Phase count and length: every phase at least 40 ms on the port's clock.
    QCOMPARE(port.phases(), FlashLink::phaseCount(sub2.size(), sub1.size(), main.size()));
    const std::vector<std::int64_t> &starts = port.phaseStarts();
    qint64 pauseNs = 0;
    for (const auto &p : port.pauses())
        pauseNs += p.ms * kMs;
    for (qsizetype i = 1; i < starts.size(); ++i)
        QVERIFY2(starts[i] - starts[i - 1] >= FlashLink::kPhaseNs,
                 qPrintable(QStringLiteral("phase %1").arg(i)));
    QVERIFY(port.nowNs() - starts.front()
            >= port.phases() * FlashLink::kPhaseNs + pauseNs);

    // One progress step per byte: type bytes, checksum bytes, data bytes.
    QCOMPARE(port.progressSteps().size(), 3 + main.size() + sub1.size() + sub2.size());

    // End mark: after the last stop mark the clock is set white for one phase,
    // then the data falls for the last phase.
    const auto &c = port.changes();
    QCOMPARE(c[c.size() - 2].call, VirtualLinkPort::Call::Clock);
    QCOMPARE(c[c.size() - 2].ns, starts[starts.size() - 2]);
    QCOMPARE(c.back().call, VirtualLinkPort::Call::Data);
    QCOMPARE(c.back().ns, starts.back());
    QCOMPARE(port.clock(), true);
    QCOMPARE(port.data(), false);
}

void TestFlashLink::bytePattern_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<bool>>("dataAtRises");
    QTest::addRow("0xA5") << 0xA5 << QList<bool>{true, false, true, false, false, true, false, true};
    QTest::addRow("type byte 3") << 3 << QList<bool>{false, false, false, false, false, false, true, true};
}

void TestFlashLink::bytePattern()
{
    QFETCH(int, value);
    QFETCH(QList<bool>, dataAtRises);

    VirtualLinkPort port;
    FlashLink(port).sendByte(quint8(value));

    // One clock pulse per bit, three phases per bit, and the data light moves
    // only while the clock is black.
    QList<bool> seen;
    bool clock = false;
    for (const auto &ch : port.changes()) {
        if (!clock && ch.clock)
            seen.append(ch.data);
        if (ch.call == VirtualLinkPort::Call::Data)
            QVERIFY(!ch.clock);
        clock = ch.clock;
    }
    QCOMPARE(seen, dataAtRises);
    QCOMPARE(port.phases(), qint64(FlashLink::kPhasesPerByte));
    QCOMPARE(port.clock(), false);
}

void TestFlashLink::pauses_data()
{
    QTest::addColumn<int>("n2");
    QTest::addColumn<int>("n1");
    QTest::addColumn<QList<int>>("pausesMs");
    QTest::addRow("both empty") << 0 << 0 << QList<int>{80, 80};
    QTest::addRow("19 and 3 bytes") << 19 << 3 << QList<int>{4, 68};
    QTest::addRow("20 bytes: none") << 20 << 0 << QList<int>{80};
    QTest::addRow("past 20 bytes: none") << 33 << 21 << QList<int>{};
}

void TestFlashLink::pauses()
{
    QFETCH(int, n2);
    QFETCH(int, n1);
    QFETCH(QList<int>, pausesMs);

    VirtualLinkPort port;
    FlashLink(port).sendMenu(toBytes(stringOfSize(3)), toBytes(stringOfSize(n1)), toBytes(stringOfSize(n2)));

    QList<int> seen;
    for (const auto &p : port.pauses()) {
        seen.append(p.ms);
        // Idle between frames: both lights white.
        QVERIFY(p.clock);
        QVERIFY(p.data);
    }
    QCOMPARE(seen, pausesMs);

    // Each pause sits right after its sub-list frame: the phase that ends that
    // frame is longer than the others by exactly the pause.
    const std::vector<std::int64_t> &starts = port.phaseStarts();
    const qint64 phase = starts[1] - starts[0];
    const qint64 afterSub2 = FlashLink::kMarkPhases + FlashLink::framePhases(n2);
    const qint64 afterSub1 = afterSub2 + FlashLink::framePhases(n1);
    QCOMPARE((starts[afterSub2] - starts[afterSub2 - 1] - phase) / kMs, FlashLink::pauseMs(n2));
    QCOMPARE((starts[afterSub1] - starts[afterSub1 - 1] - phase) / kMs, FlashLink::pauseMs(n1));
}

void TestFlashLink::workedExample()
{
    // Main list string of 9 bytes with its checksum, empty sub-lists.
    const QByteArray main = bytes({0xD0, 0x91, 0x0A, 0x22, 0x03, 0x06, 0x00, 0x05, 0x05});
    QCOMPARE(FlashLink::phaseCount(0, 0, main.size()), 318);
    QCOMPARE(FlashLink::shortestTransferMs(0, 0, main.size()), 318 * 40 + 160);

    // A pump step of just over 40/7 ms makes every phase end after one poll,
    // so the run is as short as the link allows.
    VirtualLinkPort port(qint64(40 * kMs) / FlashLink::kPumpsPerPoll + 1);
    FlashLink(port).sendMenu(toBytes(main), {}, {});
    QCOMPARE(port.phases(), 318);
    QCOMPARE(receive(port.changes()).last().bytes, char(1) + main);
    const qint64 sequence = port.nowNs() - port.phaseStarts().front();
    QVERIFY(sequence >= (318 * 40 + 160) * kMs);
    QVERIFY(sequence < (318 * 41 + 160) * kMs);
}

void TestFlashLink::abortDuringThirdBit_data()
{
    // Sub-list 2's checksum byte 0xD0 = 1101 0000 is the byte cut short. Its
    // third bit takes phases 4 (stop) + 4 (start) + 24 (type) + 7..9.
    QTest::addColumn<int>("phase");
    QTest::addRow("data phase") << 39;
    QTest::addRow("clock high") << 40;
    QTest::addRow("clock low") << 41;
}

void TestFlashLink::abortDuringThirdBit()
{
    QFETCH(int, phase);
    const QByteArray sub2 = bytes({0xD0, 0x91, 0x0A, 0x22, 0x03, 0x06, 0x00, 0x05, 0x05});
    const QByteArray sub1 = withChecksum(bytes({0x11, 0x0A}));
    const QByteArray main = withChecksum(bytes({0x14, 0xFF}));

    VirtualLinkPort port;
    port.abortDuringPhase(phase);
    FlashLink(port).sendMenu(toBytes(main), toBytes(sub1), toBytes(sub2));
    QVERIFY(abortFlag());

    // Sub-list 2's frame holds its type byte and the first three bits of the
    // checksum byte; the later frames carry nothing, not even a type byte.
    const QList<Frame> frames = receive(port.changes());
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[0].bytes, bytes({3}));
    QCOMPARE(frames[0].partialBits, 3);
    QCOMPARE(frames[0].partialValue, quint8(0xD0 >> 5));
    QCOMPARE(frames[1].bytes, QByteArray());
    QCOMPARE(frames[1].partialBits, 0);
    QCOMPARE(frames[2].bytes, QByteArray());
    QCOMPARE(frames[2].partialBits, 0);

    // Only the type byte counted; the gauge stands still after the abort.
    QCOMPARE(port.progressSteps().size(), 1);

    // After the cut phase nothing takes time but the two pauses, which still run.
    const std::vector<std::int64_t> &starts = port.phaseStarts();
    const qint64 cutEnd = starts[phase];   // start of the phase after the cut one
    QCOMPARE(port.nowNs() - cutEnd,
             qint64(FlashLink::pauseMs(sub2.size()) + FlashLink::pauseMs(sub1.size())) * kMs);
    QCOMPARE(port.pauses().size(), 2);

    // Marks remaining: stop mark of frame 3, two empty frames (start + stop),
    // end mark; the cut byte finished only its third bit.
    const qint64 bitPhasesLeft = 3 * FlashLink::kPhasesPerBit - (phase - 32);
    QCOMPARE(port.phases(), phase + bitPhasesLeft + 4 + 2 * 8 + 2);

    QCOMPARE(port.clock(), true);
    QCOMPARE(port.data(), false);
}

void TestFlashLink::abortDuringPreRoll()
{
    VirtualLinkPort port;
    port.abortAtPump(1000);
    FlashLink(port).sendMenu(toBytes(withChecksum(bytes({0x11, 0x0A}))), {}, {});
    QVERIFY(abortFlag());

    // The pre-roll runs in full; no phase pumps afterwards.
    QCOMPARE(port.pumps(), qint64(FlashLink::kPreRollPumps));
    const qint64 preRollEnd = FlashLink::kPreRollPumps * port.pumpNs();
    QCOMPARE(port.phaseStarts().front(), preRollEnd);

    // Every mark still makes its colour changes, with no time between them;
    // only the two pauses take time.
    QCOMPARE(port.phases(), FlashLink::kMarkPhases + 3 * 2 * FlashLink::kMarkPhases
                                + FlashLink::kEndMarkPhases);
    QCOMPARE(port.nowNs(), preRollEnd + 160 * kMs);
    const QList<Frame> frames = receive(port.changes());
    QCOMPARE(frames.size(), 3);
    for (const Frame &f : frames) {
        QVERIFY(f.bytes.isEmpty());
        QCOMPARE(f.partialBits, 0);
    }
    QVERIFY(port.progressSteps().empty());
    QCOMPARE(port.clock(), true);
    QCOMPARE(port.data(), false);
}

void TestFlashLink::exactPhases_data()
{
    QTest::addColumn<qint64>("abortAtStart");   // 0: no abort
    QTest::addRow("whole transfer") << qint64(0);
    QTest::addRow("cut as phase 40 begins") << qint64(40);
}

// The trace's timing rule: no time for the pre-roll, every phase exactly 40 ms,
// the pauses their milliseconds; a cancel at a phase's start ends that phase
// at once after the phases before it ran in full.
void TestFlashLink::exactPhases()
{
    QFETCH(qint64, abortAtStart);
    const QByteArray main = bytes({0xD0, 0x91, 0x0A, 0x22, 0x03, 0x06, 0x00, 0x05, 0x05});
    VirtualLinkPort port(VirtualLinkPort::Timing::ExactPhases);
    if (abortAtStart > 0)
        port.abortAtPhaseStart(abortAtStart);
    FlashLink(port).sendMenu(toBytes(main), {}, {});
    QCOMPARE(abortFlag(), abortAtStart > 0);

    const std::vector<std::int64_t> &starts = port.phaseStarts();
    QCOMPARE(starts.front(), 0);
    qint64 pausesNs = 0;
    for (qsizetype i = 1; i < starts.size(); ++i) {
        const qint64 length = starts[i] - starts[i - 1];
        const bool full = abortAtStart == 0 || i < abortAtStart;
        // A pause after a sub-list frame lies between two phases.
        const qint64 pause = full ? length - FlashLink::kPhaseNs : length;
        QVERIFY2(pause == 0 || pause == FlashLink::pauseMs(0) * kMs,
                 qPrintable(QStringLiteral("phase %1 lasts %2 ns").arg(i).arg(length)));
        pausesNs += pause;
    }
    QCOMPARE(pausesNs, 2 * FlashLink::pauseMs(0) * kMs);
    if (abortAtStart == 0) {
        QCOMPARE(port.phases(), 318);
        QCOMPARE(port.nowNs(), FlashLink::shortestTransferMs(0, 0, main.size()) * kMs);
        QCOMPARE(receive(port.changes()).last().bytes, char(1) + main);
    }
}

QTEST_GUILESS_MAIN(TestFlashLink)
#include "tst_flashlink.moc"
