#pragma once

#include <QString>

class QPainter;
class QPrinter;

// What the EPrinterError says when the printer `printerName` did not take a job.
QString PrintRefusedMessage(const QString& printerName);

// Ends the print job `painter` paints on `printer` and checks that the printer took it: the
// painter ended the job, the printer is in no error, and the print server accepted the job it was
// handed. Throws EPrinterError with PrintRefusedMessage when not, so that no one says it printed.
void FinishPrintJob(QPainter& painter, QPrinter& printer);

// Whether the print server refused the last job `printer` handed it. On Unix the CUPS client
// library's last answer tells (PrintRefusalCups.cpp); on Windows the state the spooler gives the
// newest job of the printer under the job's name (PrintRefusalWindows.cpp). False when no job
// went to a print server, or when it tells nothing.
bool PrintServerRefusedLastJob(const QPrinter& printer);
