#include "FormPrint.h"

#include "Errors.h"
#include "Printer.h"
#include "RoundHalfAway.h"

#include <QPicture>
#include <QPrinter>
#include <QWidget>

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

// Plays a recorded page stretched to `size` device pixels from the painter's origin. A picture
// played on a device of another resolution grows by the ratio of the two resolutions on its own;
// the scale takes that back out.
void DrawRecordedStretched(QPainter& painter, const TRecordedPage& page, QSize size)
{
    if (page.Size.isEmpty() || size.isEmpty())
        return;
    const QPaintDevice* device = painter.device();
    const QPicture& picture = page.Picture;
    const qreal sx
        = qreal(size.width()) / page.Size.width() * picture.logicalDpiX() / device->logicalDpiX();
    const qreal sy
        = qreal(size.height()) / page.Size.height() * picture.logicalDpiY() / device->logicalDpiY();
    painter.save();
    painter.scale(sx, sy);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

} // namespace

// Records what the widget shows now: its own background and its visible children.
TRecordedPage RecordPage(QWidget* widget)
{
    TRecordedPage page;
    page.Size = widget->size();
    widget->render(
        &page.Picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return page;
}

// Qt renders a widget onto a printer through a bitmap of the whole page, so a printer gets the
// widget through a recorded picture, which keeps shapes and text. Any other device (an image, a
// PDF writer) takes the widget's own paint, scaled: an image then gets the very pixels the
// screen shows, and a PDF file is written at a third of the cost and size.
void DrawWidgetStretched(QPainter& painter, QWidget* widget, QSize size)
{
    if (widget->size().isEmpty() || size.isEmpty())
        return;
    if (painter.device()->devType() == QInternal::Printer) {
        DrawRecordedStretched(painter, RecordPage(widget), size);
        return;
    }
    painter.save();
    painter.scale(qreal(size.width()) / widget->width(), qreal(size.height()) / widget->height());
    widget->render(
        &painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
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
{ }

TFitToPagePrintJob::TFitToPagePrintJob(QPagedPaintDevice& device)
    : FDevice(device)
{
    if (!FPainter.begin(&FDevice))
        throw EPrinterError(PrintNotStartedMessage());
}

void TFitToPagePrintJob::AddPage(const TRecordedPage& page)
{
    if (FPageCount > 0 && !FDevice.newPage())
        throw EPrinterError(PrintNotStartedMessage());
    ++FPageCount;
    DrawRecordedStretched(
        FPainter, page, FitToPage(page.Size, QSize(FDevice.width(), FDevice.height())));
}

void TFitToPagePrintJob::AddPage(QWidget* page)
{
    if (FPageCount > 0 && !FDevice.newPage())
        throw EPrinterError(PrintNotStartedMessage());
    ++FPageCount;
    const QSize printed = FitToPage(page->size(), QSize(FDevice.width(), FDevice.height()));
    DrawWidgetStretched(FPainter, page, printed);
}

void TFitToPagePrintJob::Finish()
{
    FPainter.end();
}

void PrintClientAreaToFit(TPrinter& printer, QWidget* clientArea)
{
    TFitToPagePrintJob job(printer.Device(), printer.Title());
    job.AddPage(clientArea);
    job.Finish();
}
