#pragma once

#include "ErrorCatcher.h"
#include "Printer.h"
#include "RandomGenerator.h"
#include "UnitZalvino.h"
#include "WorksheetControls.h"

#include <memory>

// The worksheet window as a teacher meets it: shown and active, its errors collected, its
// controls found by name, its draws counted. It prints on a printer of its own (the system's
// default, or a PDF file), so no test changes the program's printer.
class TShownWorksheet : public TErrorCatcher
{
public:
    // The clock is read once per draw, after Draws has counted it.
    explicit TShownWorksheet(
        TClock clock = SystemMillisecondsSinceMidnight, const QString& pdfPath = QString());
    ~TShownWorksheet();

    int Draws = 0;
    std::unique_ptr<TPrinter> Printer;
    std::unique_ptr<TFormZalvino> Form;
    TWorksheetControls Ui;
    bool Exposed = false;
};
