#pragma once

#include "ClockChoices.h"

#include <QtGlobal>
#include <array>

// The choices of the kinds whose problems are written rather than drawn as containers
// (conversion, calculation, comparison, word problems, the clock kinds). Each kind reads the fields
// its row in the kind table names and keeps the others at their defaults.

// Which operations a calculation or a word problem uses.
enum class TOperations { Both, Addition, Subtraction };
// Whether a calculation carries (＋) or borrows (−) from the larger unit.
enum class TCarrying { Without, With, Mixed };
// The two units the amounts of a calculation, a comparison or a word problem are written in.
enum class TUnitPair { LitresDecilitres, DecilitresMillilitres, LitresMillilitres };
// How the operands of a calculation are written: both parts each (2L5dL ＋ 1L8dL), some with one
// part only (4L2dL ＋ 4L, 1L － 4dL), or in the smaller unit alone, the answer regrouped
// (5dL ＋ 7dL ＝ 1L2dL).
enum class TOperandForm { BothParts, SomeOnePart, SmallerUnitOnly };

struct TDrillChoices
{
    quint32 Directions = 0; // conversion: a bit per direction, in the order of its table
    TUnitPair Units = TUnitPair::LitresDecilitres;
    TOperations Operations = TOperations::Both;
    TCarrying Carrying = TCarrying::Without;
    bool PlaceTable = false; // conversion: the place table (L | dL | | mL) beside each problem
    // calculation: the amounts of L・dL or dL・mL written as decimals of the larger unit (1.2L,
    // 2.5dL), as grade 3 writes them
    bool Decimals = false;
    TOperandForm Forms = TOperandForm::BothParts; // calculation
    bool ZeroParts = false; // calculation: some results with a part that is zero (4L, 6dL)
    TClockChoices Clock; // the clock kinds

    friend constexpr bool operator==(const TDrillChoices& a, const TDrillChoices& b)
    {
        return a.Directions == b.Directions && a.Units == b.Units && a.Operations == b.Operations
            && a.Carrying == b.Carrying && a.PlaceTable == b.PlaceTable && a.Forms == b.Forms
            && a.Decimals == b.Decimals && a.ZeroParts == b.ZeroParts && a.Clock == b.Clock;
    }
    friend constexpr bool operator!=(const TDrillChoices& a, const TDrillChoices& b)
    {
        return !(a == b);
    }
};

// The names of the choices, in the order of their enumerations, as 問題の設定 and the summary
// line write them.
constexpr std::array<const char*, 3> UnitPairNames { "L・dL", "dL・mL", "L・mL" };
// A calculation offers grade 3's decimals after the pairs, each a pair written as decimals.
struct TUnitsChoice
{
    TUnitPair Units;
    bool Decimals;
    const char* Name;
};
constexpr std::array<TUnitsChoice, 5> CalculationUnits { {
    { TUnitPair::LitresDecilitres, false, "L・dL" },
    { TUnitPair::DecilitresMillilitres, false, "dL・mL" },
    { TUnitPair::LitresMillilitres, false, "L・mL" },
    { TUnitPair::LitresDecilitres, true, "L（小数）" },
    { TUnitPair::DecilitresMillilitres, true, "dL（小数）" },
} };
// The row of CalculationUnits the choices stand for; -1 for none.
constexpr int CalculationUnitsRow(const TDrillChoices& choices)
{
    for (std::size_t i = 0; i < CalculationUnits.size(); ++i) {
        if (CalculationUnits[i].Units == choices.Units
            && CalculationUnits[i].Decimals == choices.Decimals)
            return int(i);
    }
    return -1;
}
constexpr std::array<const char*, 3> OperationNames { "＋と－", "＋", "－" };
constexpr std::array<const char*, 3> CarryingNames { "なし", "あり", "まぜる" };
// As the summary line writes a form other than the first.
constexpr std::array<const char*, 3> OperandFormNames { "両方", "片方だけも", "小さい単位だけ" };
