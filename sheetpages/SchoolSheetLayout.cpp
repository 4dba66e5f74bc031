#include "SchoolSheetLayout.h"

#include "SchoolContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The problems' part of the sheet: below the button row (its bottom at 68) and above the footer
// (at 720), with a margin at the sides.
constexpr QRect ProblemsArea(QPoint(10, 72), QPoint(1017, 713));
constexpr int Columns = 2;
constexpr int Rows = 3;
constexpr int Gutter = 16;
constexpr QSize ProblemSize(
    (ProblemsArea.width() - Gutter) / Columns, ProblemsArea.height() / Rows);
// Between the containers and a blank beside them, and above a blank under them.
constexpr int BlankGap = 12;

} // namespace

TSchoolSheetLayout::TSchoolSheetLayout(
    const TSchoolKind& kind, int mostContainers, bool numberedMarks)
    : FKind(kind)
    , FMostContainers(std::max(1, mostContainers))
    , FNumberedMarks(numberedMarks)
{
    const double under = ScaleFor(QSize(ProblemSize.width(),
        ProblemSize.height() - NumberHeight - BlankSize.height() - BlankGap / 2));
    const double beside = ScaleFor(QSize(
        ProblemSize.width() - BlankSize.width() - BlankGap, ProblemSize.height() - NumberHeight));
    FBlankBeside = beside > under;
    FScale = std::max(under, beside);
}

int TSchoolSheetLayout::MostContainers(const TSchoolKind& kind, int upperEnd)
{
    int most = 1;
    for (int amount = kind.Minimum; amount <= std::min(upperEnd, kind.Maximum); ++amount)
        most = std::max(most, int(ContainersOf(kind, amount).size()));
    return std::min(most, kind.MaxContainers);
}

QSize TSchoolSheetLayout::RowSize(const TSchoolKind& kind, int amount, bool numberedMarks)
{
    QSize row(-ContainerGap, 0);
    for (const TContainerFill& container : ContainersOf(kind, amount)) {
        const QSize natural = TSchoolContainer::NaturalSize(
            container.Container, numberedMarks && !container.Full());
        row = QSize(
            row.width() + ContainerGap + natural.width(), std::max(row.height(), natural.height()));
    }
    return row;
}

bool TSchoolSheetLayout::StepIsLegible(const TSchoolKind& kind, int step)
{
    const TSchoolSheetLayout layout(kind, kind.MaxContainers, true);
    const QSize natural = TSchoolContainer::NaturalSize(kind.Container);
    const QRect drawn(QPoint(),
        QSize(int(natural.width() * layout.FScale), int(natural.height() * layout.FScale)));
    const double spacing = TSchoolContainer::MarkRow(kind.Container, 0, drawn)
        - TSchoolContainer::MarkRow(kind.Container, step, drawn);
    return spacing >= MinMarkSpacing;
}

// The widest row of at most the most containers that an amount within the kind's limits shows,
// at the largest scale that fits `area`.
double TSchoolSheetLayout::ScaleFor(QSize area) const
{
    double scale = std::numeric_limits<double>::max();
    for (int amount = FKind.Minimum; amount <= FKind.Maximum; ++amount) {
        if (int(ContainersOf(FKind, amount).size()) > FMostContainers)
            continue;
        const QSize row = RowSize(FKind, amount, FNumberedMarks);
        scale = std::min(
            { scale, double(area.width()) / row.width(), double(area.height()) / row.height() });
    }
    return scale;
}

QRect TSchoolSheetLayout::ProblemPlace(int problem) const
{
    const int column = problem % Columns;
    const int row = problem / Columns;
    return QRect(ProblemsArea.topLeft()
            + QPoint(column * (ProblemSize.width() + Gutter), row * ProblemSize.height()),
        ProblemSize);
}

QRect TSchoolSheetLayout::CellPlace(int problem) const
{
    const QRect whole = ProblemPlace(problem);
    if (FBlankBeside)
        return whole.adjusted(0, 0, -(BlankSize.width() + BlankGap), 0);
    return whole.adjusted(0, 0, 0, -(BlankSize.height() + BlankGap / 2));
}

// Beside the containers the blank stands on the problem's bottom; under them, in from the left
// as far as the number is wide.
QPoint TSchoolSheetLayout::BlankPlace(int problem) const
{
    const QRect whole = ProblemPlace(problem);
    if (FBlankBeside)
        return QPoint(
            whole.right() + 1 - BlankSize.width(), whole.bottom() + 1 - BlankSize.height());
    return QPoint(whole.left() + NumberHeight, whole.bottom() + 1 - BlankSize.height());
}

QRect TSchoolSheetLayout::ContainerArea() const
{
    const QRect cell = CellPlace(0);
    return QRect(0, NumberHeight, cell.width(), cell.height() - NumberHeight);
}
