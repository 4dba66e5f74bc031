#include "SummaryLine.h"

QString ComposeSummaryLine(const TSummaryTexts& texts, qint32 lowerEnd, qint32 upperEnd)
{
    return texts.CapacityText + texts.DensityText + texts.DivisionText + QStringLiteral("範囲:")
        + QString::number(lowerEnd) + QStringLiteral("cc ～ ") + QString::number(upperEnd)
        + QStringLiteral("cc, ") + texts.UnitText;
}
