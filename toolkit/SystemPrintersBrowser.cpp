#include "SystemPrinters.h"

#include "Platform.h"

#include <QFile>
#include <QPrinter>
#include <emscripten.h>

namespace {

// The browser's print, as the teacher sees it named in the status bar.
QString BrowserPrinterName()
{
    return QStringLiteral("ブラウザの印刷");
}

// The papers schools print sheets on.
const QList<QPageSize>& SchoolPapers()
{
    static const QList<QPageSize> papers { QPageSize(QPageSize::A4), QPageSize(QPageSize::B5),
        QPageSize(QPageSize::B4), QPageSize(QPageSize::A3), QPageSize(QPageSize::Letter) };
    return papers;
}

QString JobPath()
{
    return ScratchPath(QStringLiteral("print.pdf"));
}

} // namespace

// The PDF opens in a frame of the page, whose print command the browser's print dialog answers:
// the pages printed are the PDF's. The frame stays until the next print, so that the dialog has
// its pages for as long as it is open. The page counts the jobs it was handed.
// clang-format off
EM_JS(void, zalvino_print_pdf, (const char* data, int size), {
    const pdf = new Blob([HEAPU8.slice(data, data + size)], { type: 'application/pdf' });
    const old = document.getElementById('zalvino-print');
    if (old) {
        URL.revokeObjectURL(old.src);
        old.remove();
    }
    const frame = document.createElement('iframe');
    frame.id = 'zalvino-print';
    frame.title = '印刷';
    frame.style.cssText = 'position:fixed;right:0;bottom:0;width:1px;height:1px;border:0;opacity:0';
    // Once the print dialog is done, the keyboard goes back to the program.
    const program = document.activeElement;
    frame.onload = () => {
        try {
            frame.contentWindow.focus();
            frame.contentWindow.print();
        } catch (e) {
            window.open(frame.src);
        }
        if (program)
            program.focus();
    };
    frame.src = URL.createObjectURL(pdf);
    document.body.appendChild(frame);
    window.zalvinoPrintJobs = (window.zalvinoPrintJobs || 0) + 1;
});
// clang-format on

namespace SystemPrinters {

QStringList Names()
{
    return { BrowserPrinterName() };
}

QString DefaultName()
{
    return BrowserPrinterName();
}

QList<QPageSize> PageSizes(const QString&)
{
    return SchoolPapers();
}

QPageSize DefaultPageSize(const QString&)
{
    return SchoolPapers().constFirst();
}

std::unique_ptr<QPrinter> Open(const QString& name)
{
    if (name != BrowserPrinterName())
        return nullptr;
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(JobPath());
    device->setPageSize(DefaultPageSize(name));
    return device;
}

bool HasPrintDialog()
{
    return false;
}

void HandOverJob(QPrinter& device)
{
    if (device.outputFileName() != JobPath())
        return;
    QFile job(JobPath());
    if (!job.open(QIODevice::ReadOnly))
        return;
    const QByteArray pdf = job.readAll();
    job.close();
    job.remove();
    zalvino_print_pdf(pdf.constData(), int(pdf.size()));
}

} // namespace SystemPrinters
