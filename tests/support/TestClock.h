#pragma once

#include "RandomGenerator.h"

// The clock that the window's draws read, for tests and tools: its n-th reading is `start` +
// n × `step` milliseconds since midnight, round the day, so that a run replays exactly and two
// windows given the same actions draw the same amounts. With a step of 0 it stands still.
class TTestClock
{
public:
    constexpr explicit TTestClock(int start, int step = 0)
        : FStart(start)
        , FStep(step)
    { }

    int operator()()
    {
        ++FReadings;
        return int((qint64(FStart) + qint64(FStep) * FReadings) % MillisecondsPerDay);
    }

private:
    int FStart;
    int FStep;
    qint64 FReadings = 0;
};

// Noon at every reading, so that a test can foresee the sheet it starts with.
inline constexpr TTestClock NoonClock(43'200'000);
