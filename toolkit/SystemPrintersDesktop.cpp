/*
 * Answers each question about printers by asking Qt's QPrinterInfo at the time of the call and
 * keeps no list of its own.
 */
#include "SystemPrinters.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace SystemPrinters {

QStringList Names()
{
    return QPrinterInfo::availablePrinterNames();
}

QString DefaultName()
{
    return QPrinterInfo::defaultPrinterName();
}

QList<QPageSize> PageSizes(const QString& name)
{
    return QPrinterInfo::printerInfo(name).supportedPageSizes();
}

QPageSize DefaultPageSize(const QString& name)
{
    return QPrinterInfo::printerInfo(name).defaultPageSize();
}

std::unique_ptr<QPrinter> Open(const QString& name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    // An unknown name gives a null info, and the caller gets no device instead of one for another
    // printer.
    if (name.isEmpty() || info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

bool HasPrintDialog()
{
    return true;
}

void HandOverJob(QPrinter&)
{ }

} // namespace SystemPrinters
