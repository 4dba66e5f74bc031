#include "FormPrint.h"

#include "Errors.h"
#include "Printer.h"
#include "RoundHalfAway.h"

#include <QPainter>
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

// Records what the client area shows now: its own background and its visible children. The
// widget draws into a picture rather than straight onto the printer because Qt renders a widget
// onto a printer through a bitmap of the whole page; a picture keeps shapes and text, so the
// printer gets vector output.
QPicture RecordClientArea(QWidget* clientArea)
{
    QPicture picture;
    clientArea->render(
        &picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

// Plays the picture stretched to `printed` device pixels from the painter's origin. A picture
// played on a device of another resolution grows by the ratio of the two resolutions on its own;
// the scale takes that back out.
void DrawStretched(QPainter& painter, const QPicture& picture, QSize client, QSize printed)
{
    const QPaintDevice* device = painter.device();
    const qreal sx
        = qreal(printed.width()) / client.width() * picture.logicalDpiX() / device->logicalDpiX();
    const qreal sy
        = qreal(printed.height()) / client.height() * picture.logicalDpiY() / device->logicalDpiY();
    painter.save();
    painter.scale(sx, sy);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

} // namespace

void PrintClientAreaToFit(TPrinter& printer, QWidget* clientArea)
{
    QPrinter& device = printer.Device();
    device.setDocName(printer.Title());
    device.setFullPage(false); // the painter's origin is the printable area's top-left corner

    QPainter painter;
    if (!painter.begin(&device))
        throw EPrinterError(QStringLiteral("印刷を開始できませんでした。"));
    const QSize client = clientArea->size();
    const QSize printed = FitToPage(client, QSize(device.width(), device.height()));
    if (!printed.isEmpty())
        DrawStretched(painter, RecordClientArea(clientArea), client, printed);
    painter.end();
}
