#include "TimeUnitProblems.h"

#include "ClockTime.h"
#include "PairedAmounts.h"

namespace {

// A direction of a change: from a number of the smaller unit to the larger and the smaller
// (80秒＝□分□秒), back (1分20秒＝□秒), or from whole larger units (2分＝□秒).
enum class TChange { ToBoth, FromBoth, FromLarger };
constexpr std::array<TChange, 3> Changes { TChange::ToBoth, TChange::FromBoth,
    TChange::FromLarger };

struct TTimeUnitPair
{
    const char* Larger; // 分, 時間
    const char* Smaller; // 秒, 分
    int Factor; // 60
};
constexpr TTimeUnitPair MinutesSeconds { "分", "秒", SecondsPerMinute };
constexpr TTimeUnitPair HoursMinutes { "時間", "分", MinutesPerHour };

// An amount in the smaller unit: one to two of the larger and a rest on five, or two to five of
// the larger alone.
constexpr int MostLargerWithRest = 2;
constexpr int FirstLargerAlone = 2;
constexpr int LastLargerAlone = 5;
constexpr int RestStep = 5;

std::vector<int> AmountsOf(const TTimeUnitPair& pair, TChange change)
{
    std::vector<int> amounts;
    if (change == TChange::FromLarger) {
        for (int larger = FirstLargerAlone; larger <= LastLargerAlone; ++larger)
            amounts.push_back(larger * pair.Factor);
        return amounts;
    }
    for (int larger = 1; larger <= MostLargerWithRest; ++larger) {
        for (int rest = RestStep; rest < pair.Factor; rest += RestStep)
            amounts.push_back(larger * pair.Factor + rest);
    }
    return amounts;
}

QString BothText(const TTimeUnitPair& pair, int amount)
{
    const int larger = amount / pair.Factor;
    const int rest = amount % pair.Factor;
    QString text = QStringLiteral("%1%2").arg(larger).arg(QString::fromUtf8(pair.Larger));
    if (rest > 0)
        text += QStringLiteral("%1%2").arg(rest).arg(QString::fromUtf8(pair.Smaller));
    return text;
}

TProblem ChangeProblem(const TTimeUnitPair& pair, TChange change, int amount)
{
    const QString larger = QString::fromUtf8(pair.Larger);
    const QString smaller = QString::fromUtf8(pair.Smaller);
    const QString inSmaller = QStringLiteral("%1%2").arg(amount).arg(smaller);
    TProblem problem;
    switch (change) {
    case TChange::ToBoth:
        problem.Text = inSmaller + QStringLiteral("＝□%1□%2").arg(larger, smaller);
        problem.AnswerParts = QStringList { QString::number(amount / pair.Factor),
            QString::number(amount % pair.Factor) };
        problem.Answer = BothText(pair, amount);
        break;
    case TChange::FromBoth:
    case TChange::FromLarger:
        problem.Text = BothText(pair, amount) + QStringLiteral("＝□%1").arg(smaller);
        problem.AnswerParts = QStringList { QString::number(amount) };
        problem.Answer = inSmaller;
        break;
    }
    return problem;
}

std::vector<TTimeUnitPair> PairsOf(TTimeUnits units)
{
    switch (units) {
    case TTimeUnits::MinutesSeconds:
        return { MinutesSeconds };
    case TTimeUnits::HoursMinutes:
        return { HoursMinutes };
    case TTimeUnits::Both:
        return { MinutesSeconds, HoursMinutes };
    }
    return {};
}

} // namespace

// Each pair and direction in turn takes a problem, then the order is shuffled; an amount is not
// asked twice in one direction of a pair.
std::vector<TProblem> TimeUnitProblems(TTimeUnits units, int seed)
{
    const std::vector<TTimeUnitPair> pairs = PairsOf(units);
    if (pairs.empty())
        return {};
    TRandomGenerator random(TPick::Version2);
    random.Randomize(seed);
    struct TAsk
    {
        std::size_t Pair;
        std::size_t Change;
    };
    std::vector<TAsk> asks;
    for (int i = 0; i < TimeUnitProblemsOnASheet; ++i) {
        const std::size_t turn = std::size_t(i) % (pairs.size() * Changes.size());
        asks.push_back({ turn % pairs.size(), turn / pairs.size() });
    }
    Shuffle(random, asks);
    std::vector<std::vector<qint64>> taken(pairs.size() * Changes.size());
    std::vector<TProblem> problems;
    for (const TAsk& ask : asks) {
        const TTimeUnitPair& pair = pairs[ask.Pair];
        const TChange change = Changes[ask.Change];
        const std::vector<int> amounts = AmountsOf(pair, change);
        const qint64 pick = PickUntaken(
            random, qint64(amounts.size()), taken[ask.Pair * Changes.size() + ask.Change]);
        problems.push_back(ChangeProblem(pair, change, amounts[std::size_t(pick)]));
        problems.back().Place = int(problems.size()) - 1;
    }
    return problems;
}
