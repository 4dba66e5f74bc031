#include "CupDrawing.h"

#include "Canvas.h"
#include "GaugeFrame.h"
#include "ScaleRules.h"

#include <QPainter>

namespace {

// ValueMax set by each capacity.
constexpr qint32 kCapacityValueMax[4] = { 100, 200, 500, 1000 };

// The steps of one cup's drawing, in the order they are drawn.
class TCupDrawing
{
public:
    TCupDrawing(TCanvas& canvas, QSize size, const TCupLook& look)
        : FCanvas(canvas)
        , FSize(size)
        , FLook(look)
        , FFrame(ComputeGaugeFrame(
              size.height(), look.Margin, look.ROutside, look.BelowFromTop, look.FontSizecc))
    { }

    void DrawLiquid() const;
    void DrawSurface() const;
    void DrawCorners() const;
    void DrawOutline() const;
    void DrawScale() const;
    void DrawCaptions() const;

private:
    bool RangeIsPositive() const { return FLook.ValueMax > FLook.ValueMin; }
    double Level(qint32 value) const
    {
        return ValueToY(value, FLook.ValueMin, FLook.ValueMax, FFrame);
    }
    void DrawScaleLine(qint32 value, quint8 length) const;
    void DrawNumbers(qint32 value) const;

    TCanvas& FCanvas;
    QSize FSize;
    const TCupLook& FLook;
    TGaugeFrame FFrame;
};

// The liquid fills the columns between the two walls, from its level down to the row above the
// bottom line. Without a positive range there is no level to fill to.
void TCupDrawing::DrawLiquid() const
{
    FCanvas.SetPenColor(FLook.LiquidColor);
    FCanvas.SetPenWidth(1);
    FCanvas.SetBrushStyle(TCanvas::bsClear);
    FCanvas.SetBrushColor(FLook.LiquidColor);
    if (!RangeIsPositive())
        return;
    const qint32 w = FSize.width();
    const qint32 h = FSize.height();
    const qint32 wall = FLook.Margin + FLook.ROutside;
    FCanvas.Rectangle(wall + 1, h - FLook.Margin, w - wall, Level(FLook.Value));
}

// On the level's own row, so that on any device it lies where the line of its value lies.
void TCupDrawing::DrawSurface() const
{
    FCanvas.SetPenColor(clNavy);
    if (!RangeIsPositive())
        return;
    const double level = Level(FLook.Value);
    const qint32 wall = FLook.Margin + FLook.ROutside;
    FCanvas.MoveTo(wall + 1, level);
    FCanvas.LineTo(FSize.width() - wall, level);
}

// Background-coloured triangles over the liquid's square bottom corners, outside the beaker's
// cut corners.
void TCupDrawing::DrawCorners() const
{
    FCanvas.SetPenColor(FLook.Background);
    FCanvas.SetBrushColor(FLook.Background);
    const qint32 w = FSize.width();
    const qint32 h = FSize.height();
    const qint32 m = FLook.Margin;
    const qint32 ro = FLook.ROutside;
    const qint32 ri = FLook.RInside;
    FCanvas.Polygon(
        { QPointF(m + ro, h - m - ri), QPointF(m + ro, h - m), QPointF(m + ro + ri, h - m) });
    FCanvas.Polygon({ QPointF(w - m - ro, h - m - ri), QPointF(w - m - ro, h - m),
        QPointF(w - m - ro - ri, h - m) });
}

// Rim, wall, cut corner, bottom, cut corner, wall, rim; the top stays open.
void TCupDrawing::DrawOutline() const
{
    FCanvas.SetPenStyle(TCanvas::psSolid);
    FCanvas.SetPenColor(clBlack);
    FCanvas.SetPenWidth(FLook.WidthOutline);
    FCanvas.SetBrushColor(FLook.LiquidColor);
    FCanvas.SetBrushStyle(TCanvas::bsClear);
    const qint32 w = FSize.width();
    const qint32 h = FSize.height();
    const qint32 m = FLook.Margin;
    const qint32 ro = FLook.ROutside;
    const qint32 ri = FLook.RInside;
    FCanvas.MoveTo(m, m);
    FCanvas.LineTo(m + ro, m + ro);
    FCanvas.LineTo(m + ro, h - m - ri);
    FCanvas.LineTo(m + ro + ri, h - m);
    FCanvas.LineTo(w - m - ro - ri, h - m);
    FCanvas.LineTo(w - m - ro, h - m - ri);
    FCanvas.LineTo(w - m - ro, m + ro);
    FCanvas.LineTo(w - m, m);
}

void TCupDrawing::DrawScale() const
{
    FCanvas.SetFontSize(FLook.FontSizecc);
    FCanvas.SetFontColor(clWindowText);
    const quint8 lengths[]
        = { FLook.LengthScaleShort, FLook.LengthScaleMedium, FLook.LengthScaleLong };
    const quint8 widths[] = { FLook.WidthScaleShort, FLook.WidthScaleMedium, FLook.WidthScaleLong };
    for (const TScaleMark& mark : ScaleMarks(
             FLook.TypeBeakerCapacity, FLook.TypeScaleCount, FLook.ValueMin, FLook.ValueMax)) {
        FCanvas.SetPenWidth(widths[int(mark.Pen)]);
        DrawScaleLine(mark.Value, lengths[int(mark.Line)]);
        if (mark.Line == TLineClass::Long)
            DrawNumbers(mark.Value);
    }
}

// Centred on the mid-line; LineTo leaves out its end, so on the screen the line is exactly
// `length` pixels long.
void TCupDrawing::DrawScaleLine(qint32 value, quint8 length) const
{
    const double y = Level(value);
    const double middle = FSize.width() / 2.0;
    FCanvas.MoveTo(middle - length / 2.0, y);
    FCanvas.LineTo(middle + length / 2.0, y);
}

// Placed from the exact row of the value: the box's edges are rounded on their own, not moved
// with the line's row.
void TCupDrawing::DrawNumbers(qint32 value) const
{
    const double y = Level(value);
    const QString number = QString::number(value);
    const int w = FSize.width();
    FCanvas.DrawText(number, RightNumberBox(w, FLook.FontSizecc, y), TCanvas::taRightJustify);
    FCanvas.DrawText(number, LeftNumberBox(w, FLook.FontSizecc, y), TCanvas::taRightJustify);
}

void TCupDrawing::DrawCaptions() const
{
    const QString caption
        = QString::fromUtf8(CupKinds::UnitDescription(FLook.TypeUnitKind).CupCaption);
    const int w = FSize.width();
    FCanvas.DrawText(caption, RightCaptionBox(w, FLook.FontSizecc, FFrame), TCanvas::taCenter);
    FCanvas.DrawText(caption, LeftCaptionBox(w, FLook.FontSizecc, FFrame), TCanvas::taCenter);
}

} // namespace

qint32 CupValueMax(CupKinds::TTypeBeakerCapacity capacity)
{
    return kCapacityValueMax[capacity];
}

// Every step sets the pen, brush and font it draws with, so a canvas made afresh for each paint
// draws exactly what one kept from paint to paint would.
void PaintMeasuringCup(QPainter& painter, const QRect& target, const TCupLook& look)
{
    painter.save();
    painter.translate(target.topLeft());
    TCanvas canvas;
    canvas.Attach(painter);
    const TCupDrawing drawing(canvas, target.size(), look);
    drawing.DrawLiquid();
    drawing.DrawSurface();
    drawing.DrawCorners();
    drawing.DrawOutline();
    drawing.DrawScale();
    drawing.DrawCaptions();
    canvas.Detach();
    painter.restore();
}
