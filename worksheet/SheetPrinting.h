#pragma once

#include <QSize>
#include <memory>
#include <vector>

class QPainter;
class QString;
class QWidget;
class TPrinter;
class TSheetView;
struct TSheet;

// Draws sheets off the screen, each exactly as the window shows it: one sheet laid out like the
// window's, filled afresh for every sheet. Nothing of the window is touched.
class TSheetRenderer
{
public:
    TSheetRenderer();
    ~TSheetRenderer();
    TSheetRenderer(const TSheetRenderer&) = delete;
    TSheetRenderer& operator=(const TSheetRenderer&) = delete;

    // The sheet laid out at the window's client size, ready to be drawn; it shows `sheet` until
    // the next call.
    QWidget* LayOut(const TSheet& sheet);

    // Draws `sheet` onto any painter from its origin, stretched to fill `size` in one dimension
    // with its proportions kept, as a page is printed.
    void Draw(QPainter& painter, const TSheet& sheet, QSize size);

private:
    std::unique_ptr<TSheetView> FView;
};

// Prints the sheets in their order as one job named `title` on `printer`, one landscape page
// each, fit to the page as the window's print is. Throws EPrinterError when there is no printer
// or the job cannot be started.
void PrintSheets(TPrinter& printer, const QString& title, const std::vector<TSheet>& sheets);
