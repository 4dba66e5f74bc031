#pragma once

#include "CandidateList.h"
#include "RandomGenerator.h"
#include "Sheet.h"

#include <array>

// The outcome of drawing a sheet's amounts: the amounts drawn, column by column, and the
// candidates left over. With fewer candidates than cups the draw stops at the first column it
// cannot fill.
struct TAmountDraw
{
    std::array<qint32, SheetCups> Amounts {}; // the first DrawnColumns hold amounts
    int DrawnColumns = 0;
    TCandidateList LeftOver;

    bool Succeeded() const { return DrawnColumns == SheetCups; }
    // The column (1 … 6) the draw could not fill; 0 when it filled every one.
    int FailingColumn() const { return Succeeded() ? 0 : DrawnColumns + 1; }
};

// Draws six different amounts, in random order, from the lower end upwards in steps of `step` up
// to the upper end; the lower end is a candidate even above the upper end. The same ends, step,
// seed and pick always give the same amounts, whatever standard library the program was built
// with.
TAmountDraw DrawAmounts(
    qint32 lowerEnd, qint32 upperEnd, qint32 step, int seed, TPick pick = TPick::Version1);

// Draws the amounts of a sheet with `settings` from `seed` as its kind draws them.
TAmountDraw DrawAmounts(const TSheetSettings& settings, int seed);
