#pragma once

#include "Colors.h"

#include <QFont>
#include <QPoint>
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

// A drawing surface with the pixel rules the gauge is laid out by: rectangles and lines leave
// out their right/bottom edge and end point, pen, brush and font keep their settings from one
// paint to the next. Every shape is turned into whole pixel cells and painted as filled
// rectangles, so the screen shows exactly those pixels and a scaled painter (a printer) gets the
// same shapes, scaled, as vectors.
//
// A pen wider than one pixel paints each cell of its line as a run `width` cells thick across
// the line (rows for a flat line, columns for a steep one), centred on it with the odd cell
// below or right; a rectangle's wide border lies inside the rectangle.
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
    QPoint PenPos() const { return FPenPos; }

    void SetPenColor(TColor color);
    void SetPenWidth(int width);
    void SetPenStyle(TPenStyle style);
    void SetBrushColor(TColor color);
    void SetBrushStyle(TBrushStyle style);
    void SetFontSize(int points);
    void SetFontColor(TColor color);

    // The font as it is drawn: FontSize points are 4/3 as many pixels of the surface.
    QFont Font() const;

    void Rectangle(qint32 x1, qint32 y1, qint32 x2, qint32 y2);
    void MoveTo(qint32 x, qint32 y);
    void LineTo(qint32 x, qint32 y);
    void Polygon(const std::vector<QPoint>& points);
    // Laid out from the top of the box, cut at its edges, on a transparent background.
    void DrawText(const QString& text, const TRect& box, TAlignment alignment);

private:
    void FillCells(qint32 left, qint32 top, qint32 right, qint32 bottom, TColor color);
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
    QPoint FPenPos;
};
