#pragma once

#include "FormPrint.h"
#include "Sheet.h"

#include <QPageLayout>
#include <QRect>
#include <optional>

class QPainter;

// Draws sheet values off the screen, each as the window shows its own, painted from the page's
// value (PaintSheetPage) at the sheet's own size or, for a school kind, at the proportions of
// the page's printable area (TSheetShape::OnPage), so that its problems use the whole page. The
// window's size never reaches a page.
class TSheetRenderer
{
public:
    // For pages of `page` (none: every sheet at the screen's size).
    explicit TSheetRenderer(const std::optional<QPageLayout>& page = std::nullopt);

    // `page` at its size on the page, ready to be printed.
    TDrawnPage LayOut(const TSheetPage& page) const;

    // Draws `page` into `target`, as a page is printed whose printable area is `target`: laid
    // out at the target's proportions where its kind takes them, stretched to fill the target
    // in one dimension with its proportions kept, from the target's top-left corner.
    void Paint(QPainter& painter, const QRect& target, const TSheetPage& page) const;

private:
    static TDrawnPage LayOutFor(
        const TSheetPage& page, const QRectF& printable, const QRectF& paper);

    QRectF FPrintable; // on the page, in points
    QRectF FPaper;
};
