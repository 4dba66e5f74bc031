/*
 * Picks a sheet's pixel size by growing one side of the screen's size, never shrinking either, to
 * match the printable proportions.
 */
#include "SheetShape.h"

#include "KindTable.h"

#include <algorithm>
#include <cmath>

bool TSheetShape::TakesPageShape(const TSheetSettings& settings)
{
    return KindRowOf(settings).TakesPageShape;
}

TSheetShape TSheetShape::OnPage(
    const TSheetSettings& settings, const QRectF& printable, const QRectF& paper)
{
    if (!TakesPageShape(settings) || printable.isEmpty())
        return {};
    TSheetShape shape;
    // An 800 by 500 area gives 1184, so 1184 by 740; 4 by 3 gives about 987, too narrow, so 1028
    // by 771.
    const double wider = ScreenSize.height() * printable.width() / printable.height();
    if (wider >= ScreenSize.width())
        shape.Size = QSize(int(std::lround(wider)), ScreenSize.height());
    else
        shape.Size = QSize(ScreenSize.width(),
            int(std::lround(ScreenSize.width() * printable.height() / printable.width())));
    // The narrower side margin counts for both sides, rounded down so that it never exceeds the
    // real paper.
    const double beyond
        = std::min(printable.left() - paper.left(), paper.right() - printable.right());
    shape.PaperBeyondSides
        = std::max(0, int(std::floor(beyond * shape.Size.width() / printable.width())));
    return shape;
}
