#include "SchoolContainer.h"

#include "Canvas.h"
#include "Colors.h"
#include "RoundHalfAway.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

// A point of a container's drawing in its own units: one unit is one pixel at scale 1, x from
// the left of its body (the numbers' column lies left of it), y down from its top.
struct TUnitPoint
{
    double X;
    double Y;
};

// Connected lines of the outline, drawn from each point to the next; a closed one repeats its
// first point at the end.
using TPolyline = std::vector<TUnitPoint>;

// The half gets the longest mark, so that "5 dL" and "500 mL" are found at a glance.
enum class TMarkClass { Short, Medium, Long, Half };

} // namespace

// Everything that tells the kinds apart, in the container's own units.
struct TContainerShape
{
    QSize Body; // without the numbers' column
    int Capacity = 10;

    // Marks at every multiple of the step (MarkStep unless the container is given one) up to
    // the capacity; a multiple of MediumEvery or LongEvery (0: none) gets the longer line of its
    // class, the half the longest.
    int MarkStep = 1;
    int MediumEvery = 0;
    int LongEvery = 0;
    double MarkLength[4] = {}; // short, medium, long, half, from the left wall to the right

    // Numbered marks: every multiple of the first of NumberEvery whose numbers stand clear of
    // each other, showing the amount times LabelFactor, right-aligned in a column ColumnWidth
    // wide left of the body, ending kNumberGap left of NumberRight (the body's leftmost line
    // beside the marks). The unit, if any, heads the column.
    std::vector<int> NumberEvery { 1 };
    int LabelFactor = 1;
    double ColumnWidth = 24;
    double NumberRight = 0;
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
    double Left; // of the numbers' column, or of the body when there is none
    double BodyLeft;
    double Top;

    double X(double units) const { return BodyLeft + Scale * units; }
    double Y(double units) const { return Top + Scale * units; }
    double Length(double units) const { return Scale * units; }
    // Outline, marks and surface share one pen: a pixel wide, two when drawn at twice the size
    // or more. The canvas puts (width - 1) / 2 of a pen's pixels before its line, so a pen of
    // at most two covers the pixels from its line's own row on, as the liquid's top edge does.
    int PenWidth() const { return std::clamp(int(Scale), 1, 2); }
    // The numbers keep their size when the container is drawn larger than its natural size,
    // where the marks stand further apart and more of them can be numbered.
    int FontPoints(int points) const
    {
        return std::max(1, RoundHalfAway(points * std::min(Scale, 1.0)));
    }
};

namespace {

// Gap between a number and the line it stands beside, and the least room between two numbers,
// in units at scale 1: both above half a millimetre on an A4 page.
constexpr double kNumberGap = 4;
constexpr double kNumberClearance = 3;
// The numbers' size at scale 1 and above: 15 pixels, a digit near 3 mm tall on A4.
constexpr int kNumberPoints = 11;

// A square box with thick walls, seen from the front: a cube's face, 1 dL every 10.4 rows; the
// tops of the walls are its rim, and full is full to the brim. Above the rim, room for half a
// number.
const TContainerShape kLitreMasu = [] {
    TContainerShape shape;
    shape.Body = QSize(113, 117);
    shape.Capacity = 10;
    shape.MarkStep = 1;
    shape.MarkLength[int(TMarkClass::Short)] = 14;
    shape.MarkLength[int(TMarkClass::Half)] = 26;
    shape.NumberEvery = { 1, 2, 5 };
    shape.ColumnWidth = 24;
    shape.NumberRight = 0;
    shape.InnerLeft = 4;
    shape.InnerRight = 108;
    shape.BottomRow = 112;
    shape.TopMarkRow = 8;
    shape.Outline = { { { 0, 8 }, { 4, 8 }, { 4, 112 }, { 108, 112 }, { 108, 8 }, { 112, 8 },
        { 112, 116 }, { 0, 116 }, { 0, 8 } } };
    return shape;
}();

// A small round cup with a flared rim, rounded bottom corners and a handle, about half as wide
// as the litre box, as the real ones are; ten mL every 6 rows up to the brim, numbered in mL.
const TContainerShape kDecilitreMasu = [] {
    TContainerShape shape;
    shape.Body = QSize(68, 69);
    shape.Capacity = 10;
    shape.MarkStep = 1;
    shape.MarkLength[int(TMarkClass::Short)] = 9;
    shape.MarkLength[int(TMarkClass::Half)] = 16;
    shape.NumberEvery = { 1, 2, 5 };
    shape.LabelFactor = 10;
    shape.ColumnWidth = 32;
    shape.NumberRight = 0;
    shape.InnerLeft = 4;
    shape.InnerRight = 54;
    shape.BottomRow = 68;
    shape.TopMarkRow = 8;
    shape.CornerCut = 4;
    shape.Outline = {
        { { 0, 4 }, { 4, 8 }, { 4, 64 }, { 8, 68 }, { 50, 68 }, { 54, 64 }, { 54, 8 }, { 58, 4 } },
        // The handle: an outer and an inner bracket, both ending on the wall.
        { { 54, 16 }, { 64, 16 }, { 67, 19 }, { 67, 44 }, { 64, 47 }, { 54, 47 } },
        { { 54, 21 }, { 60, 21 }, { 61, 22 }, { 61, 41 }, { 60, 42 }, { 54, 42 } },
    };
    return shape;
}();

// The 1 L measuring jug of the classroom: wide, a spout at the top left, a handle on the right,
// headroom above the 1000 mL mark. 100 mL every 15 rows, each numbered, with a medium line
// every 50 mL and short ones at the finer steps; "mL" heads the numbers.
const TContainerShape kLitreMeasuringCup = [] {
    TContainerShape shape;
    shape.Body = QSize(151, 187);
    shape.Capacity = 1000;
    shape.MarkStep = 10;
    shape.MediumEvery = 50;
    shape.LongEvery = 100;
    shape.MarkLength[int(TMarkClass::Short)] = 8;
    shape.MarkLength[int(TMarkClass::Medium)] = 13;
    shape.MarkLength[int(TMarkClass::Long)] = 19;
    shape.MarkLength[int(TMarkClass::Half)] = 30;
    shape.NumberEvery = { 100 };
    shape.ColumnWidth = 40;
    shape.NumberRight = 0;
    shape.UnitCaption = "mL";
    shape.CaptionTop = 12;
    shape.InnerLeft = 10;
    shape.InnerRight = 124;
    shape.BottomRow = 186;
    shape.TopMarkRow = 36;
    // Small enough that the 10 mL mark stands above it, on the straight wall.
    shape.CornerCut = 1;
    shape.Outline = {
        { { 0, 4 }, { 10, 20 }, { 10, 185 }, { 11, 186 }, { 123, 186 }, { 124, 185 }, { 124, 14 },
            { 128, 10 } },
        { { 124, 30 }, { 144, 33 }, { 150, 39 }, { 150, 113 }, { 144, 119 }, { 124, 132 } },
        { { 124, 42 }, { 136, 44 }, { 139, 48 }, { 139, 105 }, { 136, 109 }, { 124, 118 } },
    };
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

QSize Natural(const TContainerShape& shape, bool numbered)
{
    return numbered ? shape.Body + QSize(int(shape.ColumnWidth), 0) : shape.Body;
}

// The largest scale at which the natural size fits, the drawing centred across and standing on
// the rectangle's bottom.
TContainerPlacement PlacementIn(const TContainerShape& shape, const QRect& target, bool numbered)
{
    const QSize natural = Natural(shape, numbered);
    const double scale = std::min(
        double(target.width()) / natural.width(), double(target.height()) / natural.height());
    const double left = target.left() + (target.width() - scale * natural.width()) / 2;
    const double top = target.top() + target.height() - scale * natural.height();
    return { scale, left, left + (numbered ? scale * shape.ColumnWidth : 0), top };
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
    if (amount * 2 == shape.Capacity)
        return TMarkClass::Half;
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

QFont NumberFont(const TContainerPlacement& place)
{
    TCanvas canvas;
    canvas.SetFontSize(place.FontPoints(kNumberPoints));
    return canvas.Font();
}

// The ink of the digits, from the baseline (its top is negative).
QRectF DigitInk(const QFont& font)
{
    return QFontMetricsF(font).tightBoundingRect(QStringLiteral("0123456789"));
}

// The amounts whose marks carry a number, top one first: every multiple of the first spacing of
// NumberEvery at which a number's digits, and the room kept between two numbers, fit between
// their marks; the widest spacing when none does.
std::vector<int> NumberedAt(
    const TContainerShape& shape, const TContainerPlacement& place, int markStep)
{
    const double digits = DigitInk(NumberFont(place)).height();
    const double clearance = place.Length(kNumberClearance) / std::max(place.Scale, 1.0);
    const double rowsPerUnit
        = place.Length(shape.BottomRow - shape.TopMarkRow) / double(shape.Capacity);
    int every = shape.NumberEvery.back();
    for (int candidate : shape.NumberEvery) {
        if (candidate % markStep == 0 && rowsPerUnit * candidate >= digits + clearance) {
            every = candidate;
            break;
        }
    }
    every = std::max(every, markStep);
    std::vector<int> amounts;
    for (int amount = shape.Capacity; amount > 0; amount -= every)
        amounts.push_back(amount);
    return amounts;
}

} // namespace

TSchoolContainer::TSchoolContainer(TContainerKind kind, int fill, bool numberedMarks, TColor water)
    : FKind(kind)
    , FFill(std::clamp(fill, 0, Capacity(kind)))
    , FNumberedMarks(numberedMarks)
    , FWater(water)
    , FMarkStep(FinestMarkStep(kind))
{ }

void TSchoolContainer::SetMarkStep(int step)
{
    const TContainerShape& shape = ShapeOf(FKind);
    const bool fits = step > 0 && shape.Capacity % step == 0 && step % shape.MarkStep == 0;
    FMarkStep = fits ? step : shape.MarkStep;
}

void TSchoolContainer::SetMarkReading(TMarkReading reading)
{
    FMarkReading = reading;
}

int TSchoolContainer::Capacity(TContainerKind kind)
{
    return ShapeOf(kind).Capacity;
}

int TSchoolContainer::FinestMarkStep(TContainerKind kind)
{
    return ShapeOf(kind).MarkStep;
}

QSize TSchoolContainer::NaturalSize(TContainerKind kind, bool numbered)
{
    return Natural(ShapeOf(kind), numbered);
}

double TSchoolContainer::MarkRow(
    TContainerKind kind, int amount, const QRect& target, bool numbered)
{
    const TContainerShape& shape = ShapeOf(kind);
    return AmountRow(shape, PlacementIn(shape, target, numbered), amount);
}

std::vector<int> TSchoolContainer::NumberedAmounts(const QRect& target) const
{
    if (!FNumberedMarks)
        return {};
    const TContainerShape& shape = ShapeOf(FKind);
    return NumberedAt(shape, PlacementIn(shape, target, true), FMarkStep);
}

QString TSchoolContainer::Label(int amount) const
{
    const int capacity = Capacity(FKind);
    if (FMarkReading == TMarkReading::Units)
        return QString::number(amount * ShapeOf(FKind).LabelFactor);
    if (amount % capacity == 0)
        return QString::number(amount / capacity);
    return QStringLiteral("%1.%2").arg(amount / capacity).arg(amount * 10 / capacity % 10);
}

// Every step sets the pen, brush and font it draws with.
void TSchoolContainer::Paint(QPainter& painter, const QRect& target) const
{
    const TContainerPlacement place = PlacementIn(ShapeOf(FKind), target, FNumberedMarks);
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
    for (int amount = FMarkStep; amount <= shape.Capacity; amount += FMarkStep) {
        const double row = AmountRow(shape, place, amount);
        const double length = shape.MarkLength[int(ClassOf(shape, amount))];
        StrokeLine(canvas, QPointF(place.X(shape.InnerLeft), row),
            QPointF(place.X(shape.InnerLeft + length), row));
    }
}

// Outside the container, right-aligned just left of its wall, each digit's middle on its
// mark's row: never under the water, clear of the rim.
void TSchoolContainer::DrawNumbers(TCanvas& canvas, const TContainerPlacement& place) const
{
    const TContainerShape& shape = ShapeOf(FKind);
    canvas.SetFontSize(place.FontPoints(kNumberPoints));
    canvas.SetFontColor(clBlack);
    const QFont font = canvas.Font();
    const double lineHeight = QFontMetricsF(font).height();
    const double fromTop = QFontMetricsF(font).ascent() + DigitInk(font).center().y();
    const double right = place.X(shape.NumberRight - kNumberGap);
    for (int amount : NumberedAt(shape, place, FMarkStep)) {
        const double row = AmountRow(shape, place, amount);
        canvas.DrawText(Label(amount),
            TRectF(place.Left, row - fromTop, right, row - fromTop + lineHeight),
            TCanvas::taRightJustify);
    }
}

void TSchoolContainer::DrawUnitCaption(TCanvas& canvas, const TContainerPlacement& place) const
{
    const TContainerShape& shape = ShapeOf(FKind);
    if (!shape.UnitCaption)
        return;
    canvas.SetFontSize(place.FontPoints(kNumberPoints));
    canvas.SetFontColor(clBlack);
    const double top = place.Y(shape.CaptionTop);
    canvas.DrawText(QString::fromLatin1(shape.UnitCaption),
        TRectF(place.Left, top, place.X(std::min(0.0, shape.NumberRight) - kNumberGap),
            top + QFontMetricsF(canvas.Font()).height()),
        TCanvas::taRightJustify);
}
