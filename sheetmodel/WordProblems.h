#pragma once

#include "Problem.h"
#include "Sheet.h"

// 文章題: six short stories that put two amounts together (あわせて), take one away (のこり) or
// compare them (ちがい), in the chosen unit pair; the pupil writes the しき and the こたえ.

TSheetSettings WordProblemDefaults();
QString WordProblemSettingsProblem(const TSheetSettings& settings);
// The problems of the sheet's settings and seed; none when the settings cannot give them.
std::vector<TProblem> WordProblemsOf(const TSheetSettings& settings, int seed);
