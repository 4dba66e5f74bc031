#pragma once

#include "ErrorCatcher.h"
#include "Printer.h"
#include "RandomGenerator.h"
#include "UnitZalvino.h"
#include "WorksheetControls.h"

#include <memory>

class QAction;

// The worksheet window as a teacher meets it: shown and active, its errors collected, its
// controls found by name, its draws counted. It prints on a printer of its own (the system's
// default, or a PDF file), so no test changes the program's printer, and keeps its settings
// where the test process's own are (UseScratchSettings), so no test changes the user's.
class TShownWorksheet : public TErrorCatcher
{
public:
    // The clock is read once per draw, after Draws has counted it.
    explicit TShownWorksheet(
        TClock clock = SystemMillisecondsSinceMidnight, const QString& pdfPath = QString());
    ~TShownWorksheet();

    // A key pressed where the focus is, as on the keyboard.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // The menu command captioned `caption`, or null.
    QAction* MenuCommand(const QString& caption) const;

    int Draws = 0;
    std::unique_ptr<TPrinter> Printer;
    std::unique_ptr<TFormZalvino> Form;
    TWorksheetControls Ui;
    bool Exposed = false;
};

// The window with a clock that moves on a second with every draw, so that two windows given the
// same actions draw the same amounts.
class TSteppingWorksheet : public TShownWorksheet
{
public:
    TSteppingWorksheet()
        : TShownWorksheet([this] { return 36'000'000 + 1000 * Draws; })
    { }
};
