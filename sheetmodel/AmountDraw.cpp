/*
 * Draws without replacement: each column takes a random position in a shrinking candidate list, so
 * no amount comes twice.
 */
#include "AmountDraw.h"

#include "KindTable.h"

TAmountDraw DrawAmounts(qint32 lowerEnd, qint32 upperEnd, qint32 step, int seed, TPick pick)
{
    TAmountDraw draw;
    draw.LeftOver.Fill(lowerEnd, step, upperEnd);
    TRandomGenerator random(pick);
    random.Randomize(seed);
    for (int column = 0; column < SheetCups && draw.LeftOver.Count() > 0; ++column) {
        const qint64 index = random.Random(draw.LeftOver.Count());
        draw.Amounts[column] = draw.LeftOver.At(index);
        // The index counts remaining candidates, so At must read the amount before Delete shifts
        // the later ones down.
        draw.LeftOver.Delete(index);
        ++draw.DrawnColumns;
    }
    return draw;
}

TAmountDraw DrawAmounts(const TSheetSettings& settings, int seed)
{
    return KindRowOf(settings).Draw(settings, seed);
}
