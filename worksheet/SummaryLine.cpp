/*
 * Writes a sheet's settings as one line of text. SummaryLineOf looks up the piece for each setting
 * and ComposeSummaryLine joins them around the range.
 */
#include "SummaryLine.h"

#include "SettingsTables.h"

// The pieces bring their own comma and blank, so none are added between them; ends 100 and 900
// give "範囲:100cc ～ 900cc, ".
QString ComposeSummaryLine(const TSummaryTexts& texts, qint32 lowerEnd, qint32 upperEnd)
{
    return texts.CapacityText + texts.DensityText + texts.DivisionText + QStringLiteral("範囲:")
        + QString::number(lowerEnd) + QStringLiteral("cc ～ ") + QString::number(upperEnd)
        + QStringLiteral("cc, ") + texts.UnitText;
}

namespace {

// A setting missing from its table writes no piece, as one not yet chosen.
template <typename Table, typename Field, typename Value>
QString PieceOf(const Table& table, Field field, Value value)
{
    // A negative row means no match and must be caught before the cast to an unsigned index.
    const int row = RowOf(table, field, value);
    return row < 0 ? QString() : QString::fromUtf8(table[std::size_t(row)].Text);
}

} // namespace

QString SummaryLineOf(const TSheetSettings& settings)
{
    const TSummaryTexts texts {
        PieceOf(CapacitySettings, &TCapacitySetting::BeakerCapacity, settings.Capacity),
        PieceOf(DensitySettings, &TDensitySetting::ScaleCount, settings.Density),
        PieceOf(StepSettings, &TStepSetting::Step, settings.Step),
        QString::fromUtf8(CupKinds::UnitDescription(settings.Unit).SummaryText),
    };
    return ComposeSummaryLine(texts, settings.LowerEnd, settings.UpperEnd);
}
