#pragma once

#include "DrillChoices.h"
#include "RandomGenerator.h"
#include "Volume.h"

#include <QString>
#include <vector>

// The amounts that calculations, comparisons and word problems are written with: two parts in a
// unit pair (2L5dL, 1dL30mL, 2L350mL), each part not zero, so that no problem asks for 0L or
// 0dL. The larger part stays small (one to five in an operand, below ten in a result) and the
// smaller counts in the pair's step: whole dL, tens of mL under a dL, fifties of mL under a L.

struct TPairScale
{
    Volume::TForm Pair; // 2L5dL
    Volume::TForm SmallerAlone; // 25dL
    int Larger; // mL in one of the larger unit
    int Step; // mL in one step of the smaller part
    const char* Question; // 何L何dL, the unknown of a word problem
};

const TPairScale& PairScaleOf(TUnitPair units);
// The pair as decimals of its larger unit (L・dL as 1.2L); L・mL has none.
const TPairScale& DecimalScaleOf(TUnitPair units);

// How many steps of the smaller part make one of the larger: 10, or 20 for fifties of a litre.
inline int StepsPerLarger(const TPairScale& scale)
{
    return scale.Larger / scale.Step;
}

constexpr int LargestOperandPart = 5; // an addend, a subtrahend, a compared amount
constexpr int LargestMinuendPart = 9;
constexpr int LargestResultPart = 9;

// Whether the unit pair names a row of its table (and of the decimals' table), and the
// operations, carrying and operand forms theirs.
bool KnownUnitPair(TUnitPair units);
bool KnownDecimals(TUnitPair units);
bool KnownOperandForm(TOperandForm forms);
bool KnownOperations(TOperations operations);
bool KnownCarrying(TCarrying carrying);

// Two operands and what they make. Taking away, First is the larger.
struct TOperands
{
    int First = 0;
    int Second = 0;
    bool Subtract = false;
    int Result() const { return Subtract ? First - Second : First + Second; }
};

// Every pair of operands in a unit pair that adds (or takes away) with a carry (or borrow), or
// without one, leaving a result with both parts not zero and its larger part below ten. Whether a
// sum carries depends on the smaller parts alone and the result's larger part on the larger
// parts and the carry, so the pairs are all combinations of the two lists, counted without
// being listed.
class TOperandPairs
{
public:
    TOperandPairs(const TPairScale& scale, bool subtract, bool carries);

    qint64 Count() const { return qint64(FSmaller.size()) * qint64(FLarger.size()); }
    // Pair `index`, 0 … Count() - 1.
    TOperands At(qint64 index) const;

private:
    struct TParts
    {
        int First;
        int Second;
    };
    TPairScale FScale;
    bool FSubtract;
    std::vector<TParts> FSmaller;
    std::vector<TParts> FLarger;
};

// A uniform pick among 0 … count - 1 that skips the picks already in `taken`, which it then
// holds too; -1 when none is left.
qint64 PickUntaken(TRandomGenerator& random, qint64 count, std::vector<qint64>& taken);

// Shuffles `values` with the generator's picks (Fisher and Yates, from the back).
template <typename T> void Shuffle(TRandomGenerator& random, std::vector<T>& values)
{
    for (std::size_t i = values.size(); i > 1; --i) {
        const auto j = std::size_t(random.Random(qint64(i)));
        std::swap(values[i - 1], values[j]);
    }
}
