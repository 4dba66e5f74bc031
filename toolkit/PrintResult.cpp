#include "PrintResult.h"

#include "Errors.h"
#include "SystemPrinters.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

QString PrintRefusedMessage(const QString& printerName)
{
    return QStringLiteral("プリンタ「%1」が印刷を受け付けませんでした。").arg(printerName);
}

void FinishPrintJob(QPainter& painter, QPrinter& printer)
{
    // Only a job for a printer goes to the print server, painted by Qt's PDF engine for CUPS or
    // by its GDI engine for Windows' spooler: Qt writes a PDF file itself, and a preview paints
    // pictures of the pages instead of a job.
    const QPaintEngine* engine = painter.paintEngine();
    const bool toServer = printer.outputFormat() == QPrinter::NativeFormat && engine
        && (engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::Windows);
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error
        || printer.printerState() == QPrinter::Aborted
        || (toServer && PrintServerRefusedLastJob(printer)))
        throw EPrinterError(
            PrintRefusedMessage(toServer ? printer.printerName() : printer.outputFileName()));
    SystemPrinters::HandOverJob(printer);
}
