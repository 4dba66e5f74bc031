#include "SheetPrinting.h"

#include "Errors.h"
#include "FileProblems.h"
#include "Printer.h"
#include "SheetRenderer.h"
#include "TerminationHold.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

namespace {

// Each page in its turn; false when `progress` stopped the job or the program is asked to end.
bool AddPages(TFitToPagePrintJob& job, int count, const TPageSource& page,
    const TPageProgress& progress, const TTerminationHold& hold)
{
    for (int i = 0; i < count; ++i) {
        job.AddPage(page(i));
        if ((progress && !progress(i + 1)) || hold.Arrived())
            return false;
    }
    return true;
}

// Why, in the program's words; the system's own words, in whatever language they come, only as
// a detail below the file's name for a reason the program has no words for.
EToolkitError SaveError(const QString& path, const QFileDevice& file)
{
    const QString systemWords = SystemWords(file);
    const QString ownWords = WriteProblemInOwnWords(systemWords, path);
    QString message
        = QStringLiteral("PDFファイルを保存できませんでした。") + ownWords + u'\n' + path;
    if (!systemWords.isEmpty() && ownWords.isEmpty())
        message += QStringLiteral("\n詳細: %1").arg(systemWords);
    return EToolkitError(message);
}

} // namespace

// A print job cannot be taken back once it has begun: the pages are recorded first, while the
// teacher may still stop, and the job only starts when every page is there.
bool PrintPages(TPrinter& printer, const QString& title, int count, const TPageSource& page,
    const TPageProgress& progress)
{
    printer.SetOrientation(QPageLayout::Landscape);
    QPrinter& device = printer.Device();
    std::vector<TRecordedPage> recorded;
    recorded.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        recorded.push_back(RecordPageFor(page(i), device));
        if (progress && !progress(i + 1))
            return false;
    }
    TFitToPagePrintJob job(device, title);
    for (const TRecordedPage& next : recorded)
        job.AddPage(next);
    job.Finish();
    return true;
}

bool PrintSheets(TPrinter& printer, const QString& title, const std::vector<TSheetPage>& pages,
    const TPageProgress& progress)
{
    printer.SetOrientation(QPageLayout::Landscape);
    // The job prints inside the printer's margins.
    QPageLayout page = printer.Device().pageLayout();
    page.setMode(QPageLayout::StandardMode);
    TSheetRenderer renderer(page);
    return PrintPages(
        printer, title, int(pages.size()),
        [&](int index) { return renderer.LayOut(pages[std::size_t(index)]); }, progress);
}

void DrawSheetsOn(QPrinter& device, const QString& title, const std::vector<TSheetPage>& pages)
{
    TFitToPagePrintJob job(device, title);
    TSheetRenderer renderer(device.pageLayout());
    for (const TSheetPage& page : pages)
        job.AddPage(renderer.LayOut(page));
    job.Finish();
}

QPageLayout PdfPageLayout(TPrinter& printer)
{
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    try {
        layout = printer.Device().pageLayout();
    } catch (const EPrinterError&) {
        // No printer: A4.
    }
    layout.setOrientation(QPageLayout::Landscape);
    // A file is printed later, on whatever printer, at its actual size: it keeps the margins any
    // printer leaves free, so that no frame, footer or sheet number is lost at the paper's edge,
    // also where there is no printer or a PDF printer gives the whole page.
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF margins = layout.margins();
    layout.setMargins(QMarginsF(std::max(margins.left(), PdfMarginMillimetres),
        std::max(margins.top(), PdfMarginMillimetres),
        std::max(margins.right(), PdfMarginMillimetres),
        std::max(margins.bottom(), PdfMarginMillimetres)));
    return layout;
}

bool SavePagesAsPdf(const QString& path, const QPageLayout& layout, int count,
    const TPageSource& page, const TPageProgress& progress)
{
    // Ended halfway (a logout, a Ctrl+C), the program would leave its unfinished file beside
    // the old one where the system has no unnamed files (a USB stick in FAT): the hold outlives
    // the file, which it has given up by then.
    const TTerminationHold hold;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw SaveError(path, file);
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Zalvino"));
        writer.setCreator(QStringLiteral("Zalvino"));
        writer.setPageLayout(layout);
        TFitToPagePrintJob job(writer);
        if (!AddPages(job, count, page, progress, hold)) {
            file.cancelWriting();
            return false;
        }
        job.Finish();
    }
    // commit() misses a last block that the disk had no room for: the file is written out and
    // checked first, and a file that is not whole never takes the place of the one there. The
    // reason is read while the unfinished file still takes its room.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const EToolkitError error = SaveError(path, file);
        file.cancelWriting();
        throw error;
    }
    if (hold.Arrived()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        throw SaveError(path, file);
    return true;
}

bool SaveSheetsAsPdf(const QString& path, const QPageLayout& layout,
    const std::vector<TSheetPage>& pages, const TPageProgress& progress)
{
    TSheetRenderer renderer(layout);
    return SavePagesAsPdf(
        path, layout, int(pages.size()),
        [&](int index) { return renderer.LayOut(pages[std::size_t(index)]); }, progress);
}
