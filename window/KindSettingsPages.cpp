/*
 * Joins two settings dialogs, and the stores that remember their choices, to the interface the
 * window works with. The pages hold no state: Open hands the dialog's settings to the callback on
 * acceptance, while Remembered and Remember pass through a short-lived wrapper around the store.
 * SettingsPageOf picks the shared page object by the row's SettingsPage value.
 */
#include "KindSettingsPages.h"

#include "DrillSettingsDialog.h"
#include "OpenDialog.h"
#include "ProblemSettingsDialog.h"
#include "RememberedDrillSettings.h"
#include "RememberedSchoolSettings.h"

namespace {

// The range, the step and the numbers of the marks of a school container.
class TSchoolContainersPage : public TKindSettingsPage
{
public:
    void Open(const TSheetSettings& shown, QWidget* parent, const TTaken& taken) const override
    {
        // The row must have a School, as it is dereferenced unchecked here and in Remembered.
        auto* dialog = new TProblemSettingsDialog(*KindRowOf(shown).School, shown, parent);
        OpenDialog(dialog, [dialog, taken] { taken(dialog->Settings()); });
    }
    TSheetSettings Remembered(const TKindRow& row, QSettings& store) const override
    {
        return TRememberedSchoolSettings(store).Read(*row.School);
    }
    void Remember(const TSheetSettings& chosen, QSettings& store) const override
    {
        TRememberedSchoolSettings(store).Write(chosen);
    }
};

// The choices the row of a kind whose problems are written offers.
class TWrittenChoicesPage : public TKindSettingsPage
{
public:
    void Open(const TSheetSettings& shown, QWidget* parent, const TTaken& taken) const override
    {
        auto* dialog = new TDrillSettingsDialog(KindRowOf(shown), shown, parent);
        OpenDialog(dialog, [dialog, taken] { taken(dialog->Settings()); });
    }
    TSheetSettings Remembered(const TKindRow& row, QSettings& store) const override
    {
        return TRememberedDrillSettings(store).Read(row);
    }
    void Remember(const TSheetSettings& chosen, QSettings& store) const override
    {
        TRememberedDrillSettings(store).Write(chosen);
    }
};

} // namespace

// By TSettingsPage; the panel has no page.
const TKindSettingsPage* SettingsPageOf(const TKindRow& row)
{
    static const TSchoolContainersPage school;
    static const TWrittenChoicesPage written;
    // The position is the numeric value of SettingsPage, so a new value needs its entry at the
    // same place; the index is not checked.
    static const std::array<const TKindSettingsPage*, 3> pages { nullptr, &school, &written };
    return pages[std::size_t(row.SettingsPage)];
}
