/*
 * Holds the state of one worksheet and keeps its sheet number honest. Whatever replaces or edits
 * the shown settings ends in UpdateNumber, which compares them with the settings kept from the
 * last successful draw. Changing settings or kind leaves the amounts as they are; only Draw
 * replaces them. Settings of kinds set in the panel are parked in one slot, those of the other
 * kinds in an array indexed by table row.
 */
#include "Worksheet.h"

#include "SettingsTables.h"
#include "SheetNumber.h"

TWorksheet::TKindSettings TWorksheet::DefaultKindSettings()
{
    TKindSettings settings;
    for (std::size_t i = 0; i < KindRows.size(); ++i)
        settings[i] = KindRows[i].Defaults();
    return settings;
}

TWorksheet::TWorksheet(const TKindSettings& kindSettings)
    : FKindSettings(kindSettings)
{
    UpdateNumber();
}

bool TWorksheet::ShowsCupsInCc() const
{
    return IsSetInPanel(FSheet.Settings.Kind);
}

bool TWorksheet::IsSetInPanel(TProblemKind kind)
{
    return KindRowOf(kind).SettingsPage == TSettingsPage::Panel;
}

void TWorksheet::UpdateNumber()
{
    // Recomputed from both settings, not cleared on a change, so undoing a change can bring the
    // number back without a new draw.
    FSheet.HasNumber = FDrawnSettings && DrawSameAmounts(*FDrawnSettings, FSheet.Settings);
}

void TWorksheet::SetCapacity(CupKinds::TTypeBeakerCapacity capacity)
{
    FSheet.Settings.Capacity = capacity;
    UpdateNumber();
}

void TWorksheet::SetDensity(CupKinds::TTypeScaleCount density)
{
    FSheet.Settings.Density = density;
    UpdateNumber();
}

void TWorksheet::SetUnit(CupKinds::TTypeUnitKind unit)
{
    FSheet.Settings.Unit = unit;
    UpdateNumber();
}

void TWorksheet::SetStep(int step)
{
    FSheet.Settings.Step = step;
    UpdateNumber();
}

void TWorksheet::SetRange(int lowerEnd, int upperEnd)
{
    FSheet.Settings.LowerEnd = lowerEnd;
    FSheet.Settings.UpperEnd = upperEnd;
    UpdateNumber();
}

std::optional<qint64> TWorksheet::RangeEndMovedAway(
    qint64 lowerEnd, qint64 upperEnd, int step, int direction)
{
    if (double(upperEnd - lowerEnd) / step >= MinimumStepsInRange)
        return std::nullopt;
    // With ends 100 and 300 and step 100, if that span is too short, direction +1 gives 400 and -1
    // gives 0.
    return (direction > 0 ? upperEnd : lowerEnd) + direction * qint64(step);
}

TAmountDraw TWorksheet::Draw(int seed)
{
    TAmountDraw draw = DrawAmounts(FSheet.Settings, seed);
    if (draw.Succeeded()) {
        FSheet.Amounts = draw.Amounts;
        FSheet.Seed = seed;
        FDrawnSettings = FSheet.Settings;
    } else {
        // The old amounts and seed stay, but without drawn settings no later settings change can
        // give them a number; only a successful draw can.
        FDrawnSettings.reset();
    }
    UpdateNumber();
    return draw;
}

void TWorksheet::ChooseKind(TProblemKind kind)
{
    if (kind == FSheet.Settings.Kind)
        return;
    // Must run before the assignment below, which overwrites the only copy of the panel's current
    // settings.
    if (ShowsCupsInCc())
        FCcSettings = FSheet.Settings;
    FSheet.Settings = IsSetInPanel(kind) ? FCcSettings : FKindSettings[RowIndexOf(kind)];
    UpdateNumber();
}

void TWorksheet::TakeKindSettings(const TSheetSettings& chosen)
{
    FKindSettings[RowIndexOf(chosen.Kind)] = chosen;
    FSheet.Settings = chosen;
    UpdateNumber();
}

const TSheetSettings& TWorksheet::KindSettings(TProblemKind kind) const
{
    return FKindSettings[RowIndexOf(kind)];
}

QString TWorksheet::PdfFileName() const
{
    const TKindRow& row = KindRowOf(FSheet.Settings);
    QString name = row.FileName ? row.FileName(FSheet.Settings) : QString::fromUtf8(row.Name);
    if (const QString number = SheetNumber(FSheet); !number.isEmpty())
        name += QStringLiteral("_") + number;
    if (FAnswerKey)
        name += QStringLiteral("_こたえ");
    return name + QStringLiteral(".pdf");
}
