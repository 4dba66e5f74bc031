#include "CalculationProblems.h"

#include "KindTable.h"
#include "PairedAmounts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

namespace {

constexpr int ProblemsOnASheet = 12;
constexpr int ZeroPartEvery = 3; // of the problems that can have one, with ZeroParts

// What each problem of a sheet is: adding or taking away, carrying or not, an operand in one part
// only or not, a result with a part that is zero or not. A mixed choice gives each half of the
// sheet, so that a sheet of まぜる always has some of each.
struct TProblemClass
{
    bool Subtract = false;
    bool Carries = false;
    bool OnePart = false;
    bool ZeroPart = false;
    friend bool operator==(const TProblemClass& a, const TProblemClass& b)
    {
        return std::tie(a.Subtract, a.Carries, a.OnePart, a.ZeroPart)
            == std::tie(b.Subtract, b.Carries, b.OnePart, b.ZeroPart);
    }
};

// The forms every sheet had at first, drawn as they were then so that their numbers open the
// same sheets.
bool FirstForms(const TDrillChoices& choices)
{
    return choices.Forms == TOperandForm::BothParts && !choices.ZeroParts && !choices.Decimals;
}

const TPairScale& ScaleOf(const TDrillChoices& choices)
{
    return choices.Decimals ? DecimalScaleOf(choices.Units) : PairScaleOf(choices.Units);
}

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
        // And across both: a third of the sheet, one of each operation and carrying.
        problemClass.OnePart = choices.Forms == TOperandForm::SomeOnePart && (i / 4) % 2 == 1;
        classes.push_back(problemClass);
    }
    return classes;
}

// The operands of the forms added since, listed: every pair in the unit pair's steps that its
// class gives. An amount is counted in steps of the smaller part (a decimal's tenths); its larger
// part is what it holds of the larger unit.
// The lists are made once for each unit choice, form and class, and shared.
class TOperandList
{
public:
    TOperandList(const TPairScale& scale, TOperandForm forms, const TProblemClass& problemClass);

    qint64 Count() const { return qint64(FOperands->size()); }
    const TOperands& At(qint64 index) const { return (*FOperands)[std::size_t(index)]; }
    // How many of them differ from each other also with the operands of ＋ swapped.
    int Different() const;

private:
    std::shared_ptr<const std::vector<TOperands>> FOperands;
};

std::vector<TOperands> ListOperands(
    const TPairScale& scale, TOperandForm forms, const TProblemClass& problemClass)
{
    std::vector<TOperands> operands;
    const int steps = StepsPerLarger(scale);
    const bool alone = forms == TOperandForm::SmallerUnitOnly;
    // Written in the smaller unit alone, an addend stays below one of the larger unit and a
    // minuend below two (12dL － 5dL).
    const int firstEnd = alone
        ? (problemClass.Subtract ? 2 : 1) * steps
        : ((problemClass.Subtract ? LargestMinuendPart : LargestOperandPart) + 1) * steps;
    const int secondEnd = alone ? steps : (LargestOperandPart + 1) * steps;
    const auto bothParts = [steps](int amount) { return amount / steps > 0 && amount % steps > 0; };
    for (int first = 1; first < firstEnd; ++first) {
        for (int second = 1; second < secondEnd; ++second) {
            const bool carry = problemClass.Subtract ? first % steps < second % steps
                                                     : first % steps + second % steps >= steps;
            const int result = problemClass.Subtract ? first - second : first + second;
            if (carry != problemClass.Carries || result <= 0 || result / steps > LargestResultPart)
                continue;
            if (!alone) {
                const bool onePart = !bothParts(first) || !bothParts(second);
                if (onePart != problemClass.OnePart)
                    continue;
            }
            // A result without its larger part is no zero part where an operand has none either
            // (1L － 4dL ＝ 6dL, 3dL ＋ 4dL).
            const bool largerInBoth = first / steps > 0 && second / steps > 0;
            const bool zeroPart = result % steps == 0 || (result / steps == 0 && largerInBoth);
            if (zeroPart != problemClass.ZeroPart)
                continue;
            operands.push_back({ first * scale.Step, second * scale.Step, problemClass.Subtract });
        }
    }
    return operands;
}

TOperandList::TOperandList(
    const TPairScale& scale, TOperandForm forms, const TProblemClass& problemClass)
{
    using TKey = std::tuple<const TPairScale*, TOperandForm, bool, bool, bool, bool>;
    static std::mutex guard;
    static std::map<TKey, std::shared_ptr<const std::vector<TOperands>>> lists;
    const TKey key { &scale, forms, problemClass.Subtract, problemClass.Carries,
        problemClass.OnePart, problemClass.ZeroPart };
    const std::lock_guard<std::mutex> lock(guard);
    auto& list = lists[key];
    if (!list)
        list = std::make_shared<const std::vector<TOperands>>(
            ListOperands(scale, forms, problemClass));
    FOperands = list;
}

// A problem as the sheet compares it with the others: ＋ with its operands in order.
std::tuple<bool, int, int> ProblemKey(const TOperands& operands)
{
    if (operands.Subtract)
        return { true, operands.First, operands.Second };
    return { false, std::min(operands.First, operands.Second),
        std::max(operands.First, operands.Second) };
}

// A class of sums holds each pair with its operands swapped too (the bounds of both addends are
// the same), so half of them differ, and those of two equal operands.
int TOperandList::Different() const
{
    const std::vector<TOperands>& operands = *FOperands;
    if (operands.empty() || operands.front().Subtract)
        return int(operands.size());
    const auto equal = std::count_if(
        operands.begin(), operands.end(), [](const TOperands& o) { return o.First == o.Second; });
    return int((qint64(operands.size()) + equal) / 2);
}

// An operand in the smaller unit alone keeps that unit above one of the larger (12dL).
QString OperandText(const TPairScale& scale, TOperandForm forms, int millilitres)
{
    return Volume::Text(
        millilitres, forms == TOperandForm::SmallerUnitOnly ? scale.SmallerAlone : scale.Pair);
}

TProblem ProblemOf(const TPairScale& scale, TOperandForm forms, const TOperands& operands)
{
    TProblem problem;
    const QString sign = operands.Subtract ? QStringLiteral(" － ") : QStringLiteral(" ＋ ");
    problem.Text = OperandText(scale, forms, operands.First) + sign
        + OperandText(scale, forms, operands.Second) + QStringLiteral(" ＝ ");
    const QStringList units = Volume::UnitsOf(scale.Pair).Units;
    for (const QString& unit : units)
        problem.Text += QStringLiteral("□") + unit;
    // The key writes the answer as amounts are written, a part that is zero left out (4L).
    const Volume::TWritten written = Volume::Written(operands.Result(), scale.Pair);
    for (const QString& unit : units) {
        const qsizetype at = written.Units.indexOf(unit);
        problem.AnswerParts << (at < 0 ? QString() : written.Parts[at]);
    }
    problem.Answer = Volume::Text(operands.Result(), scale.Pair);
    return problem;
}

// The classes of a sheet of the forms added since: with ZeroParts, every third of the problems
// whose operation and carrying can end in a zero part gets one. None when the settings give no
// sheet.
std::vector<TProblemClass> ClassesWithZeroParts(const TSheetSettings& settings)
{
    const TDrillChoices& choices = settings.Choices;
    std::vector<TProblemClass> classes = ClassesOf(choices);
    if (!choices.ZeroParts)
        return classes;
    const TPairScale& scale = ScaleOf(choices);
    int canHaveOne = 0;
    for (TProblemClass& problemClass : classes) {
        TProblemClass zero = problemClass;
        zero.ZeroPart = true;
        if (TOperandList(scale, choices.Forms, zero).Count() > 0)
            problemClass.ZeroPart = canHaveOne++ % ZeroPartEvery == 0;
    }
    return canHaveOne > 0 ? classes : std::vector<TProblemClass> {};
}

// The problems of a sheet, and whether a pick repeated an earlier problem with its operands
// swapped.
struct TDrawnProblems
{
    std::vector<TProblem> Problems;
    bool Repeated = false;
};

// Draws each problem's operands among those of its class that no earlier problem took; a pick
// that repeats an earlier problem with its operands swapped is put aside and drawn again, unless
// the sheet is drawn as at first. The lists are of the first forms (TOperandPairs, counted
// without being listed) or of the forms added since (TOperandList).
template <typename TPairs, typename TMakePairs>
TDrawnProblems DrawProblems(const TPairScale& scale, TOperandForm forms,
    std::vector<TProblemClass> classes, int seed, bool asAtFirst, TMakePairs makePairs)
{
    TRandomGenerator random(TPick::Version2);
    random.Randomize(seed);
    Shuffle(random, classes);

    struct TClassDraw
    {
        TProblemClass Class;
        TPairs Pairs;
        std::vector<qint64> Taken;
    };
    std::vector<TClassDraw> draws;
    std::set<std::tuple<bool, int, int>> onTheSheet;
    TDrawnProblems drawn;
    for (const TProblemClass& problemClass : classes) {
        auto draw = std::find_if(draws.begin(), draws.end(),
            [&](const TClassDraw& d) { return d.Class == problemClass; });
        if (draw == draws.end()) {
            draws.push_back({ problemClass, makePairs(problemClass), {} });
            draw = draws.end() - 1;
        }
        for (;;) {
            const qint64 pick = PickUntaken(random, draw->Pairs.Count(), draw->Taken);
            if (pick < 0)
                return {};
            const TOperands operands = draw->Pairs.At(pick);
            if (!onTheSheet.insert(ProblemKey(operands)).second) {
                drawn.Repeated = true;
                if (!asAtFirst)
                    continue;
            }
            drawn.Problems.push_back(ProblemOf(scale, forms, operands));
            drawn.Problems.back().Place = int(drawn.Problems.size()) - 1;
            break;
        }
    }
    return drawn;
}

TDrawnProblems FirstFormProblems(const TSheetSettings& settings, int seed, bool asAtFirst)
{
    const TPairScale& scale = PairScaleOf(settings.Choices.Units);
    return DrawProblems<TOperandPairs>(scale, TOperandForm::BothParts, ClassesOf(settings.Choices),
        seed, asAtFirst,
        [&scale](const TProblemClass& c) { return TOperandPairs(scale, c.Subtract, c.Carries); });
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

// The first forms give each class of problem far more than a sheet's worth (the fewest, taking
// away without borrowing in L and dL, a few hundred). Of the forms added since, a class in the
// smaller unit alone can be short: a difference below one of the larger unit cannot borrow, and
// can end on a zero part only as a whole one.
QString CalculationSettingsProblem(const TSheetSettings& settings)
{
    const TDrillChoices& choices = settings.Choices;
    if (!KnownUnitPair(choices.Units) || (choices.Decimals && !KnownDecimals(choices.Units))
        || !KnownOperations(choices.Operations) || !KnownCarrying(choices.Carrying)
        || !KnownOperandForm(choices.Forms) || choices.Directions != 0 || choices.PlaceTable)
        return QStringLiteral("この問題にはない設定です。");
    if (FirstForms(choices))
        return QString();
    const std::vector<TProblemClass> classes = ClassesWithZeroParts(settings);
    if (classes.empty())
        return QStringLiteral("この組み合わせでは、答えに 0 の位がある問題を作れません。");
    const TPairScale& scale = ScaleOf(choices);
    for (const TProblemClass& problemClass : classes) {
        const int wanted = int(std::count(classes.begin(), classes.end(), problemClass));
        if (TOperandList(scale, choices.Forms, problemClass).Different() < wanted)
            return QStringLiteral("この組み合わせでは、12のちがう問題を作れません。");
    }
    return QString();
}

// Each problem's class is fixed by its place, the order of the classes shuffled; its operands are
// drawn from those of its class that no earlier problem took, so the twelve are different. A seed
// FirstDrawSeedOffset above a number's draws that number's sheet as at first.
std::vector<TProblem> CalculationProblems(const TSheetSettings& settings, int seed)
{
    if (!CalculationSettingsProblem(settings).isEmpty())
        return {};
    const TDrillChoices& choices = settings.Choices;
    if (FirstForms(choices)) {
        const bool asAtFirst = seed >= FirstDrawSeedOffset;
        return FirstFormProblems(settings, asAtFirst ? seed - FirstDrawSeedOffset : seed, asAtFirst)
            .Problems;
    }
    if (seed >= FirstDrawSeedOffset)
        return {};
    const TPairScale& scale = ScaleOf(choices);
    return DrawProblems<TOperandList>(scale, choices.Forms, ClassesWithZeroParts(settings), seed,
        false, [&](const TProblemClass& c) { return TOperandList(scale, choices.Forms, c); })
        .Problems;
}

bool CalculationFirstDrawDiffers(const TSheetSettings& settings, int seed)
{
    return CalculationSettingsProblem(settings).isEmpty() && FirstForms(settings.Choices)
        && FirstFormProblems(settings, seed, true).Repeated;
}

QString OperandFormCaption(TOperandForm forms, const TDrillChoices& choices)
{
    const TPairScale& scale = ScaleOf(choices);
    const auto amount = [&scale](int larger, int steps, Volume::TForm form) {
        return Volume::Text(larger * scale.Larger + steps * scale.Step, form);
    };
    const auto pair = [&](int larger, int steps) { return amount(larger, steps, scale.Pair); };
    switch (forms) {
    case TOperandForm::BothParts:
        return QStringLiteral("%1 ＋ %2 の形").arg(pair(2, 5), pair(1, 8));
    case TOperandForm::SomeOnePart:
        return QStringLiteral("%1 ＋ %2、%3 － %4 の形もまぜる")
            .arg(pair(4, 2), pair(4, 0), pair(1, 0), pair(0, 4));
    case TOperandForm::SmallerUnitOnly:
        return QStringLiteral("%1 ＋ %2、%3 － %4 の形")
            .arg(amount(0, 5, scale.SmallerAlone), amount(0, 7, scale.SmallerAlone),
                amount(1, 2, scale.SmallerAlone), amount(0, 5, scale.SmallerAlone));
    }
    return QString();
}

QString ZeroPartsCaption(const TDrillChoices& choices)
{
    const TPairScale& scale = ScaleOf(choices);
    return QStringLiteral("答えが %1 や %2 になる問題もまぜる")
        .arg(Volume::Text(4 * scale.Larger, scale.Pair), Volume::Text(6 * scale.Step, scale.Pair));
}
