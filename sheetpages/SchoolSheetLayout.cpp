#include "SchoolSheetLayout.h"

#include "SchoolContainer.h"
#include "SheetFont.h"
#include "Volume.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The problems' part of a sheet: below the window's button row (its bottom at 68) and above the
// footer (20 pixels above the bottom), with a margin at the sides that the paper beyond them
// (a printer's margins) may give instead.
QRect ProblemsArea(const TSheetShape& shape)
{
    const int side = std::max(0, TSchoolSheetLayout::SideMargin - shape.PaperBeyondSides);
    return QRect(QPoint(side, 72), QPoint(shape.Size.width() - 1 - side, shape.Size.height() - 27));
}
constexpr int Columns = 2;
constexpr int Rows = 3;
constexpr int FrameGap = TSchoolSheetLayout::FrameGap;
constexpr int Padding = TSchoolSheetLayout::FramePadding;
constexpr QSize ProblemSizeIn(QRect area)
{
    return QSize((area.width() - FrameGap * (Columns - 1)) / Columns,
        (area.height() - FrameGap * (Rows - 1)) / Rows);
}
// Between the containers and a blank beside them, and above a blank under them.
constexpr int BlankGap = 8;

// The blank with every unit of the kind's answers, as wide as the sheet writes it.
QSize WidestBlank(const TSchoolKind& kind)
{
    const QFontMetrics metrics(SheetFont(24, true));
    const QString caption = BlankCaption(Volume::UnitsOf(kind.AnswerForm).Units);
    return QSize(metrics.horizontalAdvance(caption) + 2, TSchoolSheetLayout::BlankHeight);
}

} // namespace

TSchoolSheetLayout::TSchoolSheetLayout(
    const TSchoolKind& kind, int mostContainers, bool numberedMarks, const TSheetShape& shape)
    : FKind(kind)
    , FMostContainers(std::max(1, mostContainers))
    , FNumberedMarks(numberedMarks)
    , FBlank(WidestBlank(kind))
    , FProblemsArea(ProblemsArea(shape))
    , FProblemSize(ProblemSizeIn(FProblemsArea))
{
    // What a frame holds.
    const QSize inside(FProblemSize.width() - 2 * Padding, FProblemSize.height() - 2 * Padding);
    const double under = ScaleFor(
        QSize(inside.width(), inside.height() - NumberHeight - FBlank.height() - BlankGap / 2));
    const double beside = ScaleFor(
        QSize(inside.width() - FBlank.width() - BlankGap, inside.height() - NumberHeight));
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
    QSize row(0, 0);
    for (const TContainerFill& container : ContainersOf(kind, amount)) {
        const bool numbered = numberedMarks && !container.Full();
        const QSize natural = TSchoolContainer::NaturalSize(container.Container, numbered);
        const int gap = row.width() == 0 ? 0 : GapBefore(numbered);
        row = QSize(row.width() + gap + natural.width(), std::max(row.height(), natural.height()));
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

// The left column stands at the area's left side and the right column at its right side: a
// pixel that does not divide between them stays between the columns.
QRect TSchoolSheetLayout::ProblemPlace(int problem) const
{
    static_assert(Columns == 2);
    const int row = problem / Columns;
    const int left = problem % Columns == 0 ? FProblemsArea.left()
                                            : FProblemsArea.right() + 1 - FProblemSize.width();
    return QRect(
        QPoint(left, FProblemsArea.top() + row * (FProblemSize.height() + FrameGap)), FProblemSize);
}

QRect TSchoolSheetLayout::CellPlace(int problem) const
{
    const QRect inside = ProblemPlace(problem).adjusted(Padding, Padding, -Padding, -Padding);
    if (FBlankBeside)
        return inside.adjusted(0, 0, -(FBlank.width() + BlankGap), 0);
    return inside.adjusted(0, 0, 0, -(FBlank.height() + BlankGap / 2));
}

// Beside the containers the blank stands just after the last of them, on their bottom; under
// them, in from the left as far as the number is wide.
QPoint TSchoolSheetLayout::BlankPlace(int problem, int amount) const
{
    const QRect cell = CellPlace(problem);
    if (FBlankBeside) {
        const int row = int(std::lround(RowSize(FKind, amount, FNumberedMarks).width() * FScale));
        return QPoint(cell.left() + row + BlankGap, cell.bottom() + 1 - FBlank.height());
    }
    return QPoint(cell.left() + NumberHeight, cell.bottom() + 1 + BlankGap / 2);
}

QRect TSchoolSheetLayout::ContainerArea() const
{
    const QRect cell = CellPlace(0);
    return QRect(0, NumberHeight, cell.width(), cell.height() - NumberHeight);
}
