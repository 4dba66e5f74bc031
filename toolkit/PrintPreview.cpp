#include "PrintPreview.h"

#include "ErrorBox.h"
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
std::unique_ptr<QPrinter> JobPrinter(const QPrinter& device)
{
    std::unique_ptr<QPrinter> job;
    if (device.outputFormat() == QPrinter::NativeFormat) {
        job = std::make_unique<QPrinter>(
            QPrinterInfo::printerInfo(device.printerName()), QPrinter::HighResolution);
    } else {
        job = std::make_unique<QPrinter>(QPrinter::HighResolution);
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
// The preview closes only once the printer has taken the job; the answer names that printer.
// Where the printer shows its own dialog (the browser's print), the job goes to it straight away.
QString PrintFromPreview(
    QPrintPreviewDialog& preview, TPrinter& printer, QPrinter& device, const TDrawPages& draw)
{
    const std::unique_ptr<QPrinter> job = JobPrinter(device);
    if (SystemPrinters::HasPrintDialog()) {
        QPrintDialog dialog(job.get(), &preview);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        if (dialog.exec() != QDialog::Accepted)
            return QString();
    }
    job->setPageSize(device.pageLayout().pageSize());
    job->setPageOrientation(device.pageLayout().orientation());
    draw(*job);
    preview.accept();
    return SystemPrinters::HasPrintDialog() ? job->printerName() : printer.PrinterName();
}

} // namespace

QSize PrintPreviewSize(const QRect& available)
{
    return (available.size() * ScreenShare).boundedTo(LargestPreview);
}

QString ExecutePrintPreview(
    TPrinter& printer, const QString& objectName, const TDrawPages& draw, QWidget* parent)
{
    QString printed;
    QPrinter& device = printer.Device();
    QPrintPreviewDialog preview(&device, parent);
    preview.setObjectName(objectName);
    preview.setWindowTitle(QStringLiteral("印刷プレビュー"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&draw](QPrinter* shown) { Dispatch([&] { draw(*shown); }); });
    if (QAction* print = PrintCommand(preview)) {
        QObject::disconnect(print, nullptr, &preview, nullptr);
        QObject::connect(print, &QAction::triggered, &preview,
            [&] { Dispatch([&] { printed = PrintFromPreview(preview, printer, device, draw); }); });
    }
    const QScreen* screen = parent ? parent->screen() : preview.screen();
    if (screen)
        preview.resize(PrintPreviewSize(screen->availableGeometry()));
    preview.exec();
    return printed;
}
