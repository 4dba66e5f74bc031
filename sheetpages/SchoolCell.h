#pragma once

#include "ProblemKinds.h"
#include "Water.h"

#include <QWidget>

// One problem of a school kind on the sheet: the containers that show its amount, side by side,
// each drawn by the gauge into a place of the cell. The containers of every cell of a sheet are
// of one size, the size at which the most a problem can need fit the cell, so that a problem of
// four containers is read as easily as one of one.
class TSchoolCell : public QWidget
{
    Q_OBJECT

public:
    explicit TSchoolCell(QWidget* parent = nullptr);

    // Shows `amount` of `kind`, the marks numbered or not, the water in `water`; repaints only
    // when something changed.
    void SetProblem(
        const TSchoolKind& kind, int amount, bool numberedMarks, TColor water = clWater);

    // Where each container stands in a cell of `cell` pixels showing `count` of `kind`: the
    // full ones first, in reading order.
    static std::vector<QRect> ContainerPlaces(const TSchoolKind& kind, QSize cell, int count);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TSchoolKind* FKind = nullptr;
    int FAmount = 0;
    bool FNumberedMarks = true;
    TColor FWater = clWater;
};
