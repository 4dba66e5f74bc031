#include "ErrorBox.h"
#include "KindTable.h"
#include "SheetPdfFile.h"
#include "UnitZalvino.h"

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
    SaveSheetPdfFile({ path, number, key });
    return 0;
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
