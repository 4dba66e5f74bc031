/*
 * Copies the window's visible state and its printer's settings into values, so that a snapshot
 * taken before an operation can be compared with one taken after it. The constructor and
 * operator== have to cover the same fields: one that is filled but not compared would hide a
 * change.
 */
#include "WindowSnapshot.h"

#include "MeasuringCup.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "ShownWorksheet.h"
#include "SpinEdit.h"

#include <QGroupBox>
#include <QLabel>

TWindowSnapshot::TWindowSnapshot(const TShownWorksheet& window)
{
    const TWorksheetControls& ui = window.Ui;
    Sheet = window.Form->CurrentSheet();
    Number = window.Form->CurrentSheetNumber();
    AnswerKey = window.Form->AnswerKey();
    Texts << ui.LabelHyoudai1->text() << ui.SpinEditMin->text() << ui.SpinEditMax->text();
    // Texts, Checked and Items are filled in a fixed order, so equal lists mean that each control
    // matches its own earlier state.
    for (QLabel* answer : ui.LabelAnswer)
        Texts << answer->text();
    for (TMeasuringCup* cup : ui.MeasuringCup)
        Texts << QStringLiteral("%1 of %2").arg(cup->Value()).arg(cup->ValueMax());
    for (TRadioButton* step : ui.StepButtons())
        Checked << step->Checked();
    for (TRadioGroup* group :
        { ui.RadioGroupCapacity, ui.RadioGroupSparselyDensely, ui.RadioGroupUnit })
        Items << group->ItemIndex();
    // isHidden() reports the panel's own state, whether or not its window is on screen.
    PanelOpen = !ui.GroupBoxStart->isHidden();
    PrinterName = window.Printer->PrinterName();
    PageSize = window.Printer->PageSize();
    Orientation = window.Printer->Orientation();
    Title = window.Printer->Title();
}

bool TWindowSnapshot::operator==(const TWindowSnapshot& other) const
{
    // Page sizes are compared by their dimensions, so a different name for the same paper is no
    // difference.
    return Sheet == other.Sheet && Number == other.Number && AnswerKey == other.AnswerKey
        && Texts == other.Texts && Checked == other.Checked && Items == other.Items
        && PanelOpen == other.PanelOpen && PrinterName == other.PrinterName
        && PageSize.isEquivalentTo(other.PageSize) && Orientation == other.Orientation
        && Title == other.Title;
}
