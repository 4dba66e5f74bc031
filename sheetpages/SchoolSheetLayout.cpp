#include "SchoolSheetLayout.h"

#include "SchoolContainer.h"

#include <algorithm>
#include <cmath>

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
    const int whole = (upperEnd + kind.ContainerAmount - 1) / kind.ContainerAmount;
    return std::clamp(whole, 1, kind.MaxContainers);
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

// The most containers side by side, the last with its numbers' column, at the largest scale
// that fits `area`.
double TSchoolSheetLayout::ScaleFor(QSize area) const
{
    const QSize body = TSchoolContainer::NaturalSize(FKind.Container, false);
    const QSize numbered = TSchoolContainer::NaturalSize(FKind.Container, FNumberedMarks);
    const double width = (FMostContainers - 1) * (body.width() + ContainerGap) + numbered.width();
    return std::min(area.width() / width, double(area.height()) / numbered.height());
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
