#include "RandomGenerator.h"

#include <QDateTime>
#include <QTime>

#include <limits>

namespace {

constexpr quint64 Low32 = 0xFFFF'FFFF;

// The two halves of a 128-bit product, computed in 64-bit parts: not every compiler has a
// 128-bit type.
struct TProduct
{
    quint64 High;
    quint64 Low;
};

TProduct Multiply(quint64 a, quint64 b)
{
    const quint64 lowLow = (a & Low32) * (b & Low32);
    const quint64 lowHigh = (a & Low32) * (b >> 32);
    const quint64 highLow = (a >> 32) * (b & Low32);
    const quint64 highHigh = (a >> 32) * (b >> 32);
    // At most 3 · (2³² - 1): it cannot overflow.
    const quint64 middle = (lowLow >> 32) + (lowHigh & Low32) + (highLow & Low32);
    return { highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
        middle << 32 | (lowLow & Low32) };
}

// 2⁶⁴ mod n, in 64-bit arithmetic: 2⁶⁴ - n wraps to the same remainder.
quint64 TwoTo64Mod(quint64 n)
{
    return (0 - n) % n;
}

quint64 PickVersion1(std::mt19937_64& engine, quint64 n)
{
    TProduct product = Multiply(engine(), n);
    // Only a low half below n can be below 2⁶⁴ mod n, so the division is mostly spared.
    if (product.Low < n) {
        const quint64 threshold = TwoTo64Mod(n);
        while (product.Low < threshold)
            product = Multiply(engine(), n);
    }
    return product.High;
}

quint64 PickVersion2(std::mt19937_64& engine, quint64 n)
{
    // The top 2⁶⁴ mod n outputs would make the low remainders likelier: they are drawn again.
    const quint64 lastAccepted = std::numeric_limits<quint64>::max() - TwoTo64Mod(n);
    quint64 x = engine();
    while (x > lastAccepted)
        x = engine();
    return x % n;
}

} // namespace

int SystemMillisecondsSinceMidnight()
{
    return QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
}

TRandomGenerator::TRandomGenerator(TPick pick)
    : FPick(pick)
{ }

void TRandomGenerator::Randomize(int seed)
{
    FEngine.seed(std::uint64_t(seed));
}

qint64 TRandomGenerator::Random(qint64 n)
{
    if (n <= 0)
        return 0;
    switch (FPick) {
    case TPick::Version1:
        return qint64(PickVersion1(FEngine, quint64(n)));
    case TPick::Version2:
        return qint64(PickVersion2(FEngine, quint64(n)));
    }
    return 0; // not reached; a switch, so that the compiler names a pick left out of it
}
