#include "WordProblems.h"

TSheetSettings WordProblemDefaults()
{
    TSheetSettings settings;
    settings.Kind = TProblemKind::WordProblems;
    settings.Step = 0;
    settings.LowerEnd = 0;
    settings.UpperEnd = 0;
    return settings;
}

QString WordProblemSettingsProblem(const TSheetSettings&)
{
    return QString();
}

std::vector<TProblem> WordProblemsOf(const TSheetSettings&, int)
{
    return {};
}
