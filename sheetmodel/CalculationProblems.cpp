#include "CalculationProblems.h"

TSheetSettings CalculationDefaults()
{
    TSheetSettings settings;
    settings.Kind = TProblemKind::Calculation;
    settings.Step = 0;
    settings.LowerEnd = 0;
    settings.UpperEnd = 0;
    return settings;
}

QString CalculationSettingsProblem(const TSheetSettings&)
{
    return QString();
}

std::vector<TProblem> CalculationProblems(const TSheetSettings&, int)
{
    return {};
}
