#pragma once

#include <QPainter>
#include <QPicture>
#include <QSize>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;
class TPrinter;

// The size at which a client area of `client` pixels is printed on a printable area of
// `printable` device pixels: it fills the area in one dimension and keeps its proportions.
// An empty client area gives an empty size.
QSize FitToPage(QSize client, QSize printable);

// Draws what `widget` shows now (its background and its visible children) onto `painter` from
// the painter's origin, stretched to `size` device pixels. Shapes and text stay shapes and text,
// so a printer or a PDF file gets vector output.
void DrawWidgetStretched(QPainter& painter, QWidget* widget, QSize size);

// A page drawn by a function rather than shown by a widget: its size in its own pixels, and
// what draws it from the painter's origin at that size.
struct TDrawnPage
{
    QSize Size;
    std::function<void(QPainter& painter)> Draw;
};

// Draws `page` onto `painter` from the painter's origin, stretched to `size` device pixels, as
// DrawWidgetStretched draws a widget.
void DrawPageStretched(QPainter& painter, const TDrawnPage& page, QSize size);

// What a widget showed when it was recorded, to be printed later: its paint as a picture, which
// keeps shapes and text, and the size in device pixels it fills. It is recorded at that size,
// so that the drawing rounds to the pixels of the page and not to the widget's.
struct TRecordedPage
{
    QPicture Picture;
    QSize Size;
};

// Records what `widget` shows now fit to the printable area of `printer`.
TRecordedPage RecordPageFor(QWidget* widget, const QPrinter& printer);
TRecordedPage RecordPageFor(const TDrawnPage& page, const QPrinter& printer);

// What the EPrinterError says when a print job or a page of it cannot be started.
QString PrintNotStartedMessage();

// A print job whose pages each show one widget fit to the page (FitToPage), from the top-left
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

    // Prints what `page` shows now on a page of its own. Throws EPrinterError when no new page
    // can be started.
    void AddPage(QWidget* page);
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

// Prints what the client area shows now as one page in one job named after the printer's title.
// Throws EPrinterError when there is no printer, the job cannot be started or the printer did
// not take it.
void PrintClientAreaToFit(TPrinter& printer, QWidget* clientArea);
