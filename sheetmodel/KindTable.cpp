/*
 * Gathers what the program needs to know of each kind of sheet into one table of rows: menu text,
 * layout, defaults, settings check, draw and problem generator. The functions in front adapt the
 * cup, school, written and clock generators to the signatures the rows hold, and one function per
 * kind fills its row. KindRowOf finds a row, and the shared functions go through it to reach the
 * check of the kind at hand. PanelCanShow joins that check with the row's Offers to decide whether
 * settings can belong to a sheet.
 */
#include "KindTable.h"

#include "CalculationProblems.h"
#include "ClockProblems.h"
#include "ComparisonProblems.h"
#include "ConversionProblems.h"
#include "PairedAmounts.h"
#include "SettingsTables.h"
#include "SummaryLine.h"
#include "TimeUnitProblems.h"
#include "WordProblems.h"

#include <algorithm>

namespace {

// The cups stand in three columns of two, their amounts taken down each column; their problems
// are numbered across each row. The school containers stand in the order of their amounts.
constexpr std::array<int, SheetCups> CupPlacesInReadingOrder { 0, 2, 4, 1, 3, 5 };
// Place and reading order agree here, so the first problem is amount 0, the second amount 1.
constexpr std::array<int, SheetCups> SchoolPlacesInReadingOrder { 0, 1, 2, 3, 4, 5 };

// The measuring cup in cc.

TSheetSettings CupDefaults()
{
    // The cup's defaults are the member defaults of TSheetSettings, so changing one of those
    // changes this kind too.
    return TSheetSettings {};
}

// PanelCanShow looks no further than this check for the cup, so anything the cup's panel cannot
// set has to be refused here.
QString CupSettingsProblem(const TSheetSettings& settings)
{
    return CupPanelCanShow(settings) ? QString()
                                     : QStringLiteral("この設定では6つのちがう量を作れません。");
}

// 「計量カップ200cc」: the capacity tells the cups' sheets apart.
QString CupFileName(const TSheetSettings& settings)
{
    // The row is used as an index at once, so Capacity must be one that CapacitySettings lists.
    const int row = RowOf(CapacitySettings, &TCapacitySetting::BeakerCapacity, settings.Capacity);
    return QStringLiteral("計量カップ%1cc").arg(CapacitySettings[std::size_t(row)].Capacity);
}

std::vector<TProblem> CupProblems(const TSheet& sheet)
{
    const CupKinds::TUnitDescription& unit = CupKinds::UnitDescription(sheet.Settings.Unit);
    std::vector<TProblem> problems;
    // The second problem takes place 2, the top of the second column, and the fourth takes place
    // 1, below the first.
    for (int place : CupPlacesInReadingOrder) {
        TProblem problem;
        const QString amount = QString::number(sheet.Amounts[std::size_t(place)]);
        problem.AnswerParts = QStringList { amount };
        problem.BlankUnits = QStringList { QString::fromUtf8(unit.Item) };
        problem.Answer = amount; // in the unit of the summary line
        // Place keeps the index into Amounts, not the problem's number, so that the answer can
        // still be matched with its cup.
        problem.Place = place;
        problems.push_back(problem);
    }
    return problems;
}

// The reading kinds of the school sheets.

template <TProblemKind Kind> const TSchoolKind& School()
{
    // The pointer is dereferenced unchecked, so the templates built on this may be instantiated
    // only for kinds that SchoolKindOf knows.
    return *SchoolKindOf(Kind);
}

template <TProblemKind Kind> TSheetSettings SchoolDefaults()
{
    const TSchoolKind& kind = School<Kind>();
    TSheetSettings settings;
    settings.Kind = Kind;
    // The first step in the kind's list is its default. Choices is left untouched, and the check
    // below insists that it stays so.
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
    // PanelCanShow returns before it compares the choices of a school kind, so a stray drill or
    // clock choice has to be refused here.
    if (settings.Choices != TDrillChoices {})
        return QStringLiteral("この問題にはない設定です。");
    return SchoolRangeProblem(kind, settings.Step, settings.LowerEnd, settings.UpperEnd);
}

// The units of a school sheet's blanks: the kind's, less a larger unit that neither the range
// nor an amount shown reaches (a range under 1 L is answered in dL alone).
QStringList BlankUnitsOf(const TSchoolKind& kind, const TSheet& sheet)
{
    const Volume::TFormUnits form = Volume::UnitsOf(kind.AnswerForm);
    // The larger of the range's end and the largest amount counts, so an amount above the range
    // still gets the blank it needs. Amounts must not be empty, as the result of max_element is
    // dereferenced.
    const qint32 most = std::max(
        sheet.Settings.UpperEnd, *std::max_element(sheet.Amounts.begin(), sheet.Amounts.end()));
    // Compared in mL, widened to 64 bits before multiplying. With a unit of 100 mL, a largest
    // amount of 9 makes 900, under 1000, and the L blank goes; with 10 it stays. A form with a
    // single unit never loses it.
    if (form.Units.size() > 1 && qint64(most) * kind.Unit < form.Millilitres.constFirst())
        return form.Units.mid(1);
    return form.Units;
}

// What the key writes before each unit of the blank: the parts the amount is written with, a
// zero part left out as a teacher leaves it out ("2L", not "2L0dL"; "7dL", not "0L7dL").
QStringList KeyPartsOf(const TSchoolKind& kind, int amount, const QStringList& blankUnits)
{
    const Volume::TWritten written = Volume::Written(amount * kind.Unit, kind.AnswerForm);
    QStringList parts;
    for (const QString& unit : blankUnits) {
        // Parts are matched by unit name, and a unit the amount is not written with gets an empty
        // part instead of being skipped. So part i belongs to blank i: 20 dL on L and dL blanks
        // gives "2" and an empty part.
        const qsizetype at = written.Units.indexOf(unit);
        parts << (at < 0 ? QString() : written.Parts[at]);
    }
    return parts;
}

template <TProblemKind Kind> std::vector<TProblem> SchoolProblems(const TSheet& sheet)
{
    const TSchoolKind& kind = School<Kind>();
    // Worked out once for the whole sheet, so all six problems show the same blanks. On a sheet
    // with 7 dL and 12 dL the first still has its L blank, and the blanks do not tell which
    // amounts lie under 1 L.
    const QStringList blankUnits = BlankUnitsOf(kind, sheet);
    std::vector<TProblem> problems;
    for (int place : SchoolPlacesInReadingOrder) {
        const int amount = sheet.Amounts[std::size_t(place)];
        TProblem problem;
        problem.Text = ProblemDescription(kind, amount);
        problem.AnswerParts = KeyPartsOf(kind, amount, blankUnits);
        problem.BlankUnits = blankUnits;
        // The answer in one piece, beside the same amount split over the blanks in AnswerParts.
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
    // Amounts is not read. The generator is a template argument, so each instantiation is a plain
    // function whose address fits the row's ProblemsOf.
    return Generate(sheet.Settings, sheet.Seed);
}

TAmountDraw CupDraw(const TSheetSettings& settings, int seed)
{
    // The TPick version belongs to how a seed becomes amounts. The cup draws with Version1 and the
    // school kinds with Version2, and changing either could give other amounts for a seed already
    // in use.
    return DrawAmounts(settings.LowerEnd, settings.UpperEnd, settings.Step, seed, TPick::Version1);
}

TAmountDraw SchoolDraw(const TSheetSettings& settings, int seed)
{
    // Same range, step and seed as for the cup, but with Version2.
    return DrawAmounts(settings.LowerEnd, settings.UpperEnd, settings.Step, seed, TPick::Version2);
}

// A kind whose problems are written has no amounts: its draw succeeds when the settings give its
// problems, which then follow from the seed alone.
TAmountDraw ProblemsDraw(const TSheetSettings& settings, int)
{
    TAmountDraw draw;
    // The written and the clock kinds share this function, so the check is found through the
    // settings' row. SheetCups only reports success in the terms of an amount draw; it is not the
    // number of problems, which is 12 for a conversion sheet. Refused settings leave the draw as
    // constructed.
    if (KindRowOf(settings).SettingsProblem(settings).isEmpty())
        draw.DrawnColumns = SheetCups;
    return draw;
}

// The clock kinds: their problems follow from the clock choices and the seed.

// 時こくと時間 is taught from grade 2 on, 時間の たんい in grade 3.
constexpr int ElapsedTimeFirstGrade = 2;
// Serves as both the default and the first grade of its kind. That row does not offer the grade,
// so PanelCanShow holds it at 3.
constexpr int TimeUnitsGrade = 3;

// A clock kind's defaults: the clock choices at their first values, but for the grade the kind
// starts in and the units 時間の たんい starts with.
template <TProblemKind Kind, int Grade, TTimeUnits Units> TSheetSettings ClockDefaults()
{
    TSheetSettings settings;
    settings.Kind = Kind;
    // Clock kinds have no range. Their rows do not offer one, so PanelCanShow accepts only these
    // three zeros.
    settings.Step = 0;
    settings.LowerEnd = 0;
    settings.UpperEnd = 0;
    settings.Choices.Clock.Grade = Grade;
    settings.Choices.Clock.TimeUnits = Units;
    return settings;
}

// Choices outside their lists are refused; the others the row does not offer PanelCanShow
// holds at the defaults.
QString ClockSettingsProblem(const TSheetSettings& settings)
{
    // Level and TimeUnits may hold numbers outside their enumerations. The cast to an unsigned
    // type turns a negative one into a huge one, so a single comparison covers both ends.
    const TClockChoices& clock = settings.Choices.Clock;
    const bool known = std::size_t(clock.Level) < ClockLevelNames.size()
        && clock.Grade >= FirstClockGrade && clock.Grade <= LastClockGrade
        && std::size_t(clock.TimeUnits) < TimeUnitsNames.size();
    if (!known)
        return QStringLiteral("この問題にはない設定です。");
    // A grade before the kind is taught (時こくと時間 in grade 1) is refused by the kind's name.
    const TKindRow& row = KindRowOf(settings);
    // Tested only where the row offers a grade. 時こくと時間 has FirstGrade 2, so grade 1 is refused
    // here; for 時間の たんい the comparison with the defaults in PanelCanShow does the work.
    if ((row.Offers & OffersGrade) && clock.Grade < row.FirstGrade)
        return QStringLiteral("%1は %2年と %3年の 問題です。")
            .arg(QString::fromUtf8(row.Name))
            .arg(row.FirstGrade)
            .arg(LastClockGrade);
    return QString();
}

// Passes on only the clock choices and the seed, so nothing else in the settings can change the
// problems of a kind that uses it.
template <std::vector<TProblem> (*Generate)(const TClockChoices&, int)>
std::vector<TProblem> FromClockChoices(const TSheet& sheet)
{
    return Generate(sheet.Settings.Choices.Clock, sheet.Seed);
}

std::vector<TProblem> TimeUnitsOf(const TSheet& sheet)
{
    // This generator takes the units alone, not the whole clock choices, so FromClockChoices does
    // not fit it. The grade has no influence on the problems.
    return TimeUnitProblems(sheet.Settings.Choices.Clock.TimeUnits, sheet.Seed);
}

} // namespace

namespace {

// The only row that sets FileName. It sets neither School nor Offers; PanelCanShow knows it by its
// MeasuringCups layout. As the first row it is also what KindRowOf falls back to.
TKindRow CupRow()
{
    TKindRow row;
    row.Kind = TProblemKind::MeasuringCupCc;
    row.MenuItem = "計量カップ（cc）(&K)";
    row.Name = "計量カップ";
    row.Question = "いくら入《はい》っているでしょう。";
    row.Problems = SheetCups;
    row.Layout = TPageLayout::MeasuringCups;
    row.FileName = CupFileName;
    row.NumberVersion = 1;
    row.Draw = CupDraw;
    row.Defaults = CupDefaults;
    row.SettingsProblem = CupSettingsProblem;
    row.ProblemsOf = CupProblems;
    row.Summary = CupSummaryLine;
    return row;
}

// The school rows differ in their texts, in their SchoolKinds entry and in the kind given to the
// three School templates. A new one has to change Kind and all three template arguments together,
// or it would take its defaults, check or problems from another kind.
TKindRow LitreMasuRow()
{
    TKindRow row;
    row.Kind = TProblemKind::LitreMasu;
    row.MenuItem = "1Lます（L・dL）(&L)";
    row.Name = "1Lます";
    row.Question = "水のかさは %1 ですか。";
    row.Problems = SheetCups;
    row.Layout = TPageLayout::SchoolContainers;
    row.SettingsPage = TSettingsPage::SchoolContainers;
    // This must be the entry SchoolKindOf finds for the same kind: the templates look it up by
    // kind, while code that holds the row follows this pointer.
    row.School = &SchoolKinds[0];
    row.TakesPageShape = true;
    row.NumberText = CircledNumberText;
    row.NumberVersion = 2;
    row.Draw = SchoolDraw;
    row.Defaults = SchoolDefaults<TProblemKind::LitreMasu>;
    row.SettingsProblem = SchoolSettingsProblem<TProblemKind::LitreMasu>;
    row.ProblemsOf = SchoolProblems<TProblemKind::LitreMasu>;
    row.Summary = SchoolSummaryLine;
    row.SettingsGroup = "School/LitreMasu";
    row.PictureName = "litre-masu";
    return row;
}

// Built like the row of the 1L measure, with SchoolKinds[1] and its own kind in each template.
TKindRow DecilitreMasuRow()
{
    TKindRow row;
    row.Kind = TProblemKind::DecilitreMasu;
    row.MenuItem = "1dLます（dL・mL）(&D)";
    row.Name = "1dLます";
    row.Question = "水のかさは %1 ですか。";
    row.Problems = SheetCups;
    row.Layout = TPageLayout::SchoolContainers;
    row.SettingsPage = TSettingsPage::SchoolContainers;
    row.School = &SchoolKinds[1];
    row.TakesPageShape = true;
    row.NumberText = CircledNumberText;
    row.NumberVersion = 2;
    row.Draw = SchoolDraw;
    row.Defaults = SchoolDefaults<TProblemKind::DecilitreMasu>;
    row.SettingsProblem = SchoolSettingsProblem<TProblemKind::DecilitreMasu>;
    row.ProblemsOf = SchoolProblems<TProblemKind::DecilitreMasu>;
    row.Summary = SchoolSummaryLine;
    row.SettingsGroup = "School/DecilitreMasu";
    row.PictureName = "decilitre-masu";
    return row;
}

// The range and step come from SchoolKinds[2] through SchoolDefaults, so this row holds no numbers
// of its own for them.
TKindRow LitreMeasuringCupRow()
{
    TKindRow row;
    row.Kind = TProblemKind::LitreMeasuringCup;
    row.MenuItem = "1Lの計量カップ（mL）(&C)";
    row.Name = "1Lの計量カップ";
    row.Question = "水のかさは %1 ですか。";
    row.Problems = SheetCups;
    row.Layout = TPageLayout::SchoolContainers;
    row.SettingsPage = TSettingsPage::SchoolContainers;
    row.School = &SchoolKinds[2];
    row.TakesPageShape = true;
    row.NumberText = CircledNumberText;
    row.NumberVersion = 2;
    row.Draw = SchoolDraw;
    row.Defaults = SchoolDefaults<TProblemKind::LitreMeasuringCup>;
    row.SettingsProblem = SchoolSettingsProblem<TProblemKind::LitreMeasuringCup>;
    row.ProblemsOf = SchoolProblems<TProblemKind::LitreMeasuringCup>;
    row.Summary = SchoolSummaryLine;
    row.SettingsGroup = "School/LitreMeasuringCup";
    row.PictureName = "litre-cup";
    return row;
}

// Name and Question are the same as for LitreMasu, so neither can identify the kind; Kind,
// MenuItem, SettingsGroup and PictureName tell the two apart.
TKindRow LitreMasuDecimalRow()
{
    TKindRow row;
    row.Kind = TProblemKind::LitreMasuDecimal;
    row.MenuItem = "1Lます・小数（L）(&S)";
    row.Name = "1Lます";
    row.Question = "水のかさは %1 ですか。";
    row.Problems = SheetCups;
    row.Layout = TPageLayout::SchoolContainers;
    row.SettingsPage = TSettingsPage::SchoolContainers;
    row.School = &SchoolKinds[3];
    row.TakesPageShape = true;
    row.NumberText = CircledNumberText;
    row.NumberVersion = 2;
    row.Draw = SchoolDraw;
    row.Defaults = SchoolDefaults<TProblemKind::LitreMasuDecimal>;
    row.SettingsProblem = SchoolSettingsProblem<TProblemKind::LitreMasuDecimal>;
    row.ProblemsOf = SchoolProblems<TProblemKind::LitreMasuDecimal>;
    row.Summary = SchoolSummaryLine;
    row.SettingsGroup = "School/LitreMasuDecimal";
    row.PictureName = "litre-masu-decimal";
    return row;
}

TKindRow ConversionRow()
{
    TKindRow row;
    row.Kind = TProblemKind::Conversion;
    row.MenuItem = "単位の換算(&T)";
    row.Name = "単位の換算";
    row.Question = "□に あてはまる 数を 書きましょう。";
    // Has to agree with the ProblemsOnASheet constant of the conversion generator, which is local
    // to its own source file.
    row.Problems = 12;
    row.Layout = TPageLayout::EquationColumns;
    row.SettingsPage = TSettingsPage::WrittenChoices;
    row.MenuGroup = WrittenKindsGroup;
    // ConversionSettingsProblem does not look at the place table. It may vary because it is
    // offered here, while units, operations and the other choices without a bit are held at their
    // defaults by PanelCanShow.
    row.Offers = OffersDirections | OffersRange | OffersPlaceTable;
    row.NumberVersion = 3;
    row.Draw = ProblemsDraw;
    row.Defaults = ConversionDefaults;
    row.SettingsProblem = ConversionSettingsProblem;
    row.ProblemsOf = Drawn<ConversionProblems>;
    row.Summary = DrillSummaryLine;
    row.SettingsGroup = "Written/Conversion";
    row.PictureName = "conversion";
    return row;
}

// The written kind with the most choices. Each bit in Offers frees one field in PanelCanShow, so a
// choice added to the calculation needs its bit here before settings that use it are accepted.
TKindRow CalculationRow()
{
    TKindRow row;
    row.Kind = TProblemKind::Calculation;
    row.MenuItem = "かさの計算(&P)";
    row.Name = "かさの計算";
    row.Question = "計算を しましょう。";
    row.Problems = 12;
    row.Layout = TPageLayout::WorkedEquations;
    row.SettingsPage = TSettingsPage::WrittenChoices;
    row.MenuGroup = WrittenKindsGroup;
    row.Offers = OffersUnits | OffersDecimals | OffersOperations | OffersCarrying | OffersForms
        | OffersZeroParts;
    row.NumberVersion = 3;
    row.Draw = ProblemsDraw;
    row.Defaults = CalculationDefaults;
    row.SettingsProblem = CalculationSettingsProblem;
    row.ProblemsOf = Drawn<CalculationProblems>;
    row.Summary = DrillSummaryLine;
    row.SettingsGroup = "Written/Calculation";
    // No other row sets this field.
    row.FirstDrawDiffers = CalculationFirstDrawDiffers;
    row.PictureName = "calculation";
    return row;
}

// Six problems instead of the twelve of the other written kinds. Only units and operations are
// offered, so carrying, operand forms, zero parts and decimals stay at their defaults.
TKindRow WordProblemsRow()
{
    TKindRow row;
    row.Kind = TProblemKind::WordProblems;
    row.MenuItem = "文章題(&W)";
    row.Name = "文章題";
    row.Question = "しきと こたえを 書きましょう。";
    row.Problems = 6;
    row.Layout = TPageLayout::WordProblems;
    row.SettingsPage = TSettingsPage::WrittenChoices;
    row.MenuGroup = WrittenKindsGroup;
    row.Offers = OffersUnits | OffersOperations;
    row.NumberVersion = 3;
    row.Draw = ProblemsDraw;
    row.Defaults = WordProblemDefaults;
    row.SettingsProblem = WordProblemSettingsProblem;
    row.ProblemsOf = Drawn<WordProblemsOf>;
    row.Summary = DrillSummaryLine;
    row.SettingsGroup = "Written/WordProblems";
    row.PictureName = "word-problems";
    return row;
}

TKindRow ComparisonRow()
{
    TKindRow row;
    row.Kind = TProblemKind::Comparison;
    row.MenuItem = "かさくらべ(&H)";
    row.Name = "かさくらべ";
    row.Question = "○に ＞、＜、＝を 書きましょう。";
    // Twelve makes four problems for each of the three signs, and has to agree with the constant
    // in the comparison generator.
    row.Problems = 12;
    row.Layout = TPageLayout::EquationColumns;
    row.SettingsPage = TSettingsPage::WrittenChoices;
    row.MenuGroup = WrittenKindsGroup;
    // The comparison's own check refuses other operations, carrying, directions or a place table.
    // Decimals, operand forms, zero parts and the range are held only through their bits missing
    // here.
    row.Offers = OffersUnits;
    row.NumberVersion = 3;
    row.Draw = ProblemsDraw;
    row.Defaults = ComparisonDefaults;
    row.SettingsProblem = ComparisonSettingsProblem;
    row.ProblemsOf = Drawn<ComparisonProblems>;
    row.Summary = DrillSummaryLine;
    row.SettingsGroup = "Written/Comparison";
    row.PictureName = "comparison";
    return row;
}

// This row stands after the written kinds in KindRows but uses SchoolKinds[4], so a position in
// one table says nothing about the position in the other.
TKindRow LitreAndDecilitreMasuRow()
{
    TKindRow row;
    row.Kind = TProblemKind::LitreAndDecilitreMasu;
    row.MenuItem = "1Lますと1dLます（L・dL）(&B)";
    row.Name = "1Lますと1dLます";
    row.Question = "水のかさは %1 ですか。";
    row.Problems = SheetCups;
    row.Layout = TPageLayout::SchoolContainers;
    row.SettingsPage = TSettingsPage::SchoolContainers;
    row.School = &SchoolKinds[4];
    row.TakesPageShape = true;
    row.NumberText = CircledNumberText;
    row.NumberVersion = 2;
    row.Draw = SchoolDraw;
    row.Defaults = SchoolDefaults<TProblemKind::LitreAndDecilitreMasu>;
    row.SettingsProblem = SchoolSettingsProblem<TProblemKind::LitreAndDecilitreMasu>;
    row.ProblemsOf = SchoolProblems<TProblemKind::LitreAndDecilitreMasu>;
    row.Summary = SchoolSummaryLine;
    row.SettingsGroup = "School/LitreAndDecilitreMasu";
    row.PictureName = "litre-and-decilitre-masu";
    return row;
}

// Shares Name with DecilitreMasu, as the two 1L rows share theirs, and has its own settings group
// and picture.
TKindRow DecilitreMasuDecimalRow()
{
    TKindRow row;
    row.Kind = TProblemKind::DecilitreMasuDecimal;
    row.MenuItem = "1dLます・小数（dL）(&F)";
    row.Name = "1dLます";
    row.Question = "水のかさは %1 ですか。";
    row.Problems = SheetCups;
    row.Layout = TPageLayout::SchoolContainers;
    row.SettingsPage = TSettingsPage::SchoolContainers;
    row.School = &SchoolKinds[5];
    row.TakesPageShape = true;
    row.NumberText = CircledNumberText;
    row.NumberVersion = 2;
    row.Draw = SchoolDraw;
    row.Defaults = SchoolDefaults<TProblemKind::DecilitreMasuDecimal>;
    row.SettingsProblem = SchoolSettingsProblem<TProblemKind::DecilitreMasuDecimal>;
    row.ProblemsOf = SchoolProblems<TProblemKind::DecilitreMasuDecimal>;
    row.Summary = SchoolSummaryLine;
    row.SettingsGroup = "School/DecilitreMasuDecimal";
    row.PictureName = "decilitre-masu-decimal";
    return row;
}

// The clock kinds' rows share what a clock sheet is: its number's version, its draw, its checks
// and its defaults, the grade among them, which is also the first grade the kind is taught in.
template <TProblemKind Kind, int Grade = TClockChoices {}.Grade,
    TTimeUnits Units = TClockChoices {}.TimeUnits>
TKindRow ClockRow()
{
    // Leaves the texts, Problems, Layout, Offers, ProblemsOf, SettingsGroup and PictureName to the
    // caller, so a row straight from here is not complete.
    TKindRow row;
    row.Kind = Kind;
    row.MenuGroup = ClockKindsGroup;
    row.SettingsPage = TSettingsPage::WrittenChoices;
    row.NumberVersion = 5;
    row.Draw = ProblemsDraw;
    // The same Grade goes into the defaults and into FirstGrade, so a kind's default grade cannot
    // fall below the first grade its check accepts.
    row.Defaults = ClockDefaults<Kind, Grade, Units>;
    row.FirstGrade = Grade;
    row.SettingsProblem = ClockSettingsProblem;
    row.Summary = ClockSummaryLine;
    return row;
}

// The kinds of clock faces: six faces a sheet, at a level, in a grade's writing, with the helper
// numbers or without.
template <TProblemKind Kind> TKindRow ClockFacesRow(TPageLayout layout)
{
    // No grade is given, so the kinds of faces start at the grade a default TClockChoices has.
    TKindRow row = ClockRow<Kind>();
    row.Problems = ClockFacesOnASheet;
    row.Layout = layout;
    row.Offers = OffersClockLevel | OffersGrade | OffersHelperNumbers;
    return row;
}

// Adds only texts, generator, settings group and picture to the shared row. ShortHandDrawn is not
// offered, so reading sheets keep it at its default.
TKindRow ClockReadingRow()
{
    TKindRow row = ClockFacesRow<TProblemKind::ClockReading>(TPageLayout::ClockFacesToRead);
    row.MenuItem = "とけいの よみかた(&R)";
    row.Name = "とけいの よみかた";
    row.Question = "とけいを よみましょう。";
    row.ProblemsOf = FromClockChoices<ReadingProblems>;
    row.SettingsGroup = "Clock/Reading";
    row.PictureName = "clock-reading";
    return row;
}

TKindRow ClockDrawingRow()
{
    TKindRow row = ClockFacesRow<TProblemKind::ClockDrawing>(TPageLayout::ClockFacesToDraw);
    row.MenuItem = "とけいの はりを かこう(&G)";
    row.Name = "とけいの はりを かこう";
    row.Question = "とけいに はりを かきましょう。";
    // Added to the bits ClockFacesRow has set; a plain assignment would drop level, grade and
    // helper numbers from the offer.
    row.Offers |= OffersShortHand;
    row.ProblemsOf = FromClockChoices<DrawingProblems>;
    row.SettingsGroup = "Clock/Drawing";
    row.PictureName = "clock-drawing";
    return row;
}

TKindRow ElapsedTimeRow()
{
    TKindRow row = ClockRow<TProblemKind::ElapsedTime, ElapsedTimeFirstGrade>();
    row.MenuItem = "時こくと時間(&J)";
    row.Name = "時こくと時間";
    row.Question = "つぎの もんだいに こたえましょう。";
    row.Problems = ElapsedTimeProblemsOnASheet;
    row.Layout = TPageLayout::ClockTimes;
    // The grade is the only choice. Its bit also switches on the FirstGrade test in
    // ClockSettingsProblem, and the level stays at its default because it is not offered.
    row.Offers = OffersGrade;
    row.ProblemsOf = FromClockChoices<ElapsedTimeProblems>;
    row.SettingsGroup = "Clock/ElapsedTime";
    row.PictureName = "elapsed-time";
    return row;
}

TKindRow TimeUnitsRow()
{
    // Starts with TTimeUnits::Both, passed as a template argument so that ClockDefaults puts it
    // into the defaults PanelCanShow compares with.
    TKindRow row = ClockRow<TProblemKind::TimeUnits, TimeUnitsGrade, TTimeUnits::Both>();
    row.MenuItem = "時間の たんい(&U)";
    row.Name = "時間の たんい";
    row.Question = "□に あてはまる 数を 書きましょう。";
    row.Problems = TimeUnitProblemsOnASheet;
    row.Layout = TPageLayout::EquationColumns;
    row.Offers = OffersTimeUnits;
    row.ProblemsOf = TimeUnitsOf;
    row.SettingsGroup = "Clock/TimeUnits";
    row.PictureName = "time-units";
    return row;
}

} // namespace

// The rows are filled by ordinary function calls at start-up, so initialisers of globals in other
// source files must not read the table, which may not be filled yet. The size has to match the
// number of calls: a larger one compiles and leaves default rows at the end.
const std::array<TKindRow, 15> KindRows { CupRow(), LitreMasuRow(), DecilitreMasuRow(),
    LitreMeasuringCupRow(), LitreMasuDecimalRow(), ConversionRow(), CalculationRow(),
    WordProblemsRow(), ComparisonRow(), LitreAndDecilitreMasuRow(), DecilitreMasuDecimalRow(),
    ClockReadingRow(), ClockDrawingRow(), ElapsedTimeRow(), TimeUnitsRow() };

const TKindRow& KindRowOf(TProblemKind kind)
{
    for (const TKindRow& row : KindRows) {
        if (row.Kind == kind)
            return row;
    }
    // An unknown kind gets the cup's row instead of an error, so a caller to whom that matters
    // compares row.Kind with the kind it asked for, as PanelCanShow does.
    return KindRows.front();
}

// Settings that the kind's dialog does not offer stay at the kind's defaults, so that no number
// stands for a sheet the window cannot make.
bool PanelCanShow(const TSheetSettings& settings)
{
    const TKindRow& row = KindRowOf(settings);
    // The kind is compared first, so that settings of an unknown kind are not judged by the cup's
    // check, which could accept them.
    if (row.Kind != settings.Kind || !row.SettingsProblem(settings).isEmpty())
        return false;
    // For these kinds the check above is the whole answer. Their rows set no Offers, so the
    // comparisons below would refuse every range but the default one.
    if (row.Layout == TPageLayout::MeasuringCups || row.School)
        return true;
    // Taken from the row and not from a plain TSheetSettings, because defaults differ by kind: the
    // grade is 3 for TimeUnits and 2 for ElapsedTime.
    const TSheetSettings defaults = row.Defaults();
    const TDrillChoices& choices = settings.Choices;
    const TDrillChoices& usual = defaults.Choices;
    const auto offered = [&row](unsigned offer) { return (row.Offers & offer) != 0; };
    // Each choice must be offered by the row or equal its default; ElapsedTime settings with
    // another clock level fail on the level. Capacity, density, unit and numbered marks have no
    // bit and must equal the defaults for every kind that gets here. A new field in the choices
    // needs its own term, or settings that differ only in it would pass for kinds that do not use
    // it.
    return (offered(OffersDirections) || choices.Directions == usual.Directions)
        && (offered(OffersRange)
            || (settings.Step == defaults.Step && settings.LowerEnd == defaults.LowerEnd
                && settings.UpperEnd == defaults.UpperEnd))
        && (offered(OffersPlaceTable) || choices.PlaceTable == usual.PlaceTable)
        && (offered(OffersUnits) || choices.Units == usual.Units)
        && (offered(OffersDecimals) || !choices.Decimals)
        && (offered(OffersForms) || choices.Forms == usual.Forms)
        && (offered(OffersZeroParts) || choices.ZeroParts == usual.ZeroParts)
        && (offered(OffersOperations) || choices.Operations == usual.Operations)
        && (offered(OffersCarrying) || choices.Carrying == usual.Carrying)
        && (offered(OffersClockLevel) || choices.Clock.Level == usual.Clock.Level)
        && (offered(OffersGrade) || choices.Clock.Grade == usual.Clock.Grade)
        && (offered(OffersHelperNumbers)
            || choices.Clock.HelperNumbers == usual.Clock.HelperNumbers)
        && (offered(OffersShortHand) || choices.Clock.ShortHandDrawn == usual.Clock.ShortHandDrawn)
        && (offered(OffersTimeUnits) || choices.Clock.TimeUnits == usual.Clock.TimeUnits)
        && settings.Capacity == defaults.Capacity && settings.Density == defaults.Density
        && settings.Unit == defaults.Unit && settings.NumberedMarks == defaults.NumberedMarks;
}
