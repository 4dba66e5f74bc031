#pragma once

#include "AmountDraw.h"
#include "KindTable.h"
#include "Sheet.h"

#include <QString>
#include <array>
#include <optional>

// The worksheet a window shows, as a value without widgets: the sheet with its settings and its
// last draw, the kind shown, each kind's settings kept for the way back during a run, the answer
// key and the look for black-and-white printers. The window forwards what the teacher does and
// shows what this says; tests ask it directly.
class TWorksheet
{
public:
    // Each kind's settings by its row in KindRows.
    using TKindSettings = std::array<TSheetSettings, KindRows.size()>;
    // Every kind's defaults.
    static TKindSettings DefaultKindSettings();

    // On the measuring cup in cc, each other kind starting from `kindSettings` (those remembered
    // from an earlier run) when it is first chosen.
    explicit TWorksheet(const TKindSettings& kindSettings = DefaultKindSettings());

    // The sheet shown. It has a number while its amounts are the draw of the settings shown:
    // after a failed draw, or a change since the last draw of what the draw depends on (the range,
    // the capacity, the step, the kind's choices), it has none.
    const TSheet& Sheet() const { return FSheet; }
    const TSheetSettings& Settings() const { return FSheet.Settings; }
    bool ShowsCupsInCc() const;

    // The measuring cup's settings, as its panel sets them.
    void SetCapacity(CupKinds::TTypeBeakerCapacity capacity);
    void SetDensity(CupKinds::TTypeScaleCount density);
    void SetUnit(CupKinds::TTypeUnitKind unit);
    void SetStep(int step);
    void SetRange(int lowerEnd, int upperEnd);

    // The range rule of the cup: six different amounts need the range to span at least
    // MinimumStepsInRange steps. The value the end `direction` names (+1 the upper, -1 the
    // lower) moves to, one step away from the other end, while the range spans too few; none
    // once it spans enough.
    static std::optional<qint64> RangeEndMovedAway(
        qint64 lowerEnd, qint64 upperEnd, int step, int direction);

    // Draws the problems of the settings shown from `seed`. A draw that succeeds is the sheet's
    // from now on, with its number; one that stops short leaves the amounts shown, without a
    // number. The answer is the draw, as far as it got.
    TAmountDraw Draw(int seed);

    // Shows problems of `kind`: the cup's settings as they were left, or the kind's own as last
    // taken in this run (at first, as the worksheet started). Nothing is drawn.
    void ChooseKind(TProblemKind kind);
    // The settings of 問題の設定 (or of a number opened) for the kind they name, which is shown.
    void TakeKindSettings(const TSheetSettings& chosen);
    // Those kept for `kind` while another is shown.
    const TSheetSettings& KindSettings(TProblemKind kind) const;

    bool AnswerKey() const { return FAnswerKey; }
    void SetAnswerKey(bool answerKey) { FAnswerKey = answerKey; }
    bool BlackAndWhite() const { return FBlackAndWhite; }
    void SetBlackAndWhite(bool blackAndWhite) { FBlackAndWhite = blackAndWhite; }
    // The page every drawing of the sheet shown gets: with its key and look as shown.
    TSheetPage Page() const { return { FSheet, FAnswerKey, FBlackAndWhite }; }

    // The name a PDF file of the page shown is offered under: the kind (the capacity for the
    // measuring cup in cc), the sheet number where it has one and 「こたえ」 for its key.
    QString PdfFileName() const;

private:
    // Whether `kind` is set up in the window's panel, whose settings it keeps while another is
    // shown.
    static bool IsSetInPanel(TProblemKind kind);
    void UpdateNumber();

    TSheet FSheet;
    // What the amounts shown were drawn with; none after a failed draw.
    std::optional<TSheetSettings> FDrawnSettings;
    TSheetSettings FCcSettings; // while another kind is shown
    TKindSettings FKindSettings;
    bool FAnswerKey = false;
    bool FBlackAndWhite = false;
};
