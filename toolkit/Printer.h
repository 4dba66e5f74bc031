#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <memory>

class QPrinter;

// What the EPrinterErrors of a printer say: there is no printer at all, the printer cannot take
// a setting, the printer chosen is no longer installed.
QString NoDefaultPrinterMessage();
QString UnsupportedSettingMessage();
QString PrinterGoneMessage();

// The process-wide printer: the device every print goes to, with its orientation, paper and job
// title. It starts as the system's default printer; another one chosen in the printer-setup
// dialog stays current until the program ends, and nothing of it is saved.
class TPrinter
{
public:
    TPrinter();
    // A printer that writes every job to the PDF file `pdfPath`, replacing an earlier one, whatever
    // printers the system has.
    explicit TPrinter(const QString& pdfPath);
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Empty while there is no printer at all.
    QString PrinterName() const;
    QPageLayout::Orientation Orientation() const;
    QPageSize PageSize() const;
    QString Title() const { return FTitle; }

    // The three setters below throw EPrinterError when there is no printer, when the printer
    // named is not installed or when the printer cannot take the setting.
    void SetPrinterName(const QString& name);
    void SetOrientation(QPageLayout::Orientation orientation);
    void SetPageSize(const QPageSize& pageSize);
    // Stored only; the next print job is named after it.
    void SetTitle(const QString& title);

    // The printer's paint device, for a print job. Throws EPrinterError when there is none, so
    // that no job can fall through to a file.
    QPrinter& Device();

private:
    // Makes the printer `name` current; false, changing nothing, when there is no such printer.
    bool Select(const QString& name);

    std::unique_ptr<QPrinter> FDevice;
    QString FName;
    QString FTitle;
};

// The one printer of the program, looked up on first use. Nothing replaces it: a print to a file
// or a test's printer is a TPrinter of its own.
TPrinter& Printer();
