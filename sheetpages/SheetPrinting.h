#pragma once

#include "FormPrint.h"
#include "Sheet.h"

#include <QPageLayout>
#include <QSize>
#include <functional>
#include <vector>

class QPrinter;
class QString;
class TPrinter;

// Told after each page how many are done; answers false to stop the job.
using TPageProgress = std::function<bool(int pagesDone)>;
// Page `index` (from 0), as drawn.
using TPageSource = std::function<TDrawnPage(int index)>;

// Prints `count` pages as one job named `title` on `printer`, landscape, each fit to its page
// as the window's print is. A job stopped by `progress` never starts and prints nothing; the
// answer says whether the job was sent. Throws EPrinterError when there is no printer or the job
// cannot be started.
bool PrintPages(TPrinter& printer, const QString& title, int count, const TPageSource& page,
    const TPageProgress& progress = {});

// Writes `count` pages as one PDF file at `path` on `layout`, in vectors with the fonts
// embedded. The file appears whole or not at all: a file already there stays as it was until
// the new one is complete, and a job stopped by `progress`, ended by a signal to end the program
// (which takes effect once the job is given up) or failing (a full disk too) leaves it untouched.
// The answer says whether the file was written; a failure throws EToolkitError that tells the
// teacher why in the program's words.
bool SavePagesAsPdf(const QString& path, const QPageLayout& layout, int count,
    const TPageSource& page, const TPageProgress& progress = {});

// The sheets' pages in their order, printed or saved as PrintPages and SavePagesAsPdf do.
bool PrintSheets(TPrinter& printer, const QString& title, const std::vector<TSheetPage>& pages,
    const TPageProgress& progress = {});
bool SaveSheetsAsPdf(const QString& path, const QPageLayout& layout,
    const std::vector<TSheetPage>& pages, const TPageProgress& progress = {});

// Draws the sheets' pages on `device` as one job named `title`, each fit to its page, as they
// are drawn for the printer or the PDF file: a preview shows them so. Throws EPrinterError when
// the job or a page cannot be started.
void DrawSheetsOn(QPrinter& device, const QString& title, const std::vector<TSheetPage>& pages);

// The margin a PDF file keeps at least on every side of its paper.
constexpr double PdfMarginMillimetres = 6;
// The paper a PDF file of sheets is written on: the printer's, or A4 when there is none; always
// landscape, with margins of the printer's or PdfMarginMillimetres, whichever is wider.
QPageLayout PdfPageLayout(TPrinter& printer);
