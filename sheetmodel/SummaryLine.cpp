#include "SummaryLine.h"

#include "SettingsTables.h"

namespace {

// The piece of the row whose `field` is `value`; none for a value missing from its table.
template <typename Table, typename Field, typename Value>
QString PieceOf(const Table& table, Field field, Value value)
{
    const int row = RowOf(table, field, value);
    return row < 0 ? QString() : QString::fromUtf8(table[std::size_t(row)].Text);
}

QString UnitPieceOf(CupKinds::TTypeUnitKind unit)
{
    const int item = CupKinds::UnitItem(unit);
    return item < 0 ? QString()
                    : QString::fromUtf8(CupKinds::UnitDescriptions[std::size_t(item)].SummaryText);
}

// "問題:1Lます, 刻み:1dL, 範囲:1L1dL ～ 3L9dL, 単位:L・dL"
QString SchoolSummaryLine(const TSchoolKind& kind, const TSheetSettings& settings)
{
    return QStringLiteral("問題:%1, 刻み:%2, 範囲:%3 ～ %4, 単位:%5")
        .arg(QString::fromUtf8(kind.Name), AmountText(kind, settings.Step),
            AmountText(kind, settings.LowerEnd), AmountText(kind, settings.UpperEnd),
            QString::fromUtf8(kind.UnitsText));
}

} // namespace

QString SummaryLineOf(const TSheetSettings& settings)
{
    if (const TSchoolKind* school = SchoolKindOf(settings.Kind))
        return SchoolSummaryLine(*school, settings);
    return PieceOf(CapacitySettings, &TCapacitySetting::BeakerCapacity, settings.Capacity)
        + PieceOf(DensitySettings, &TDensitySetting::ScaleCount, settings.Density)
        + PieceOf(StepSettings, &TStepSetting::Step, settings.Step) + QStringLiteral("範囲:")
        + QString::number(settings.LowerEnd) + QStringLiteral("cc ～ ")
        + QString::number(settings.UpperEnd) + QStringLiteral("cc, ") + UnitPieceOf(settings.Unit);
}
