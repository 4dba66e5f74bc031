/*
 * Builds a worksheet window on its own printer and clock, shows it, and drives it with simulated
 * clicks and keys. Run splits a script into actions and turns each into a button to click, a
 * control to focus or a special gesture, using the helpers here and the control table in Ui. The
 * members depend on each other in declaration order: the form needs the printer, and the table
 * needs the form.
 */
#include "ShownWorksheet.h"

#include "ControlInput.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SpinEdit.h"

#include <QAbstractButton>
#include "ScratchSettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QPushButton>
#include <QTest>

namespace {

// Replaces the whole text of a range end by typing, as a teacher does after selecting it.
void TypeInto(TSpinEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text would send no key and leave the old text selected, so erasing needs a
    // key of its own.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

QAbstractButton* StepButton(const TWorksheetControls& ui, const QString& step)
{
    for (TRadioButton* button : ui.StepButtons()) {
        if (button->text() == step + QStringLiteral("cc"))
            return button;
    }
    return nullptr;
}

} // namespace

// An empty path means the system's default printer. The clock lambda keeps `this` to count draws,
// so the object must stay where it was built for as long as the form lives.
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
    // A window that does not become active in time is only recorded here; a test that needs real
    // focus has to check the flag itself.
    Exposed = QTest::qWaitForWindowActive(Form.get());
}

// The window goes before its printer, and both before errors stop being collected.
TShownWorksheet::~TShownWorksheet()
{
    Form.reset();
}

void TShownWorksheet::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // With no focused widget in the application, the key goes to the window itself.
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

void TShownWorksheet::Run(const QString& script)
{
    static const QHash<QString, Qt::Key> keys { { "Tab", Qt::Key_Tab }, { "Space", Qt::Key_Space },
        { "Up", Qt::Key_Up }, { "Down", Qt::Key_Down }, { "Left", Qt::Key_Left },
        { "Right", Qt::Key_Right } };
    for (const QString& action : script.split(';', Qt::SkipEmptyParts)) {
        const QString verb = action.trimmed().section(' ', 0, 0);
        // "step 50" gives the verb "step" and the argument "50", for which StepButton seeks the
        // caption "50cc". A bare "max" gives an empty argument, which erases the field.
        const QString argument = action.trimmed().section(' ', 1);
        QAbstractButton* button = nullptr;
        QWidget* control = nullptr;
        if (verb == "capacity")
            button = Ui.RadioGroupCapacity->Button(argument.toInt());
        else if (verb == "density")
            button = Ui.RadioGroupSparselyDensely->Button(argument.toInt());
        else if (verb == "unit")
            button = Ui.RadioGroupUnit->Button(argument.toInt());
        else if (verb == "step")
            button = StepButton(Ui, argument);
        else if (verb == "click")
            button = qobject_cast<QAbstractButton*>(ControlNamed(*Form, argument));
        else if (verb == "focus")
            control = ControlNamed(*Form, argument);
        // A verb whose button or control was not found leaves both pointers null, matches none of
        // the gestures below and so ends in the failure branch.
        if (button) {
            ClickIndicator(button);
        } else if (control) {
            control->setFocus(Qt::OtherFocusReason);
        } else if (verb == "min") {
            TypeInto(Ui.SpinEditMin, argument);
        } else if (verb == "max") {
            TypeInto(Ui.SpinEditMax, argument);
        } else if (verb == "maxpaste") {
            QGuiApplication::clipboard()->setText(argument);
            Ui.SpinEditMax->setFocus();
            // Selecting all first makes the paste replace the old text instead of joining it.
            QTest::keyClick(Ui.SpinEditMax, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Ui.SpinEditMax, Qt::Key_V, Qt::ControlModifier);
        } else if (verb == "maxdown") {
            Ui.SpinEditMax->setFocus();
            for (int i = 0; i < argument.toInt(); ++i)
                QTest::keyClick(Ui.SpinEditMax, Qt::Key_Down);
        } else if (verb == "leave") {
            Ui.ButtonNew->setFocus();
        } else if (verb == "press" && keys.contains(argument)) {
            Press(keys.value(argument));
        } else {
            // qFail records the failure but does not leave the function, so the return is what
            // stops the remaining actions.
            QTest::qFail(qPrintable("unknown action or control: " + action), __FILE__, __LINE__);
            return;
        }
    }
}
