#pragma once

#include <QObject>
#include <array>

// What a measuring cup can be set to besides its numbers: its capacity, how dense its scale is
// and how its unit is written. Plain enumerations, so that tables of settings need no widget.
namespace CupKinds {
Q_NAMESPACE

enum TTypeBeakerCapacity { bc0100, bc0200, bc0500, bc1000 };
Q_ENUM_NS(TTypeBeakerCapacity)
enum TTypeScaleCount { scFew, scMedium, scLot };
Q_ENUM_NS(TTypeScaleCount)
enum TTypeUnitKind { ukJapanese, ukSign };
Q_ENUM_NS(TTypeUnitKind)

// Everything that tells one unit from the other, in one place.
struct TUnitDescription
{
    TTypeUnitKind Kind;
    const char* Item; // the choice in the settings panel
    const char* CupCaption; // beside the scale of every cup, centred in its box
    const char* Spoken; // the unit as a screen reader reads it
    // The answer blank: the underlined blanks are the line the pupil writes on, the unit stands
    // at its right end. A full-width blank is two half-width cells wide in the sheet's
    // fixed-pitch font, so both captions are 19 cells wide.
    const char* AnswerCaption;
    const char* SummaryText; // the last piece of the sheet's summary line
};

// In the order of the settings panel's unit choices.
constexpr std::array<TUnitDescription, 2> UnitDescriptions { {
    { ukSign, "cc", "     cc     ", "cc", "\u3000     \u3000        cc", "単位:cc" },
    { ukJapanese, "ミリリットル", "ミリリットル", "ミリリットル", "\u3000     ミリリットル",
        "単位:ミリリットル" },
} };

// The unit's place among the panel's choices.
constexpr int UnitItem(TTypeUnitKind kind)
{
    for (std::size_t i = 0; i < UnitDescriptions.size(); ++i) {
        if (UnitDescriptions[i].Kind == kind)
            return int(i);
    }
    return -1;
}

constexpr const TUnitDescription& UnitDescription(TTypeUnitKind kind)
{
    return UnitDescriptions[std::size_t(UnitItem(kind))];
}

} // namespace CupKinds
