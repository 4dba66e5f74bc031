#pragma once

#include "Problem.h"
#include "Sheet.h"

// かさの計算: twelve problems like 「2L5dL ＋ 1L8dL ＝ □L□dL」 in the unit pair the teacher
// chooses, adding, taking away or both, with or without carrying and borrowing; no result is
// negative.

TSheetSettings CalculationDefaults();
QString CalculationSettingsProblem(const TSheetSettings& settings);
// The problems of the sheet's settings and seed; none when the settings cannot give them.
std::vector<TProblem> CalculationProblems(const TSheetSettings& settings, int seed);
