#include "ComparisonProblems.h"

#include "PairedAmounts.h"

#include <array>

namespace {

constexpr int ProblemsOnASheet = 12;
// The two amounts lie at most this many steps of the smaller unit apart (13dL and 1L2dL): far
// apart, a glance at the larger unit would tell.
constexpr int FarthestApart = 3;

enum class TSign { Greater, Less, Equal };
constexpr std::array<TSign, 3> Signs { TSign::Greater, TSign::Less, TSign::Equal };

// A problem before it is written: the amount in both units and how many steps the amount in the
// smaller unit alone lies above it.
struct TPair
{
    int Amount;
    int Apart;
};

// The pairs whose amount in the smaller unit alone is larger (Apart > 0), smaller or the same.
std::vector<TPair> PairsOf(const TPairScale& scale, bool equal)
{
    std::vector<TPair> pairs;
    for (int larger = 1; larger <= LargestOperandPart; ++larger) {
        for (int smaller = 1; smaller < StepsPerLarger(scale); ++smaller) {
            const int amount = larger * scale.Larger + smaller * scale.Step;
            if (equal) {
                pairs.push_back({ amount, 0 });
                continue;
            }
            for (int apart = -FarthestApart; apart <= FarthestApart; ++apart) {
                if (apart != 0)
                    pairs.push_back({ amount, apart });
            }
        }
    }
    return pairs;
}

QString SignText(TSign sign)
{
    switch (sign) {
    case TSign::Greater:
        return QStringLiteral("＞");
    case TSign::Less:
        return QStringLiteral("＜");
    case TSign::Equal:
        break;
    }
    return QStringLiteral("＝");
}

} // namespace

TSheetSettings ComparisonDefaults()
{
    TSheetSettings settings;
    settings.Kind = TProblemKind::Comparison;
    settings.Step = 0;
    settings.LowerEnd = 0;
    settings.UpperEnd = 0;
    settings.Choices.Units = TUnitPair::LitresDecilitres;
    return settings;
}

// Every unit pair has dozens of amounts for each sign, so only choices outside their lists, or
// not offered for comparing, are refused.
QString ComparisonSettingsProblem(const TSheetSettings& settings)
{
    const TDrillChoices& choices = settings.Choices;
    const TDrillChoices usual = ComparisonDefaults().Choices;
    if (!KnownUnitPair(choices.Units) || choices.Operations != usual.Operations
        || choices.Carrying != usual.Carrying || choices.Directions != 0 || choices.PlaceTable)
        return QStringLiteral("この問題にはない設定です。");
    return QString();
}

// Four problems of each sign in shuffled order. A problem takes a pair of amounts no earlier one
// took, with the amount in both units on the left or on the right; the same two amounts never
// come twice, neither side swapped.
std::vector<TProblem> ComparisonProblems(const TSheetSettings& settings, int seed)
{
    if (!ComparisonSettingsProblem(settings).isEmpty())
        return {};
    const TPairScale& scale = PairScaleOf(settings.Choices.Units);
    TRandomGenerator random(TPick::Version2);
    random.Randomize(seed);
    std::vector<TSign> signs;
    for (int i = 0; i < ProblemsOnASheet; ++i)
        signs.push_back(Signs[std::size_t(i) % Signs.size()]);
    Shuffle(random, signs);

    const std::array<std::vector<TPair>, 2> pairs { PairsOf(scale, false), PairsOf(scale, true) };
    std::array<std::vector<qint64>, 2> taken;
    std::vector<TProblem> problems;
    for (TSign sign : signs) {
        const std::size_t equal = sign == TSign::Equal ? 1 : 0;
        const bool bothUnitsLeft = random.Random(2) == 0;
        const qint64 pick = PickUntaken(random, qint64(pairs[equal].size()), taken[equal]);
        if (pick < 0)
            return {};
        TPair pair = pairs[equal][std::size_t(pick)];
        // Of two amounts that differ, the sign asked for puts the larger on its side.
        const bool aloneLarger = pair.Apart > 0;
        bool left = bothUnitsLeft;
        if (sign != TSign::Equal)
            left = (sign == TSign::Less) == aloneLarger;
        const QString both = Volume::Text(pair.Amount, scale.Pair);
        const QString alone
            = Volume::Text(pair.Amount + pair.Apart * scale.Step, scale.SmallerAlone);
        TProblem problem;
        problem.Text = (left ? both : alone) + QStringLiteral(" ○ ") + (left ? alone : both);
        problem.AnswerParts = QStringList { SignText(sign) };
        problem.Answer = SignText(sign);
        problem.Place = int(problems.size());
        problems.push_back(problem);
    }
    return problems;
}
