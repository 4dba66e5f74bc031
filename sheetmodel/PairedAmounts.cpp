#include "PairedAmounts.h"

#include <algorithm>
#include <array>

using Volume::TForm;

namespace {

// In the order of TUnitPair.
const std::array<TPairScale, 3> PairScales { {
    { TForm::LitresDecilitres, TForm::Decilitres, Volume::MillilitresPerLitre,
        Volume::MillilitresPerDecilitre, "何L何dL" },
    { TForm::DecilitresMillilitres, TForm::Millilitres, Volume::MillilitresPerDecilitre, 10,
        "何dL何mL" },
    { TForm::LitresMillilitres, TForm::Millilitres, Volume::MillilitresPerLitre, 50, "何L何mL" },
} };

// The pairs that grade 3 writes as decimals, in the order of TUnitPair: whole units are the
// larger part, tenths the smaller.
const std::array<TPairScale, 2> DecimalScales { {
    { TForm::LitresDecimal, TForm::LitresDecimal, Volume::MillilitresPerLitre,
        Volume::MillilitresPerDecilitre, "何L" },
    { TForm::DecilitresDecimal, TForm::DecilitresDecimal, Volume::MillilitresPerDecilitre, 10,
        "何dL" },
} };

} // namespace

bool KnownUnitPair(TUnitPair units)
{
    return std::size_t(units) < UnitPairNames.size();
}

bool KnownDecimals(TUnitPair units)
{
    return std::size_t(units) < DecimalScales.size();
}

bool KnownOperandForm(TOperandForm forms)
{
    return std::size_t(forms) <= std::size_t(TOperandForm::SmallerUnitOnly);
}

bool KnownOperations(TOperations operations)
{
    return std::size_t(operations) < OperationNames.size();
}

bool KnownCarrying(TCarrying carrying)
{
    return std::size_t(carrying) < CarryingNames.size();
}

// An unknown pair falls back to litres and decilitres.
const TPairScale& PairScaleOf(TUnitPair units)
{
    return PairScales[KnownUnitPair(units) ? std::size_t(units) : 0];
}

const TPairScale& DecimalScaleOf(TUnitPair units)
{
    return DecimalScales[KnownDecimals(units) ? std::size_t(units) : 0];
}

TOperandPairs::TOperandPairs(const TPairScale& scale, bool subtract, bool carries)
    : FScale(scale)
    , FSubtract(subtract)
{
    const int steps = StepsPerLarger(scale);
    for (int first = 1; first < steps; ++first) {
        for (int second = 1; second < steps; ++second) {
            // The smaller part of the result is not zero: a sum that makes a whole larger unit
            // or a difference of equal parts is left out.
            const bool carry = subtract ? first < second : first + second >= steps;
            // With ten steps to the larger unit, 4 + 6 is left out, while 7 + 5 carries.
            const bool resultPart = subtract ? first != second : first + second != steps;
            if (carry == carries && resultPart)
                FSmaller.push_back({ first, second });
        }
    }
    // The carry or borrow moves one larger unit: when borrowing, 3 and 1 leave 1, but 2 and 1
    // leave 0 and are dropped.
    const int carried = carries ? 1 : 0;
    const int largestFirst = subtract ? LargestMinuendPart : LargestOperandPart;
    for (int first = 1; first <= largestFirst; ++first) {
        for (int second = 1; second <= LargestOperandPart; ++second) {
            const int result = subtract ? first - second - carried : first + second + carried;
            if (result >= 1 && result <= LargestResultPart)
                FLarger.push_back({ first, second });
        }
    }
}

TOperands TOperandPairs::At(qint64 index) const
{
    // With 36 smaller pairs, index 40 means smaller pair 4 and larger pair 1. The index must lie
    // below the product of both sizes.
    const TParts& smaller = FSmaller[std::size_t(index % qint64(FSmaller.size()))];
    const TParts& larger = FLarger[std::size_t(index / qint64(FSmaller.size()))];
    TOperands operands;
    operands.First = larger.First * FScale.Larger + smaller.First * FScale.Step;
    operands.Second = larger.Second * FScale.Larger + smaller.Second * FScale.Step;
    operands.Subtract = FSubtract;
    return operands;
}

// Needs `taken` ascending and without duplicates; returns -1 when nothing is left.
qint64 PickUntaken(TRandomGenerator& random, qint64 count, std::vector<qint64>& taken)
{
    const qint64 left = count - qint64(taken.size());
    if (left <= 0)
        return -1;
    qint64 pick = random.Random(left);
    // The pick counts the untaken ones: step over each taken one at or below it, lowest first.
    for (qint64 t : taken) {
        // With 2 and 3 taken, a pick of 2 moves to 3, then to 4.
        if (t <= pick)
            ++pick;
    }
    // Inserting in order keeps `taken` sorted for the next call.
    taken.insert(std::upper_bound(taken.begin(), taken.end(), pick), pick);
    return pick;
}
