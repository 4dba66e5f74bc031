#pragma once

#include "ProblemKinds.h"
#include "SheetShape.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the six problems of a school sheet stand, in the sheet's pixels: two columns of three
// rows below the question and the window's button row, read across each row (problem 1 top
// left, problem 2 top right), each in a frame of its own, so that the containers of two
// problems are never read as one row. Inside its frame a problem is a wide row: its number at
// the top left, its containers side by side, the part-full one last, and its answer blank just
// under them, or just after them where that lets the containers be drawn larger. Every container
// of a sheet is drawn at one scale, the largest at which the most containers a problem of the
// sheet can need fit.
class TSchoolSheetLayout
{
public:
    // Room kept under a problem's number, and the height kept for an answer blank.
    static constexpr int NumberHeight = 26;
    static constexpr int BlankHeight = 30;
    // Between two containers of a problem, at scale 1. A container whose marks are numbered
    // keeps less room before it: the numbers' column already stands clear of the one before.
    static constexpr int ContainerGap = 4;
    static constexpr int NumberedContainerGap = 1;
    static int GapBefore(bool numberedMarks)
    {
        return numberedMarks ? NumberedContainerGap : ContainerGap;
    }
    // Between a problem's frame and what it holds, and between the frames of two problems.
    static constexpr int FramePadding = 4;
    static constexpr int FrameGap = 8;
    static constexpr int SideMargin = 4;
    // The least distance of two marks on the sheet: 4 pixels are more than a millimetre on an
    // A4 page with margins of up to 12 mm above and below.
    static constexpr double MinMarkSpacing = 4;

    // For a sheet of `kind` whose problems show at most `mostContainers` containers, numbered
    // or not, laid out at `shape` (the screen's unless given): the problems fill the sheet's
    // width and height, their frames SideMargin in from the edges of the paper, counting the
    // paper beyond the sheet's sides.
    TSchoolSheetLayout(const TSchoolKind& kind, int mostContainers, bool numberedMarks,
        const TSheetShape& shape = TSheetShape());

    // The most containers an amount of the range up to `upperEnd` needs, within the kind's
    // limits.
    static int MostContainers(const TSchoolKind& kind, int upperEnd);
    // The size of the containers that show `amount` side by side at scale 1, the part-full one
    // with its numbers' column when the marks are numbered.
    static QSize RowSize(const TSchoolKind& kind, int amount, bool numberedMarks);

    // Whether the marks `step` apart (in the kind's amount unit) stand at least MinMarkSpacing
    // apart on a sheet of the kind's most containers: the steps a teacher may choose.
    static bool StepIsLegible(const TSchoolKind& kind, int step);

    // Sheet pixels to a container's units at scale 1.
    double ContainerScale() const { return FScale; }
    bool BlankBeside() const { return FBlankBeside; }

    // The size kept for an answer blank: as wide as the kind's widest caption in the sheet's
    // face.
    QSize BlankSizeOf() const { return FBlank; }

    // Problem `problem` (0 … 5, in reading order): its frame, the cell inside it that draws its
    // number and containers, and the top left of its answer blank when it shows `amount`.
    QRect ProblemPlace(int problem) const;
    QRect CellPlace(int problem) const;
    QPoint BlankPlace(int problem, int amount) const;
    // Where the containers stand within a cell: under the number, standing on the bottom.
    QRect ContainerArea() const;

private:
    double ScaleFor(QSize area) const;

    const TSchoolKind& FKind;
    int FMostContainers;
    bool FNumberedMarks;
    QSize FBlank;
    QRect FProblemsArea;
    QSize FProblemSize;
    bool FBlankBeside = false;
    double FScale = 1;
};
