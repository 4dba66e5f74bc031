#include "SheetRenderer.h"

#include "AnswerListView.h"
#include "FormPrint.h"
#include "SheetView.h"

#include <QPainter>

TSheetRenderer::TSheetRenderer(const std::optional<QPageLayout>& page)
    : FView(std::make_unique<TSheetView>())
{
    if (page) {
        FPrintable = page->paintRect(QPageLayout::Point);
        FPaper = page->fullRect(QPageLayout::Point);
    }
}

TSheetRenderer::~TSheetRenderer() = default;

QWidget* TSheetRenderer::LayOut(const TSheetPage& page)
{
    return LayOutFor(page, FPrintable, FPaper);
}

QWidget* TSheetRenderer::LayOutFor(
    const TSheetPage& page, const QRectF& printable, const QRectF& paper)
{
    if (page.AnswerList) {
        if (!FListView)
            FListView = std::make_unique<TAnswerListView>();
        FListView->Display(*page.AnswerList);
        return FListView.get();
    }
    FView->SetShape(TSheetShape::OnPage(page.Sheet.Settings, printable, paper));
    FView->Display(page.Sheet, page.AnswerKey, page.BlackAndWhite);
    return FView.get();
}

void TSheetRenderer::Paint(QPainter& painter, const QRect& target, const TSheetPage& page)
{
    QWidget* laidOut = LayOutFor(page, target, target);
    painter.save();
    painter.translate(target.topLeft());
    DrawWidgetStretched(painter, laidOut, FitToPage(laidOut->size(), target.size()));
    painter.restore();
}
