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

// Whether the print server refused the last job this process handed it, as its client library
// last answered; false when no job went to a print server.
bool PrintServerRefusedLastJob();
