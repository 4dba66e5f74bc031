#include "ShownWorksheet.h"

#include <QTest>

TShownWorksheet::TShownWorksheet(TClock clock, const QString& pdfPath)
    : Printer(
        pdfPath.isEmpty() ? std::make_unique<TPrinter>() : std::make_unique<TPrinter>(pdfPath))
    , Form(std::make_unique<TFormZalvino>(
          [this, clock = std::move(clock)] {
              ++Draws;
              return clock();
          },
          *Printer))
    , Ui(*Form)
{
    Form->show();
    Form->activateWindow();
    Exposed = QTest::qWaitForWindowActive(Form.get());
}

// The window goes before its printer, and both before errors stop being collected.
TShownWorksheet::~TShownWorksheet()
{
    Form.reset();
}
