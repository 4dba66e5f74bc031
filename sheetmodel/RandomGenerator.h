#pragma once

#include <QtGlobal>
#include <functional>
#include <random>

// Milliseconds since midnight (UTC) of the system clock, 0 … MillisecondsPerDay - 1; tests put a
// fixed clock in its place.
using TClock = std::function<int()>;
constexpr int MillisecondsPerDay = 86'400'000;
int SystemMillisecondsSinceMidnight();

// Uniform whole numbers, reseeded from the clock before every draw, so that two draws started
// at the same clock reading over the same candidates pick the same amounts in the same order.
class TRandomGenerator
{
public:
    void Randomize(int seed);
    // A uniform whole number in 0 … n - 1; 0 when n is not positive.
    qint64 Random(qint64 n);

private:
    std::mt19937_64 FEngine;
};
