/*
 * Turns a sheet page into a size and a deferred drawing call; painting into a rectangle uses the
 * same layout, then scales it.
 */
#include "SheetRenderer.h"

#include "SheetPainting.h"
#include "SheetShape.h"

#include <QPainter>

TSheetRenderer::TSheetRenderer(const std::optional<QPageLayout>& page)
{
    // Without a page both rectangles stay empty, which OnPage answers with the screen's shape.
    if (page) {
        FPrintable = page->paintRect(QPageLayout::Point);
        FPaper = page->fullRect(QPageLayout::Point);
    }
}

TDrawnPage TSheetRenderer::LayOut(const TSheetPage& page) const
{
    return LayOutFor(page, FPrintable, FPaper);
}

// An answer list keeps the screen's shape.
TDrawnPage TSheetRenderer::LayOutFor(
    const TSheetPage& page, const QRectF& printable, const QRectF& paper)
{
    const TSheetShape shape = page.AnswerList
        ? TSheetShape()
        : TSheetShape::OnPage(page.Sheet.Settings, printable, paper);
    // The drawing runs after this returns, so the lambda holds its own copies.
    return { shape.Size,
        [page, shape](QPainter& painter) { PaintSheetPage(painter, page, shape); } };
}

void TSheetRenderer::Paint(QPainter& painter, const QRect& target, const TSheetPage& page) const
{
    // The target doubles as the paper, so PaperBeyondSides comes out 0.
    const TDrawnPage laidOut = LayOutFor(page, target, target);
    painter.save();
    painter.translate(target.topLeft());
    DrawPageStretched(painter, laidOut, FitToPage(laidOut.Size, target.size()));
    painter.restore();
}
