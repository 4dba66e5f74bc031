#include "CalculationProblems.h"

#include "PairedAmounts.h"

#include <algorithm>

namespace {

constexpr int ProblemsOnASheet = 12;

// What each problem of a sheet is: adding or taking away, carrying or not. A mixed choice gives
// each half of the sheet, so that a sheet of まぜる always has some of each.
struct TProblemClass
{
    bool Subtract = false;
    bool Carries = false;
    friend bool operator==(const TProblemClass& a, const TProblemClass& b)
    {
        return a.Subtract == b.Subtract && a.Carries == b.Carries;
    }
};

std::vector<TProblemClass> ClassesOf(const TDrillChoices& choices)
{
    std::vector<TProblemClass> classes;
    for (int i = 0; i < ProblemsOnASheet; ++i) {
        TProblemClass problemClass;
        problemClass.Subtract = choices.Operations == TOperations::Both
            ? i % 2 == 1
            : choices.Operations == TOperations::Subtraction;
        // Across the operations too: of both operations and mixed carrying, three of each.
        problemClass.Carries = choices.Carrying == TCarrying::Mixed
            ? (i / 2) % 2 == 1
            : choices.Carrying == TCarrying::With;
        classes.push_back(problemClass);
    }
    return classes;
}

TProblem ProblemOf(const TPairScale& scale, const TOperands& operands)
{
    TProblem problem;
    const QString sign = operands.Subtract ? QStringLiteral(" － ") : QStringLiteral(" ＋ ");
    problem.Text = Volume::Text(operands.First, scale.Pair) + sign
        + Volume::Text(operands.Second, scale.Pair) + QStringLiteral(" ＝ ");
    for (const QString& unit : Volume::UnitsOf(scale.Pair).Units)
        problem.Text += QStringLiteral("□") + unit;
    problem.AnswerParts = Volume::Parts(operands.Result(), scale.Pair);
    problem.Answer = Volume::Text(operands.Result(), scale.Pair);
    return problem;
}

} // namespace

TSheetSettings CalculationDefaults()
{
    TSheetSettings settings;
    settings.Kind = TProblemKind::Calculation;
    settings.Step = 0;
    settings.LowerEnd = 0;
    settings.UpperEnd = 0;
    settings.Choices.Units = TUnitPair::LitresDecilitres;
    settings.Choices.Operations = TOperations::Both;
    settings.Choices.Carrying = TCarrying::Without;
    return settings;
}

// Every unit pair gives each class of problem far more than a sheet's worth (the fewest, taking
// away without borrowing in L and dL, a few hundred), so only choices outside their lists are
// refused.
QString CalculationSettingsProblem(const TSheetSettings& settings)
{
    const TDrillChoices& choices = settings.Choices;
    if (!KnownUnitPair(choices.Units) || !KnownOperations(choices.Operations)
        || !KnownCarrying(choices.Carrying) || choices.Directions != 0 || choices.PlaceTable)
        return QStringLiteral("この問題にはない設定です。");
    return QString();
}

// Each problem's class is fixed by its place, the order of the classes shuffled; its operands are
// drawn from those of its class that no earlier problem took, so the twelve are different.
std::vector<TProblem> CalculationProblems(const TSheetSettings& settings, int seed)
{
    if (!CalculationSettingsProblem(settings).isEmpty())
        return {};
    const TPairScale& scale = PairScaleOf(settings.Choices.Units);
    TRandomGenerator random(TPick::Version2);
    random.Randomize(seed);
    std::vector<TProblemClass> classes = ClassesOf(settings.Choices);
    Shuffle(random, classes);

    struct TClassDraw
    {
        TProblemClass Class;
        TOperandPairs Pairs;
        std::vector<qint64> Taken;
    };
    std::vector<TClassDraw> draws;
    std::vector<TProblem> problems;
    for (const TProblemClass& problemClass : classes) {
        auto draw = std::find_if(draws.begin(), draws.end(),
            [&](const TClassDraw& d) { return d.Class == problemClass; });
        if (draw == draws.end()) {
            draws.push_back({ problemClass,
                TOperandPairs(scale, problemClass.Subtract, problemClass.Carries), {} });
            draw = draws.end() - 1;
        }
        const qint64 pick = PickUntaken(random, draw->Pairs.Count(), draw->Taken);
        if (pick < 0)
            return {};
        problems.push_back(ProblemOf(scale, draw->Pairs.At(pick)));
        problems.back().Place = int(problems.size()) - 1;
    }
    return problems;
}
