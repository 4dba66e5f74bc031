#include "ErrorBox.h"
#include "Printer.h"
#include "Timings.h"
#include "UnitZalvino.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// One print of the worksheet, through its print button's handler, rendered to a PDF file.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    constexpr int Runs = 30;
    constexpr double Target = 150;

    QStringList errors;
    SetErrorReporter([&errors](const QString& message) { errors << message; });
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    UsePdfFilePrinter(pdf);
    TFormZalvino form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    const TTimings timings = TTimings::Measure(Runs, [&] { form.ButtonPrintOutClick(nullptr); });
    if (!errors.isEmpty() || QFileInfo(pdf).size() == 0) {
        std::printf("the print failed: %s\n", qPrintable(errors.join(' ')));
        return 1;
    }
    timings.Print(QStringLiteral("One print to a PDF file"), Target);
    std::printf("%-44s %lld bytes\n", "  size of the PDF", QFileInfo(pdf).size());
    return 0;
}
