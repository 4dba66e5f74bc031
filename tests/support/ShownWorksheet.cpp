#include "ShownWorksheet.h"

#include "ScratchSettings.h"

#include <QAction>
#include <QApplication>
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
    // Before any command of the window reads or writes a setting.
    UseScratchSettings();
    Form->show();
    Form->activateWindow();
    Exposed = QTest::qWaitForWindowActive(Form.get());
}

// The window goes before its printer, and both before errors stop being collected.
TShownWorksheet::~TShownWorksheet()
{
    Form.reset();
}

void TShownWorksheet::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : Form.get(), key, modifiers);
}

QAction* TShownWorksheet::MenuCommand(const QString& caption) const
{
    for (QAction* action : Form->findChildren<QAction*>()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}
