#include "SchoolContainer.h"

#include "Canvas.h"
#include "Colors.h"
#include "RoundHalfAway.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// A point of a container's drawing in its own units: one unit is one pixel at scale 1, x from
// the left of its natural size, y down from its top.
struct TUnitPoint
{
    double X;
    double Y;
};

// Connected lines of the outline, drawn from each point to the next; a closed one repeats its
// first point at the end.
using TPolyline = std::vector<TUnitPoint>;

enum class TMarkClass { Short, Medium, Long };

} // namespace

// Everything that tells the three kinds apart, in the container's own units.
struct TContainerShape
{
    QSize Natural;
    int Capacity = 10;

    // A mark at every multiple of MarkStep up to the capacity; a multiple of MediumEvery or of
    // LongEvery (0: none) gets the longer line of its class.
    int MarkStep = 1;
    int MediumEvery = 0;
    int LongEvery = 0;
    double MarkLength[3] = {}; // short, medium, long, from the left wall to the right

    // Numbered marks: every multiple of NumberEvery, showing the amount times LabelFactor, in
    // a column right of the long marks; the unit, if any, at CaptionTop in the same column.
    int NumberEvery = 1;
    int LabelFactor = 1;
    int NumberPoints = 5;
    const char* UnitCaption = nullptr;
    double CaptionTop = 0;

    // The inside: the lines of the inner walls and bottom, the bottom's corners cut by
    // CornerCut. The liquid fills it; the marks start from the left wall.
    double InnerLeft = 0;
    double InnerRight = 0;
    double BottomRow = 0; // the row of the amount 0
    double TopMarkRow = 0; // the row of the capacity
    double CornerCut = 0;

    std::vector<TPolyline> Outline;
};

// Where a container's units fall in the rectangle it is drawn into.
struct TContainerPlacement
{
    double Scale;
    double Left;
    double Top;

    double X(double units) const { return Left + Scale * units; }
    double Y(double units) const { return Top + Scale * units; }
    double Length(double units) const { return Scale * units; }
    // Outline, marks and surface share one pen: a pixel wide, two when drawn at twice the size
    // or more. The canvas puts (width - 1) / 2 of a pen's pixels before its line, so a pen of
    // at most two covers the pixels from its line's own row on, as the liquid's top edge does.
    int PenWidth() const { return std::clamp(int(Scale), 1, 2); }
    int FontPoints(int points) const { return std::max(1, RoundHalfAway(points * Scale)); }
};

namespace {

// Gap between the longest mark and its number.
constexpr double kNumberGap = 2;

// A square box with thick walls, seen from the front, a decilitre every 6 rows; the tops of
// the walls are its rim, and full is full to the brim. Above the rim, room for half a number.
const TContainerShape kLitreMasu = [] {
    TContainerShape shape;
    shape.Natural = QSize(64, 68);
    shape.Capacity = 10;
    shape.MarkStep = 1;
    shape.LongEvery = 5;
    shape.MarkLength[int(TMarkClass::Short)] = 6;
    shape.MarkLength[int(TMarkClass::Long)] = 10;
    shape.NumberEvery = 1;
    shape.InnerLeft = 3;
    shape.InnerRight = 60;
    shape.BottomRow = 64;
    shape.TopMarkRow = 4;
    shape.Outline = { { { 0, 4 }, { 3, 4 }, { 3, 64 }, { 60, 64 }, { 60, 4 }, { 63, 4 }, { 63, 67 },
        { 0, 67 }, { 0, 4 } } };
    return shape;
}();

// A small round cup with a flared rim, rounded bottom corners and a handle, smaller than the
// litre box as it holds a tenth of it; ten mL every 4 rows up to the brim. Only the long marks
// carry their numbers: ten numbers 4 rows apart would run into each other.
const TContainerShape kDecilitreMasu = [] {
    TContainerShape shape;
    shape.Natural = QSize(46, 45);
    shape.Capacity = 10;
    shape.MarkStep = 1;
    shape.LongEvery = 5;
    shape.MarkLength[int(TMarkClass::Short)] = 5;
    shape.MarkLength[int(TMarkClass::Long)] = 8;
    shape.NumberEvery = 5;
    shape.LabelFactor = 10;
    shape.InnerLeft = 3;
    shape.InnerRight = 35;
    shape.BottomRow = 44;
    shape.TopMarkRow = 4;
    shape.CornerCut = 3;
    shape.Outline = {
        { { 0, 1 }, { 3, 4 }, { 3, 41 }, { 6, 44 }, { 32, 44 }, { 35, 41 }, { 35, 4 }, { 38, 1 } },
        // The handle: an outer and an inner bracket, both ending on the wall.
        { { 35, 10 }, { 42, 10 }, { 45, 13 }, { 45, 28 }, { 42, 31 }, { 35, 31 } },
        { { 35, 14 }, { 40, 14 }, { 41, 15 }, { 41, 26 }, { 40, 27 }, { 35, 27 } },
    };
    return shape;
}();

// A tall cup like the sheet's measuring cup, ten mL every 2.4 rows: a short line every 10 mL,
// a medium one every 50, a long one every 100 with its number, and the unit above the numbers.
// The right rim's tip is a line's end, left out as every line's end is: 60 columns wide.
const TContainerShape kLitreMeasuringCup = [] {
    TContainerShape shape;
    shape.Natural = QSize(60, 259);
    shape.Capacity = 1000;
    shape.MarkStep = 10;
    shape.MediumEvery = 50;
    shape.LongEvery = 100;
    shape.MarkLength[int(TMarkClass::Short)] = 6;
    shape.MarkLength[int(TMarkClass::Medium)] = 9;
    shape.MarkLength[int(TMarkClass::Long)] = 13;
    shape.NumberEvery = 100;
    shape.NumberPoints = 7;
    shape.UnitCaption = "mL";
    shape.CaptionTop = 3;
    shape.InnerLeft = 3;
    shape.InnerRight = 57;
    shape.BottomRow = 258;
    shape.TopMarkRow = 18;
    shape.CornerCut = 2;
    shape.Outline = { { { 0, 0 }, { 3, 3 }, { 3, 256 }, { 5, 258 }, { 55, 258 }, { 57, 256 },
        { 57, 3 }, { 60, 0 } } };
    return shape;
}();

const TContainerShape& ShapeOf(TContainerKind kind)
{
    switch (kind) {
    case TContainerKind::LitreMasu:
        return kLitreMasu;
    case TContainerKind::DecilitreMasu:
        return kDecilitreMasu;
    case TContainerKind::LitreMeasuringCup:
        break;
    }
    return kLitreMeasuringCup;
}

// The largest scale at which the natural size fits, the drawing centred across and standing on
// the rectangle's bottom.
TContainerPlacement PlacementIn(const TContainerShape& shape, const QRect& target)
{
    const double scale = std::min(double(target.width()) / shape.Natural.width(),
        double(target.height()) / shape.Natural.height());
    const double left = target.left() + (target.width() - scale * shape.Natural.width()) / 2;
    const double top = target.top() + target.height() - scale * shape.Natural.height();
    return { scale, left, top };
}

// The one row of an amount: its mark, the liquid's top and the surface line are all drawn on it.
double AmountRow(const TContainerShape& shape, const TContainerPlacement& place, int amount)
{
    const double units = shape.BottomRow
        + (shape.TopMarkRow - shape.BottomRow) * double(amount) / double(shape.Capacity);
    return place.Y(units);
}

// A line from `from` towards `to` in the target's coordinates, its end left out.
void StrokeLine(TCanvas& canvas, QPointF from, QPointF to)
{
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

TMarkClass ClassOf(const TContainerShape& shape, int amount)
{
    if (shape.LongEvery > 0 && amount % shape.LongEvery == 0)
        return TMarkClass::Long;
    if (shape.MediumEvery > 0 && amount % shape.MediumEvery == 0)
        return TMarkClass::Medium;
    return TMarkClass::Short;
}

// The inside below `row`, in the target's coordinates: the part of the inner outline (walls,
// cut corners, bottom) that lies on or below the row, its top edge exactly on it.
std::vector<QPointF> InsideBelow(
    const TContainerShape& shape, const TContainerPlacement& place, double row)
{
    const double left = place.X(shape.InnerLeft);
    const double right = place.X(shape.InnerRight);
    const double bottom = place.Y(shape.BottomRow);
    const double cut = place.Length(shape.CornerCut);
    // Where a wall meets the row: straight down to the cut, then along the cut's slope.
    const double inset = std::max(0.0, row - (bottom - cut));
    const bool aboveTheCut = row < bottom - cut;
    std::vector<QPointF> inside { { left + inset, row } };
    if (aboveTheCut)
        inside.push_back({ left, bottom - cut });
    inside.push_back({ left + cut, bottom });
    inside.push_back({ right - cut, bottom });
    if (aboveTheCut)
        inside.push_back({ right, bottom - cut });
    inside.push_back({ right - inset, row });
    return inside;
}

} // namespace

TSchoolContainer::TSchoolContainer(TContainerKind kind, int fill, bool numberedMarks, TColor water)
    : FKind(kind)
    , FFill(std::clamp(fill, 0, Capacity(kind)))
    , FNumberedMarks(numberedMarks)
    , FWater(water)
{ }

int TSchoolContainer::Capacity(TContainerKind kind)
{
    return ShapeOf(kind).Capacity;
}

QSize TSchoolContainer::NaturalSize(TContainerKind kind)
{
    return ShapeOf(kind).Natural;
}

double TSchoolContainer::MarkRow(TContainerKind kind, int amount, const QRect& target)
{
    const TContainerShape& shape = ShapeOf(kind);
    return AmountRow(shape, PlacementIn(shape, target), amount);
}

// Every step sets the pen, brush and font it draws with.
void TSchoolContainer::Paint(QPainter& painter, const QRect& target) const
{
    const TContainerPlacement place = PlacementIn(ShapeOf(FKind), target);
    if (place.Scale <= 0)
        return;
    TCanvas canvas;
    canvas.Attach(painter);
    DrawLiquid(canvas, place);
    DrawSurface(canvas, place);
    DrawBody(canvas, place);
    DrawMarks(canvas, place);
    if (FNumberedMarks) {
        DrawNumbers(canvas, place);
        DrawUnitCaption(canvas, place);
    }
    canvas.Detach();
}

// From the row of the fill down to the row above the bottom line; nothing when empty. Between
// straight walls it is one rectangle: the screen fills a polygon a row at a time.
void TSchoolContainer::DrawLiquid(TCanvas& canvas, const TContainerPlacement& place) const
{
    if (FFill == 0)
        return;
    const TContainerShape& shape = ShapeOf(FKind);
    canvas.SetPenStyle(TCanvas::psClear);
    canvas.SetBrushStyle(TCanvas::bsSolid);
    canvas.SetBrushColor(FWater);
    const double level = AmountRow(shape, place, FFill);
    const double cutTop = place.Y(shape.BottomRow) - place.Length(shape.CornerCut);
    if (level < cutTop)
        canvas.Rectangle(place.X(shape.InnerLeft), level, place.X(shape.InnerRight), cutTop);
    if (shape.CornerCut > 0)
        canvas.Polygon(InsideBelow(shape, place, std::max(level, cutTop)));
}

// On the liquid's top row, across the inside: the mark of the fill is drawn on the same row.
void TSchoolContainer::DrawSurface(TCanvas& canvas, const TContainerPlacement& place) const
{
    if (FFill == 0)
        return;
    const TContainerShape& shape = ShapeOf(FKind);
    const std::vector<QPointF> inside = InsideBelow(shape, place, AmountRow(shape, place, FFill));
    canvas.SetPenStyle(TCanvas::psSolid);
    canvas.SetPenColor(clNavy);
    canvas.SetPenWidth(place.PenWidth());
    StrokeLine(canvas, inside.front(), inside.back());
}

void TSchoolContainer::DrawBody(TCanvas& canvas, const TContainerPlacement& place) const
{
    canvas.SetPenStyle(TCanvas::psSolid);
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(place.PenWidth());
    for (const TPolyline& line : ShapeOf(FKind).Outline) {
        for (size_t i = 1; i < line.size(); ++i)
            StrokeLine(canvas, QPointF(place.X(line[i - 1].X), place.Y(line[i - 1].Y)),
                QPointF(place.X(line[i].X), place.Y(line[i].Y)));
    }
}

void TSchoolContainer::DrawMarks(TCanvas& canvas, const TContainerPlacement& place) const
{
    const TContainerShape& shape = ShapeOf(FKind);
    canvas.SetPenStyle(TCanvas::psSolid);
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(place.PenWidth());
    for (int amount = shape.MarkStep; amount <= shape.Capacity; amount += shape.MarkStep) {
        const double row = AmountRow(shape, place, amount);
        const double length = shape.MarkLength[int(ClassOf(shape, amount))];
        StrokeLine(canvas, QPointF(place.X(shape.InnerLeft), row),
            QPointF(place.X(shape.InnerLeft + length), row));
    }
}

// Right of the longest mark, each centred on its mark's row.
void TSchoolContainer::DrawNumbers(TCanvas& canvas, const TContainerPlacement& place) const
{
    const TContainerShape& shape = ShapeOf(FKind);
    canvas.SetFontSize(place.FontPoints(shape.NumberPoints));
    canvas.SetFontColor(clBlack);
    const double halfHeight = canvas.Font().pixelSize() / 2.0;
    const double left
        = place.X(shape.InnerLeft + shape.MarkLength[int(TMarkClass::Long)] + kNumberGap);
    const double right = place.X(shape.InnerRight);
    for (int amount = shape.NumberEvery; amount <= shape.Capacity; amount += shape.NumberEvery) {
        const double row = AmountRow(shape, place, amount);
        canvas.DrawText(QString::number(amount * shape.LabelFactor),
            TRectF(left, row - halfHeight, right, row + halfHeight), TCanvas::taLeftJustify);
    }
}

void TSchoolContainer::DrawUnitCaption(TCanvas& canvas, const TContainerPlacement& place) const
{
    const TContainerShape& shape = ShapeOf(FKind);
    if (!shape.UnitCaption)
        return;
    canvas.SetFontSize(place.FontPoints(shape.NumberPoints));
    canvas.SetFontColor(clBlack);
    const double left
        = place.X(shape.InnerLeft + shape.MarkLength[int(TMarkClass::Long)] + kNumberGap);
    const double top = place.Y(shape.CaptionTop);
    canvas.DrawText(QString::fromLatin1(shape.UnitCaption),
        TRectF(left, top, place.X(shape.InnerRight), top + canvas.Font().pixelSize()),
        TCanvas::taLeftJustify);
}
