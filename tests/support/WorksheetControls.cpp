/*
 * Fills the control table by looking up each child widget of the form by object name and type, and
 * reads step captions back from it. A failed lookup ends the process, so a table built from a form
 * holds no null pointer and its users need no checks. Members share their names with the widgets,
 * which the FIND macro relies on.
 */
#include "WorksheetControls.h"

#include "MeasuringCup.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "UnitZalvino.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Every control of the layout exists: a missing one is a fault of the window, not of a test.
template <typename Widget> Widget* Find(const TFormZalvino& form, const QString& name)
{
    // The search is recursive and also matches the type, so a widget of the right name but another
    // class counts as missing.
    auto* widget = form.findChild<Widget*>(name);
    if (!widget)
        qFatal("the window has no %s named %s", Widget::staticMetaObject.className(),
            qPrintable(name));
    return widget;
}

} // namespace

TWorksheetControls::TWorksheetControls(const TFormZalvino& form)
{
// One name serves as both member and object name, and the member's type picks the class:
// FIND(SpinEditMin) looks for a TSpinEdit called "SpinEditMin". Renaming a member alone breaks the
// lookup.
#define FIND(name) name = Find<std::remove_pointer_t<decltype(name)>>(form, QStringLiteral(#name))
    FIND(LabelMondai);
    FIND(LabelHyoudai1);
    FIND(LabelGappiNamae);
    FIND(LabelHurigana);
    FIND(LabelProjectName);
    FIND(PanelButtons);
    FIND(ButtonPrinterSetup);
    FIND(ButtonPrintOut);
    FIND(ButtonNew);
    FIND(ButtonStart);
    FIND(GroupBoxStart);
    FIND(ButtonRadioGroupStartClose);
    FIND(GroupBoxRandom);
    FIND(GroupBoxRange);
    FIND(LabelRange);
    FIND(SpinEditMin);
    FIND(SpinEditMax);
    FIND(GroupBoxInterval);
    FIND(RadioButtonDivision1cc);
    FIND(RadioButtonDivision2cc);
    FIND(RadioButtonDivision5cc);
    FIND(RadioButtonDivision10cc);
    FIND(RadioButtonDivision20cc);
    FIND(RadioButtonDivision50cc);
    FIND(RadioButtonDivision100cc);
    FIND(RadioGroupUnit);
    FIND(GroupBox1);
    FIND(RadioGroupCapacity);
    FIND(RadioGroupSparselyDensely);
#undef FIND
    for (int i = 0; i < 6; ++i) {
        // Object names count from 1 and the arrays from 0: index 0 holds LabelAnswer1, index 5
        // LabelAnswer6.
        LabelAnswer[i] = Find<QLabel>(form, QStringLiteral("LabelAnswer%1").arg(i + 1));
        MeasuringCup[i] = Find<TMeasuringCup>(form, QStringLiteral("MeasuringCup%1").arg(i + 1));
    }
}

// Captions come in the order of StepButtons, and the list is empty when no button is enabled.
QStringList TWorksheetControls::EnabledSteps() const
{
    QStringList steps;
    for (TRadioButton* button : StepButtons()) {
        if (button->isEnabled())
            steps << button->text();
    }
    return steps;
}

QStringList TWorksheetControls::CheckedSteps() const
{
    QStringList steps;
    for (TRadioButton* button : StepButtons()) {
        if (button->Checked())
            steps << button->text();
    }
    return steps;
}
