#pragma once

#include "CupKinds.h"

#include <QString>
#include <array>

// The number of cups, and of amounts drawn, on one sheet.
constexpr int SheetCups = 6;

// The settings one sheet shows in its footer: what the cups are and where their amounts were
// drawn from.
struct TSheetSettings
{
    CupKinds::TTypeBeakerCapacity Capacity = CupKinds::bc0200;
    CupKinds::TTypeScaleCount Density = CupKinds::scMedium;
    qint32 Step = 20; // cc between two candidate amounts
    qint32 LowerEnd = 20; // the range's ends as read, not limited
    qint32 UpperEnd = 200;
    CupKinds::TTypeUnitKind Unit = CupKinds::ukJapanese;

    friend bool operator==(const TSheetSettings& a, const TSheetSettings& b)
    {
        return a.Capacity == b.Capacity && a.Density == b.Density && a.Step == b.Step
            && a.LowerEnd == b.LowerEnd && a.UpperEnd == b.UpperEnd && a.Unit == b.Unit;
    }
    friend bool operator!=(const TSheetSettings& a, const TSheetSettings& b) { return !(a == b); }
};

// Whether a draw with `a` and one with `b` from the same seed give the same amounts: density and
// unit change how the cups look, not what they hold.
constexpr bool DrawSameAmounts(const TSheetSettings& a, const TSheetSettings& b)
{
    return a.Capacity == b.Capacity && a.Step == b.Step && a.LowerEnd == b.LowerEnd
        && a.UpperEnd == b.UpperEnd;
}

// One worksheet as a value: its settings, the amount in each cup (cup 1 first; cups are
// numbered down each column, then across) and the seed of the draw that gave them. It can be
// drawn any number of times, on any page, apart from the window.
//
// A sheet has a number while its amounts are the draw of its settings and seed. After a draw
// that failed, or a change of the range or the capacity since the last draw, the cups keep
// amounts that the settings no longer give, and the sheet has no number.
struct TSheet
{
    TSheetSettings Settings;
    std::array<qint32, SheetCups> Amounts {};
    int Seed = 0;
    bool HasNumber = true;

    friend bool operator==(const TSheet& a, const TSheet& b)
    {
        return a.Settings == b.Settings && a.Amounts == b.Amounts && a.Seed == b.Seed
            && a.HasNumber == b.HasNumber;
    }
    friend bool operator!=(const TSheet& a, const TSheet& b) { return !(a == b); }
};

// One page of a print: a sheet, as the pupils get it or as its answer key.
struct TSheetPage
{
    TSheet Sheet;
    bool AnswerKey = false;
};
