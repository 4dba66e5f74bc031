/*
 * Makes the unit conversion sheet from a table of directions, a range in mL and a seed. The
 * settings check and the generator build their amounts with the same two helpers, so settings that
 * pass the check leave enough amounts for every problem. The generator runs that check first and
 * gives no problems when it fails.
 */
#include "ConversionProblems.h"

#include "KindTable.h"

using Volume::TForm;

// A row's index is its bit in Choices.Directions, so reordering or inserting rows changes what an
// existing mask means; a new row goes at the end.
const std::array<TConversionDirection, 11> ConversionDirections { {
    { "L と dL → dL", TForm::LitresDecilitres, TForm::Decilitres, 100, true, 2 },
    { "dL → L と dL", TForm::Decilitres, TForm::LitresDecilitres, 100, true, 2 },
    { "L → mL", TForm::Litres, TForm::Millilitres, 1000, true, 2 },
    { "dL → mL", TForm::Decilitres, TForm::Millilitres, 100, true, 2 },
    { "mL → dL", TForm::Millilitres, TForm::Decilitres, 100, true, 2 },
    { "mL → L と dL", TForm::Millilitres, TForm::LitresDecilitres, 100, false, 2 },
    { "L と dL → mL", TForm::LitresDecilitres, TForm::Millilitres, 100, false, 2 },
    { "L（小数）→ dL", TForm::LitresDecimal, TForm::Decilitres, 100, false, 3 },
    { "dL → L（小数）", TForm::Decilitres, TForm::LitresDecimal, 100, false, 3 },
    { "L と mL → mL", TForm::LitresMillilitres, TForm::Millilitres, 50, false, 3 },
    { "mL → L と mL", TForm::Millilitres, TForm::LitresMillilitres, 50, false, 3 },
} };

QString DirectionCaption(const TConversionDirection& direction)
{
    return QStringLiteral("%1（%2年）")
        .arg(QString::fromUtf8(direction.Caption))
        .arg(direction.Grade);
}

namespace {

constexpr int ProblemsOnASheet = 12;

// An amount a form shows as that form and nothing simpler: both parts of a two-unit form, a
// decimal that is not whole.
bool ShowsAs(int millilitres, TForm form)
{
    if (!Volume::Writable(millilitres, form) || millilitres <= 0)
        return false;
    const Volume::TFormUnits units = Volume::UnitsOf(form);
    // A decimal form refuses whole amounts of its unit: 2000 mL would be plain 2 L, 2300 mL is a
    // real decimal.
    if (units.Decimal)
        return millilitres % units.Millilitres.constFirst() != 0;
    // With two units, a part written as 0 rules the amount out, as for 2000 mL in L and dL.
    if (units.Units.size() == 2)
        return !Volume::Parts(millilitres, form).contains(QStringLiteral("0"));
    return true;
}

std::vector<int> CandidatesOf(const TConversionDirection& direction, const TSheetSettings& settings)
{
    std::vector<int> amounts;
    // Rounds the lower end up to a multiple of the direction's own step: with step 1000, 1200
    // becomes (1200 + 999) / 1000 * 1000 = 2000.
    const int first = (settings.LowerEnd + direction.Step - 1) / direction.Step * direction.Step;
    for (int amount = first; amount <= settings.UpperEnd; amount += direction.Step) {
        if (ShowsAs(amount, direction.From) && ShowsAs(amount, direction.To))
            amounts.push_back(amount);
    }
    return amounts;
}

std::vector<const TConversionDirection*> TickedDirections(const TSheetSettings& settings)
{
    // The pointers lead into the global table and follow its order, which decides the direction
    // each problem gets.
    std::vector<const TConversionDirection*> ticked;
    for (std::size_t i = 0; i < ConversionDirections.size(); ++i) {
        if (settings.Choices.Directions & (1u << i))
            ticked.push_back(&ConversionDirections[i]);
    }
    return ticked;
}

TProblem ProblemOf(const TConversionDirection& direction, int amount)
{
    TProblem problem;
    problem.Text = Volume::Text(amount, direction.From) + QStringLiteral(" ＝ ");
    // One box for each unit of the target form, in the same order as the answer parts below.
    for (const QString& unit : Volume::UnitsOf(direction.To).Units)
        problem.Text += QStringLiteral("□") + unit;
    problem.AnswerParts = Volume::Parts(amount, direction.To);
    problem.Answer = Volume::Text(amount, direction.To);
    return problem;
}

} // namespace

TSheetSettings ConversionDefaults()
{
    TSheetSettings settings;
    settings.Kind = TProblemKind::Conversion;
    settings.Step = ConversionRangeStep;
    settings.LowerEnd = 100;
    settings.UpperEnd = 5000;
    settings.Choices.Directions = 0;
    for (std::size_t i = 0; i < ConversionDirections.size(); ++i) {
        if (ConversionDirections[i].ByDefault)
            settings.Choices.Directions |= 1u << i;
    }
    return settings;
}

QString ConversionSettingsProblem(const TSheetSettings& settings)
{
    // Eleven directions allow masks from 1 to 2047. Refusing 0 here also keeps the divisions by
    // ticked.size() further down from dividing by zero.
    if (settings.Choices.Directions == 0
        || settings.Choices.Directions >= 1u << ConversionDirections.size())
        return QStringLiteral("換算の向きを一つ以上えらんでください。");
    // This Step is the grid of the range's ends, not the step of a direction's amounts.
    if (settings.Step != ConversionRangeStep || settings.LowerEnd % ConversionRangeStep != 0
        || settings.UpperEnd % ConversionRangeStep != 0)
        return QStringLiteral("範囲の両はしを dL の単位にしてください。");
    if (settings.LowerEnd < ConversionLeast || settings.UpperEnd > ConversionMost)
        return QStringLiteral("範囲は100mLから10Lまでにしてください。");
    if (settings.LowerEnd > settings.UpperEnd)
        return QStringLiteral("下限と上限が逆になっています。");
    const std::vector<const TConversionDirection*> ticked = TickedDirections(settings);
    // With five directions ticked, 12 / 5 = 2 and 12 % 5 = 2, so the first two need three amounts
    // and the others two. L → mL alone is refused for every range, since steps of 1000 mL up to
    // 10000 give at most ten amounts.
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        // Problem i goes to direction i mod n, so the first directions get one more each.
        const std::size_t needed
            = ProblemsOnASheet / ticked.size() + (i < ProblemsOnASheet % ticked.size() ? 1 : 0);
        if (CandidatesOf(*ticked[i], settings).size() < needed)
            return QStringLiteral("この範囲では「%1」の問題が足りません。範囲を広げるか、"
                                  "向きをへらしてください。")
                .arg(QString::fromUtf8(ticked[i]->Caption));
    }
    return QString();
}

// Problem i is in the i-th ticked direction, round again; its amount is drawn from those of its
// direction that no earlier problem took, so the twelve are different.
std::vector<TProblem> ConversionProblems(const TSheetSettings& settings, int seed)
{
    if (!ConversionSettingsProblem(settings).isEmpty())
        return {};
    const std::vector<const TConversionDirection*> ticked = TickedDirections(settings);
    // One pool of amounts for each ticked direction, at the same index as in ticked.
    std::vector<std::vector<int>> left;
    for (const TConversionDirection* direction : ticked)
        left.push_back(CandidatesOf(*direction, settings));
    TRandomGenerator random(TPick::Version2);
    random.Randomize(seed);
    std::vector<TProblem> problems;
    for (int i = 0; i < ProblemsOnASheet; ++i) {
        const std::size_t d = std::size_t(i) % ticked.size();
        std::vector<int>& amounts = left[d];
        // One draw for each problem, in order; another number or order of draws would give a
        // different sheet for the same seed. The pool is not empty here, because the settings
        // check counted enough amounts.
        const auto pick = std::size_t(random.Random(qint64(amounts.size())));
        problems.push_back(ProblemOf(*ticked[d], amounts[pick]));
        problems.back().Place = i;
        amounts.erase(amounts.begin() + qsizetype(pick));
    }
    return problems;
}
