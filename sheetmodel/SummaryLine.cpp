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

} // namespace

QString SummaryLineOf(const TSheetSettings& settings)
{
    return PieceOf(CapacitySettings, &TCapacitySetting::BeakerCapacity, settings.Capacity)
        + PieceOf(DensitySettings, &TDensitySetting::ScaleCount, settings.Density)
        + PieceOf(StepSettings, &TStepSetting::Step, settings.Step) + QStringLiteral("範囲:")
        + QString::number(settings.LowerEnd) + QStringLiteral("cc ～ ")
        + QString::number(settings.UpperEnd) + QStringLiteral("cc, ") + UnitPieceOf(settings.Unit);
}
