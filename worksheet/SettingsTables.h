#pragma once

#include "MeasuringCup.h"

#include <array>

// What each choice of the settings panel stands for. The handlers look their choice up here;
// the cascades between the settings live in the window's handlers.

struct TCapacitySetting
{
    const char* Item;
    TMeasuringCup::TTypeBeakerCapacity BeakerCapacity;
    int Capacity; // cc; also the upper bound of both range ends
    int OwnStep; // the step a new capacity starts with; every step up to it is enabled
    const char* Text; // summary piece
};

constexpr std::array<TCapacitySetting, 4> CapacitySettings { {
    { " 100cc", TMeasuringCup::bc0100, 100, 10, "容量:100cc, " },
    { " 200cc", TMeasuringCup::bc0200, 200, 20, "容量:200cc, " },
    { " 500cc", TMeasuringCup::bc0500, 500, 50, "容量:500cc, " },
    { "1000cc", TMeasuringCup::bc1000, 1000, 100, "容量:1000cc, " },
} };

struct TDensitySetting
{
    const char* Item;
    TMeasuringCup::TTypeScaleCount ScaleCount;
    const char* Text;
};

constexpr std::array<TDensitySetting, 3> DensitySettings { {
    { "疎", TMeasuringCup::scFew, "目盛の間隔:疎, " },
    { "中", TMeasuringCup::scMedium, "目盛の間隔:中, " },
    { "密", TMeasuringCup::scLot, "目盛の間隔:密, " },
} };

struct TUnitSetting
{
    const char* Item;
    TMeasuringCup::TTypeUnitKind UnitKind;
    // The answer blank: the underlined blanks are the line the pupil writes on, the unit stands
    // at its right end. A full-width blank is two half-width cells wide in the sheet's fixed-pitch
    // font, so both captions are 19 cells wide.
    const char* AnswerCaption;
    const char* Text;
};

constexpr std::array<TUnitSetting, 2> UnitSettings { {
    { "cc", TMeasuringCup::ukSign, "\u3000     \u3000        cc", "単位:cc" },
    { "ミリリットル", TMeasuringCup::ukJapanese, "\u3000     ミリリットル", "単位:ミリリットル" },
} };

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

constexpr int DrawnAmounts = 6;
