/*
 * Wraps one QPrinter that is replaced whole when another printer is selected. Orientation, paper
 * and name are read from that device, not from copies, and have fallback answers while there is
 * none. The setters for paper and orientation reach it through Device(), which retries the default
 * printer before it throws. The title is kept apart, so it survives a change of printer.
 */
#include "Printer.h"

#include "Errors.h"

#include <QPrinter>
#include <QPrinterInfo>

QString NoDefaultPrinterMessage()
{
    return QStringLiteral("デフォルト プリンタが存在しません");
}

QString UnsupportedSettingMessage()
{
    return QStringLiteral("選択されたプリンタではサポートされていない機能です");
}

QString PrinterGoneMessage()
{
    return QStringLiteral("選択されたプリンタが見つかりません。");
}

TPrinter::TPrinter()
{
    Select(QPrinterInfo::defaultPrinter());
}

TPrinter::TPrinter(const QString& pdfPath)
    : FDevice(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    FDevice->setOutputFormat(QPrinter::PdfFormat);
    FDevice->setOutputFileName(pdfPath);
}

TPrinter::~TPrinter() = default;

QString TPrinter::PrinterName() const
{
    return FDevice ? FDevice->printerName() : QString();
}

QPageLayout::Orientation TPrinter::Orientation() const
{
    return FDevice ? FDevice->pageLayout().orientation() : QPageLayout::Portrait;
}

QPageSize TPrinter::PageSize() const
{
    return FDevice ? FDevice->pageLayout().pageSize() : QPageSize();
}

void TPrinter::SetPrinterName(const QString& name)
{
    // Naming the current printer again keeps its QPrinter, and with it the paper and orientation
    // already set.
    if (name == PrinterName())
        return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) // removed since the dialog listed it
        throw EPrinterError(PrinterGoneMessage());
    Select(info);
}

// No equality test: every assignment also checks that there is a printer to take it.
void TPrinter::SetOrientation(QPageLayout::Orientation orientation)
{
    if (!Device().setPageOrientation(orientation))
        throw EPrinterError(UnsupportedSettingMessage());
}

void TPrinter::SetPageSize(const QPageSize& pageSize)
{
    if (!Device().setPageSize(pageSize))
        throw EPrinterError(UnsupportedSettingMessage());
}

void TPrinter::SetTitle(const QString& title)
{
    FTitle = title;
}

QPrinter& TPrinter::Device()
{
    // A printer may have been installed since the program started: look again before giving up.
    if (!FDevice)
        Select(QPrinterInfo::defaultPrinter());
    if (!FDevice)
        throw EPrinterError(NoDefaultPrinterMessage());
    return *FDevice;
}

void TPrinter::Select(const QPrinterInfo& info)
{
    // Without a default printer the device stays null and nothing is thrown here; Device() reports
    // it when one is needed.
    if (info.isNull())
        return;
    // The new device starts with its own paper and orientation, and a reference obtained earlier
    // from Device() is no longer valid.
    FDevice = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

TPrinter& Printer()
{
    // Built on the first call, which must come after the application object exists, since QPrinter
    // needs one.
    static TPrinter printer;
    return printer;
}
