#pragma once

#include "Sheet.h"

#include <QPageLayout>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QString;
class QWidget;
class TPrinter;
class TSheetView;

// One page of a print: a sheet, as the pupils get it or as its answer key.
struct TSheetPage
{
    TSheet Sheet;
    bool AnswerKey = false;
};

// Draws sheets off the screen, each exactly as the window shows it: one sheet laid out like the
// window's, filled afresh for every page. Nothing of the window is touched.
class TSheetRenderer
{
public:
    TSheetRenderer();
    ~TSheetRenderer();
    TSheetRenderer(const TSheetRenderer&) = delete;
    TSheetRenderer& operator=(const TSheetRenderer&) = delete;

    // The page laid out at the window's client size, ready to be drawn; it shows `page` until
    // the next call.
    QWidget* LayOut(const TSheetPage& page);

    // Draws `page` onto any painter from its origin, stretched to fill `size` in one dimension
    // with its proportions kept, as a page is printed.
    void Draw(QPainter& painter, const TSheetPage& page, QSize size);

private:
    std::unique_ptr<TSheetView> FView;
};

// Told after each page how many are done; answers false to stop the job.
using TPageProgress = std::function<bool(int pagesDone)>;
// The widget that shows page `index` (from 0), valid until the next call.
using TPageSource = std::function<QWidget*(int index)>;

// Prints `count` pages as one job named `title` on `printer`, landscape, each fit to its page
// as the window's print is. A job stopped by `progress` never starts and prints nothing; the
// answer says whether the job was sent. Throws EPrinterError when there is no printer or the job
// cannot be started.
bool PrintPages(TPrinter& printer, const QString& title, int count, const TPageSource& page,
    const TPageProgress& progress = {});

// Writes `count` pages as one PDF file at `path` on `layout`, in vectors with the fonts
// embedded. The file appears whole or not at all: a file already there stays as it was until
// the new one is complete, and a job stopped by `progress` or failing leaves it untouched. The
// answer says whether the file was written; a failure throws EToolkitError with a message for
// the teacher.
bool SavePagesAsPdf(const QString& path, const QPageLayout& layout, int count,
    const TPageSource& page, const TPageProgress& progress = {});

// The sheets' pages in their order, printed or saved as PrintPages and SavePagesAsPdf do.
bool PrintSheets(TPrinter& printer, const QString& title, const std::vector<TSheetPage>& pages,
    const TPageProgress& progress = {});
bool SaveSheetsAsPdf(const QString& path, const QPageLayout& layout,
    const std::vector<TSheetPage>& pages, const TPageProgress& progress = {});

// The paper a PDF file of sheets is written on: the printer's, or A4 when there is none; always
// landscape.
QPageLayout PdfPageLayout(TPrinter& printer);
