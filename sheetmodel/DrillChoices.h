#pragma once

#include <QtGlobal>
#include <array>

// The choices of the kinds whose problems are written rather than drawn as containers
// (conversion, calculation, comparison, word problems). Each kind reads the fields its row in
// the kind table names and keeps the others at their defaults.

// Which operations a calculation or a word problem uses.
enum class TOperations { Both, Addition, Subtraction };
// Whether a calculation carries (＋) or borrows (−) from the larger unit.
enum class TCarrying { Without, With, Mixed };
// The two units the amounts of a calculation, a comparison or a word problem are written in.
enum class TUnitPair { LitresDecilitres, DecilitresMillilitres, LitresMillilitres };

struct TDrillChoices
{
    quint32 Directions = 0; // conversion: a bit per direction, in the order of its table
    TUnitPair Units = TUnitPair::LitresDecilitres;
    TOperations Operations = TOperations::Both;
    TCarrying Carrying = TCarrying::Without;
    bool PlaceTable = false; // conversion: the place table (L | dL | | mL) beside each problem

    friend constexpr bool operator==(const TDrillChoices& a, const TDrillChoices& b)
    {
        return a.Directions == b.Directions && a.Units == b.Units && a.Operations == b.Operations
            && a.Carrying == b.Carrying && a.PlaceTable == b.PlaceTable;
    }
    friend constexpr bool operator!=(const TDrillChoices& a, const TDrillChoices& b)
    {
        return !(a == b);
    }
};

// The names of the choices, in the order of their enumerations, as 問題の設定 and the summary
// line write them.
constexpr std::array<const char*, 3> UnitPairNames { "L・dL", "dL・mL", "L・mL" };
constexpr std::array<const char*, 3> OperationNames { "＋と－", "＋", "－" };
constexpr std::array<const char*, 3> CarryingNames { "なし", "あり", "まぜる" };
