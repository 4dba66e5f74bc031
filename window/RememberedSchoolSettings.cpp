#include "RememberedSchoolSettings.h"

#include "KindTable.h"
#include "RememberedValues.h"
#include "SchoolSheetLayout.h"

#include <QSettings>
#include <algorithm>

namespace {

QString GroupOf(TProblemKind kind)
{
    const char* group = KindRowOf(kind).SettingsGroup;
    return group ? QLatin1String(group) : QString();
}

const QString StepKey = QStringLiteral("Step");
const QString LowerEndKey = QStringLiteral("LowerEnd");
const QString UpperEndKey = QStringLiteral("UpperEnd");
const QString NumberedMarksKey = QStringLiteral("NumberedMarks");

// The steps 問題の設定 offers: a step whose marks would run together on paper is not among them,
// though sheets numbered with it still open.
bool Offers(const TSchoolKind& kind, int step)
{
    return step > 0 && std::find(kind.Steps.begin(), kind.Steps.end(), step) != kind.Steps.end()
        && TSchoolSheetLayout::StepIsLegible(kind, step);
}

} // namespace

TSheetSettings DefaultSchoolSettings(const TSchoolKind& kind)
{
    TSheetSettings settings;
    settings.Kind = kind.Kind;
    settings.Step = kind.Steps[0];
    settings.LowerEnd = kind.DefaultLowerEnd;
    settings.UpperEnd = kind.DefaultUpperEnd;
    settings.NumberedMarks = kind.MarksNumberedByDefault;
    return settings;
}

// Only a reference is kept, so the store must outlive this object.
TRememberedSchoolSettings::TRememberedSchoolSettings(QSettings& store)
    : FStore(store)
{ }

// The step comes first, since the range is good or not with it; a range that is not good with
// the step read is the default range, and where that is not good with it either, the default
// step too.
TSheetSettings TRememberedSchoolSettings::Read(const TSchoolKind& kind) const
{
    TSheetSettings settings = DefaultSchoolSettings(kind);
    const QString group = GroupOf(kind.Kind);
    if (group.isEmpty())
        return settings;
    // Gives the full path "group/name", the same entry that Write reaches through beginGroup.
    const auto key = [&group](const QString& name) { return group + QLatin1Char('/') + name; };

    if (const std::optional<int> step = ReadNumber(FStore, key(StepKey));
        step && Offers(kind, *step))
        settings.Step = *step;
    const std::optional<int> lowerEnd = ReadNumber(FStore, key(LowerEndKey));
    const std::optional<int> upperEnd = ReadNumber(FStore, key(UpperEndKey));
    // The ends are taken only as a pair: with one missing or unreadable, both stay at their
    // defaults, since a stored end beside a default one could make a range nobody chose.
    if (lowerEnd && upperEnd
        && SchoolRangeProblem(kind, settings.Step, *lowerEnd, *upperEnd).isEmpty()) {
        settings.LowerEnd = *lowerEnd;
        settings.UpperEnd = *upperEnd;
    } else if (!SchoolRangeProblem(kind, settings.Step, settings.LowerEnd, settings.UpperEnd)
                    .isEmpty()) {
        settings.Step = kind.Steps[0];
    }
    // Write stores this value for each kind with a group, so a kind whose marks cannot be numbered
    // has to ignore it here.
    if (kind.MarksCanBeNumbered) {
        if (const std::optional<bool> numbered = ReadYesNo(FStore, key(NumberedMarksKey)))
            settings.NumberedMarks = *numbered;
    }
    return settings;
}

void TRememberedSchoolSettings::Write(const TSheetSettings& settings)
{
    const QString group = GroupOf(settings.Kind);
    if (group.isEmpty())
        return;
    FStore.beginGroup(group);
    FStore.setValue(StepKey, settings.Step);
    FStore.setValue(LowerEndKey, settings.LowerEnd);
    FStore.setValue(UpperEndKey, settings.UpperEnd);
    FStore.setValue(NumberedMarksKey, settings.NumberedMarks);
    FStore.endGroup();
}
