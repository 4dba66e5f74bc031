#pragma once

#include "ProblemKinds.h"
#include "SchoolContainer.h"
#include "Water.h"

#include <QWidget>
#include <vector>

// How the problems of one sheet are drawn: the numbers of the marks, the water, the step of the
// marks (0: the container's finest) and the one scale of every container of the sheet.
struct TSchoolCellLook
{
    bool NumberedMarks = true;
    TColor Water = clWater;
    int MarkStep = 0;
    double Scale = 1;

    friend bool operator==(const TSchoolCellLook& a, const TSchoolCellLook& b)
    {
        return a.NumberedMarks == b.NumberedMarks && a.Water == b.Water && a.MarkStep == b.MarkStep
            && a.Scale == b.Scale;
    }
    friend bool operator!=(const TSchoolCellLook& a, const TSchoolCellLook& b) { return !(a == b); }
};

// One problem of a school kind on the sheet: its number (①) at the top left and, under it, the
// containers that show its amount side by side, the part-full one last, each drawn by the gauge
// into a place of the cell. Only the part-full one carries the numbers of its marks: the full
// ones are counted, not read.
class TSchoolCell : public QWidget
{
    Q_OBJECT

public:
    explicit TSchoolCell(QWidget* parent = nullptr);

    // The problem's number, 1 … 6, drawn as ① … ⑥; 0 draws none.
    void SetNumber(int number);
    int Number() const { return FNumber; }

    // Shows `amount` of `kind` as `look` says; repaints only when something changed.
    void SetProblem(const TSchoolKind& kind, int amount, const TSchoolCellLook& look);

    // The containers that show `amount` of `kind`, left to right.
    static std::vector<TSchoolContainer> Containers(
        const TSchoolKind& kind, int amount, const TSchoolCellLook& look);
    // Where each of `containers` stands in `area`, at `scale` (sheet pixels to a container's
    // units): side by side from the left, on the area's bottom.
    static std::vector<QRect> ContainerPlaces(
        const std::vector<TSchoolContainer>& containers, double scale, const QRect& area);

    // Draws problem `number` (0: none) and `amount` of `kind` (none: no containers) as `look`
    // says into `cell` on any painter: the screen's cell and a page draw alike.
    static void Paint(QPainter& painter, const QRect& cell, const TSchoolKind* kind, int amount,
        int number, const TSchoolCellLook& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TSchoolKind* FKind = nullptr;
    int FAmount = 0;
    int FNumber = 0;
    TSchoolCellLook FLook;
};
