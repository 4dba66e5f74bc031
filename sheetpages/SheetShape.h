#pragma once

#include "Sheet.h"

#include <QRectF>
#include <QSize>

// The shape a sheet is laid out at: its size in pixels, and how much paper lies beyond its left
// and right edges, in the sheet's pixels (a printer's margins; none on the screen).
struct TSheetShape
{
    // The sheet's size in pixels, the window's client area.
    static constexpr QSize ScreenSize { 1028, 740 };

    QSize Size = ScreenSize;
    int PaperBeyondSides = 0;

    // Whether a sheet of `settings` takes the shape of its page, as its kind's row says.
    static bool TakesPageShape(const TSheetSettings& settings);

    // The shape of a sheet of `settings` printed in the area `printable` of `paper` (any one
    // unit): a school kind's sheet takes the printable area's proportions, grown from the
    // screen's size in width or in height, so that its problems use the whole page; every other
    // sheet keeps the screen's size, and so does any sheet for an empty area.
    static TSheetShape OnPage(
        const TSheetSettings& settings, const QRectF& printable, const QRectF& paper);

    friend bool operator==(const TSheetShape& a, const TSheetShape& b)
    {
        return a.Size == b.Size && a.PaperBeyondSides == b.PaperBeyondSides;
    }
    friend bool operator!=(const TSheetShape& a, const TSheetShape& b) { return !(a == b); }
};
