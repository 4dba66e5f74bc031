#include "RandomGenerator.h"

#include <QDateTime>
#include <QTime>

int SystemMillisecondsSinceMidnight()
{
    return QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
}

void TRandomGenerator::Randomize(int seed)
{
    FEngine.seed(std::uint64_t(seed));
}

qint64 TRandomGenerator::Random(qint64 n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<qint64>(0, n - 1)(FEngine);
}
