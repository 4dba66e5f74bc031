/*
 * Lays each page out in one of two reused widgets, for a sheet or an answer list, then draws that
 * widget into the target.
 */
#include "SheetRenderer.h"

#include "AnswerListView.h"
#include "FormPrint.h"
#include "SheetView.h"

#include <QPainter>

TSheetRenderer::TSheetRenderer()
    : FView(std::make_unique<TSheetView>())
{ }

// Defined here because unique_ptr can delete the views only where their types are complete.
TSheetRenderer::~TSheetRenderer() = default;

QWidget* TSheetRenderer::LayOut(const TSheetPage& page)
{
    if (page.AnswerList) {
        if (!FListView)
            FListView = std::make_unique<TAnswerListView>();
        FListView->Display(*page.AnswerList);
        return FListView.get();
    }
    FView->Display(page.Sheet, page.AnswerKey, page.BlackAndWhite);
    return FView.get();
}

void TSheetRenderer::Paint(QPainter& painter, const QRect& target, const TSheetPage& page)
{
    QWidget* laidOut = LayOut(page);
    painter.save();
    // FitToPage gets sizes alone, so the target's position enters here.
    painter.translate(target.topLeft());
    DrawWidgetStretched(painter, laidOut, FitToPage(laidOut->size(), target.size()));
    painter.restore();
}
