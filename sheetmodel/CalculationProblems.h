#pragma once

#include "Problem.h"
#include "Sheet.h"

// かさの計算: twelve problems like 「2L5dL ＋ 1L8dL ＝ □L□dL」 in the unit pair the teacher
// chooses (or in decimals of one unit, 「1.2L ＋ 0.5L ＝ □L」), adding, taking away or both, with
// or without carrying and borrowing, their operands written in both parts, some in one part only,
// or in the smaller unit alone; some results may have a part that is zero. No result is negative,
// and no two problems of a sheet are the same, not even with the operands of ＋ swapped.

TSheetSettings CalculationDefaults();
QString CalculationSettingsProblem(const TSheetSettings& settings);
// The problems of the sheet's settings and seed; none when the settings cannot give them.
std::vector<TProblem> CalculationProblems(const TSheetSettings& settings, int seed);

// Whether the first draw of the kind, before a sheet was kept from repeating a sum with its
// operands swapped, gave the settings and seed another sheet than today's: true for the few
// seeds whose first draw repeated one. Only the first forms (both parts, no zero part, a unit
// pair) were drawn then.
bool CalculationFirstDrawDiffers(const TSheetSettings& settings, int seed);

// What 問題の設定 writes for each operand form and for the zero parts, with examples in the
// chosen units: 「2L5dL ＋ 1L8dL の形」, 「答えが 4L や 6dL になる問題もまぜる」.
QString OperandFormCaption(TOperandForm forms, const TDrillChoices& choices);
QString ZeroPartsCaption(const TDrillChoices& choices);
