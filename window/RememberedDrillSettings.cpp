#include "RememberedDrillSettings.h"

#include "RememberedValues.h"

#include <QSettings>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// One choice of 問題の設定 as it is kept: the offer of the row that shows it, its key, and how it
// is taken from and put into the settings, as a whole number or as true or false.
struct TKeptChoice
{
    TSettingOffer Offer;
    const char* Key;
    bool YesNo;
    int (*Get)(const TSheetSettings& settings);
    void (*Set)(TSheetSettings& settings, int value);
};

// The choices of an offer are read together: the two ends of a range are good or not as a pair.
const TKeptChoice KeptChoices[] {
    { OffersDirections, "Directions", false,
        [](const TSheetSettings& s) { return int(s.Choices.Directions); },
        [](TSheetSettings& s, int value) { s.Choices.Directions = quint32(value); } },
    { OffersRange, "LowerEnd", false, [](const TSheetSettings& s) { return int(s.LowerEnd); },
        [](TSheetSettings& s, int value) { s.LowerEnd = value; } },
    { OffersRange, "UpperEnd", false, [](const TSheetSettings& s) { return int(s.UpperEnd); },
        [](TSheetSettings& s, int value) { s.UpperEnd = value; } },
    { OffersPlaceTable, "PlaceTable", true,
        [](const TSheetSettings& s) { return int(s.Choices.PlaceTable); },
        [](TSheetSettings& s, int value) { s.Choices.PlaceTable = value != 0; } },
    { OffersUnits, "Units", false, [](const TSheetSettings& s) { return int(s.Choices.Units); },
        [](TSheetSettings& s, int value) { s.Choices.Units = TUnitPair(value); } },
    { OffersOperations, "Operations", false,
        [](const TSheetSettings& s) { return int(s.Choices.Operations); },
        [](TSheetSettings& s, int value) { s.Choices.Operations = TOperations(value); } },
    { OffersCarrying, "Carrying", false,
        [](const TSheetSettings& s) { return int(s.Choices.Carrying); },
        [](TSheetSettings& s, int value) { s.Choices.Carrying = TCarrying(value); } },
    { OffersDecimals, "Decimals", true,
        [](const TSheetSettings& s) { return int(s.Choices.Decimals); },
        [](TSheetSettings& s, int value) { s.Choices.Decimals = value != 0; } },
    { OffersForms, "Forms", false, [](const TSheetSettings& s) { return int(s.Choices.Forms); },
        [](TSheetSettings& s, int value) { s.Choices.Forms = TOperandForm(value); } },
    { OffersZeroParts, "ZeroParts", true,
        [](const TSheetSettings& s) { return int(s.Choices.ZeroParts); },
        [](TSheetSettings& s, int value) { s.Choices.ZeroParts = value != 0; } },
    { OffersClockLevel, "Level", false,
        [](const TSheetSettings& s) { return int(s.Choices.Clock.Level); },
        [](TSheetSettings& s, int value) { s.Choices.Clock.Level = TClockLevel(value); } },
    { OffersGrade, "Grade", false, [](const TSheetSettings& s) { return s.Choices.Clock.Grade; },
        [](TSheetSettings& s, int value) { s.Choices.Clock.Grade = value; } },
    { OffersTimeUnits, "TimeUnits", false,
        [](const TSheetSettings& s) { return int(s.Choices.Clock.TimeUnits); },
        [](TSheetSettings& s, int value) { s.Choices.Clock.TimeUnits = TTimeUnits(value); } },
    { OffersHelperNumbers, "HelperNumbers", true,
        [](const TSheetSettings& s) { return int(s.Choices.Clock.HelperNumbers); },
        [](TSheetSettings& s, int value) { s.Choices.Clock.HelperNumbers = value != 0; } },
    { OffersShortHand, "ShortHand", true,
        [](const TSheetSettings& s) { return int(s.Choices.Clock.ShortHandDrawn); },
        [](TSheetSettings& s, int value) { s.Choices.Clock.ShortHandDrawn = value != 0; } },
};

QString KeyOf(const TKindRow& row, const TKeptChoice& choice)
{
    return QLatin1String(row.SettingsGroup) + QLatin1Char('/') + QLatin1String(choice.Key);
}

// The offers of the row that keep a choice, in the order of the table.
std::vector<TSettingOffer> OffersOf(const TKindRow& row)
{
    std::vector<TSettingOffer> offers;
    for (const TKeptChoice& choice : KeptChoices) {
        if ((row.Offers & choice.Offer)
            && std::find(offers.begin(), offers.end(), choice.Offer) == offers.end())
            offers.push_back(choice.Offer);
    }
    return offers;
}

std::optional<int> ReadChoice(const QSettings& store, const QString& key, bool yesNo)
{
    if (!yesNo)
        return ReadNumber(store, key);
    if (const std::optional<bool> yes = ReadYesNo(store, key))
        return int(*yes);
    return std::nullopt;
}

bool Keeps(const TKindRow& row)
{
    return row.SettingsGroup && row.Offers != 0;
}

} // namespace

TRememberedDrillSettings::TRememberedDrillSettings(QSettings& store)
    : FStore(store)
{ }

// Everything read is taken when the sheet can be made with it, as it can with what the program
// wrote. Else the choices are taken offer by offer, in the order of the dialog, each where every
// value of it reads and the settings still give a sheet with it: a range with an end that does
// not read, or too narrow for the directions read, is the default range.
TSheetSettings TRememberedDrillSettings::Read(const TKindRow& row) const
{
    TSheetSettings settings = row.Defaults();
    if (!Keeps(row))
        return settings;
    // The choices of `offer` as read into `into`, when every one of them reads.
    const auto takeRead = [&](TSheetSettings& into, TSettingOffer offer) {
        TSheetSettings taken = into;
        for (const TKeptChoice& choice : KeptChoices) {
            if (choice.Offer != offer)
                continue;
            const std::optional<int> value = ReadChoice(FStore, KeyOf(row, choice), choice.YesNo);
            if (!value)
                return;
            choice.Set(taken, *value);
        }
        into = taken;
    };
    TSheetSettings all = settings;
    for (TSettingOffer offer : OffersOf(row))
        takeRead(all, offer);
    if (PanelCanShow(all))
        return all;
    for (TSettingOffer offer : OffersOf(row)) {
        TSheetSettings taken = settings;
        takeRead(taken, offer);
        if (PanelCanShow(taken))
            settings = taken;
    }
    return settings;
}

void TRememberedDrillSettings::Write(const TSheetSettings& settings)
{
    const TKindRow& row = KindRowOf(settings);
    if (!Keeps(row))
        return;
    for (const TKeptChoice& choice : KeptChoices) {
        if (!(choice.Offer & row.Offers))
            continue;
        const int value = choice.Get(settings);
        if (choice.YesNo)
            FStore.setValue(KeyOf(row, choice), value != 0);
        else
            FStore.setValue(KeyOf(row, choice), value);
    }
}
