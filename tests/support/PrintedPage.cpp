/*
 * Maps pixels of a client area to pixels of the rendered portrait page and back, and loads the
 * page that a print job left. ReadCupsPdfJob renders at the resolution held in the page's mapping,
 * so the mapping has to be set before the call. PageArea then cuts regions out of that same image,
 * and BoundsDifference words a mismatch for a test's message.
 */
#include "PrintedPage.h"

#include "CupsPdf.h"

#include <QPrinter>
#include <QtMath>

// Printed over client size gives device pixels per client pixel, and 72 / resolution turns those
// into points: 1000 client pixels printed 3000 wide at 300 dpi give 3 * 72 / 300 = 0.72. The
// client area must not be empty, as its sides are divisors.
TPageMapping::TPageMapping(const QPrinter& device, QSize client, QSize printed, int dpi)
    : FDpi(dpi)
    , FScaleX(qreal(printed.width()) / client.width() * 72 / device.resolution())
    , FScaleY(qreal(printed.height()) / client.height() * 72 / device.resolution())
    , FOrigin(device.pageLayout().paintRectPoints().topLeft())
    , FLongSide(device.pageLayout().fullRectPoints().width())
{ }

// Landscape (x, y) lands at portrait (y, long side - x).
QPointF TPageMapping::PagePoint(QPointF client) const
{
    const QPointF landscape = FOrigin + QPointF(client.x() * FScaleX, client.y() * FScaleY);
    return QPointF(landscape.y(), FLongSide - landscape.x()) * (FDpi / 72.0);
}

QPointF TPageMapping::ClientPoint(QPointF page) const
{
    // Undoes PagePoint step by step in reverse: resolution first, then the quarter turn, then
    // origin and scale.
    const QPointF portrait = page / (FDpi / 72.0);
    const QPointF landscape(FLongSide - portrait.y(), portrait.x());
    return QPointF(
        (landscape.x() - FOrigin.x()) / FScaleX, (landscape.y() - FOrigin.y()) / FScaleY);
}

QRectF TPageMapping::PageRect(const QRect& client) const
{
    const QRectF area(client);
    // The turn sends the top-left corner to the lower left of the page, so the raw rectangle has a
    // negative height until it is normalized.
    return QRectF(PagePoint(area.topLeft()), PagePoint(area.bottomRight())).normalized();
}

QRect TPrintedPage::PageArea(const QRect& client, int margin) const
{
    // Rounds outwards, so that partly touched pixels count, and clips to the image, so that a
    // margin at the paper's edge stays readable.
    return Mapping.PageRect(client).toAlignedRect().adjusted(-margin, -margin, margin, margin)
        & Image.rect();
}

QString ReadCupsPdfJob(const QString& title, TPrintedPage& page)
{
    page.Pdf = WaitForCupsPdfJob(title);
    if (page.Pdf.isEmpty())
        return "no PDF of the job appeared in " + CupsPdfDir() + " within 60 s";
    page.Info = ReadPdfInfo(page.Pdf);
    page.Image = RenderPdfPage(page.Pdf, 1, page.Mapping.Dpi());
    if (page.Image.isNull())
        return "no page of " + page.Pdf + " could be rendered";
    return QString();
}

namespace {

QString Describe(const QRectF& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.left(), 0, 'f', 1)
        .arg(rect.top(), 0, 'f', 1)
        .arg(rect.width(), 0, 'f', 1)
        .arg(rect.height(), 0, 'f', 1);
}

} // namespace

QString BoundsDifference(const QRect& actual, const QRectF& expected, qreal tolerance)
{
    if (actual.isEmpty())
        return QStringLiteral("nothing where %1 was expected").arg(Describe(expected));
    // As a QRectF the right and bottom edges lie one past the last pixel, which is how `expected`
    // measures them; QRect's own right() would be one less.
    const QRectF got(actual);
    const auto close = [tolerance](qreal a, qreal b) { return qAbs(a - b) <= tolerance; };
    if (close(got.left(), expected.left()) && close(got.top(), expected.top())
        && close(got.right(), expected.right()) && close(got.bottom(), expected.bottom()))
        return QString();
    return QStringLiteral("%1, expected %2").arg(Describe(got), Describe(expected));
}
