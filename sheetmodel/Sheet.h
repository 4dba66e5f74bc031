#pragma once

#include "CupKinds.h"
#include "DrillChoices.h"
#include "ProblemKinds.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The number of cups, and of amounts drawn, on one sheet.
constexpr int SheetCups = 6;

// The settings one sheet shows in its footer: what kind of problem it holds, what the containers
// are and where their amounts were drawn from. Capacity, density and unit are those of the
// measuring cup in cc; a school kind counts its step and range in its own amount unit
// (TSchoolKind::Unit) and keeps the cup's settings as they were.
struct TSheetSettings
{
    CupKinds::TTypeBeakerCapacity Capacity = CupKinds::bc0200;
    CupKinds::TTypeScaleCount Density = CupKinds::scMedium;
    qint32 Step = 20; // between two candidate amounts
    qint32 LowerEnd = 20; // the range's ends as read, not limited
    qint32 UpperEnd = 200;
    CupKinds::TTypeUnitKind Unit = CupKinds::ukJapanese;
    TProblemKind Kind = TProblemKind::MeasuringCupCc;
    bool NumberedMarks = true; // the numbers beside the marks of a school container
    TDrillChoices Choices {}; // of the kinds that write their problems, as 問題の設定 sets them

    friend bool operator==(const TSheetSettings& a, const TSheetSettings& b)
    {
        return a.Capacity == b.Capacity && a.Density == b.Density && a.Step == b.Step
            && a.LowerEnd == b.LowerEnd && a.UpperEnd == b.UpperEnd && a.Unit == b.Unit
            && a.Kind == b.Kind && a.NumberedMarks == b.NumberedMarks && a.Choices == b.Choices;
    }
    friend bool operator!=(const TSheetSettings& a, const TSheetSettings& b) { return !(a == b); }
};

// Whether a draw with `a` and one with `b` from the same seed give the same amounts: density,
// unit and the numbers of the marks change how the containers look, not what they hold.
constexpr bool DrawSameAmounts(const TSheetSettings& a, const TSheetSettings& b)
{
    return a.Kind == b.Kind && a.Capacity == b.Capacity && a.Step == b.Step
        && a.LowerEnd == b.LowerEnd && a.UpperEnd == b.UpperEnd && a.Choices == b.Choices;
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

// A page of a class set's answer list: the sheets whose answers it lists, one row each in their
// order, and the place of the first of them in the set (from 1).
struct TAnswerList
{
    std::vector<TSheet> Sheets;
    int FirstSheet = 1;
};

// One page of a print: a sheet, as the pupils get it or as its answer key, in colour or for a
// black-and-white printer; or a page of answers of several sheets.
struct TSheetPage
{
    TSheet Sheet;
    bool AnswerKey = false;
    // The water drawn as a light grey that every mark and number shows through on a monochrome
    // laser or a stencil printer, instead of cyan.
    bool BlackAndWhite = false;
    // On a page of the answer list, which shows no sheet (and counts as a page of answers).
    std::optional<TAnswerList> AnswerList {};
};
