#include "PrintPreview.h"

#include "ErrorBox.h"
#include "OpenDialog.h"
#include "Printer.h"
#include "SystemPrinters.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QScreen>
#include <memory>

namespace {

// Large enough for a landscape page at about the sheet's own size, with the preview's tool bar.
constexpr QSize LargestPreview(1300, 1000);
// Of the screen's free area, so that the dialog's frame fits too.
constexpr double ScreenShare = 0.9;

// A printer of the job's own: the same printer or file, paper and orientation as `device`.
// It lives as long as the print dialog that sets it up.
std::shared_ptr<QPrinter> JobPrinter(const QPrinter& device)
{
    std::shared_ptr<QPrinter> job;
    if (device.outputFormat() == QPrinter::NativeFormat) {
        job = std::make_shared<QPrinter>(
            QPrinterInfo::printerInfo(device.printerName()), QPrinter::HighResolution);
    } else {
        job = std::make_shared<QPrinter>(QPrinter::HighResolution);
        job->setOutputFormat(device.outputFormat());
        job->setOutputFileName(device.outputFileName());
    }
    job->setPageLayout(device.pageLayout());
    return job;
}

// The preview's own print command, found by its caption as Qt's translations give it.
QAction* PrintCommand(QPrintPreviewDialog& preview)
{
    const QString caption = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

// The print dialog shows the job's printer; once it is accepted, the job gets back the paper
// and orientation chosen for the program's printer, which the dialog replaced by the print
// server's defaults. A paper the printer picked in the dialog lacks leaves the dialog's.
// The preview closes only once the printer has taken the job, and `printed` is then told which
// printer took it. Where the printer shows its own dialog (the browser's print), the job goes to
// it straight away.
void OpenPrintDialog(QPrintPreviewDialog& preview, TPrinter& printer, QPrinter& device,
    const TDrawPages& draw, const TPrintedFromPreview& printed)
{
    const std::shared_ptr<QPrinter> job = JobPrinter(device);
    const auto print = [job, &preview, &printer, &device, draw, printed] {
        job->setPageSize(device.pageLayout().pageSize());
        job->setPageOrientation(device.pageLayout().orientation());
        draw(*job);
        preview.accept();
        if (printed)
            printed(SystemPrinters::HasPrintDialog() ? job->printerName() : printer.PrinterName());
    };
    if (!SystemPrinters::HasPrintDialog()) {
        print();
        return;
    }
    auto* dialog = new QPrintDialog(job.get(), &preview);
    dialog->setObjectName(QStringLiteral("PrintDialog"));
    OpenDialog(dialog, print);
}

} // namespace

QSize PrintPreviewSize(const QRect& available)
{
    return (available.size() * ScreenShare).boundedTo(LargestPreview);
}

QPrintPreviewDialog* OpenPrintPreview(TPrinter& printer, const QString& objectName,
    const TDrawPages& draw, const TPrintedFromPreview& printed, QWidget* parent)
{
    QPrinter& device = printer.Device();
    auto* preview = new QPrintPreviewDialog(&device, parent);
    preview->setObjectName(objectName);
    preview->setWindowTitle(QStringLiteral("印刷プレビュー"));
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
        [draw](QPrinter* shown) { Dispatch([&] { draw(*shown); }); });
    if (QAction* print = PrintCommand(*preview)) {
        QObject::disconnect(print, nullptr, preview, nullptr);
        QObject::connect(
            print, &QAction::triggered, preview, [preview, &printer, &device, draw, printed] {
                Dispatch([&] { OpenPrintDialog(*preview, printer, device, draw, printed); });
            });
    }
    const QScreen* screen = parent ? parent->screen() : preview->screen();
    if (screen)
        preview->resize(PrintPreviewSize(screen->availableGeometry()));
    OpenDialog(preview, {});
    return preview;
}
