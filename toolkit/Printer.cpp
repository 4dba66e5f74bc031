/*
 * Keeps the current print device and stores paper and orientation on it. The setters for these go
 * through Device(), which looks for a default printer again and throws when there is still none,
 * while the getters answer with blank defaults. Select swaps device and name together, so paper
 * and orientation must be set after the printer's name to reach the new device.
 */
#include "Printer.h"

#include "Errors.h"
#include "SystemPrinters.h"

#include <QPrinter>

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
    // The result can be ignored: without a default printer FDevice stays null, and Device() tries
    // again later.
    Select(SystemPrinters::DefaultName());
}

TPrinter::TPrinter(const QString& pdfPath)
    : FDevice(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    FDevice->setOutputFormat(QPrinter::PdfFormat);
    FDevice->setOutputFileName(pdfPath);
}

TPrinter::~TPrinter() = default;

// Empty for a PDF printer too, since its constructor leaves FName unset.
QString TPrinter::PrinterName() const
{
    return FDevice ? FName : QString();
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
    // Choosing the current printer again keeps its device, and with it the paper and orientation
    // already set.
    if (name == PrinterName())
        return;
    if (!Select(name)) // removed since the dialog listed it
        throw EPrinterError(PrinterGoneMessage());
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
        Select(SystemPrinters::DefaultName());
    if (!FDevice)
        throw EPrinterError(NoDefaultPrinterMessage());
    return *FDevice;
}

bool TPrinter::Select(const QString& name)
{
    std::unique_ptr<QPrinter> device = SystemPrinters::Open(name);
    if (!device)
        return false;
    FDevice = std::move(device);
    FName = name;
    return true;
}

TPrinter& Printer()
{
    static TPrinter printer;
    return printer;
}
