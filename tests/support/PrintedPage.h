#pragma once

#include "PageScan.h"
#include "PdfPages.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class QPrinter;

// Where a landscape print of a client area lands on the page that cups-pdf made of it, in
// pixels of the page rendered at a given resolution. cups-pdf puts a landscape job on a portrait
// sheet turned a quarter to the left, so the client area's top edge runs up the page's left side.
class TPageMapping
{
public:
    TPageMapping() = default;
    // `device` printed a client area of `client` pixels at `printed` device pixels from the top
    // left corner of its printable area; the page is rendered at `dpi`.
    TPageMapping(const QPrinter& device, QSize client, QSize printed, int dpi);

    int Dpi() const { return FDpi; }

    QPointF PagePoint(QPointF client) const;
    QPointF ClientPoint(QPointF page) const;
    // Where the client area's pixels `client` land on the page.
    QRectF PageRect(const QRect& client) const;

private:
    int FDpi = 72;
    qreal FScaleX = 1; // landscape page points per client pixel
    qreal FScaleY = 1;
    QPointF FOrigin; // the printable area's top-left corner on the landscape page, in points
    qreal FLongSide = 0; // the page's long side, in points
};

// A print of a client area as it came out of cups-pdf.
struct TPrintedPage
{
    TPageMapping Mapping;
    QString Pdf;
    TPdfInfo Info; // what the file says of itself
    QImage Image; // its first page, rendered at Mapping.Dpi()

    // The page's pixels that the client area's `client` touch, grown by `margin`.
    QRect PageArea(const QRect& client, int margin = 0) const;
};

// Waits for cups-pdf to finish the job titled `title` and reads it into `page`, whose mapping
// is already set. Gives why it could not, or an empty text.
QString ReadCupsPdfJob(const QString& title, TPrintedPage& page);

// Empty when `actual` (page pixels) covers `expected` to within `tolerance` on every side;
// otherwise says where it lies.
QString BoundsDifference(const QRect& actual, const QRectF& expected, qreal tolerance);
