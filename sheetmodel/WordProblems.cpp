#include "WordProblems.h"

#include "PairedAmounts.h"

#include <array>

namespace {

constexpr int ProblemsOnASheet = 6;

// The situations a story tells: two amounts put together, one poured in on top of another, some
// used or poured out, and how much more one holds than another.
enum class TSituation { Together, PouredIn, Left, Difference };

// A story with the first amount for %1, the second for %2 and what is asked (何L何dL) for %3. The
// kanji are those of grades 1 and 2, words apart as grade-2 textbooks write them; the first
// amount of a story that takes away is the larger, and only such a story says which container
// is the larger.
struct TStory
{
    TSituation Situation;
    const char* Text;
};

constexpr std::array<TStory, 12> Stories { {
    { TSituation::Together,
        "やかんに 水が %1 入って います。ポットには %2 入って います。あわせて %3 ですか。" },
    { TSituation::Together,
        "びんに 麦茶が %1、ペットボトルに %2 入って います。麦茶は あわせて %3 ですか。" },
    { TSituation::Together,
        "赤い バケツに 水が %1、青い バケツに %2 入って います。水は あわせて %3 ですか。" },
    { TSituation::PouredIn,
        "水そうに 水が %1 入って います。そこへ %2 入れました。水そうの 水は %3に "
        "なりましたか。" },
    { TSituation::PouredIn,
        "なべに 水が %1 入って います。あとから %2 足しました。なべの 水は %3に なりましたか。" },
    { TSituation::PouredIn,
        "ポットに おゆが %1 入って います。やかんから %2 入れると、ポットの おゆは %3に "
        "なりますか。" },
    { TSituation::Left,
        "ペットボトルに お茶が %1 入って います。%2 のみました。のこりは %3 ですか。" },
    { TSituation::Left,
        "バケツに 水が %1 入って います。花に %2 やりました。のこりは %3 ですか。" },
    { TSituation::Left,
        "やかんに 麦茶が %1 入って います。水とうに %2 入れました。やかんに のこって いる "
        "麦茶は %3 ですか。" },
    { TSituation::Difference, "やかんに 水が %1、なべに %2 入って います。ちがいは %3 ですか。" },
    { TSituation::Difference,
        "大きい 水そうに 水が %1、小さい 水そうに %2 入って います。大きい 水そうの 水は "
        "小さい 水そうより %3 多いですか。" },
    { TSituation::Difference,
        "牛にゅうが %1、ジュースが %2 あります。牛にゅうは ジュースより %3 多いですか。" },
} };

bool TakesAway(TSituation situation)
{
    return situation == TSituation::Left || situation == TSituation::Difference;
}

// The stories of a situation, in an order of the seed's.
std::vector<const TStory*> StoriesOf(TSituation situation, TRandomGenerator& random)
{
    std::vector<const TStory*> stories;
    for (const TStory& story : Stories) {
        if (story.Situation == situation)
            stories.push_back(&story);
    }
    Shuffle(random, stories);
    return stories;
}

// Six different stories: with both operations, one each of あわせて, のこり and ちがい and three
// more of any situation; with one operation, every story of it.
std::vector<const TStory*> StoriesOfASheet(TOperations operations, TRandomGenerator& random)
{
    std::array<std::vector<const TStory*>, 4> bySituation;
    for (TSituation situation :
        { TSituation::Together, TSituation::PouredIn, TSituation::Left, TSituation::Difference })
        bySituation[std::size_t(situation)] = StoriesOf(situation, random);
    std::vector<const TStory*> sheet;
    std::vector<const TStory*> rest;
    for (const std::vector<const TStory*>& stories : bySituation) {
        const bool takesAway = TakesAway(stories.front()->Situation);
        if ((operations == TOperations::Addition && takesAway)
            || (operations == TOperations::Subtraction && !takesAway))
            continue;
        const bool oneAtLeast
            = operations == TOperations::Both && stories.front()->Situation != TSituation::PouredIn;
        for (std::size_t i = 0; i < stories.size(); ++i)
            (oneAtLeast && i == 0 ? sheet : rest).push_back(stories[i]);
    }
    Shuffle(random, rest);
    for (std::size_t i = 0; sheet.size() < std::size_t(ProblemsOnASheet) && i < rest.size(); ++i)
        sheet.push_back(rest[i]);
    Shuffle(random, sheet);
    return sheet;
}

TProblem ProblemOf(const TStory& story, const TPairScale& scale, const TOperands& operands)
{
    const QString first = Volume::Text(operands.First, scale.Pair);
    const QString second = Volume::Text(operands.Second, scale.Pair);
    TProblem problem;
    problem.Text
        = QString::fromUtf8(story.Text).arg(first, second, QString::fromUtf8(scale.Question));
    problem.Answer = Volume::Text(operands.Result(), scale.Pair);
    problem.Expression = first + (operands.Subtract ? QStringLiteral("－") : QStringLiteral("＋"))
        + second + QStringLiteral("＝") + problem.Answer;
    problem.AnswerParts = QStringList { problem.Expression, problem.Answer };
    return problem;
}

} // namespace

TSheetSettings WordProblemDefaults()
{
    TSheetSettings settings;
    settings.Kind = TProblemKind::WordProblems;
    settings.Step = 0;
    settings.LowerEnd = 0;
    settings.UpperEnd = 0;
    settings.Choices.Units = TUnitPair::LitresDecilitres;
    settings.Choices.Operations = TOperations::Both;
    return settings;
}

// Each operation has six stories and each story hundreds of amounts, so only choices outside
// their lists, or not offered for stories, are refused.
QString WordProblemSettingsProblem(const TSheetSettings& settings)
{
    const TDrillChoices& choices = settings.Choices;
    if (!KnownUnitPair(choices.Units) || !KnownOperations(choices.Operations)
        || choices.Carrying != WordProblemDefaults().Choices.Carrying || choices.Directions != 0
        || choices.PlaceTable)
        return QStringLiteral("この問題にはない設定です。");
    return QString();
}

// The stories are different, so the problems are; each story's amounts carry (or borrow) or not
// as the seed falls.
std::vector<TProblem> WordProblemsOf(const TSheetSettings& settings, int seed)
{
    if (!WordProblemSettingsProblem(settings).isEmpty())
        return {};
    const TPairScale& scale = PairScaleOf(settings.Choices.Units);
    TRandomGenerator random(TPick::Version2);
    random.Randomize(seed);
    std::vector<TProblem> problems;
    for (const TStory* story : StoriesOfASheet(settings.Choices.Operations, random)) {
        const bool carries = random.Random(2) == 1;
        const TOperandPairs pairs(scale, TakesAway(story->Situation), carries);
        problems.push_back(ProblemOf(*story, scale, pairs.At(random.Random(pairs.Count()))));
        problems.back().Place = int(problems.size()) - 1;
    }
    return problems;
}
