#include "ProblemKinds.h"

#include <algorithm>

namespace {

using Volume::MillilitresPerDecilitre;

} // namespace

const std::array<TSchoolKind, 4> SchoolKinds { {
    { TProblemKind::LitreMasu, "1Lます（L・dL）(&L)", "1Lます", TContainerKind::LitreMasu, 10, 4,
        MillilitresPerDecilitre, { 1, 0, 0 }, 11, 39, 1, 40, true, true, "L・dL",
        Volume::TForm::LitresDecilitres },
    { TProblemKind::DecilitreMasu, "1dLます（dL・mL）(&D)", "1dLます",
        TContainerKind::DecilitreMasu, 10, 4, 10, { 1, 0, 0 }, 11, 39, 1, 40, true, true, "dL・mL",
        Volume::TForm::DecilitresMillilitres },
    { TProblemKind::LitreMeasuringCup, "1Lの計量カップ（mL）(&C)", "1Lの計量カップ",
        TContainerKind::LitreMeasuringCup, 1000, 1, 1, { 100, 50, 10 }, 100, 900, 10, 1000, true,
        false, "mL", Volume::TForm::Millilitres },
    { TProblemKind::LitreMasuDecimal, "1Lます・小数（L）(&S)", "1Lます", TContainerKind::LitreMasu,
        10, 4, MillilitresPerDecilitre, { 1, 0, 0 }, 1, 39, 1, 40, false, true, "L",
        Volume::TForm::LitresDecimal },
} };

const TSchoolKind* SchoolKindOf(TProblemKind kind)
{
    for (const TSchoolKind& school : SchoolKinds) {
        if (school.Kind == kind)
            return &school;
    }
    return nullptr;
}

std::vector<int> ContainerFills(const TSchoolKind& kind, int amount)
{
    std::vector<int> fills(std::size_t(amount / kind.ContainerAmount), kind.ContainerAmount);
    if (amount % kind.ContainerAmount != 0 || fills.empty())
        fills.push_back(amount % kind.ContainerAmount);
    return fills;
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
    if (step <= 0 || std::find(kind.Steps.begin(), kind.Steps.end(), step) == kind.Steps.end())
        return QStringLiteral("この刻みは選べません。");
    if (lowerEnd < kind.Minimum || upperEnd > kind.Maximum)
        return QStringLiteral("範囲は%1から%2までにしてください。")
            .arg(AmountText(kind, kind.Minimum), AmountText(kind, kind.Maximum));
    if (lowerEnd % step != 0 || upperEnd % step != 0)
        return QStringLiteral("範囲の両はしを刻み（%1）の倍数にしてください。")
            .arg(AmountText(kind, step));
    if (lowerEnd > upperEnd)
        return QStringLiteral("下限と上限が逆になっています。下限を上限より小さくしてください。");
    if ((upperEnd - lowerEnd) / step + 1 < AmountsOnASheet)
        return QStringLiteral("この範囲では6つのちがう量を作れません。範囲を広げてください。");
    return QString();
}

QString BlankCaption(const QStringList& units)
{
    const QString part = units.size() > 1 ? QStringLiteral("\u3000\u3000")
                                          : QStringLiteral("\u3000\u3000\u3000\u3000");
    QString caption;
    for (const QString& unit : units)
        caption += part + unit;
    return caption;
}

QString ProblemDescription(const TSchoolKind& kind, int amount)
{
    return QStringLiteral("%1 %2こ")
        .arg(QString::fromUtf8(kind.Name))
        .arg(ContainerFills(kind, amount).size());
}
