/*
 * Turns a sheet's settings into one line of labelled pieces. SummaryLineOf hands them to the
 * Summary of their kind's row, and the writers below share its signature. The cup and school lines
 * have a fixed shape, while the drill and clock lines collect the pieces their row's Offers flags
 * allow and join them with commas. Values pass through small lookups that give an empty string
 * when a table has no entry.
 */
#include "SummaryLine.h"

#include "KindTable.h"
#include "SettingsTables.h"
#include "Volume.h"

#include <bitset>

namespace {

// The piece of the row whose `field` is `value`; none for a value missing from its table.
template <typename Table, typename Field, typename Value>
QString PieceOf(const Table& table, Field field, Value value)
{
    const int row = RowOf(table, field, value);
    // The sign is tested before the cast, because -1 as std::size_t would index far past the
    // table.
    return row < 0 ? QString() : QString::fromUtf8(table[std::size_t(row)].Text);
}

QString UnitPieceOf(CupKinds::TTypeUnitKind unit)
{
    const int item = CupKinds::UnitItem(unit);
    return item < 0 ? QString()
                    : QString::fromUtf8(CupKinds::UnitDescriptions[std::size_t(item)].SummaryText);
}

template <std::size_t N, typename Choice>
QString NameOf(const std::array<const char*, N>& names, Choice choice)
{
    // A negative choice wraps to a huge number here, so the one comparison with N refuses both
    // ends. The names must stand in the order of the enum's values.
    const auto row = std::size_t(choice);
    return row < N ? QString::fromUtf8(names[row]) : QString();
}

QString CalculationUnitsName(const TDrillChoices& choices)
{
    const int row = CalculationUnitsRow(choices);
    return row < 0 ? QString() : QString::fromUtf8(CalculationUnits[std::size_t(row)].Name);
}

} // namespace

QString SummaryLineOf(const TSheetSettings& settings)
{
    return KindRowOf(settings).Summary(settings);
}

QString CupSummaryLine(const TSheetSettings& settings)
{
    // No separator is added between the table pieces, so each brings its own; a missing piece then
    // leaves no stray comma.
    return PieceOf(CapacitySettings, &TCapacitySetting::BeakerCapacity, settings.Capacity)
        + PieceOf(DensitySettings, &TDensitySetting::ScaleCount, settings.Density)
        + PieceOf(StepSettings, &TStepSetting::Step, settings.Step) + QStringLiteral("範囲:")
        + QString::number(settings.LowerEnd) + QStringLiteral("cc ～ ")
        + QString::number(settings.UpperEnd) + QStringLiteral("cc, ") + UnitPieceOf(settings.Unit);
}

QString SchoolSummaryLine(const TSheetSettings& settings)
{
    // School is dereferenced untested, so only settings whose row has one may come here.
    const TSchoolKind& kind = *KindRowOf(settings).School;
    return QStringLiteral("問題:%1, 刻み:%2, 範囲:%3 ～ %4, 単位:%5")
        .arg(QString::fromUtf8(kind.Name), AmountText(kind, settings.Step),
            AmountText(kind, settings.LowerEnd), AmountText(kind, settings.UpperEnd),
            QString::fromUtf8(kind.UnitsText));
}

QString DrillSummaryLine(const TSheetSettings& settings)
{
    const TKindRow& row = KindRowOf(settings);
    const TDrillChoices& choices = settings.Choices;
    QStringList pieces { QStringLiteral("問題:") + QString::fromUtf8(row.Name) };
    // Directions is a set of bits and only their number is written: 0b101 gives 向き:2種類.
    if (row.Offers & OffersDirections)
        pieces << QStringLiteral("向き:%1種類").arg(std::bitset<32>(choices.Directions).count());
    if (row.Offers & OffersRange) {
        using Volume::TForm;
        pieces << QStringLiteral("範囲:%1 ～ %2")
                      .arg(Volume::Text(settings.LowerEnd, TForm::LitresMillilitres),
                          Volume::Text(settings.UpperEnd, TForm::LitresMillilitres));
    }
    // Decimal sheets take their unit name from another table. A choice found in neither leaves the
    // label with nothing after it.
    if (row.Offers & OffersUnits)
        pieces << QStringLiteral("単位:")
                + (choices.Decimals ? CalculationUnitsName(choices)
                                    : NameOf(UnitPairNames, choices.Units));
    if (row.Offers & OffersOperations)
        pieces << QStringLiteral("計算:") + NameOf(OperationNames, choices.Operations);
    if (row.Offers & OffersCarrying)
        pieces << QStringLiteral("くり上がり・くり下がり:")
                + NameOf(CarryingNames, choices.Carrying);
    // BothParts goes unmentioned, as do the two switches below when they are off.
    if ((row.Offers & OffersForms) && choices.Forms != TOperandForm::BothParts)
        pieces << QStringLiteral("式:") + NameOf(OperandFormNames, choices.Forms);
    if ((row.Offers & OffersZeroParts) && choices.ZeroParts)
        pieces << QStringLiteral("0の位:あり");
    if ((row.Offers & OffersPlaceTable) && choices.PlaceTable)
        pieces << QStringLiteral("たすけの表:あり");
    return pieces.join(QStringLiteral(", "));
}

QString ClockSummaryLine(const TSheetSettings& settings)
{
    const TKindRow& row = KindRowOf(settings);
    const TClockChoices& clock = settings.Choices.Clock;
    QStringList pieces { QStringLiteral("問題:") + QString::fromUtf8(row.Name) };
    if (row.Offers & OffersClockLevel)
        pieces << QStringLiteral("段階:") + NameOf(ClockLevelNames, clock.Level);
    if (row.Offers & OffersGrade)
        pieces << QStringLiteral("学年:%1年").arg(clock.Grade);
    if (row.Offers & OffersTimeUnits)
        pieces << QStringLiteral("単位:") + NameOf(TimeUnitsNames, clock.TimeUnits);
    // Both tests matter: a switch left on in a kind that does not offer it prints nothing.
    if ((row.Offers & OffersShortHand) && clock.ShortHandDrawn)
        pieces << QStringLiteral("みじかい はり:あり");
    if ((row.Offers & OffersHelperNumbers) && clock.HelperNumbers)
        pieces << QStringLiteral("たすけの数字:あり");
    return pieces.join(QStringLiteral(", "));
}
