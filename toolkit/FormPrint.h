#pragma once

#include <QSize>

class QWidget;
class TPrinter;

// The size at which a client area of `client` pixels is printed on a printable area of
// `printable` device pixels: it fills the area in one dimension and keeps its proportions.
// An empty client area gives an empty size.
QSize FitToPage(QSize client, QSize printable);

// Prints what the client area shows now, stretched by FitToPage, as one page in one job named
// after the printer's title. The drawing goes to the printer as vector output (text stays text),
// from the top-left corner of the printable area. Throws EPrinterError when there is no printer
// or the job cannot be started.
void PrintClientAreaToFit(TPrinter& printer, QWidget* clientArea);
