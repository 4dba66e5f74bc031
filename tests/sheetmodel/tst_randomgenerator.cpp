#include "RandomGenerator.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(TPick)

namespace {

constexpr qint64 TwoTo31 = qint64(1) << 31;
constexpr qint64 TwoTo32 = qint64(1) << 32;
constexpr qint64 TwoTo62 = qint64(1) << 62;
constexpr qint64 LargestN = std::numeric_limits<qint64>::max();
constexpr int LastSeed = 86'399'999; // the day's last millisecond

// Seeds near both ends of the day and a few between.
std::vector<int> SomeSeeds()
{
    std::vector<int> seeds;
    for (int i = 0; i < 100; ++i) {
        seeds.push_back(i);
        seeds.push_back(LastSeed - i);
        seeds.push_back(i * 863'999);
    }
    return seeds;
}

// The n of the k-th pick in a row that starts from n: each pick one smaller, as in a draw, but
// never below 1.
qint64 NthN(qint64 n, int k)
{
    return std::max<qint64>(1, n - k);
}

constexpr int PicksInARow = 8;

void AddNs()
{
    QTest::addColumn<qint64>("n");

    QTest::newRow("n = 1: one candidate left") << qint64(1);
    QTest::newRow("n = 2") << qint64(2);
    QTest::newRow("n = 6") << qint64(6);
    QTest::newRow("n = 7") << qint64(7);
    QTest::newRow("n = 10") << qint64(10);
    QTest::newRow("n = 1001: 0 to 1000 by 1") << qint64(1001);
    QTest::newRow("n = 2^31 - 1") << TwoTo31 - 1;
    QTest::newRow("n = 2^31") << TwoTo31;
    QTest::newRow("n = 2^31 + 1001: qint32 min to 1000 by 1") << TwoTo31 + 1001;
    QTest::newRow("n = 2^32: the whole of qint32 by 1") << TwoTo32;
    QTest::newRow("n = 2^62 - 1") << TwoTo62 - 1;
    QTest::newRow("n = 2^62") << TwoTo62;
    QTest::newRow("n = 2^62 + 1: a quarter of the outputs drawn again") << TwoTo62 + 1;
    QTest::newRow("n = 3 * 2^61 + 1") << 3 * (TwoTo62 / 2) + 1;
    QTest::newRow("n = 2^63 - 1, the largest") << LargestN;
}

#ifdef __SIZEOF_INT128__
// 2⁶⁴ - (2⁶⁴ mod n), the largest multiple of n not above 2⁶⁴: outputs from here up are drawn
// again by the pick of version 2. 2⁶⁴ itself for a power of two, when no output is.
unsigned __int128 Version2Limit(qint64 n)
{
    const unsigned __int128 twoTo64 = static_cast<unsigned __int128>(1) << 64;
    return twoTo64 / quint64(n) * quint64(n);
}
#endif

} // namespace

class tst_RandomGenerator : public QObject
{
    Q_OBJECT

private slots:
    void version1IsThisLibrarysUniformIntDistribution_data();
    void version1IsThisLibrarysUniformIntDistribution();
    void version1FromTheEnginesTenThousandthOutput();
    void version2AsDefined_data();
    void version2AsDefined();
    void version2FromTheEnginesTenThousandthOutput();
    void picksStayInRange_data();
    void picksStayInRange();
    void picksAreUniform_data();
    void picksAreUniform();
    void nothingToPickFrom_data();
    void nothingToPickFrom();
};

// Version 1 writes out what g++'s libstdc++ did, so that sheets drawn before keep their amounts.
void tst_RandomGenerator::version1IsThisLibrarysUniformIntDistribution_data()
{
    AddNs();
}

void tst_RandomGenerator::version1IsThisLibrarysUniformIntDistribution()
{
#ifndef __GLIBCXX__
    QSKIP("version 1 is the pick of g++'s libstdc++; this standard library has another");
#endif
    QFETCH(qint64, n);

    for (const int seed : SomeSeeds()) {
        TRandomGenerator random(TPick::Version1);
        random.Randomize(seed);
        std::mt19937_64 engine(static_cast<std::uint64_t>(seed));
        for (int k = 0; k < PicksInARow; ++k) {
            const qint64 expected
                = std::uniform_int_distribution<qint64>(0, NthN(n, k) - 1)(engine);
            QVERIFY2(random.Random(NthN(n, k)) == expected,
                qPrintable(QStringLiteral("seed %1, pick %2 of 0 … %3, expected %4")
                               .arg(seed)
                               .arg(k + 1)
                               .arg(NthN(n, k) - 1)
                               .arg(expected)));
        }
    }
}

// mt19937_64's 10,000th output from seed 5489 is 9981545732273789042, as the C++ standard says;
// n = 1 passes 9,999 outputs by. Times 10⁹, that is 541100678 · 2⁶⁴ + 7097068687506404352.
void tst_RandomGenerator::version1FromTheEnginesTenThousandthOutput()
{
    TRandomGenerator random(TPick::Version1);
    random.Randomize(5489);
    for (int i = 1; i < 10'000; ++i)
        QCOMPARE(random.Random(1), qint64(0));
    QCOMPARE(random.Random(1'000'000'000), qint64(541'100'678));
}

void tst_RandomGenerator::version2AsDefined_data()
{
    AddNs();
}

// Draw an output x until x < 2⁶⁴ - (2⁶⁴ mod n), then pick x mod n: worked out here with 128-bit
// arithmetic over the engine's raw outputs.
void tst_RandomGenerator::version2AsDefined()
{
#ifndef __SIZEOF_INT128__
    QSKIP("the expected picks are worked out with a 128-bit type, which this compiler lacks");
#else
    QFETCH(qint64, n);

    int drawnAgain = 0;
    for (const int seed : SomeSeeds()) {
        TRandomGenerator random(TPick::Version2);
        random.Randomize(seed);
        std::mt19937_64 engine(static_cast<std::uint64_t>(seed));
        for (int k = 0; k < PicksInARow; ++k) {
            const qint64 nk = NthN(n, k);
            quint64 x = engine();
            for (; x >= Version2Limit(nk); x = engine())
                ++drawnAgain;
            const qint64 expected = qint64(x % quint64(nk));
            QVERIFY2(random.Random(nk) == expected,
                qPrintable(QStringLiteral("seed %1, pick %2 of 0 … %3, expected %4")
                               .arg(seed)
                               .arg(k + 1)
                               .arg(nk - 1)
                               .arg(expected)));
        }
    }
    // From 2⁶² + 1 a quarter of the outputs are past the limit: the redraw is exercised there,
    // in the first pick of a row at least.
    if (n == TwoTo62 + 1 || n == 3 * (TwoTo62 / 2) + 1)
        QVERIFY2(
            drawnAgain >= int(SomeSeeds().size()) / 10, qPrintable(QString::number(drawnAgain)));
#endif
}

// As for version 1: 9981545732273789042 mod 10⁹ is 273789042; it is below 3 · 2⁶² + 3, the limit
// for n = 2⁶² + 1, and mod 2⁶² + 1 it is 9981545732273789042 - 2 · (2⁶² + 1) = 758173695419013232.
void tst_RandomGenerator::version2FromTheEnginesTenThousandthOutput()
{
    for (const auto& [n, expected] : { std::pair<qint64, qint64> { 1'000'000'000, 273'789'042 },
             std::pair<qint64, qint64> { TwoTo62 + 1, 758'173'695'419'013'232 } }) {
        TRandomGenerator random(TPick::Version2);
        random.Randomize(5489);
        for (int i = 1; i < 10'000; ++i)
            QCOMPARE(random.Random(1), qint64(0));
        QCOMPARE(random.Random(n), expected);
    }
}

void tst_RandomGenerator::picksStayInRange_data()
{
    QTest::addColumn<TPick>("pick");
    QTest::addColumn<qint64>("n");

    const std::pair<const char*, TPick> picks[]
        = { { "version 1", TPick::Version1 }, { "version 2", TPick::Version2 } };
    for (const auto& [name, pick] : picks) {
        for (const qint64 n :
            { qint64(1), qint64(2), qint64(3), TwoTo31 + 1, TwoTo62 + 1, LargestN }) {
            QTest::addRow("%s, n = %lld", name, static_cast<long long>(n)) << pick << n;
        }
    }
}

void tst_RandomGenerator::picksStayInRange()
{
    QFETCH(TPick, pick);
    QFETCH(qint64, n);

    TRandomGenerator random(pick);
    random.Randomize(LastSeed);
    for (int i = 0; i < 10'000; ++i) {
        const qint64 picked = random.Random(n);
        QVERIFY2(picked >= 0 && picked < n, qPrintable(QString::number(picked)));
    }
}

void tst_RandomGenerator::picksAreUniform_data()
{
    QTest::addColumn<TPick>("pick");
    QTest::addColumn<qint64>("n");

    const std::pair<const char*, TPick> picks[]
        = { { "version 1", TPick::Version1 }, { "version 2", TPick::Version2 } };
    for (const auto& [name, pick] : picks) {
        QTest::addRow("%s, six candidates", name) << pick << qint64(6);
        QTest::addRow("%s, seven candidates", name) << pick << qint64(7);
        QTest::addRow("%s, n = 2^32", name) << pick << TwoTo32;
        QTest::addRow("%s, n = 3 * 2^61 + 1", name) << pick << 3 * (TwoTo62 / 2) + 1;
        QTest::addRow("%s, n = 2^63 - 1", name) << pick << LargestN;
    }
}

// 60,000 picks from a fixed seed: each value of a small n, or each tenth of a large one, gets
// its share, give or take five standard deviations.
void tst_RandomGenerator::picksAreUniform()
{
    QFETCH(TPick, pick);
    QFETCH(qint64, n);

    constexpr int Picks = 60'000;
    constexpr qint64 MostParts = 10;
    const qint64 parts = std::min(n, MostParts);
    // A part is that many consecutive values; for a large n the last part is a hair smaller.
    const qint64 partSize = n / parts + (n % parts != 0);
    const double share = 1.0 / double(parts);
    const double allowed = 5 * std::sqrt(Picks * share * (1 - share));

    std::vector<int> counts(std::size_t(parts), 0);
    TRandomGenerator random(pick);
    random.Randomize(12'345'678);
    for (int i = 0; i < Picks; ++i)
        ++counts[std::size_t(random.Random(n) / partSize)];
    for (std::size_t part = 0; part < counts.size(); ++part) {
        QVERIFY2(std::abs(counts[part] - Picks * share) <= allowed,
            qPrintable(QStringLiteral("part %1 of %2 has %3 picks")
                           .arg(part + 1)
                           .arg(parts)
                           .arg(counts[part])));
    }
}

void tst_RandomGenerator::nothingToPickFrom_data()
{
    QTest::addColumn<TPick>("pick");
    QTest::addColumn<qint64>("n");

    QTest::newRow("version 1, n = 0") << TPick::Version1 << qint64(0);
    QTest::newRow("version 1, n = -1") << TPick::Version1 << qint64(-1);
    QTest::newRow("version 2, n = 0") << TPick::Version2 << qint64(0);
    QTest::newRow("version 2, n = qint64 min")
        << TPick::Version2 << std::numeric_limits<qint64>::min();
}

// 0, and the engine is left as it was: the next pick is the one it would have been.
void tst_RandomGenerator::nothingToPickFrom()
{
    QFETCH(TPick, pick);
    QFETCH(qint64, n);

    TRandomGenerator random(pick);
    random.Randomize(7);
    TRandomGenerator untouched(pick);
    untouched.Randomize(7);
    QCOMPARE(random.Random(n), qint64(0));
    QCOMPARE(random.Random(1'000'000), untouched.Random(1'000'000));
}

QTEST_APPLESS_MAIN(tst_RandomGenerator)
#include "tst_randomgenerator.moc"
