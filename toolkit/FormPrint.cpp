#include "FormPrint.h"

#include "Errors.h"
#include "PrintResult.h"
#include "RoundHalfAway.h"

#include <QPicture>
#include <QPrinter>

QSize FitToPage(QSize client, QSize printable)
{
    if (client.isEmpty())
        return QSize(0, 0);
    const long double w = client.width();
    const long double h = client.height();
    const int width = RoundHalfAway(w * printable.height() / h);
    if (width < printable.width())
        return QSize(width, printable.height());
    return QSize(printable.width(), RoundHalfAway(h * printable.width() / w));
}

namespace {

// The area inside the printer's margins, as a job sees it once it has set the printer so.
QSize PrintableArea(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    return layout.paintRectPixels(printer.resolution()).size();
}

// Draws the page through a painter that stretches it to `size` device pixels.
void RenderStretched(QPainter& painter, const TDrawnPage& page, QSize size)
{
    painter.save();
    painter.scale(
        qreal(size.width()) / page.Size.width(), qreal(size.height()) / page.Size.height());
    page.Draw(painter);
    painter.restore();
}

// Plays a recorded page from the painter's origin. A picture played on a device of another
// resolution grows by the ratio of the two resolutions on its own; the scale takes that back
// out.
void DrawRecorded(QPainter& painter, const TRecordedPage& page)
{
    if (page.Size.isEmpty())
        return;
    const QPaintDevice* device = painter.device();
    const QPicture& picture = page.Picture;
    painter.save();
    painter.scale(qreal(picture.logicalDpiX()) / device->logicalDpiX(),
        qreal(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

// What `drawn` shows, stretched to `size` device pixels and drawn in them, as the printer
// draws it.
TRecordedPage RecordPage(const TDrawnPage& drawn, QSize size)
{
    TRecordedPage page;
    page.Size = size;
    if (drawn.Size.isEmpty() || size.isEmpty())
        return page;
    QPainter painter(&page.Picture);
    RenderStretched(painter, drawn, size);
    return page;
}

} // namespace

TRecordedPage RecordPageFor(const TDrawnPage& page, const QPrinter& printer)
{
    return RecordPage(page, FitToPage(page.Size, PrintableArea(printer)));
}

// A printer gets the page through a picture recorded at the printed size, as a job of pages
// recorded first (RecordPageFor) gets it, so that a page drawn straight into a job (a preview's)
// prints as the recorded one does. Any other device (an image, a PDF writer) takes the page's
// own paint, scaled.
void DrawPageStretched(QPainter& painter, const TDrawnPage& page, QSize size)
{
    if (page.Size.isEmpty() || size.isEmpty())
        return;
    if (painter.device()->devType() == QInternal::Printer)
        DrawRecorded(painter, RecordPage(page, size));
    else
        RenderStretched(painter, page, size);
}

QString PrintNotStartedMessage()
{
    return QStringLiteral("印刷を開始できませんでした。");
}

namespace {

// The painter's origin is then the printable area's top-left corner.
QPagedPaintDevice& NamedPrintableArea(QPrinter& device, const QString& title)
{
    device.setDocName(title);
    device.setFullPage(false);
    return device;
}

} // namespace

TFitToPagePrintJob::TFitToPagePrintJob(QPrinter& device, const QString& title)
    : TFitToPagePrintJob(NamedPrintableArea(device, title))
{
    FPrinter = &device;
}

TFitToPagePrintJob::TFitToPagePrintJob(QPagedPaintDevice& device)
    : FDevice(device)
{
    if (!FPainter.begin(&FDevice))
        throw EPrinterError(PrintNotStartedMessage());
}

void TFitToPagePrintJob::BeginPage()
{
    if (FPageCount > 0 && !FDevice.newPage())
        throw EPrinterError(PrintNotStartedMessage());
    ++FPageCount;
}

void TFitToPagePrintJob::AddPage(const TRecordedPage& page)
{
    BeginPage();
    DrawRecorded(FPainter, page);
}

void TFitToPagePrintJob::AddPage(const TDrawnPage& page)
{
    BeginPage();
    const QSize printed = FitToPage(page.Size, QSize(FDevice.width(), FDevice.height()));
    DrawPageStretched(FPainter, page, printed);
}

void TFitToPagePrintJob::Finish()
{
    if (FPrinter)
        FinishPrintJob(FPainter, *FPrinter);
    else
        FPainter.end();
}
