#include "WordProblems.h"

#include "PairedAmounts.h"

#include <algorithm>
#include <array>

namespace {

constexpr int ProblemsOnASheet = 6;

// The situations a story tells: two amounts put together, one poured in on top of another, some
// used or poured out, and how much more one holds than another.
enum class TSituation { Together, PouredIn, Left, Difference };

// A container the stories name, with what it plausibly holds, in mL: a 水とう up to about 1 L, a
// PET bottle up to 2 L, a kettle or a thermos pot up to 3 L, a bucket and a water tank a litre at
// least. The large kettle and pot are those of a school kitchen, and everyone's 水とう a class's
// together.
struct TContainer
{
    const char* Name;
    int Least;
    int Most;
};

enum class TContainerId {
    Flask,
    PetBottle,
    Bottle,
    Kettle,
    Pot,
    Pan,
    WateringCan,
    Bucket,
    Tank,
    LargeKettle,
    LargePan,
    ClassFlasks,
};

constexpr std::array<TContainer, 12> Containers { {
    { "水とう", 100, 1000 },
    { "ペットボトル", 100, 2000 },
    { "びん", 100, 2000 },
    { "やかん", 100, 3000 },
    { "ポット", 100, 3000 },
    { "なべ", 100, 5000 },
    { "じょうろ", 100, 5000 },
    { "バケツ", 1000, 10000 },
    { "水そう", 1000, 60000 },
    { "大きな やかん", 1000, 10000 },
    { "大きな なべ", 1000, 10000 },
    { "みんなの 水とう", 1000, 30000 },
} };

const TContainer& ContainerOf(TContainerId id)
{
    return Containers[std::size_t(id)];
}

// Which of a story's amounts a container holds: the first told, the second, what they make.
enum THeld : unsigned { HoldsFirst = 1, HoldsSecond = 2, HoldsResult = 4 };

// A container of a story: the one the story was written with first, then the others it can
// take when the amounts do not fit that one.
struct TSlot
{
    unsigned Holds = 0;
    std::vector<TContainerId> Choices;
};

// A story with the first amount for %1, the second for %2, what is asked (何L何dL) for %3 and
// its containers for %4 and %5. The kanji are those of grades 1 and 2, words apart as grade-2
// textbooks write them; the first amount of a story that takes away is the larger, and only such
// a story says which container is the larger.
struct TStory
{
    TSituation Situation;
    const char* Text;
    std::vector<TSlot> Slots;
};

using C = TContainerId;

const std::array<TStory, 12> Stories { {
    { TSituation::Together,
        "%4に 水が %1 入って います。%5には %2 入って います。あわせて %3 ですか。",
        { { HoldsFirst, { C::Kettle, C::Pan, C::Bucket, C::Tank } },
            { HoldsSecond, { C::Pot, C::Kettle, C::Pan, C::Bucket, C::Tank } } } },
    { TSituation::Together, "%4に 麦茶が %1、%5に %2 入って います。麦茶は あわせて %3 ですか。",
        { { HoldsFirst, { C::Bottle, C::PetBottle, C::Kettle, C::LargeKettle, C::LargePan } },
            { HoldsSecond, { C::PetBottle, C::Bottle, C::Pot, C::LargePan, C::LargeKettle } } } },
    { TSituation::Together,
        "赤い %4に 水が %1、青い %4に %2 入って います。水は あわせて %3 ですか。",
        { { HoldsFirst | HoldsSecond, { C::Bucket, C::Flask, C::PetBottle } } } },
    { TSituation::PouredIn,
        "%4に 水が %1 入って います。そこへ %2 入れました。%4の 水は %3に なりましたか。",
        { { HoldsFirst | HoldsResult, { C::Tank, C::Bucket, C::Pan, C::PetBottle } } } },
    { TSituation::PouredIn,
        "%4に 水が %1 入って います。あとから %2 足しました。%4の 水は %3に なりましたか。",
        { { HoldsFirst | HoldsResult, { C::Pan, C::Bucket, C::Tank, C::PetBottle } } } },
    { TSituation::PouredIn,
        "%4に おゆが %1 入って います。%5から %2 入れると、%4の おゆは %3に なりますか。",
        { { HoldsFirst | HoldsResult, { C::Pot, C::Pan, C::LargePan } },
            { HoldsSecond, { C::Kettle, C::LargeKettle } } } },
    { TSituation::Left, "%4に お茶が %1 入って います。%2 のみました。のこりは %3 ですか。",
        { { HoldsFirst | HoldsResult, { C::PetBottle, C::Kettle, C::LargeKettle } } } },
    { TSituation::Left, "%4に 水が %1 入って います。花に %2 やりました。のこりは %3 ですか。",
        { { HoldsFirst | HoldsResult, { C::Bucket, C::WateringCan } } } },
    { TSituation::Left, "%4に 麦茶が %1 入って います。%5に %2 入れました。のこりは %3 ですか。",
        { { HoldsFirst | HoldsResult, { C::Kettle, C::LargeKettle } },
            { HoldsSecond, { C::Flask, C::PetBottle, C::ClassFlasks } } } },
    { TSituation::Difference, "%4に 水が %1、%5に %2 入って います。ちがいは %3 ですか。",
        { { HoldsFirst, { C::Kettle, C::Bucket, C::Tank } },
            { HoldsSecond, { C::Pan, C::Bucket, C::Tank } } } },
    { TSituation::Difference,
        "大きい %4に 水が %1、小さい %4に %2 入って います。大きい ほうが %3 多いですか。",
        { { HoldsFirst | HoldsSecond, { C::Tank, C::Bucket, C::PetBottle } } } },
    { TSituation::Difference,
        "牛にゅうが %1、ジュースが %2 あります。牛にゅうは ジュースより %3 多いですか。", {} },
} };

std::vector<int> HeldAmounts(unsigned holds, const TOperands& operands)
{
    std::vector<int> amounts;
    if (holds & HoldsFirst)
        amounts.push_back(operands.First);
    if (holds & HoldsSecond)
        amounts.push_back(operands.Second);
    if (holds & HoldsResult)
        amounts.push_back(operands.Result());
    return amounts;
}

bool Fits(const TContainer& container, const std::vector<int>& amounts)
{
    return std::all_of(amounts.begin(), amounts.end(),
        [&container](int amount) { return amount >= container.Least && amount <= container.Most; });
}

// The containers of a story for its amounts: each slot's first choice that holds its amounts
// and is not named already. The first choice is the story's own, so a story whose amounts fit
// it reads as it was written.
std::vector<TStoryContainer> ContainersFor(const TStory& story, const TOperands& operands)
{
    std::vector<TStoryContainer> chosen;
    for (const TSlot& slot : story.Slots) {
        const std::vector<int> amounts = HeldAmounts(slot.Holds, operands);
        for (TContainerId id : slot.Choices) {
            const TContainer& container = ContainerOf(id);
            const QString name = QString::fromUtf8(container.Name);
            const bool named = std::any_of(chosen.begin(), chosen.end(),
                [&name](const TStoryContainer& other) { return other.Name == name; });
            if (!named && Fits(container, amounts)) {
                chosen.push_back({ name, amounts });
                break;
            }
        }
    }
    return chosen;
}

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

TProblem ProblemOf(const TStory& story, const TPairScale& scale, const TOperands& operands,
    const std::vector<TStoryContainer>& containers)
{
    const QString first = Volume::Text(operands.First, scale.Pair);
    const QString second = Volume::Text(operands.Second, scale.Pair);
    QString text
        = QString::fromUtf8(story.Text).arg(first, second, QString::fromUtf8(scale.Question));
    for (const TStoryContainer& container : containers)
        text = text.arg(container.Name);
    TProblem problem;
    problem.Text = text;
    problem.Answer = Volume::Text(operands.Result(), scale.Pair);
    problem.Expression = first + (operands.Subtract ? QStringLiteral("－") : QStringLiteral("＋"))
        + second + QStringLiteral("＝") + problem.Answer;
    problem.AnswerParts = QStringList { problem.Expression, problem.Answer };
    return problem;
}

struct TDrawnStories
{
    std::vector<TProblem> Problems;
    std::vector<std::vector<TStoryContainer>> Containers;
};

// The stories are different, so the problems are; each story's amounts carry (or borrow) or not
// as the seed falls. The containers follow from the amounts and take no pick, so a sheet number
// gives the amounts it always gave.
TDrawnStories DrawnStories(const TSheetSettings& settings, int seed)
{
    if (!WordProblemSettingsProblem(settings).isEmpty())
        return {};
    const TPairScale& scale = PairScaleOf(settings.Choices.Units);
    TRandomGenerator random(TPick::Version2);
    random.Randomize(seed);
    TDrawnStories drawn;
    for (const TStory* story : StoriesOfASheet(settings.Choices.Operations, random)) {
        const bool carries = random.Random(2) == 1;
        const TOperandPairs pairs(scale, TakesAway(story->Situation), carries);
        const TOperands operands = pairs.At(random.Random(pairs.Count()));
        drawn.Containers.push_back(ContainersFor(*story, operands));
        drawn.Problems.push_back(ProblemOf(*story, scale, operands, drawn.Containers.back()));
        drawn.Problems.back().Place = int(drawn.Problems.size()) - 1;
    }
    return drawn;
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

std::vector<TProblem> WordProblemsOf(const TSheetSettings& settings, int seed)
{
    return DrawnStories(settings, seed).Problems;
}

std::vector<std::vector<TStoryContainer>> WordProblemContainers(
    const TSheetSettings& settings, int seed)
{
    return DrawnStories(settings, seed).Containers;
}
