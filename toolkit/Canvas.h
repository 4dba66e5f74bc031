#pragma once

#include "Colors.h"

#include <QFont>
#include <QPointF>
#include <QPolygon>
#include <QString>
#include <QtGlobal>
#include <vector>

class QPainter;

// A box by its edges. As everywhere on the canvas, the right and bottom edges lie just outside:
// (0, 0, 10, 5) covers columns 0..9 and rows 0..4.
struct TRect
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;

    friend bool operator==(const TRect& a, const TRect& b)
    {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    friend bool operator!=(const TRect& a, const TRect& b) { return !(a == b); }
};

// A box by its edges in the drawing's units, which may fall between pixels.
struct TRectF
{
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    TRectF() = default;
    TRectF(double left, double top, double right, double bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom)
    { }
    TRectF(const TRect& box) // NOLINT: a box of whole pixels is one of these
        : TRectF(box.Left, box.Top, box.Right, box.Bottom)
    { }
};

// The box at the drawing's own pixels: each edge rounded with halves away from zero.
TRect RoundedToPixels(const TRectF& box);

// A drawing surface with the pixel rules the gauge is laid out by: rectangles and lines leave
// out their right/bottom edge and end point, pen, brush and font keep their settings from one
// paint to the next.
//
// Coordinates come in the drawing's units, may be fractional, and are scaled to the device and
// rounded to its pixels with halves away from zero. On the screen a unit is a pixel: every
// shape is turned into whole pixel cells and painted as filled rectangles, so the screen shows
// exactly those pixels. A page (a printer, a PDF writer, a scaled image) gets the same shapes at
// its own resolution, so that values equally far apart in the drawing stay equally far apart on
// paper to within a device pixel: lines along the axes and rectangles as device cells, slanted
// lines and a polygon's inside as shapes with their corners on device pixels, which the device
// fills at its full resolution. A pen keeps its width in the drawing's units, rounded to device
// pixels once, the same for every line.
//
// A pen wider than one pixel paints each cell of its line as a run that thick across the line
// (rows for a flat line, columns for a steep one), centred on it with the odd cell below or
// right; a rectangle's wide border lies inside the rectangle.
class TCanvas
{
public:
    enum TPenStyle { psSolid, psClear };
    enum TBrushStyle { bsSolid, bsClear };
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };

    TCanvas();

    // The painter is used from Attach to Detach, the length of one paint; its own state is
    // restored on Detach.
    void Attach(QPainter& painter);
    void Detach();

    TColor PenColor() const { return FPenColor; }
    int PenWidth() const { return FPenWidth; }
    TPenStyle PenStyle() const { return FPenStyle; }
    TColor BrushColor() const { return FBrushColor; }
    TBrushStyle BrushStyle() const { return FBrushStyle; }
    int FontSize() const { return FFontSize; }
    TColor FontColor() const { return FFontColor; }
    QPointF PenPos() const { return FPenPos; }

    void SetPenColor(TColor color);
    void SetPenWidth(int width);
    void SetPenStyle(TPenStyle style);
    void SetBrushColor(TColor color);
    void SetBrushStyle(TBrushStyle style);
    void SetFontSize(int points);
    void SetFontColor(TColor color);

    // The font as it is drawn: FontSize points are 4/3 as many pixels of the surface.
    QFont Font() const;

    void Rectangle(double x1, double y1, double x2, double y2);
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Polygon(const std::vector<QPointF>& points);
    // Laid out from the top of the box, cut at its edges, on a transparent background.
    void DrawText(const QString& text, const TRectF& box, TAlignment alignment);

private:
    // Device pixels to one unit of the drawing, across and down.
    struct TScale
    {
        double X = 1;
        double Y = 1;
    };

    static TScale DeviceScale(const QPainter& painter);
    QPoint ToDevice(QPointF point) const;
    QRectF FromDevice(const QRect& cells) const;
    // The device cells a pen of the canvas's width covers across a line, and how many of them
    // lie before the line's own cell.
    qint32 PenCells(double scale) const;
    qint32 PenCellsBefore(double scale) const;

    // Whether a unit of the drawing is one pixel of the device, as on the screen.
    bool OnOwnPixels() const { return FScale.X == 1 && FScale.Y == 1; }

    void FillCells(qint32 left, qint32 top, qint32 right, qint32 bottom, TColor color);
    void FillRows(const QPolygon& corners);
    // The area within device points, filled by the device as one shape.
    void FillArea(const QPolygon& corners, TColor color);
    void PaintLine(QPoint from, QPoint to);

    QPainter* FPainter = nullptr;
    TColor FPenColor = clBlack;
    int FPenWidth = 1;
    TPenStyle FPenStyle = psSolid;
    TColor FBrushColor = clWhite;
    TBrushStyle FBrushStyle = bsSolid;
    int FFontSize = 8;
    TColor FFontColor = clWindowText;
    QFont FFont;
    QPointF FPenPos;
    TScale FScale;
};
