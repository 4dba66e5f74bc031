#pragma once

#include "Problem.h"
#include "Sheet.h"

// 文章題: six short stories that put two amounts together (あわせて), take one away (のこり) or
// compare them (ちがい), in the chosen unit pair; the pupil writes the しき and the こたえ. Each
// story names containers that can hold its amounts: a PET bottle in dL and mL, a bucket in L.

TSheetSettings WordProblemDefaults();
QString WordProblemSettingsProblem(const TSheetSettings& settings);
// The problems of the sheet's settings and seed; none when the settings cannot give them.
std::vector<TProblem> WordProblemsOf(const TSheetSettings& settings, int seed);

// A container a story names and the amounts it holds in the story, in mL: a kettle that gives
// some away holds the first amount and what is left.
struct TStoryContainer
{
    QString Name;
    std::vector<int> Holds;
};
// The containers each problem of WordProblemsOf names, in the order of the problems.
std::vector<std::vector<TStoryContainer>> WordProblemContainers(
    const TSheetSettings& settings, int seed);
