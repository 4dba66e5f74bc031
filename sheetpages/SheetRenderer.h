#pragma once

#include "Sheet.h"

#include <QPageLayout>
#include <QRect>
#include <memory>
#include <optional>

class QPainter;
class QWidget;
class TAnswerListView;
class TSheetView;

// Draws sheet values off the screen, each as the window shows its own: a sheet view shown the
// page's sheet afresh for every page, at the sheet's own size or, for a school kind, at the
// proportions of the page's printable area (TSheetShape::OnPage), so that its problems use
// the whole page. The window's size never reaches a page.
class TSheetRenderer
{
public:
    // For pages of `page` (none: every sheet at the screen's size).
    explicit TSheetRenderer(const std::optional<QPageLayout>& page = std::nullopt);
    ~TSheetRenderer();
    TSheetRenderer(const TSheetRenderer&) = delete;
    TSheetRenderer& operator=(const TSheetRenderer&) = delete;

    // The sheet view showing `page` (or the answer list's, for a page of it), at its size on
    // the page, ready to be printed; it shows `page` until the next call.
    QWidget* LayOut(const TSheetPage& page);

    // Draws `page` into `target`, as a page is printed whose printable area is `target`: laid
    // out at the target's proportions where its kind takes them, stretched to fill the target
    // in one dimension with its proportions kept, from the target's top-left corner.
    void Paint(QPainter& painter, const QRect& target, const TSheetPage& page);

private:
    QWidget* LayOutFor(const TSheetPage& page, const QRectF& printable, const QRectF& paper);

    QRectF FPrintable; // on the page, in points
    QRectF FPaper;
    std::unique_ptr<TSheetView> FView;
    std::unique_ptr<TAnswerListView> FListView; // made for the first page of an answer list
};
