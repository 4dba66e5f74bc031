#include "FormPrint.h"

#include "Errors.h"
#include "Printer.h"
#include "RoundHalfAway.h"

#include <QPainter>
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

// Draws the client area's own background and its visible children straight into the painter,
// so that the printer gets shapes and text rather than a picture of the screen.
void RenderClientArea(QPainter& painter, QWidget* clientArea, QSize printed)
{
    const QSize client = clientArea->size();
    if (client.isEmpty())
        return;
    painter.save();
    painter.scale(
        qreal(printed.width()) / client.width(), qreal(printed.height()) / client.height());
    clientArea->render(
        &painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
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
    const QSize printed = FitToPage(clientArea->size(), QSize(device.width(), device.height()));
    RenderClientArea(painter, clientArea, printed);
    painter.end();
}
