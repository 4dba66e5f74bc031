#pragma once

#include "ClockChoices.h"
#include "Problem.h"

#include <array>
#include <vector>

// 時間の たんい of grade 3: twelve problems that change between 分 and 秒 (1分＝60秒) or between
// 時間 and 分 (1時間＝60分), as in 「80秒＝□分□秒」 and 「1分20秒＝□秒」.

constexpr int TimeUnitProblemsOnASheet = 12;

// The sheet's problems in the order of their numbers, all different, as many of each direction
// as twelve allows; none for units outside the list.
std::vector<TProblem> TimeUnitProblems(TTimeUnits units, int seed);
