// The core's own sine and cosine: the same bits on every build, so each row
// below holds the exact double this build must give (written as C hex
// floats); a build whose arithmetic differs in one bit fails here before a run
// drifts. And against this system's C library, within two units in the last
// place over a sweep, so the polynomials and the reduction are right.

#include "exactmath.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace robomichi;

namespace {

// Distance in units in the last place between two finite doubles.
std::int64_t ulps(double a, double b)
{
    if (a == b)
        return 0;
    std::int64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    // Doubles ordered as integers: negative ones mirrored below zero.
    if (x < 0)
        x = std::numeric_limits<std::int64_t>::min() - x;
    if (y < 0)
        y = std::numeric_limits<std::int64_t>::min() - y;
    return x > y ? x - y : y - x;
}

} // namespace

class TestExactMath : public QObject
{
    Q_OBJECT
private slots:
    void degrees_data();
    void degrees();
    void radians_data();
    void radians();
    void closeToTheCLibrary();
    void notFinite();
};

void TestExactMath::degrees_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("sin");
    QTest::addColumn<double>("cos");
    // Every quarter turn exact, with no negative zero.
    QTest::newRow("0") << 0.0 << 0x0p+0 << 0x1p+0;
    QTest::newRow("90") << 90.0 << 0x1p+0 << 0x0p+0;
    QTest::newRow("180") << 180.0 << 0x0p+0 << -0x1p+0;
    QTest::newRow("270") << 270.0 << -0x1p+0 << 0x0p+0;
    QTest::newRow("-90") << -90.0 << -0x1p+0 << 0x0p+0;
    QTest::newRow("30") << 30.0 << 0x1.fffffffffffffp-2 << 0x1.bb67ae8584cabp-1;
    QTest::newRow("45") << 45.0 << 0x1.6a09e667f3bccp-1 << 0x1.6a09e667f3bcdp-1;
    QTest::newRow("60") << 60.0 << 0x1.bb67ae8584cabp-1 << 0x1.fffffffffffffp-2;
    QTest::newRow("135") << 135.0 << 0x1.6a09e667f3bccp-1 << -0x1.6a09e667f3bcdp-1;
    QTest::newRow("-45") << -45.0 << -0x1.6a09e667f3bccp-1 << 0x1.6a09e667f3bcdp-1;
    QTest::newRow("359.9") << 359.9 << -0x1.c98701025f245p-10 << 0x1.ffffcce4c8e64p-1;
    // Headings after many turns: reduced exactly.
    QTest::newRow("720.5") << 720.5 << 0x1.1df37c4954c21p-7 << 0x1.fffb02599c9cdp-1;
    QTest::newRow("-3601.25") << -3601.25 << -0x1.656a4272862ebp-6 << 0x1.ffe0cef42e875p-1;
    QTest::newRow("123456.789") << 123456.789 << -0x1.9393c3aa77f72p-2 << 0x1.d68efde6f84a3p-1;
}

void TestExactMath::degrees()
{
    QFETCH(double, angle);
    QFETCH(double, sin);
    QFETCH(double, cos);
    const exactmath::SinCos r = exactmath::sinCosDeg(angle);
    QCOMPARE(r.sin, sin);
    QCOMPARE(r.cos, cos);
    QVERIFY(!std::signbit(r.sin) || sin < 0);
    QCOMPARE(exactmath::sinDeg(angle), sin);
    QCOMPARE(exactmath::cosDeg(angle), cos);
}

void TestExactMath::radians_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("sin");
    QTest::addColumn<double>("cos");
    QTest::newRow("0.5") << 0.5 << 0x1.eaee8744b05fp-2 << 0x1.c1528065b7d5p-1;
    QTest::newRow("1") << 1.0 << 0x1.aed548f090ceep-1 << 0x1.14a280fb5068cp-1;
    QTest::newRow("-2.5") << -2.5 << -0x1.326af0dcfcabp-1 << -0x1.9a2f7ef858b7dp-1;
    // Just short of π: the reduction keeps the tiny rest's precision.
    QTest::newRow("near pi") << 3.14159265358979 << 0x1.d1a62633145cp-49 << -0x1p+0;
    QTest::newRow("100") << 100.0 << -0x1.03425b78c4db8p-1 << 0x1.b981dbf665fdfp-1;
    QTest::newRow("1000.25") << 1000.25 << 0x1.e1702343c0531p-1 << 0x1.5c7d948a31cf2p-2;
}

void TestExactMath::radians()
{
    QFETCH(double, angle);
    QFETCH(double, sin);
    QFETCH(double, cos);
    const exactmath::SinCos r = exactmath::sinCos(angle);
    QCOMPARE(r.sin, sin);
    QCOMPARE(r.cos, cos);
    QCOMPARE(exactmath::sin(angle), sin);
    QCOMPARE(exactmath::cos(angle), cos);
}

void TestExactMath::closeToTheCLibrary()
{
    std::int64_t worst = 0;
    double at = 0;
    for (int i = -200000; i <= 200000; ++i) {
        const double x = i * 0.0050713;   // about ±1000 radians
        const exactmath::SinCos r = exactmath::sinCos(x);
        const std::int64_t u = std::max(ulps(r.sin, std::sin(x)), ulps(r.cos, std::cos(x)));
        if (u > worst) {
            worst = u;
            at = x;
        }
    }
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1 units at %2").arg(worst).arg(at, 0, 'g', 17)));
    // Degrees against the same angle in radians, whose rounding (up to half
    // a unit of 2π) is the larger part of the difference; away from the zeros.
    for (int i = -36000; i <= 36000; ++i) {
        const double d = i * 0.1;
        const double rad = std::fmod(d, 360.0) * (exactmath::kPi / 180.0);
        const exactmath::SinCos r = exactmath::sinCosDeg(d);
        if (std::abs(r.sin) > 0.01)
            QVERIFY2(std::abs(r.sin - std::sin(rad)) <= 1.5e-15, qPrintable(QString::number(d)));
        if (std::abs(r.cos) > 0.01)
            QVERIFY2(std::abs(r.cos - std::cos(rad)) <= 1.5e-15, qPrintable(QString::number(d)));
    }
}

void TestExactMath::notFinite()
{
    for (double x : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        QVERIFY(std::isnan(exactmath::sinCos(x).sin) && std::isnan(exactmath::sinCos(x).cos));
        QVERIFY(std::isnan(exactmath::sinCosDeg(x).sin) && std::isnan(exactmath::sinCosDeg(x).cos));
    }
}

QTEST_GUILESS_MAIN(TestExactMath)
#include "tst_exactmath.moc"
