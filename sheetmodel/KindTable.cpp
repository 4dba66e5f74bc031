#include "KindTable.h"

#include "CalculationProblems.h"
#include "ComparisonProblems.h"
#include "ConversionProblems.h"
#include "SettingsTables.h"
#include "SummaryLine.h"
#include "WordProblems.h"

namespace {

// The cups and the school containers stand in three columns of two, their amounts taken down
// each column; the problems are numbered across each row.
constexpr std::array<int, SheetCups> PlacesInReadingOrder { 0, 2, 4, 1, 3, 5 };

// The measuring cup in cc.

TSheetSettings CupDefaults()
{
    return TSheetSettings {};
}

QString CupSettingsProblem(const TSheetSettings& settings)
{
    return CupPanelCanShow(settings) ? QString()
                                  : QStringLiteral("この設定では6つのちがう量を作れません。");
}

std::vector<TProblem> CupProblems(const TSheet& sheet)
{
    const CupKinds::TUnitDescription& unit = CupKinds::UnitDescription(sheet.Settings.Unit);
    std::vector<TProblem> problems;
    for (int place : PlacesInReadingOrder) {
        TProblem problem;
        const QString amount = QString::number(sheet.Amounts[std::size_t(place)]);
        problem.AnswerParts = QStringList { amount };
        problem.BlankUnits = QStringList { QString::fromUtf8(unit.Item) };
        problem.Answer = amount + QString::fromUtf8(unit.Spoken);
        problem.Place = place;
        problems.push_back(problem);
    }
    return problems;
}

// The reading kinds of the school sheets.

template <TProblemKind Kind> const TSchoolKind& School()
{
    return *SchoolKindOf(Kind);
}

template <TProblemKind Kind> TSheetSettings SchoolDefaults()
{
    const TSchoolKind& kind = School<Kind>();
    TSheetSettings settings;
    settings.Kind = Kind;
    settings.Step = kind.Steps[0];
    settings.LowerEnd = kind.DefaultLowerEnd;
    settings.UpperEnd = kind.DefaultUpperEnd;
    settings.NumberedMarks = kind.MarksNumberedByDefault;
    return settings;
}

template <TProblemKind Kind> QString SchoolSettingsProblem(const TSheetSettings& settings)
{
    const TSchoolKind& kind = School<Kind>();
    // Marks the dialog cannot number otherwise stay as the kind draws them.
    if (!kind.MarksCanBeNumbered && settings.NumberedMarks != kind.MarksNumberedByDefault)
        return QStringLiteral("この問題では目盛の数字を変えられません。");
    if (settings.Choices != TDrillChoices {})
        return QStringLiteral("この問題にはない設定です。");
    return SchoolRangeProblem(kind, settings.Step, settings.LowerEnd, settings.UpperEnd);
}

template <TProblemKind Kind> std::vector<TProblem> SchoolProblems(const TSheet& sheet)
{
    const TSchoolKind& kind = School<Kind>();
    std::vector<TProblem> problems;
    for (int place : PlacesInReadingOrder) {
        const int amount = sheet.Amounts[std::size_t(place)];
        TProblem problem;
        problem.Text = ProblemDescription(kind, amount);
        problem.AnswerParts = AnswerParts(kind, amount);
        problem.BlankUnits = AnswerUnits(kind);
        problem.Answer = AmountText(kind, amount);
        problem.Place = place;
        problems.push_back(problem);
    }
    return problems;
}

// The kinds whose problems are written follow from their settings and seed alone.
template <std::vector<TProblem> (*Generate)(const TSheetSettings&, int)>
std::vector<TProblem> Drawn(const TSheet& sheet)
{
    return Generate(sheet.Settings, sheet.Seed);
}

constexpr unsigned NoOffers = 0;

TAmountDraw CupDraw(const TSheetSettings& settings, int seed)
{
    return DrawAmounts(settings.LowerEnd, settings.UpperEnd, settings.Step, seed, TPick::Version1);
}

TAmountDraw SchoolDraw(const TSheetSettings& settings, int seed)
{
    return DrawAmounts(settings.LowerEnd, settings.UpperEnd, settings.Step, seed, TPick::Version2);
}

// A kind whose problems are written has no amounts: its draw succeeds when the settings give its
// problems, which then follow from the seed alone.
TAmountDraw ProblemsDraw(const TSheetSettings& settings, int)
{
    TAmountDraw draw;
    if (KindRowOf(settings).SettingsProblem(settings).isEmpty())
        draw.DrawnColumns = SheetCups;
    return draw;
}

} // namespace

const std::array<TKindRow, 9> KindRows { {
    {
        TProblemKind::MeasuringCupCc,
        "計量カップ（cc）(&K)",
        "計量カップ",
        "いくら入っているでしょう。",
        SheetCups,
        TPageLayout::MeasuringCups,
        nullptr,
        NoOffers,
        1,
        CupDraw,
        CupDefaults,
        CupSettingsProblem,
        CupProblems,
        CupSummaryLine,
    },
    {
        TProblemKind::LitreMasu,
        "1Lます（L・dL）(&L)",
        "1Lます",
        "いくら入っているでしょう。",
        SheetCups,
        TPageLayout::SchoolContainers,
        &SchoolKinds[0],
        NoOffers,
        2,
        SchoolDraw,
        SchoolDefaults<TProblemKind::LitreMasu>,
        SchoolSettingsProblem<TProblemKind::LitreMasu>,
        SchoolProblems<TProblemKind::LitreMasu>,
        SchoolSummaryLine,
    },
    {
        TProblemKind::DecilitreMasu,
        "1dLます（dL・mL）(&D)",
        "1dLます",
        "いくら入っているでしょう。",
        SheetCups,
        TPageLayout::SchoolContainers,
        &SchoolKinds[1],
        NoOffers,
        2,
        SchoolDraw,
        SchoolDefaults<TProblemKind::DecilitreMasu>,
        SchoolSettingsProblem<TProblemKind::DecilitreMasu>,
        SchoolProblems<TProblemKind::DecilitreMasu>,
        SchoolSummaryLine,
    },
    {
        TProblemKind::LitreMeasuringCup,
        "1Lの計量カップ（mL）(&C)",
        "1Lの計量カップ",
        "いくら入っているでしょう。",
        SheetCups,
        TPageLayout::SchoolContainers,
        &SchoolKinds[2],
        NoOffers,
        2,
        SchoolDraw,
        SchoolDefaults<TProblemKind::LitreMeasuringCup>,
        SchoolSettingsProblem<TProblemKind::LitreMeasuringCup>,
        SchoolProblems<TProblemKind::LitreMeasuringCup>,
        SchoolSummaryLine,
    },
    {
        TProblemKind::LitreMasuDecimal,
        "1Lます・小数（L）(&S)",
        "1Lます",
        "いくら入っているでしょう。",
        SheetCups,
        TPageLayout::SchoolContainers,
        &SchoolKinds[3],
        NoOffers,
        2,
        SchoolDraw,
        SchoolDefaults<TProblemKind::LitreMasuDecimal>,
        SchoolSettingsProblem<TProblemKind::LitreMasuDecimal>,
        SchoolProblems<TProblemKind::LitreMasuDecimal>,
        SchoolSummaryLine,
    },
    {
        TProblemKind::Conversion,
        "単位の換算(&T)",
        "単位の換算",
        "□に あてはまる 数を 書きましょう。",
        12,
        TPageLayout::EquationColumns,
        nullptr,
        OffersDirections | OffersRange | OffersPlaceTable,
        3,
        ProblemsDraw,
        ConversionDefaults,
        ConversionSettingsProblem,
        Drawn<ConversionProblems>,
        DrillSummaryLine,
    },
    {
        TProblemKind::Calculation,
        "かさの計算(&P)",
        "かさの計算",
        "計算を しましょう。",
        12,
        TPageLayout::EquationColumns,
        nullptr,
        OffersUnits | OffersOperations | OffersCarrying,
        3,
        ProblemsDraw,
        CalculationDefaults,
        CalculationSettingsProblem,
        Drawn<CalculationProblems>,
        DrillSummaryLine,
    },
    {
        TProblemKind::WordProblems,
        "文章題(&W)",
        "文章題",
        "しきと こたえを 書きましょう。",
        6,
        TPageLayout::WordProblems,
        nullptr,
        OffersUnits | OffersOperations,
        3,
        ProblemsDraw,
        WordProblemDefaults,
        WordProblemSettingsProblem,
        Drawn<WordProblemsOf>,
        DrillSummaryLine,
    },
    {
        TProblemKind::Comparison,
        "かさくらべ(&H)",
        "かさくらべ",
        "○に ＞、＜、＝を 書きましょう。",
        12,
        TPageLayout::EquationColumns,
        nullptr,
        OffersUnits,
        3,
        ProblemsDraw,
        ComparisonDefaults,
        ComparisonSettingsProblem,
        Drawn<ComparisonProblems>,
        DrillSummaryLine,
    },
} };

const TKindRow& KindRowOf(TProblemKind kind)
{
    for (const TKindRow& row : KindRows) {
        if (row.Kind == kind)
            return row;
    }
    return KindRows.front();
}

// Settings that the kind's dialog does not offer stay at the kind's defaults, so that no number
// stands for a sheet the window cannot make.
bool PanelCanShow(const TSheetSettings& settings)
{
    const TKindRow& row = KindRowOf(settings);
    if (row.Kind != settings.Kind || !row.SettingsProblem(settings).isEmpty())
        return false;
    if (row.Layout == TPageLayout::MeasuringCups || row.School)
        return true;
    const TSheetSettings defaults = row.Defaults();
    const TDrillChoices& choices = settings.Choices;
    const TDrillChoices& usual = defaults.Choices;
    const auto offered = [&row](unsigned offer) { return (row.Offers & offer) != 0; };
    return (offered(OffersDirections) || choices.Directions == usual.Directions)
        && (offered(OffersRange)
            || (settings.Step == defaults.Step && settings.LowerEnd == defaults.LowerEnd
                && settings.UpperEnd == defaults.UpperEnd))
        && (offered(OffersPlaceTable) || choices.PlaceTable == usual.PlaceTable)
        && (offered(OffersUnits) || choices.Units == usual.Units)
        && (offered(OffersOperations) || choices.Operations == usual.Operations)
        && (offered(OffersCarrying) || choices.Carrying == usual.Carrying)
        && settings.Capacity == defaults.Capacity && settings.Density == defaults.Density
        && settings.Unit == defaults.Unit && settings.NumberedMarks == defaults.NumberedMarks;
}
