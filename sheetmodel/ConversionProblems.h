#pragma once

#include "Problem.h"
#include "Sheet.h"
#include "Volume.h"

#include <array>

// 単位の換算: twelve problems like 「1L3dL ＝ □dL」, each in one of the directions the teacher
// ticks, its amount drawn from the range.

struct TConversionDirection
{
    const char* Caption; // in 問題の設定
    Volume::TForm From;
    Volume::TForm To;
    int Step; // mL between two amounts of the direction
    bool ByDefault; // the five of grade 2 that its textbooks give first are ticked at first
    int Grade; // the school year that teaches it
};

extern const std::array<TConversionDirection, 11> ConversionDirections;

// The direction as 問題の設定 offers it, with the year that teaches it: 「L と dL → dL（2年）」.
QString DirectionCaption(const TConversionDirection& direction);

// Directions, range 100 mL … 5 L, no place table.
TSheetSettings ConversionDefaults();
QString ConversionSettingsProblem(const TSheetSettings& settings);
// The problems of the sheet's settings and seed; none when the settings cannot give them.
std::vector<TProblem> ConversionProblems(const TSheetSettings& settings, int seed);

// The range a conversion sheet may draw from, in mL; its ends lie on whole decilitres.
constexpr int ConversionLeast = 100;
constexpr int ConversionMost = 10000;
constexpr int ConversionRangeStep = 100;
