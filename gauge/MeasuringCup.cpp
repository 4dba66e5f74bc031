#include "MeasuringCup.h"

#include "GaugeFrame.h"
#include "MeasuringCupAccessible.h"
#include "RoundHalfAway.h"
#include "ScaleRules.h"
#include "ShrunkAccessible.h"

#include <QAccessible>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {

constexpr int kInitialWidth = 260;
constexpr int kInitialHeight = 280;

// ValueMax set by each capacity.
constexpr qint32 kCapacityValueMax[4] = { 100, 200, 500, 1000 };

} // namespace

TMeasuringCup::TMeasuringCup(QWidget* parent)
    : QWidget(parent)
{
    resize(kInitialWidth, kInitialHeight);
    FMargin = 5;
    FROutside = 10;
    FRInside = 5;
    FBelowFromTop = 10;
    FFontSizecc = 12;
    FValueMin = 0;
    FValueMax = 100;
    FValue = 0;
    FWidthOutline = 1;
    ComputeScaleLengths();
    FWidthScaleShort = 1;
    FWidthScaleMedium = 1;
    FWidthScaleLong = 1;
    FLiquidColor = clAqua;
    FTypeScaleCount = CupKinds::scLot;
    FTypeUnitKind = CupKinds::ukJapanese;
    // Qt paints every widget through its back buffer: nothing to switch on for a flicker-free
    // repaint. The whole area is painted, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool accessible
        = (InstallAccessibleFactory(&TMeasuringCupAccessible::Create), true);
    Q_UNUSED(accessible);
    setAccessibleName(QStringLiteral("計量カップ"));
}

TColor TMeasuringCup::Color() const
{
    if (FParentColor && parentWidget()) {
        const QWidget* parent = parentWidget();
        return QColorToColor(parent->palette().color(parent->backgroundRole()));
    }
    return FColor;
}

// The colour is the toolkit's own property: it repaints, but raises no OnChange.
void TMeasuringCup::SetColor(TColor color)
{
    if (color == Color())
        return;
    FColor = color;
    FParentColor = false;
    Invalidate();
}

void TMeasuringCup::SetParentColor(bool parentColor)
{
    if (parentColor == FParentColor)
        return;
    if (!parentColor)
        FColor = Color(); // keeps the colour it has been showing
    FParentColor = parentColor;
    Invalidate();
}

void TMeasuringCup::SetLiquidColor(TColor color)
{
    if (color == FLiquidColor)
        return;
    FLiquidColor = color;
    Changed();
}

void TMeasuringCup::SetFontSizecc(quint8 size)
{
    if (size == FFontSizecc)
        return;
    FFontSizecc = size;
    Changed();
}

void TMeasuringCup::SetMargin(quint8 margin)
{
    if (margin == FMargin)
        return;
    FMargin = margin;
    Changed();
}

void TMeasuringCup::SetROutside(quint8 rOutside)
{
    if (rOutside == FROutside)
        return;
    FROutside = rOutside;
    Changed();
}

void TMeasuringCup::SetRInside(quint8 rInside)
{
    if (rInside == FRInside)
        return;
    FRInside = rInside;
    Changed();
}

void TMeasuringCup::SetBelowFromTop(quint8 belowFromTop)
{
    if (belowFromTop == FBelowFromTop)
        return;
    FBelowFromTop = belowFromTop;
    Changed();
}

void TMeasuringCup::SetTypeScaleCount(TTypeScaleCount count)
{
    if (count == FTypeScaleCount)
        return;
    FTypeScaleCount = count;
    Changed();
}

// No equality test: the worksheet relies on a repaint and a notification every time.
void TMeasuringCup::SetTypeUnitKind(TTypeUnitKind kind)
{
    FTypeUnitKind = kind;
    Changed();
}

// No equality test. Writes ValueMax directly, past its own rules: Value may stay above it until
// the next Value assignment, which the worksheet makes right after a change of capacity.
void TMeasuringCup::SetTypeBeakerCapacity(TTypeBeakerCapacity capacity)
{
    FValueMax = kCapacityValueMax[capacity];
    FTypeBeakerCapacity = capacity;
    Changed();
}

// Compared before limiting: a request that limits to the current value still notifies, and one
// equal to a Value left above ValueMax keeps it there. The lower limit is applied last and wins.
void TMeasuringCup::SetValue(qint32 value)
{
    if (value == FValue)
        return;
    qint32 limited = value;
    if (limited > FValueMax)
        limited = FValueMax;
    if (limited < FValueMin)
        limited = FValueMin;
    FValue = limited;
    Changed();
}

// No equality test. Kept within kValueMinFloor + 1 .. kValueMaxLimit, so that the ValueMin it
// may lower stays at its floor or above and the scale stays a few thousand values long.
void TMeasuringCup::SetValueMax(qint32 valueMax)
{
    FValueMax = std::clamp(valueMax, kValueMinFloor + 1, kValueMaxLimit);
    if (FValueMax <= FValueMin)
        FValueMin = FValueMax - 1;
    if (FValue > FValueMax)
        FValue = FValueMax;
    Changed();
}

// No equality test, and no comparison with ValueMax: a range that is not positive draws no
// liquid and no scale (see Paint).
void TMeasuringCup::SetValueMin(qint32 valueMin)
{
    FValueMin = std::max(valueMin, kValueMinFloor);
    if (FValue < FValueMin)
        FValue = FValueMin;
    Changed();
}

void TMeasuringCup::SetWidthOutline(quint8 width)
{
    if (width == FWidthOutline)
        return;
    FWidthOutline = width;
    Changed();
}

void TMeasuringCup::SetLengthScaleShort(quint8 length)
{
    if (length == FLengthScaleShort)
        return;
    FLengthScaleShort = length;
    Changed();
}

void TMeasuringCup::SetLengthScaleMedium(quint8 length)
{
    if (length == FLengthScaleMedium)
        return;
    FLengthScaleMedium = length;
    Changed();
}

void TMeasuringCup::SetLengthScaleLong(quint8 length)
{
    if (length == FLengthScaleLong)
        return;
    FLengthScaleLong = length;
    Changed();
}

void TMeasuringCup::SetWidthScaleShort(quint8 width)
{
    if (width == FWidthScaleShort)
        return;
    FWidthScaleShort = width;
    Changed();
}

void TMeasuringCup::SetWidthScaleMedium(quint8 width)
{
    if (width == FWidthScaleMedium)
        return;
    FWidthScaleMedium = width;
    Changed();
}

void TMeasuringCup::SetWidthScaleLong(quint8 width)
{
    if (width == FWidthScaleLong)
        return;
    FWidthScaleLong = width;
    Changed();
}

void TMeasuringCup::Invalidate()
{
    update();
}

void TMeasuringCup::Change()
{
    emit OnChange(this);
}

void TMeasuringCup::Changed()
{
    Invalidate();
    if (QAccessible::isActive()) { // the description tells the amount and the capacity
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    Change();
}

QSize TMeasuringCup::sizeHint() const
{
    return QSize(kInitialWidth, kInitialHeight);
}

// A fifth, a quarter and a third of the width inside the margins; only the low eight bits are
// kept, as the lengths are 8-bit.
void TMeasuringCup::ComputeScaleLengths()
{
    const long double span = width() - 2 * FMargin;
    FLengthScaleShort = quint8(RoundHalfAway(span / 5));
    FLengthScaleMedium = quint8(RoundHalfAway(span / 4));
    FLengthScaleLong = quint8(RoundHalfAway(span / 3));
    FScaledSize = size();
}

void TMeasuringCup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size() == FScaledSize)
        return;
    ComputeScaleLengths();
    Changed();
}

bool TMeasuringCup::RangeIsPositive() const
{
    return FValueMax > FValueMin;
}

void TMeasuringCup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(Color()));
    Paint(painter, rect());
}

// Every step sets the pen, brush and font it draws with, so a canvas made afresh for each paint
// draws exactly what one kept from paint to paint would.
void TMeasuringCup::Paint(QPainter& painter, const QRect& target) const
{
    painter.save();
    painter.translate(target.topLeft());
    const QSize size = target.size();
    TCanvas canvas;
    canvas.Attach(painter);
    const TGaugeFrame frame
        = ComputeGaugeFrame(size.height(), FMargin, FROutside, FBelowFromTop, FFontSizecc);
    DrawLiquid(canvas, size, frame);
    DrawSurface(canvas, size, frame);
    DrawCorners(canvas, size);
    DrawOutline(canvas, size);
    DrawScale(canvas, size, frame);
    DrawCaptions(canvas, size, frame);
    canvas.Detach();
    painter.restore();
}

// The liquid fills the columns between the two walls, from its level down to the row above the
// bottom line. Without a positive range there is no level to fill to.
void TMeasuringCup::DrawLiquid(TCanvas& canvas, QSize size, const TGaugeFrame& frame) const
{
    canvas.SetPenColor(FLiquidColor);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(TCanvas::bsClear);
    canvas.SetBrushColor(FLiquidColor);
    if (!RangeIsPositive())
        return;
    const double level = ValueToY(FValue, FValueMin, FValueMax, frame);
    const qint32 w = size.width();
    const qint32 h = size.height();
    canvas.Rectangle(FMargin + FROutside + 1, h - FMargin, w - FMargin - FROutside, level);
}

// On the level's own row, so that on any device it lies where the line of its value lies.
void TMeasuringCup::DrawSurface(TCanvas& canvas, QSize size, const TGaugeFrame& frame) const
{
    canvas.SetPenColor(clNavy);
    if (!RangeIsPositive())
        return;
    const double level = ValueToY(FValue, FValueMin, FValueMax, frame);
    canvas.MoveTo(FMargin + FROutside + 1, level);
    canvas.LineTo(size.width() - FMargin - FROutside, level);
}

// Background-coloured triangles over the liquid's square bottom corners, outside the beaker's
// cut corners.
void TMeasuringCup::DrawCorners(TCanvas& canvas, QSize size) const
{
    const TColor background = Color();
    canvas.SetPenColor(background);
    canvas.SetBrushColor(background);
    const qint32 w = size.width();
    const qint32 h = size.height();
    const qint32 m = FMargin;
    const qint32 ro = FROutside;
    const qint32 ri = FRInside;
    canvas.Polygon(
        { QPointF(m + ro, h - m - ri), QPointF(m + ro, h - m), QPointF(m + ro + ri, h - m) });
    canvas.Polygon({ QPointF(w - m - ro, h - m - ri), QPointF(w - m - ro, h - m),
        QPointF(w - m - ro - ri, h - m) });
}

// Rim, wall, cut corner, bottom, cut corner, wall, rim; the top stays open.
void TMeasuringCup::DrawOutline(TCanvas& canvas, QSize size) const
{
    canvas.SetPenStyle(TCanvas::psSolid);
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(FWidthOutline);
    canvas.SetBrushColor(FLiquidColor);
    canvas.SetBrushStyle(TCanvas::bsClear);
    const qint32 w = size.width();
    const qint32 h = size.height();
    const qint32 m = FMargin;
    const qint32 ro = FROutside;
    const qint32 ri = FRInside;
    canvas.MoveTo(m, m);
    canvas.LineTo(m + ro, m + ro);
    canvas.LineTo(m + ro, h - m - ri);
    canvas.LineTo(m + ro + ri, h - m);
    canvas.LineTo(w - m - ro - ri, h - m);
    canvas.LineTo(w - m - ro, h - m - ri);
    canvas.LineTo(w - m - ro, m + ro);
    canvas.LineTo(w - m, m);
}

void TMeasuringCup::DrawScale(TCanvas& canvas, QSize size, const TGaugeFrame& frame) const
{
    canvas.SetFontSize(FFontSizecc);
    canvas.SetFontColor(clWindowText);
    const quint8 lengths[] = { FLengthScaleShort, FLengthScaleMedium, FLengthScaleLong };
    const quint8 widths[] = { FWidthScaleShort, FWidthScaleMedium, FWidthScaleLong };
    for (const TScaleMark& mark :
        ScaleMarks(FTypeBeakerCapacity, FTypeScaleCount, FValueMin, FValueMax)) {
        canvas.SetPenWidth(widths[int(mark.Pen)]);
        DrawScaleLine(canvas, size, frame, mark.Value, lengths[int(mark.Line)]);
        if (mark.Line == TLineClass::Long)
            DrawNumbers(canvas, size, frame, mark.Value);
    }
}

// Centred on the mid-line; LineTo leaves out its end, so on the screen the line is exactly
// `length` pixels long.
void TMeasuringCup::DrawScaleLine(
    TCanvas& canvas, QSize size, const TGaugeFrame& frame, qint32 value, quint8 length) const
{
    const double y = ValueToY(value, FValueMin, FValueMax, frame);
    const double middle = size.width() / 2.0;
    canvas.MoveTo(middle - length / 2.0, y);
    canvas.LineTo(middle + length / 2.0, y);
}

// Placed from the exact row of the value: the box's edges are rounded on their own, not moved
// with the line's row.
void TMeasuringCup::DrawNumbers(
    TCanvas& canvas, QSize size, const TGaugeFrame& frame, qint32 value) const
{
    const double y = ValueToY(value, FValueMin, FValueMax, frame);
    const QString number = QString::number(value);
    canvas.DrawText(number, RightNumberBox(size.width(), FFontSizecc, y), TCanvas::taRightJustify);
    canvas.DrawText(number, LeftNumberBox(size.width(), FFontSizecc, y), TCanvas::taRightJustify);
}

void TMeasuringCup::DrawCaptions(TCanvas& canvas, QSize size, const TGaugeFrame& frame) const
{
    const QString caption = QString::fromUtf8(CupKinds::UnitDescription(FTypeUnitKind).CupCaption);
    canvas.DrawText(caption, RightCaptionBox(size.width(), FFontSizecc, frame), TCanvas::taCenter);
    canvas.DrawText(caption, LeftCaptionBox(size.width(), FFontSizecc, frame), TCanvas::taCenter);
}
