// The run preview's robot on the built-in courses: hand-computed runs on the
// blank sheet, the stop band of the line course, a line-following menu round
// the oval, the ends of a run and the run's determinism.

#include "course.h"
#include "encoder.h"
#include "menudocument.h"
#include "robotrun.h"
#include "samplemenus.h"
#include "qtseam.h"

#include <QTest>

#include <cmath>
#include <cstring>

Q_DECLARE_METATYPE(robomichi::RobotPose)

using namespace robomichi;

namespace {

QByteArray hex(const char *s)
{
    return QByteArray::fromHex(QByteArray(s).replace(' ', ""));
}

// Distance from the oval course's middle line (straights y = 100 and 500 from
// x = 300 to 600, bends of 200 mm radius about (300, 300) and (600, 300)).
double ovalLineDistance(double x, double y)
{
    if (x >= 300 && x <= 600)
        return qMin(std::abs(y - 100), std::abs(y - 500));
    const double cx = x < 300 ? 300 : 600;
    return std::abs(std::hypot(x - cx, y - 300) - 200);
}

// The classic two-sensor line follower, placed with the editor's own verbs:
// sub-list 1 drives forward until one sensor sees black, then turns left until
// the left sensor sees white and right until the right one does; the main list
// calls it 24 times inside a repeat block of 255 passes.
TransferStrings lineFollower()
{
    MenuDocument doc;
    testkit::buildLineFollower(doc);
    return encodeMenu(doc.menu());
}

} // namespace

class TestRobotRun : public QObject
{
    Q_OBJECT
private slots:
    void blankSheet_data();
    void blankSheet();
    void touchWaitsForThePress();
    void callInsideSubListIsPassedOver();
    void stopBand();
    void followsTheOval();
    void sameRunTwice();
    void stopByUser();
    void timeLimitText_data();
    void timeLimitText();
};

void TestRobotRun::blankSheet_data()
{
    QTest::addColumn<QByteArray>("main");
    QTest::addColumn<QByteArray>("sub1");
    QTest::addColumn<bool>("aboutWheel");
    QTest::addColumn<double>("timeLimit");
    QTest::addColumn<qint64>("endMs");
    QTest::addColumn<RobotPose>("endPose");
    QTest::addColumn<int>("end");

    const int ended = int(RunEnd::MainListEnded);
    // From the middle of the 900 × 600 mm sheet, facing up; 10 cm/s, 90 °/s.
    QTest::addRow("forward 1.0 s: 100 mm") << hex("11 0A") << QByteArray() << false << 600.0 << 1000ll
                                           << RobotPose{450, 200, 0} << ended;
    QTest::addRow("right turn 1.0 s: 90 degrees") << hex("12 0A") << QByteArray() << false << 600.0 << 1000ll
                                                  << RobotPose{450, 300, 90} << ended;
    QTest::addRow("left turn 0.5 s: -45 degrees") << hex("13 05") << QByteArray() << false << 600.0 << 500ll
                                                  << RobotPose{450, 300, -45} << ended;
    // About the right wheel, 40 mm to the right of the axle's middle.
    QTest::addRow("right turn about the wheel") << hex("12 0A") << QByteArray() << true << 600.0 << 1000ll
                                                << RobotPose{490, 260, 90} << ended;
    QTest::addRow("repeat 3 x forward 0.5 s") << hex("91 05 05 03") << QByteArray() << false << 600.0 << 1500ll
                                              << RobotPose{450, 150, 0} << ended;
    QTest::addRow("repeat without a start: from the list's start")
        << hex("11 02 12 0A 05 02") << QByteArray() << false << 600.0 << 2400ll << RobotPose{450 + 20, 300 - 20, 180}
        << ended;
    QTest::addRow("sub-list called twice") << hex("06 00 12 0A 06 00") << hex("11 05") << false << 600.0 << 2000ll
                                           << RobotPose{500, 250, 90} << ended;
    QTest::addRow("stop 2.0 s keeps the pose") << hex("14 14") << QByteArray() << false << 600.0 << 2000ll
                                               << RobotPose{450, 300, 0} << ended;
    QTest::addRow("empty menu ends at once") << QByteArray() << QByteArray() << false << 600.0 << 0ll
                                             << RobotPose{450, 300, 0} << ended;
    // Forward 25.5 s: the sensors, 40 mm ahead, leave the sheet's top edge.
    QTest::addRow("off the sheet") << hex("11 FF") << QByteArray() << false << 600.0 << 2601ll
                                   << RobotPose{450, 39.9, 0} << int(RunEnd::LeftCourse);
    // Standing until both sensors see black on a white sheet.
    QTest::addRow("condition never holds") << hex("24 02") << QByteArray() << false << 5.0 << 5000ll
                                           << RobotPose{450, 300, 0} << int(RunEnd::TimeLimit);
}

void TestRobotRun::blankSheet()
{
    QFETCH(QByteArray, main);
    QFETCH(QByteArray, sub1);
    QFETCH(bool, aboutWheel);
    QFETCH(double, timeLimit);
    QFETCH(qint64, endMs);
    QFETCH(RobotPose, endPose);
    QFETCH(int, end);

    const Course course = Course::builtin(Course::Builtin::Blank);
    // The geometry alone: no time per step.
    RobotAssumptions a;
    a.stepMs = 0;
    a.turnAboutWheel = aboutWheel;
    a.timeLimitS = timeLimit;
    RobotRun run({toBytes(main), toBytes(sub1), {}}, course, course.suggestedStart(), a);
    run.runUntil(1'000'000);

    QCOMPARE(int(run.endReason()), end);
    // Leaving the sheet is found on the tick the sensor crosses the edge, which
    // rounding of the 0.1 mm steps may put one tick either side.
    const bool edge = end == int(RunEnd::LeftCourse);
    QVERIFY2(std::abs(run.timeMs() - endMs) <= (edge ? 1 : 0), qPrintable(QString::number(run.timeMs())));
    const double slack = edge ? 0.11 : 0.01;
    QVERIFY2(std::abs(run.pose().x - endPose.x) < slack && std::abs(run.pose().y - endPose.y) < slack,
             qPrintable(QStringLiteral("at %1, %2").arg(run.pose().x).arg(run.pose().y)));
    QVERIFY(std::abs(run.pose().heading - endPose.heading) < 1e-6);
    QCOMPARE(run.events().back().kind, RunEvent::Kind::Ended);

    // An ended run stays where it ended.
    const RobotPose at = run.pose();
    const qint64 atMs = run.timeMs();
    QVERIFY(!run.tick());
    QCOMPARE(run.pose(), at);
    QCOMPARE(run.timeMs(), atMs);
}

void TestRobotRun::touchWaitsForThePress()
{
    const Course course = Course::builtin(Course::Builtin::Blank);
    RobotRun run({toBytes(hex("08 00 11 0A")), {}, {}}, course, course.suggestedStart(), RobotAssumptions{});
    run.runUntil(3000);
    QCOMPARE(run.pose(), course.suggestedStart());
    QVERIFY(!run.ended());
    run.pressTouch();
    run.runUntil(10'000);
    QCOMPARE(run.endReason(), RunEnd::MainListEnded);
    QCOMPARE(run.timeMs(), 4001);
    QVERIFY(std::abs(run.pose().y - 200) < 0.01);
}

void TestRobotRun::callInsideSubListIsPassedOver()
{
    const Course course = Course::builtin(Course::Builtin::Blank);
    // Sub-list 1 calls itself; the run goes on and ends. The two calls take
    // the time of a step each (10 ms), the forward step its 0.5 s.
    RobotRun run({toBytes(hex("06 00")), toBytes(hex("06 00 11 05")), {}}, course, course.suggestedStart(), RobotAssumptions{});
    run.runUntil(10'000);
    QCOMPARE(run.endReason(), RunEnd::MainListEnded);
    QCOMPARE(run.timeMs(), 520);
    int passedOver = 0;
    QStringList steps;
    for (const RunEvent &e : run.events()) {
        if (e.kind == RunEvent::Kind::Notice && e.notice == RunNotice::SubCallPassedOver)
            ++passedOver;
        if (e.kind == RunEvent::Kind::StepStarted)
            steps << toQString(runStepText(e));
    }
    QCOMPARE(passedOver, 1);
    // Without the grid's steps, each entry's place in its string.
    QCOMPARE(steps, (QStringList{u"メニュー 1 番: サブ１"_qs, u"サブメニュー 1 の 1 番: サブ１"_qs,
                                  u"サブメニュー 1 の 2 番: 前進 · 0.5 秒"_qs}));
}

void TestRobotRun::stopBand()
{
    // Forward until both sensors see black, along the line to its stop band at
    // x = 700: the sensors, 40 mm ahead of the axle, stop on the band's edge.
    const Course course = Course::builtin(Course::Builtin::Line);
    RobotRun run({toBytes(hex("21 02")), {}, {}}, course, course.suggestedStart(), RobotAssumptions{});
    run.runUntil(60'000);
    QCOMPARE(run.endReason(), RunEnd::MainListEnded);
    QVERIFY2(std::abs(run.pose().x - 660) <= 1.0, qPrintable(QString::number(run.pose().x)));
    QVERIFY(std::abs(run.pose().y - 150) < 1e-6);
    // Astride the line both sensors read white all the way.
    for (const RunEvent &e : run.events()) {
        if (e.kind == RunEvent::Kind::SensorsChanged && e.timeMs > 0)
            QVERIFY(e.sensors.leftBlack && e.sensors.rightBlack);
    }
}

void TestRobotRun::followsTheOval()
{
    const Course course = Course::builtin(Course::Builtin::Oval);
    RobotRun run(lineFollower(), course, course.suggestedStart(), RobotAssumptions{});
    double worst = 0;
    // The oval turns left all the way round: one lap is -360 degrees.
    while (!run.ended() && run.pose().heading > 90 - 400) {
        run.tick();
        double lx, ly, rx, ry;
        run.sensorPoints(&lx, &ly, &rx, &ry);
        worst = qMax(worst, ovalLineDistance((lx + rx) / 2, (ly + ry) / 2));
    }
    QVERIFY2(!run.ended(), qPrintable(toQString(runEndText(run.endReason(), {}))));
    QVERIFY2(worst < 15, qPrintable(QString::number(worst)));
    // A lap of about 1.9 m at 10 cm/s, with the corrections.
    QVERIFY(run.timeMs() < 60'000);
}

void TestRobotRun::sameRunTwice()
{
    const Course course = Course::builtin(Course::Builtin::Eight);
    const TransferStrings menu = lineFollower();
    RobotRun a(menu, course, course.suggestedStart(), RobotAssumptions{});
    RobotRun b(menu, course, course.suggestedStart(), RobotAssumptions{});
    while (a.timeMs() < 30'000 && !a.ended()) {
        a.tick();
        b.tick();
        QCOMPARE(std::memcmp(&a.pose(), &b.pose(), sizeof(RobotPose)), 0);
    }
    QCOMPARE(a.events().size(), b.events().size());
    QVERIFY(a.events().size() > 100);
}

void TestRobotRun::stopByUser()
{
    const Course course = Course::builtin(Course::Builtin::Blank);
    RobotRun run({toBytes(hex("11 0A")), {}, {}}, course, course.suggestedStart(), RobotAssumptions{});
    run.runUntil(300);
    run.stop();
    QCOMPARE(run.endReason(), RunEnd::StoppedByUser);
    QVERIFY(!run.tick());
    QCOMPARE(run.timeMs(), 300);
    QCOMPARE(toQString(runEndText(run.endReason(), {})), u"止めました"_qs);
}

// The time limit as it was set, never rounded to a whole second or minute.
void TestRobotRun::timeLimitText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::addRow("half a second") << 0.5 << u"制限時間 (0.5 秒) になりました"_qs;
    QTest::addRow("a millisecond") << 0.001 << u"制限時間 (0.001 秒) になりました"_qs;
    QTest::addRow("whole seconds") << 3.0 << u"制限時間 (3 秒) になりました"_qs;
    QTest::addRow("half a second short of a minute") << 59.5 << u"制限時間 (59.5 秒) になりました"_qs;
    QTest::addRow("a minute and a half") << 90.0 << u"制限時間 (90 秒) になりました"_qs;
    QTest::addRow("ten minutes") << 600.0 << u"制限時間 (10 分) になりました"_qs;
}

void TestRobotRun::timeLimitText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    RobotAssumptions a;
    a.timeLimitS = seconds;
    QCOMPARE(toQString(runEndText(RunEnd::TimeLimit, a)), text);
}

QTEST_GUILESS_MAIN(TestRobotRun)
#include "tst_robotrun.moc"
