#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QPrintPreviewDialog;
class QPrinter;
class QRect;
class QWidget;
class TPrinter;

// Draws the pages of a print on the printer it is given: the preview's pages or the job's.
using TDrawPages = std::function<void(QPrinter& device)>;

// The size the print preview opens at: large enough to read a cup of the sheet with the whole
// page in view, within the screen's free area `available`.
QSize PrintPreviewSize(const QRect& available);

// Told the name of the printer that took a job printed from the preview.
using TPrintedFromPreview = std::function<void(const QString& printerName)>;

// Opens Qt's print preview, named `objectName`, on what `draw` draws on `printer`, modal to
// `parent`'s window, at PrintPreviewSize with the whole page in view, and returns at once; the
// preview deletes itself once closed, and `printer` must outlive it. Its print button opens the
// print dialog on a printer of the job's own that starts as a copy of `printer`: the job prints
// on the printer, paper and orientation chosen for `printer` (the print dialog would put the
// print server's default paper in place of the paper chosen), and nothing the print dialog
// changes stays on `printer`. A print the printer did not take is told in the error box and
// leaves the preview open; one it took closes the preview and then tells `printed` the printer's
// name. Throws EPrinterError when there is no printer, before anything is shown.
QPrintPreviewDialog* OpenPrintPreview(TPrinter& printer, const QString& objectName,
    const TDrawPages& draw, const TPrintedFromPreview& printed, QWidget* parent);
