#pragma once

#include "AmountDraw.h"
#include "Problem.h"
#include "Sheet.h"

#include <array>
#include <vector>

// Every kind of problem a sheet can hold, one row each: its name in the menu 問題, how many
// problems a sheet has and how its page lays them out, what 問題の設定 offers and which settings
// it can take, how its problems are drawn and how its footer describes them. The menu, the
// dialogs, the summary line, the sheet number, the key, the answer list and the screen reader ask
// the row; only the row's own functions and the page layouts know what a kind is.

// How a page places its problems.
enum class TPageLayout {
    MeasuringCups, // six tall cups in cc, with the settings panel
    SchoolContainers, // six problems of school containers, each with its answer blank
    EquationColumns, // twelve one-line problems in two columns
    // twelve calculations in two columns of six, their ＝ signs and boxes one under the other,
    // with room under each row to work in
    WorkedEquations,
    WordProblems, // six short stories, each with room for しき and こたえ
    ClockFacesToRead, // six clock faces, each with its answer blank
    ClockFacesToDraw, // six clock faces without hands, each with the time to draw
    ClockTimes, // 時こくと時間: three problems with faces, three in words
};

// Where a kind is set up: in the window's own panel (the measuring cup in cc), or on the settings
// page (問題の設定) of the school containers or of the written problems, which the window's floor
// brings for each.
enum class TSettingsPage {
    Panel,
    SchoolContainers,
    WrittenChoices,
};

// What 問題の設定 offers for a kind whose problems are written; each a flag of TKindRow::Offers.
enum TSettingOffer : unsigned {
    OffersDirections = 1u << 0,
    OffersRange = 1u << 1,
    OffersPlaceTable = 1u << 2,
    OffersUnits = 1u << 3,
    OffersOperations = 1u << 4,
    OffersCarrying = 1u << 5,
    OffersDecimals = 1u << 6, // grade 3's decimals of one unit among the units
    OffersForms = 1u << 7, // how the operands are written (TOperandForm)
    OffersZeroParts = 1u << 8, // results with a part that is zero
    OffersClockLevel = 1u << 9, // なんじ, なんじはん, 5分ごと, 1分ごと
    OffersGrade = 1u << 10, // whose writing the times are in
    OffersHelperNumbers = 1u << 11, // 5, 10, … 55 outside the face
    OffersShortHand = 1u << 12, // the short hand drawn on a face to draw on
    OffersTimeUnits = 1u << 13, // 分と秒, 時間と分
};

// A kind whose draw was mended after its numbers were printed still opens each such number's
// sheet as it was drawn then: the sheet's seed stands this far above the number's. The clock and
// class sets give seeds below it alone, so every new draw is the mended one.
constexpr int FirstDrawSeedOffset = MillisecondsPerDay;

// A row is built field by field by the kind's own function in KindTable.cpp.
struct TKindRow
{
    TProblemKind Kind = TProblemKind::MeasuringCupCc;
    const char* MenuItem = ""; // in the menu 問題, with its access key
    const char* Name = ""; // in the summary line, a file's name and the dialog's title
    // The instruction line above the problems. A reading for the kanji before it stands in 《》
    // and is printed above that kanji: 「入《はい》」; %1 stands for what the pupil is asked,
    // 何 before each unit of the sheet's blank: 「何L何dL」.
    const char* Question = "";
    int Problems = 0; // on one sheet
    // How its sheet numbers a problem, and so how the answer list heads its answers: "(3)" or
    // "③".
    QString (*NumberText)(int number) = ProblemNumberText;
    TPageLayout Layout = TPageLayout::MeasuringCups;
    // The containers of a reading kind of the school sheets; none for the others.
    const TSchoolKind* School = nullptr;
    // Whether its sheet takes the shape of the printable area on paper, its problems reaching
    // out to the printer's margins; the other sheets keep the screen's shape.
    bool TakesPageShape = false;
    unsigned Offers = 0; // TSettingOffer flags, for the kinds whose problems are written
    // The first grade whose lessons teach a kind that offers the grade; the last is
    // LastClockGrade.
    int FirstGrade = FirstClockGrade;
    int NumberVersion = 0; // the version its sheet numbers are written in
    // Draws the sheet's amounts from a seed, or for a kind whose problems are written, says
    // whether its settings give them.
    TAmountDraw (*Draw)(const TSheetSettings& settings, int seed) = nullptr;
    TSheetSettings (*Defaults)() = nullptr;
    // Why a sheet cannot be made with these settings, in the teacher's words; empty when it can.
    QString (*SettingsProblem)(const TSheetSettings& settings) = nullptr;
    // The sheet's problems in the order of their numbers.
    std::vector<TProblem> (*ProblemsOf)(const TSheet& sheet) = nullptr;
    QString (*Summary)(const TSheetSettings& settings) = nullptr;
    // For a kind whose draw was mended since its first numbers: whether the mended draw of the
    // settings and seed differs from the first; none for the other kinds.
    bool (*FirstDrawDiffers)(const TSheetSettings& settings, int seed) = nullptr;
    // Where the user's settings keep what 問題の設定 last took for the kind, between runs: a name
    // of its own that stays when the menu or the order of the rows changes; none for a kind
    // whose settings are not kept.
    const char* SettingsGroup = nullptr;
    TSettingsPage SettingsPage = TSettingsPage::Panel;
    // The group of the menu 問題 the kind stands in: the groups in their order, a line between
    // two, each kind in the order of KindRows within its group.
    int MenuGroup = 0;
    // The start of a PDF file's name for a sheet of the settings; none: the kind's Name.
    QString (*FileName)(const TSheetSettings& settings) = nullptr;
    // The name the pictures of its sheet and its key are written under for the README
    // ("litre-masu.png"); none for the cups in cc, which the window's own pictures show.
    const char* PictureName = nullptr;
};

// The measuring cup in cc, the reading kinds, the kinds whose problems are written, the reading
// kinds added since, then the clock kinds; the menu 問題 gives them in their groups. A sheet
// number of version 3 or 5 names its kind by its row here: a new kind is added at the end.
extern const std::array<TKindRow, 15> KindRows;

// The row of `kind`; every kind has one.
const TKindRow& KindRowOf(TProblemKind kind);
// Where that row stands in KindRows.
inline std::size_t RowIndexOf(TProblemKind kind)
{
    return std::size_t(&KindRowOf(kind) - KindRows.data());
}
// The menu 問題's groups: the kinds that read containers, those of the かさ unit whose problems
// are written, then the clock kinds.
constexpr int ContainerKindsGroup = 0;
constexpr int WrittenKindsGroup = 1;
constexpr int ClockKindsGroup = 2;

// Whether a kind's problems are written on the page rather than shown by containers.
constexpr bool WritesProblems(TPageLayout layout)
{
    return layout == TPageLayout::EquationColumns || layout == TPageLayout::WorkedEquations
        || layout == TPageLayout::WordProblems || layout == TPageLayout::ClockFacesToRead
        || layout == TPageLayout::ClockFacesToDraw || layout == TPageLayout::ClockTimes;
}
inline const TKindRow& KindRowOf(const TSheetSettings& settings)
{
    return KindRowOf(settings.Kind);
}

// The longest a sheet's problems run.
constexpr int MostProblemsOnASheet = 12;

// Whether a sheet can be made with `settings`: the panel or 問題の設定 of its kind can set them,
// and they give a sheet's problems. A sheet can have a number only when its settings pass.
bool PanelCanShow(const TSheetSettings& settings);
