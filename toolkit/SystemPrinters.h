#pragma once

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

// The printers a teacher can choose. On the desktop they are the print server's. In the browser
// there is one, the browser's own print: its jobs are PDF files that the page hands to the
// browser's print once they are finished, on the paper chosen for it. The build picks one of
// SystemPrintersDesktop.cpp and SystemPrintersBrowser.cpp.
namespace SystemPrinters {

// Every printer's name; the default printer's name, empty when there is no printer.
QStringList Names();
QString DefaultName();

// The paper sizes the printer `name` takes, and the one it starts with.
QList<QPageSize> PageSizes(const QString& name);
QPageSize DefaultPageSize(const QString& name);

// A device printing on the printer `name`, at the printer's resolution; none when there is no
// such printer.
std::unique_ptr<QPrinter> Open(const QString& name);

// Whether a print goes through Qt's print dialog before it is printed; the browser's print
// shows its own dialog.
bool HasPrintDialog();

// Hands a job that ended well on `device` to where it prints: in the browser, a job of its print
// goes to the browser's print dialog. Nothing on the desktop, where the print server has it.
void HandOverJob(QPrinter& device);

} // namespace SystemPrinters
