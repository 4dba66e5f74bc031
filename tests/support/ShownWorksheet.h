#pragma once

#include "ErrorCatcher.h"
#include "Printer.h"
#include "RandomGenerator.h"
#include "TestClock.h"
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

    // Does a script of a teacher's actions, separated by ";", with real clicks and keys:
    //   capacity 3, density 2, unit 0   the item of that index of its group
    //   step 50                         the step button 50cc
    //   min 150, max 1, max             the whole text of a range end replaced by typing, or
    //                                   erased
    //   maxpaste 300                    the whole text of the upper end replaced by pasting
    //   maxdown 14                      the down arrow pressed 14 times in the upper end
    //   leave                           the focus to the button row
    //   click NAME                      a control, or an item of a group, as NameOf names it
    //   focus NAME                      the focus put on a control
    //   press KEY                       Tab, Space, Up, Down, Left or Right, where the focus is
    // An action it does not know fails the test under way and ends the script.
    void Run(const QString& script);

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
        : TShownWorksheet(TTestClock(36'000'000, 1000))
    { }
};
