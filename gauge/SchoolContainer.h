#pragma once

#include "ProblemKinds.h"
#include "Water.h"

#include <QRect>
#include <QSize>
#include <vector>

class QPainter;
class TCanvas;
struct TContainerPlacement;

// One container of a school problem, as a value: what it is, how full, whether its marks carry
// numbers, how far apart its marks are. It draws itself into any rectangle on any painter.
class TSchoolContainer
{
public:
    // fill: LitreMasu in dL (0 … 10), DecilitreMasu in 10 mL (0 … 10), LitreMeasuringCup in mL
    // (0 … 1000, any whole mL; the liquid's level lies exactly on the row of that amount). A fill
    // outside its kind's range is held at the nearer end. The water is drawn in `water`.
    TSchoolContainer(TContainerKind kind, int fill, bool numberedMarks, TColor water = clWater);

    TContainerKind Kind() const { return FKind; }
    int Fill() const { return FFill; }
    bool NumberedMarks() const { return FNumberedMarks; }
    TColor Water() const { return FWater; }
    int MarkStep() const { return FMarkStep; }
    TMarkReading MarkReading() const { return FMarkReading; }

    // A mark at every multiple of `step` (in the unit of the fill): 100, 50 or 10 mL for the
    // measuring cup. A step that does not divide the capacity, or 0, gives the kind's finest.
    void SetMarkStep(int step);
    void SetMarkReading(TMarkReading reading);

    // The most a container of this kind holds, in the unit of its fill: 10, 10 and 1000.
    static int Capacity(TContainerKind kind);
    // The finest step of its marks: 1, 1 and 10.
    static int FinestMarkStep(TContainerKind kind);

    // The size a container of this kind wants at scale 1, with the column of its numbers left of
    // it or without; the kinds keep their real proportions, a 1dLます smaller than a 1Lます.
    // Paint draws into any rectangle, scaling its drawing to fit with the proportions kept,
    // centred at the bottom; the numbers' column is part of the drawing only when the marks are
    // numbered.
    static QSize NaturalSize(TContainerKind kind, bool numbered = true);
    void Paint(QPainter& painter, const QRect& target) const;

    // The exact row of the mark of `amount` (same unit as fill) when drawn into `target`, numbered
    // or not, in the painter's coordinates that `target` is given in, before the canvas rounds
    // it. The liquid's surface and every mark are drawn on the row this gives, so a level stands
    // on its mark on every device.
    static double MarkRow(
        TContainerKind kind, int amount, const QRect& target, bool numbered = true);

    // The amounts whose marks carry a number when drawn into `target`: every mark where the
    // numbers stand clear of each other, otherwise every second or fifth, top one first. Empty
    // when the marks are not numbered.
    std::vector<int> NumberedAmounts(const QRect& target) const;

private:
    void DrawLiquid(TCanvas& canvas, const TContainerPlacement& place) const;
    void DrawSurface(TCanvas& canvas, const TContainerPlacement& place) const;
    void DrawBody(TCanvas& canvas, const TContainerPlacement& place) const;
    void DrawMarks(TCanvas& canvas, const TContainerPlacement& place) const;
    void DrawNumbers(TCanvas& canvas, const TContainerPlacement& place) const;
    void DrawUnitCaption(TCanvas& canvas, const TContainerPlacement& place) const;
    QString Label(int amount) const;

    TContainerKind FKind;
    int FFill;
    bool FNumberedMarks;
    TColor FWater;
    int FMarkStep;
    TMarkReading FMarkReading = TMarkReading::Units;
};
