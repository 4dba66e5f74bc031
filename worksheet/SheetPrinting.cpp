/*
 * Draws sheets off the screen, onto a given painter or as the pages of a landscape print job. Both
 * ways refill one view through LayOut, so each sheet must be drawn before the next is laid out.
 */
#include "SheetPrinting.h"

#include "FormPrint.h"
#include "Printer.h"
#include "Sheet.h"
#include "SheetView.h"

#include <QPainter>

TSheetRenderer::TSheetRenderer()
    : FView(std::make_unique<TSheetView>())
{ }

// Defined here, where TSheetView is a complete type, as the unique_ptr needs to delete it.
TSheetRenderer::~TSheetRenderer() = default;

QWidget* TSheetRenderer::LayOut(const TSheet& sheet)
{
    FView->Display(sheet);
    return FView.get();
}

void TSheetRenderer::Draw(QPainter& painter, const TSheet& sheet, QSize size)
{
    QWidget* page = LayOut(sheet);
    DrawWidgetStretched(painter, page, FitToPage(page->size(), size));
}

void PrintSheets(TPrinter& printer, const QString& title, const std::vector<TSheet>& sheets)
{
    printer.SetOrientation(QPageLayout::Landscape);
    TSheetRenderer renderer;
    TFitToPagePrintJob job(printer.Device(), title);
    for (const TSheet& sheet : sheets)
        job.AddPage(renderer.LayOut(sheet));
    job.Finish();
}
