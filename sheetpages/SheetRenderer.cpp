#include "SheetRenderer.h"

#include "FormPrint.h"
#include "SheetView.h"

#include <QPainter>

TSheetRenderer::TSheetRenderer()
    : FView(std::make_unique<TSheetView>())
{ }

TSheetRenderer::~TSheetRenderer() = default;

QWidget* TSheetRenderer::LayOut(const TSheetPage& page)
{
    FView->Display(page.Sheet, page.AnswerKey, page.BlackAndWhite);
    return FView.get();
}

void TSheetRenderer::Paint(QPainter& painter, const QRect& target, const TSheetPage& page)
{
    QWidget* laidOut = LayOut(page);
    painter.save();
    painter.translate(target.topLeft());
    DrawWidgetStretched(painter, laidOut, FitToPage(laidOut->size(), target.size()));
    painter.restore();
}
