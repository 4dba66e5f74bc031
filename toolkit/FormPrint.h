#pragma once

#include <QPainter>
#include <QPicture>
#include <QSize>
#include <functional>

class QPagedPaintDevice;
class QPrinter;

// The size at which a client area of `client` pixels is printed on a printable area of
// `printable` device pixels: it fills the area in one dimension and keeps its proportions.
// An empty client area gives an empty size.
QSize FitToPage(QSize client, QSize printable);

// A page drawn by a function: its size in its own pixels, and what draws it from the painter's
// origin at that size.
struct TDrawnPage
{
    QSize Size;
    std::function<void(QPainter& painter)> Draw;
};

// Draws `page` onto `painter` from the painter's origin, stretched to `size` device pixels.
// Shapes and text stay shapes and text, so a printer or a PDF file gets vector output.
void DrawPageStretched(QPainter& painter, const TDrawnPage& page, QSize size);

// What a page showed when it was recorded, to be printed later: its paint as a picture, which
// keeps shapes and text, and the size in device pixels it fills. It is recorded at that size,
// so that the drawing rounds to the pixels of the paper and not to the page's own.
struct TRecordedPage
{
    QPicture Picture;
    QSize Size;
};

// Records what `page` shows fit to the printable area of `printer`.
TRecordedPage RecordPageFor(const TDrawnPage& page, const QPrinter& printer);

// What the EPrinterError says when a print job or a page of it cannot be started.
QString PrintNotStartedMessage();

// A print job whose pages each show one drawn page fit to the page (FitToPage), from the top-left
// corner of the printable area, on a printer or a PDF writer. It ends with Finish().
class TFitToPagePrintJob
{
public:
    // A job named `title` on a printer. Throws EPrinterError when it cannot be started.
    TFitToPagePrintJob(QPrinter& device, const QString& title);
    // A job on any paged device, named by its owner. Throws EPrinterError when it cannot start.
    explicit TFitToPagePrintJob(QPagedPaintDevice& device);
    TFitToPagePrintJob(const TFitToPagePrintJob&) = delete;
    TFitToPagePrintJob& operator=(const TFitToPagePrintJob&) = delete;

    // Prints what `page` shows on a page of its own. Throws EPrinterError when no new page can
    // be started.
    void AddPage(const TDrawnPage& page);
    // Prints a page recorded for this job's printer (RecordPageFor) as it was recorded.
    void AddPage(const TRecordedPage& page);
    // Ends the job. On a printer, throws EPrinterError when the printer did not take it
    // (FinishPrintJob).
    void Finish();

    int PageCount() const { return FPageCount; }

private:
    // Starts a page of its own; throws EPrinterError when it cannot.
    void BeginPage();

    QPagedPaintDevice& FDevice;
    QPrinter* FPrinter = nullptr; // none: a PDF writer
    QPainter FPainter;
    int FPageCount = 0;
};
