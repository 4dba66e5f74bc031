#pragma once

#include "ProblemKinds.h"
#include "Water.h"

#include <QRect>
#include <QSize>

class QPainter;
class TCanvas;
struct TContainerPlacement;

// One container of a school problem, as a value: what it is, how full, whether its marks carry
// numbers. It draws itself into any rectangle on any painter.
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

    // The most a container of this kind holds, in the unit of its fill: 10, 10 and 1000.
    static int Capacity(TContainerKind kind);

    // The size a container of this kind wants at scale 1: four of any kind fit side by side in a
    // cell 260 pixels wide and 280 high with their marks apart and their numbers readable. Paint
    // draws into any rectangle, scaling its drawing to fit with the proportions kept, centred at
    // the bottom.
    static QSize NaturalSize(TContainerKind kind);
    void Paint(QPainter& painter, const QRect& target) const;

    // The exact row of the mark of `amount` (same unit as fill) when drawn into `target`, in the
    // painter's coordinates that `target` is given in, before the canvas rounds it. The liquid's
    // surface and every mark are drawn on the row this gives, so a level stands on its mark on
    // every device.
    static double MarkRow(TContainerKind kind, int amount, const QRect& target);

private:
    void DrawLiquid(TCanvas& canvas, const TContainerPlacement& place) const;
    void DrawSurface(TCanvas& canvas, const TContainerPlacement& place) const;
    void DrawBody(TCanvas& canvas, const TContainerPlacement& place) const;
    void DrawMarks(TCanvas& canvas, const TContainerPlacement& place) const;
    void DrawNumbers(TCanvas& canvas, const TContainerPlacement& place) const;
    void DrawUnitCaption(TCanvas& canvas, const TContainerPlacement& place) const;

    TContainerKind FKind;
    int FFill;
    bool FNumberedMarks;
    TColor FWater;
};
