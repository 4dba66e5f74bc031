#pragma once

#include "CupKinds.h"
#include "Sheet.h"

#include <array>

// What each choice of the settings panel stands for. The handlers look their choice up here;
// the cascades between the settings live in the window's handlers.

// The row of a table whose `Field` equals `value`; tables are short.
template <typename Table, typename Value, typename Field>
constexpr int RowOf(const Table& table, Field field, Value value)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].*field == value)
            return int(i);
    }
    return -1;
}

struct TCapacitySetting
{
    const char* Item;
    CupKinds::TTypeBeakerCapacity BeakerCapacity;
    int Capacity; // cc; also the upper bound of both range ends
    int OwnStep; // the step a new capacity starts with; every step up to it is enabled
    const char* Text; // summary piece
};

constexpr std::array<TCapacitySetting, 4> CapacitySettings { {
    { " 100cc", CupKinds::bc0100, 100, 10, "容量:100cc, " },
    { " 200cc", CupKinds::bc0200, 200, 20, "容量:200cc, " },
    { " 500cc", CupKinds::bc0500, 500, 50, "容量:500cc, " },
    { "1000cc", CupKinds::bc1000, 1000, 100, "容量:1000cc, " },
} };

struct TDensitySetting
{
    const char* Item;
    CupKinds::TTypeScaleCount ScaleCount;
    const char* Text;
};

constexpr std::array<TDensitySetting, 3> DensitySettings { {
    { "疎", CupKinds::scFew, "目盛の間隔:疎, " },
    { "中", CupKinds::scMedium, "目盛の間隔:中, " },
    { "密", CupKinds::scLot, "目盛の間隔:密, " },
} };

// The units are described with the cups: CupKinds::UnitDescriptions.

struct TStepSetting
{
    int Step; // cc
    const char* Caption; // of its radio button
    const char* Text; // summary piece
};

constexpr std::array<TStepSetting, 7> StepSettings { {
    { 1, "1cc", "刻み:1cc, " },
    { 2, "2cc", "刻み:2cc, " },
    { 5, "5cc", "刻み:5cc, " },
    { 10, "10cc", "刻み:10cc, " },
    { 20, "20cc", "刻み:20cc, " },
    { 50, "50cc", "刻み:50cc, " },
    { 100, "100cc", "刻み:100cc, " },
} };

// The range needs at least this many steps between its ends, so that six different amounts fit.
constexpr int MinimumStepsInRange = 5;

// Whether the settings panel can show `settings` and draw from them: a capacity, density, step
// and unit of its tables, a step its capacity enables, and ends as the range edits keep them,
// both within 0 … the capacity (the edits' bounds) and at least five steps apart (closer ends
// move apart as soon as they change), so that six different amounts can be drawn. A sheet can
// have a number only when its settings pass. A school kind passes with the settings its own
// dialog, 問題の設定, can choose: the numbers of the marks too, which stay as the kind has them
// where the dialog offers no choice.
inline bool PanelCanShow(const TSheetSettings& settings)
{
    if (const TSchoolKind* school = SchoolKindOf(settings.Kind))
        return (school->MarksCanBeNumbered
                   || settings.NumberedMarks == school->MarksNumberedByDefault)
            && SchoolRangeProblem(*school, settings.Step, settings.LowerEnd, settings.UpperEnd)
                   .isEmpty();
    const int capacity
        = RowOf(CapacitySettings, &TCapacitySetting::BeakerCapacity, settings.Capacity);
    if (capacity < 0 || RowOf(DensitySettings, &TDensitySetting::ScaleCount, settings.Density) < 0
        || RowOf(StepSettings, &TStepSetting::Step, settings.Step) < 0
        || CupKinds::UnitItem(settings.Unit) < 0)
        return false;
    const TCapacitySetting& row = CapacitySettings[std::size_t(capacity)];
    return settings.Step <= row.OwnStep && settings.LowerEnd >= 0
        && settings.UpperEnd <= row.Capacity
        && qint64(settings.UpperEnd) - settings.LowerEnd
        >= qint64(MinimumStepsInRange) * settings.Step;
}
