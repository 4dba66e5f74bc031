/*
 * Turns an amount, counted in a kind's own unit, into the containers a sheet shows and the text of
 * its answer, with the facts of each kind read from one constant table. SchoolKindOf finds a
 * kind's row; ContainersOf splits an amount by it, and the fills, the spoken description and the
 * range test build on that split. Answers are converted to mL and written by Volume. No state
 * changes here, so calls may come in any order.
 */
#include "ProblemKinds.h"

#include <algorithm>

namespace {

using Volume::MillilitresPerDecilitre;

} // namespace

// WriteVersion2 stores a sheet's row here, its step's position in Steps and its ends as offsets
// from the default ends. Reordering rows or steps, or changing a default end, would make a printed
// number open another sheet.
const std::array<TSchoolKind, 6> SchoolKinds { {
    { TProblemKind::LitreMasu, "1Lます（L・dL）(&L)", "1Lます", TContainerKind::LitreMasu, 10, 4,
        MillilitresPerDecilitre, { 1, 0, 0 }, 11, 39, 1, 40, true, true, "L・dL",
        Volume::TForm::LitresDecilitres, TContainerKind::LitreMasu, 0, TMarkReading::Units },
    { TProblemKind::DecilitreMasu, "1dLます（dL・mL）(&D)", "1dLます",
        TContainerKind::DecilitreMasu, 10, 4, 10, { 1, 0, 0 }, 11, 39, 1, 40, true, true, "dL・mL",
        Volume::TForm::DecilitresMillilitres, TContainerKind::DecilitreMasu, 0,
        TMarkReading::Units },
    { TProblemKind::LitreMeasuringCup, "1Lの計量カップ（mL）(&C)", "1Lの計量カップ",
        TContainerKind::LitreMeasuringCup, 1000, 1, 1, { 100, 50, 10 }, 100, 900, 10, 1000, true,
        false, "mL", Volume::TForm::Millilitres, TContainerKind::LitreMeasuringCup, 0,
        TMarkReading::Units },
    { TProblemKind::LitreMasuDecimal, "1Lます・小数（L）(&S)", "1Lます", TContainerKind::LitreMasu,
        10, 4, MillilitresPerDecilitre, { 1, 0, 0 }, 1, 39, 1, 40, false, true, "L",
        Volume::TForm::LitresDecimal, TContainerKind::LitreMasu, 0, TMarkReading::Units },
    // Every container full and counted: nothing to number. Ten containers side by side (1L9dL)
    // are the most a problem's row draws with a 1dLます still about a centimetre wide on A4.
    { TProblemKind::LitreAndDecilitreMasu, "1Lますと1dLます（L・dL）(&B)", "1Lますと1dLます",
        TContainerKind::LitreMasu, 10, 10, MillilitresPerDecilitre, { 1, 0, 0 }, 11, 25, 1, 30,
        false, false, "L・dL", Volume::TForm::LitresDecilitres, TContainerKind::DecilitreMasu, 1,
        TMarkReading::Units },
    { TProblemKind::DecilitreMasuDecimal, "1dLます・小数（dL）(&F)", "1dLます",
        TContainerKind::DecilitreMasu, 10, 4, 10, { 1, 0, 0 }, 11, 39, 1, 40, true, true, "dL",
        Volume::TForm::DecilitresDecimal, TContainerKind::DecilitreMasu, 0, TMarkReading::Tenths },
} };

// Null for every kind without a row, Conversion and WordProblems as well as the cup in cc. The
// result points into the table, so nobody frees it.
const TSchoolKind* SchoolKindOf(TProblemKind kind)
{
    for (const TSchoolKind& school : SchoolKinds) {
        if (school.Kind == kind)
            return &school;
    }
    return nullptr;
}

// The amount must not be negative, since the quotient becomes the vector's size. 23 dL gives two
// full 1Lます and then one filled to 3 of 10, or three full 1dLます for the mixed kind.
std::vector<TContainerFill> ContainersOf(const TSchoolKind& kind, int amount)
{
    const int whole = amount / kind.ContainerAmount;
    const int rest = amount % kind.ContainerAmount;
    std::vector<TContainerFill> containers(
        std::size_t(whole), { kind.Container, kind.ContainerAmount, kind.ContainerAmount });
    if (kind.RestAmount > 0) {
        for (int i = 0; i < rest / kind.RestAmount; ++i)
            containers.push_back({ kind.RestContainer, kind.RestAmount, kind.RestAmount });
        if (containers.empty())
            containers.push_back({ kind.RestContainer, kind.RestAmount, 0 });
    } else if (rest != 0 || containers.empty()) {
        // An exact multiple such as 30 adds no container here; 0 still adds an empty one.
        containers.push_back({ kind.Container, kind.ContainerAmount, rest });
    }
    return containers;
}

std::vector<int> ContainerFills(const TSchoolKind& kind, int amount)
{
    std::vector<int> fills;
    for (const TContainerFill& container : ContainersOf(kind, amount))
        fills.push_back(container.Fill);
    return fills;
}

QString ContainerName(TContainerKind container)
{
    switch (container) {
    case TContainerKind::LitreMasu:
        return QStringLiteral("1Lます");
    case TContainerKind::DecilitreMasu:
        return QStringLiteral("1dLます");
    case TContainerKind::LitreMeasuringCup:
        break;
    }
    return QStringLiteral("1Lの計量カップ");
}

QStringList AnswerUnits(const TSchoolKind& kind)
{
    return Volume::UnitsOf(kind.AnswerForm).Units;
}

QStringList AnswerParts(const TSchoolKind& kind, int amount)
{
    return Volume::Parts(amount * kind.Unit, kind.AnswerForm);
}

QString AmountText(const TSchoolKind& kind, int amount)
{
    return Volume::Text(amount * kind.Unit, kind.AnswerForm);
}

QString SchoolRangeProblem(const TSchoolKind& kind, int step, int lowerEnd, int upperEnd)
{
    constexpr int AmountsOnASheet = 6;
    // Unused places in Steps hold 0, which the search would find, so 0 is refused first; the
    // remainders and the loop below also need a positive step.
    if (step <= 0 || std::find(kind.Steps.begin(), kind.Steps.end(), step) == kind.Steps.end())
        return QStringLiteral("この刻みは選べません。");
    // Tested before the loop, which then stays short and passes ContainersOf no amount under the
    // minimum.
    if (lowerEnd < kind.Minimum || upperEnd > kind.Maximum)
        return QStringLiteral("範囲は%1から%2までにしてください。")
            .arg(AmountText(kind, kind.Minimum), AmountText(kind, kind.Maximum));
    if (lowerEnd % step != 0 || upperEnd % step != 0)
        return QStringLiteral("範囲の両はしを刻み（%1）の倍数にしてください。")
            .arg(AmountText(kind, step));
    if (lowerEnd > upperEnd)
        return QStringLiteral("下限と上限が逆になっています。下限を上限より小さくしてください。");
    // A row of more containers would be too small to count.
    for (int amount = lowerEnd; amount <= upperEnd; amount += step) {
        // With the present table only 29 dL of the mixed kind fails: two 1Lます and nine 1dLます make
        // eleven, over its ten.
        if (int(ContainersOf(kind, amount).size()) > kind.MaxContainers)
            return QStringLiteral("この範囲では入れ物が%1こより多い問題ができます。"
                                  "範囲をせまくしてください。")
                .arg(kind.MaxContainers);
    }
    // Both ends count: 11 to 16 by 1 gives six amounts and passes, 11 to 15 gives five. Equal ends
    // also stop here.
    if ((upperEnd - lowerEnd) / step + 1 < AmountsOnASheet)
        return QStringLiteral("この範囲では6つのちがう量を作れません。範囲を広げてください。");
    return QString();
}

QString BlankCaption(const QStringList& units)
{
    // One unit or two, the blanks add up to four ideographic spaces.
    const QString part = units.size() > 1 ? QStringLiteral("\u3000\u3000")
                                          : QStringLiteral("\u3000\u3000\u3000\u3000");
    QString caption;
    for (const QString& unit : units)
        caption += part + unit;
    return caption;
}

// Each kind of container with how many of it, in the order they stand.
QString ProblemDescription(const TSchoolKind& kind, int amount)
{
    QStringList counts;
    const std::vector<TContainerFill> containers = ContainersOf(kind, amount);
    for (std::size_t i = 0; i < containers.size();) {
        std::size_t same = i;
        // Counts a run by container alone, whatever its fill, so 23 dL in 1Lます reads as 3こ. This
        // relies on ContainersOf keeping equal containers together.
        while (same < containers.size() && containers[same].Container == containers[i].Container)
            ++same;
        counts
            << QStringLiteral("%1 %2こ").arg(ContainerName(containers[i].Container)).arg(same - i);
        i = same;
    }
    return counts.join(QStringLiteral("、"));
}
