#include "ErrorBox.h"
#include "Errors.h"
#include "KindTable.h"
#include "Printer.h"
#include "SheetPrinting.h"
#include "UnitZalvino.h"

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <cstdio>

// Writes what PDFに保存 writes for the sheet of a number, the window set as the teacher would set
// it: to compare another build of the program (the web page) with this one. It also gives the
// number of a sheet of each kind, drawn as choosing the kind in the menu draws it.
//
//   sheetpdf NUMBER FILE.pdf [--key]   the PDF file of the sheet NUMBER (its answer key)
//   sheetpdf --numbers                 one line per kind: its name and a sheet number
//
// Ends with 1 when the number is not valid or the file could not be written.

namespace {

int WriteNumbers()
{
    TFormZalvino form;
    for (const TKindRow& row : KindRows) {
        form.ChooseProblemKind(row.Kind);
        std::printf("%s\t%s\n", row.Name, qPrintable(form.CurrentSheetNumber()));
    }
    return 0;
}

int WritePdf(const QString& number, const QString& path, bool key)
{
    TFormZalvino form;
    form.OpenSheetNumber(number);
    // The answer key as the menu turns it on.
    if (key) {
        for (QAction* action : form.findChildren<QAction*>()) {
            if (action->text() == QStringLiteral("答えを表示(&A)"))
                action->trigger();
        }
        if (!form.AnswerKey())
            throw EToolkitError(QStringLiteral("the menu has no command for the answer key"));
    }
    const TSheetPage page { form.CurrentSheet(), form.AnswerKey(), form.BlackAndWhite() };
    return SaveSheetsAsPdf(path, PdfPageLayout(Printer()), { page }) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    int status = 1;
    SetErrorReporter([](const QString& message) {
        std::fprintf(stderr, "sheetpdf: %s\n", qPrintable(message));
    });
    Dispatch([&] {
        if (arguments == QStringList { QStringLiteral("--numbers") })
            status = WriteNumbers();
        else if (arguments.size() == 2 || (arguments.size() == 3 && arguments[2] == "--key"))
            status = WritePdf(arguments[0], arguments[1], arguments.size() == 3);
        else
            std::fprintf(stderr, "usage: sheetpdf NUMBER FILE.pdf [--key] | sheetpdf --numbers\n");
    });
    return status;
}
