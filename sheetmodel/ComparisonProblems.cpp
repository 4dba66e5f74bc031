#include "ComparisonProblems.h"

TSheetSettings ComparisonDefaults()
{
    TSheetSettings settings;
    settings.Kind = TProblemKind::Comparison;
    settings.Step = 0;
    settings.LowerEnd = 0;
    settings.UpperEnd = 0;
    return settings;
}

QString ComparisonSettingsProblem(const TSheetSettings&)
{
    return QString();
}

std::vector<TProblem> ComparisonProblems(const TSheetSettings&, int)
{
    return {};
}
