#include "AmountDraw.h"

#include "RandomGenerator.h"

TAmountDraw DrawAmounts(qint32 lowerEnd, qint32 upperEnd, qint32 step, int seed)
{
    TAmountDraw draw;
    draw.LeftOver.Fill(lowerEnd, step, upperEnd);
    TRandomGenerator random;
    random.Randomize(seed);
    for (int column = 0; column < SheetCups && draw.LeftOver.Count() > 0; ++column) {
        const qint64 pick = random.Random(draw.LeftOver.Count());
        draw.Amounts[column] = draw.LeftOver.At(pick);
        draw.LeftOver.Delete(pick);
        ++draw.DrawnColumns;
    }
    return draw;
}
