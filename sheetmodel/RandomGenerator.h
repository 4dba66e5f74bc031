#pragma once

#include <QtGlobal>
#include <functional>
#include <random>

// Milliseconds since midnight (UTC) of the system clock, 0 … MillisecondsPerDay - 1; tests put a
// fixed clock in its place.
using TClock = std::function<int()>;
constexpr int MillisecondsPerDay = 86'400'000;
int SystemMillisecondsSinceMidnight();

// How a pick turns the engine's 64-bit outputs x into a whole number in 0 … n - 1. A sheet number
// must draw the same amounts wherever the program was built, and std::uniform_int_distribution
// is a different algorithm in each standard library (the engine's outputs are the same in all),
// so both picks are written out here over the raw outputs.
enum class TPick {
    // The pick every sheet has been drawn with: version-1 numbers, the window's draw, class sets.
    // It is what g++'s libstdc++ (GCC 12) does for a 64-bit engine, Lemire's multiply-shift:
    // take the 128-bit product x · n; while its low half is below 2⁶⁴ mod n, draw x again; the
    // pick is the product's high half.
    Version1,
    // For the next version of sheet numbers; simpler to write again anywhere, in 64-bit
    // arithmetic alone: draw x until it is below the largest multiple of n not above 2⁶⁴, that
    // is until x < 2⁶⁴ - (2⁶⁴ mod n); the pick is x mod n.
    Version2,
};

// Uniform whole numbers, reseeded from the clock before every draw, so that two draws started
// at the same clock reading over the same candidates pick the same amounts in the same order.
class TRandomGenerator
{
public:
    explicit TRandomGenerator(TPick pick);

    // Seeds a std::mt19937_64 with the seed, as a 64-bit number.
    void Randomize(int seed);
    // A uniform whole number in 0 … n - 1 by the generator's pick; 0 when n is not positive, and
    // then no output of the engine is used.
    qint64 Random(qint64 n);

private:
    TPick FPick;
    std::mt19937_64 FEngine;
};
