/*
 * Times the print handler of a shown window and reports the median against a target, then the size
 * of the PDF.
 */
#include "Printer.h"
#include "ShownWorksheet.h"
#include "Timings.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

// One print of the worksheet, through its print button's handler, rendered to a PDF file.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    constexpr int Runs = 30;
    constexpr double Target = 150;

    // Declared before the window, so the directory is removed only after the window is destroyed.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    TShownWorksheet sheet(SystemMillisecondsSinceMidnight, pdf);
    if (!sheet.Exposed)
        return 1;
    TFormZalvino& form = *sheet.Form;

    const TTimings timings = TTimings::Measure(Runs, [&] { form.ButtonPrintOutClick(nullptr); });
    // The size is also 0 when the file does not exist, so this covers a print that wrote nothing.
    if (!sheet.Errors.isEmpty() || QFileInfo(pdf).size() == 0) {
        std::printf("the print failed: %s\n", qPrintable(sheet.Errors.join(' ')));
        return 1;
    }
    timings.Print(QStringLiteral("One print to a PDF file"), Target);
    std::printf("%-44s %lld bytes\n", "  size of the PDF", QFileInfo(pdf).size());
    return 0;
}
