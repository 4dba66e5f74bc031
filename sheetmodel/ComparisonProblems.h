#pragma once

#include "Problem.h"
#include "Sheet.h"

// かさくらべ: twelve problems like 「13dL ○ 1L2dL」, two amounts written in different units of the
// chosen pair; the pupil writes ＞, ＜ or ＝ in the circle.

TSheetSettings ComparisonDefaults();
QString ComparisonSettingsProblem(const TSheetSettings& settings);
// The problems of the sheet's settings and seed; none when the settings cannot give them.
std::vector<TProblem> ComparisonProblems(const TSheetSettings& settings, int seed);
