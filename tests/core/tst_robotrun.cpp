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

#include <algorithm>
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
    void timePerStep_data();
    void timePerStep();
    void plainFollowerKeepsFollowing_data();
    void plainFollowerKeepsFollowing();
    void whatTheListingCannotShow_data();
    void whatTheListingCannotShow();
    void noProgressAtTheCrossing_data();
    void noProgressAtTheCrossing();
    void stepsNamedAsTheGridNumbersThem();
    void usableFigures_data();
    void usableFigures();
    void timeLimitInWords_data();
    void timeLimitInWords();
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
    RobotRun run(TransferStrings{toBytes(main), toBytes(sub1), {}}, course, course.suggestedStart(), a);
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
    RobotRun run(TransferStrings{toBytes(hex("08 00 11 0A")), {}, {}}, course, course.suggestedStart(), RobotAssumptions{});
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
    RobotRun run(TransferStrings{toBytes(hex("06 00")), toBytes(hex("06 00 11 05")), {}}, course, course.suggestedStart(), RobotAssumptions{});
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
    RobotRun run(TransferStrings{toBytes(hex("21 02")), {}, {}}, course, course.suggestedStart(), RobotAssumptions{});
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
    RobotRun run(TransferStrings{toBytes(hex("11 0A")), {}, {}}, course, course.suggestedStart(), RobotAssumptions{});
    run.runUntil(300);
    run.stop();
    QCOMPARE(run.endReason(), RunEnd::StoppedByUser);
    QVERIFY(!run.tick());
    QCOMPARE(run.timeMs(), 300);
    QCOMPARE(toQString(runEndText(run.endReason(), {})), u"止めました"_qs);
}

void TestRobotRun::timePerStep_data()
{
    QTest::addColumn<QByteArray>("main");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<qint64>("endMs");
    QTest::addColumn<double>("endY");
    // Stand until both sensors see white (they do): the step still takes its
    // time, standing; then forward 1.0 s.
    QTest::newRow("condition already holds") << hex("24 00 11 0A") << 10 << 1010ll << 200.0;
    QTest::newRow("no time per step") << hex("24 00 11 0A") << 0 << 1000ll << 200.0;
    // Forward 1.0 s, then a step whose condition holds: the motors go on
    // forward for the step's time (0.5 mm at 10 cm/s in 5 ms).
    QTest::newRow("motors go on") << hex("11 0A 21 00") << 5 << 1005ll << 199.5;
    // A time of 0 lasts the step's time, with the motors set.
    QTest::newRow("time 0") << hex("11 00") << 20 << 20ll << 298.0;
    // A repeat end is a step too: the forward second runs twice, and each
    // pass's repeat entry takes 10 ms.
    QTest::newRow("repeat") << hex("91 0A 05 02") << 10 << 2020ll << 98.0;
}

void TestRobotRun::timePerStep()
{
    QFETCH(QByteArray, main);
    QFETCH(int, stepMs);
    QFETCH(qint64, endMs);
    QFETCH(double, endY);
    const Course course = Course::builtin(Course::Builtin::Blank);
    RobotAssumptions a;
    a.stepMs = stepMs;
    RobotRun run(TransferStrings{toBytes(main), {}, {}}, course, course.suggestedStart(), a);
    run.runUntil(10'000);
    QCOMPARE(run.endReason(), RunEnd::MainListEnded);
    QCOMPARE(run.timeMs(), endMs);
    QVERIFY2(std::abs(run.pose().y - endY) < 1e-6, qPrintable(QString::number(run.pose().y, 'g', 17)));
}

void TestRobotRun::plainFollowerKeepsFollowing_data()
{
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<bool>("follows");
    QTest::newRow("with the time per step") << RobotAssumptions{}.stepMs << true;
    // Without it every pass whose conditions hold takes no time, and the 255
    // passes are used up within seconds.
    QTest::newRow("without") << 0 << false;
}

// The follower in the main list itself: forward until one sensor sees black,
// left until the left one sees white, right until the right one does, 255
// times. It goes on round the oval for more than a lap.
void TestRobotRun::plainFollowerKeepsFollowing()
{
    QFETCH(int, stepMs);
    QFETCH(bool, follows);
    const Course course = Course::builtin(Course::Builtin::Oval);
    RobotAssumptions a;
    a.stepMs = stepMs;
    RobotRun run(TransferStrings{toBytes(hex("A1 03 23 04 22 06 05 FF")), {}, {}}, course, course.suggestedStart(), a);
    double worst = 0;
    while (!run.ended() && run.timeMs() < 30'000) {
        run.tick();
        double lx, ly, rx, ry;
        run.sensorPoints(&lx, &ly, &rx, &ry);
        worst = qMax(worst, ovalLineDistance((lx + rx) / 2, (ly + ry) / 2));
    }
    QCOMPARE(!run.ended(), follows);
    if (follows) {
        QVERIFY2(run.pose().heading < 90 - 360, qPrintable(QString::number(run.pose().heading)));
        QVERIFY2(worst < 15, qPrintable(QString::number(worst)));
    } else {
        QCOMPARE(run.endReason(), RunEnd::MainListEnded);
        QVERIFY(run.timeMs() < 5000);
    }
}

void TestRobotRun::whatTheListingCannotShow_data()
{
    QTest::addColumn<QByteArray>("main");
    QTest::addColumn<QByteArray>("sub1");
    QTest::addColumn<QList<int>>("notices");
    QTest::addColumn<int>("forwardSteps");
    // Forward 0.1 s, then repeat 2 with no repeat-start: from the list's start.
    QTest::newRow("repeat without a start") << hex("11 01 05 02") << QByteArray()
                                            << QList<int>{int(RunNotice::RepeatWithoutStart)} << 2;
    // A repeat block inside sub-list 1, run as in the main list.
    QTest::newRow("repeat in a sub-list") << hex("06 00") << hex("91 01 05 03")
                                          << QList<int>{int(RunNotice::RepeatInSubList)} << 3;
    // リピート 000 回: the block has run once by then, and is not run again.
    QTest::newRow("count 0") << hex("91 01 05 00") << QByteArray() << QList<int>{int(RunNotice::RepeatCountZero)} << 1;
    // Both at once, each told once though the block runs three times.
    QTest::newRow("no start, count 0, in a sub-list")
        << hex("06 00 06 00") << hex("11 01 05 00")
        << QList<int>{int(RunNotice::RepeatInSubList), int(RunNotice::RepeatCountZero)} << 2;
    // A repeat the editor makes says nothing.
    QTest::newRow("a repeat the editor makes") << hex("91 01 05 02") << QByteArray() << QList<int>{} << 2;
}

void TestRobotRun::whatTheListingCannotShow()
{
    QFETCH(QByteArray, main);
    QFETCH(QByteArray, sub1);
    QFETCH(QList<int>, notices);
    QFETCH(int, forwardSteps);
    const Course course = Course::builtin(Course::Builtin::Blank);
    RobotRun run(TransferStrings{toBytes(main), toBytes(sub1), {}}, course, course.suggestedStart(), RobotAssumptions{});
    run.runUntil(60'000);
    QCOMPARE(run.endReason(), RunEnd::MainListEnded);
    QList<int> told;
    int forward = 0;
    for (const RunEvent &e : run.events()) {
        if (e.kind == RunEvent::Kind::Notice) {
            told << int(e.notice);
            QVERIFY(!runNoticeText(e.notice).empty());
        }
        if (e.kind == RunEvent::Kind::StepStarted && e.entry.action() == kActForward)
            ++forward;
    }
    QCOMPARE(told, notices);
    QCOMPARE(forward, forwardSteps);
}

void TestRobotRun::noProgressAtTheCrossing_data()
{
    QTest::addColumn<bool>("aboutWheel");
    QTest::addColumn<bool>("stalls");
    // Turning on the spot, the follower rocks at the crossing of the eight:
    // its forward step ends at once while a sensor is on the other line, and
    // its turns never move the axle.
    QTest::newRow("turns on the spot") << false << true;
    // Turning about a wheel moves the axle a little each time: it gets across.
    QTest::newRow("turns about a wheel") << true << false;
}

void TestRobotRun::noProgressAtTheCrossing()
{
    QFETCH(bool, aboutWheel);
    QFETCH(bool, stalls);
    const Course course = Course::builtin(Course::Builtin::Eight);
    RobotAssumptions a;
    a.turnAboutWheel = aboutWheel;
    RobotRun run(lineFollower(), course, course.suggestedStart(), a);
    run.runUntil(40'000);
    QVERIFY(!run.ended());
    const auto stall = std::find_if(run.events().begin(), run.events().end(), [](const RunEvent &e) {
        return e.kind == RunEvent::Kind::Notice && e.notice == RunNotice::NoProgress;
    });
    QCOMPARE(stall != run.events().end(), stalls);
    if (stalls) {
        // Near the middle of the eight, 10 s after it last moved on.
        QVERIFY(std::hypot(stall->pose.x - 600, stall->pose.y - 300) < 60);
        QVERIFY(stall->timeMs >= RobotRun::kNoProgressMs);
        // Said once while it stays there.
        QCOMPARE(std::count_if(run.events().begin(), run.events().end(), [](const RunEvent &e) {
                     return e.kind == RunEvent::Kind::Notice && e.notice == RunNotice::NoProgress;
                 }), 1);
    }
}

// With an empty step 2, the grid's step 3 is the string's second entry, and
// the repeat after the last step is named for its place.
void TestRobotRun::stepsNamedAsTheGridNumbersThem()
{
    Menu m;
    testkit::setStep(m, 0, 0, kForwardCode, timePresetCode(0), 10);
    testkit::setStep(m, 0, 2, kCallSub1Code, kBlockedCode);
    testkit::setStep(m, 1, 1, kRightTurnCode, timePresetCode(0), 10);
    m.lists[0].repeat[0] = kRepeatStartCode;
    m.lists[0].repeat[kMainSteps] = kRepeatCode;
    m.repeatCount = 2;
    const Course course = Course::builtin(Course::Builtin::Blank);
    RobotRun run(encodeMenuWithOrigins(m), course, course.suggestedStart(), RobotAssumptions{});
    run.runUntil(2500);
    QStringList steps;
    for (const RunEvent &e : run.events()) {
        if (e.kind == RunEvent::Kind::StepStarted)
            steps << toQString(runStepText(e));
    }
    QCOMPARE(steps, (QStringList{u"メニュー 1 番: 前進 · 1.0 秒"_qs, u"メニュー 3 番: サブ１"_qs,
                                  u"サブメニュー 1 の 2 番: 右折 · 1.0 秒"_qs, u"メニュー 24 番の後: リピート · 2 回"_qs,
                                  u"メニュー 1 番: 前進 · 1.0 秒"_qs}));
}

void TestRobotRun::usableFigures_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("heading");
    QTest::addColumn<bool>("usable");
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    QTest::newRow("middle") << 450.0 << 300.0 << 0.0 << true;
    QTest::newRow("top left corner") << 0.0 << 0.0 << -720.0 << true;
    QTest::newRow("right edge") << 900.0 << 300.0 << 0.0 << false;
    QTest::newRow("above the sheet") << 450.0 << -0.5 << 0.0 << false;
    QTest::newRow("x not a number") << nan << 300.0 << 0.0 << false;
    QTest::newRow("y infinite") << 450.0 << inf << 0.0 << false;
    QTest::newRow("heading infinite") << 450.0 << 300.0 << -inf << false;
    QTest::newRow("heading not a number") << 450.0 << 300.0 << nan << false;
}

void TestRobotRun::usableFigures()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, heading);
    QFETCH(bool, usable);
    const Course course = Course::builtin(Course::Builtin::Blank);   // 900 × 600 mm
    const std::optional<RobotPose> start = usableStart(x, y, heading, course);
    QCOMPARE(start.has_value(), usable);
    if (usable)
        QCOMPARE(*start, (RobotPose{x, y, heading}));

    // Every figure of the assumptions: each one not a number, infinite or
    // out of range gives way to its default, alone.
    const RobotAssumptions d;
    QVERIFY(assumptionsUsable(d));
    const auto check = [&](auto field, auto bad, auto good) {
        RobotAssumptions a;
        a.*field = bad;
        QVERIFY(!assumptionsUsable(a));
        QCOMPARE(usableAssumptions(a).*field, d.*field);
        a.*field = good;
        QVERIFY(assumptionsUsable(a));
        QCOMPARE(usableAssumptions(a).*field, good);
    };
    check(&RobotAssumptions::speedCmPerS, std::nan(""), 100.0);
    check(&RobotAssumptions::turnDegPerS, HUGE_VAL, 5.0);
    check(&RobotAssumptions::wheelTrackMm, 19.9, 300.0);
    check(&RobotAssumptions::sensorSpacingMm, -1.0, 0.0);
    check(&RobotAssumptions::sensorAheadMm, 301.0, 300.0);
    check(&RobotAssumptions::sensorSpotMm, -HUGE_VAL, 30.0);
    check(&RobotAssumptions::blackBelow, 0, 255);
    check(&RobotAssumptions::referenceSeconds, 10.5, 0.0);
    check(&RobotAssumptions::stepMs, -1, 0);
    check(&RobotAssumptions::stepMs, 101, 100);
    check(&RobotAssumptions::timeLimitS, 5.0, 3600.0);
}

void TestRobotRun::timeLimitInWords_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("words");
    QTest::newRow("10 min") << 600.0 << u"制限時間 (10 分) になりました"_qs;
    QTest::newRow("1 min") << 60.0 << u"制限時間 (1 分) になりました"_qs;
    QTest::newRow("90 s") << 90.0 << u"制限時間 (90 秒) になりました"_qs;
    // Neither rounded up to a second nor to a minute.
    QTest::newRow("0.5 s") << 0.5 << u"制限時間 (0.5 秒) になりました"_qs;
    QTest::newRow("59.5 s") << 59.5 << u"制限時間 (59.5 秒) になりました"_qs;
    QTest::newRow("1.234 s") << 1.234 << u"制限時間 (1.234 秒) になりました"_qs;
    QTest::newRow("1 ms") << 0.001 << u"制限時間 (0.001 秒) になりました"_qs;
    QTest::newRow("3 s") << 3.0 << u"制限時間 (3 秒) になりました"_qs;
}

void TestRobotRun::timeLimitInWords()
{
    QFETCH(double, seconds);
    QFETCH(QString, words);
    RobotAssumptions a;
    a.timeLimitS = seconds;
    QCOMPARE(toQString(runEndText(RunEnd::TimeLimit, a)), words);
}

QTEST_GUILESS_MAIN(TestRobotRun)
#include "tst_robotrun.moc"
