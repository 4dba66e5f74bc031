#include "UnitZalvino.h"

#include "ErrorBox.h"
#include "FormPrint.h"
#include "MeasuringCup.h"
#include "Printer.h"
#include "PrinterSetupDialog.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SettingsTables.h"
#include "SpinEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <cmath>
#include <limits>

namespace {

// A label on the sheet is as wide as its text.
void SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

// A corrected range end may leave the 32-bit range only far outside the edits' bounds, where
// the edit limits it anyway.
int ToInt(qint64 value)
{
    return int(std::clamp<qint64>(
        value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool SpansTooFewSteps(qint64 lowerEnd, qint64 upperEnd, int step)
{
    return double(upperEnd - lowerEnd) / step < MinimumStepsInRange;
}

} // namespace

TFormZalvino::TFormZalvino(QWidget* parent)
    : TFormZalvino(SystemMillisecondsSinceMidnight, parent)
{ }

TFormZalvino::TFormZalvino(TClock clock, QWidget* parent)
    : QMainWindow(parent)
    , FClock(std::move(clock))
{
    setObjectName(QStringLiteral("FormZalvino"));
    CreateLayout();
    Dispatch([this] { FormCreate(this); });
}

TFormZalvino::~TFormZalvino() = default;

QWidget* TFormZalvino::ClientArea() const
{
    return FScrollArea->viewport();
}

QString TFormZalvino::StringGrid1Cell(int column, int row) const
{
    return FStringGrid1.at(row).at(column);
}

std::array<TRadioButton*, 7> TFormZalvino::StepButtons() const
{
    return { RadioButtonDivision1cc, RadioButtonDivision2cc, RadioButtonDivision5cc,
        RadioButtonDivision10cc, RadioButtonDivision20cc, RadioButtonDivision50cc,
        RadioButtonDivision100cc };
}

TRadioButton* TFormZalvino::StepButton(int step) const
{
    for (std::size_t i = 0; i < StepSettings.size(); ++i) {
        if (StepSettings[i].Step == step)
            return StepButtons()[i];
    }
    return nullptr;
}

void TFormZalvino::FormCreate(QObject* Sender)
{
    SetCaption(LabelProjectName, QStringLiteral("Zalvino"));
    FDivisionStep = 10;
    // Each choice runs its handler inside the assignment: the capacity sets the step, the range
    // and the density on its way, and draws.
    RadioGroupCapacity->SetItemIndex(1);
    RadioGroupSparselyDensely->SetItemIndex(1);
    RadioGroupUnit->SetItemIndex(2); // limited to the last item, ミリリットル

    FStringGrid1[0][0] = QStringLiteral("乱数");
    for (int column = 1; column <= DrawnAmounts; ++column)
        FStringGrid1[0][column] = QStringLiteral("問%1").arg(column);
    FStringGrid1[1][0] = QStringLiteral("容量");

    ChooseRandomValues();
    ButtonStart->hide();
    New(Sender);
}

// The settings panel.

void TFormZalvino::ButtonStartClick(QObject*)
{
    if (!GroupBoxStart->isHidden())
        return;
    ButtonStart->hide();
    ButtonRadioGroupStartClose->show();
    GroupBoxStart->show();
}

void TFormZalvino::ButtonRadioGroupStartCloseClick(QObject*)
{
    ButtonRadioGroupStartClose->hide();
    GroupBoxStart->hide();
    ButtonStart->show();
}

// Printing.

void TFormZalvino::ButtonPrintOutClick(QObject*)
{
    // The page shows the sheet alone. Whatever happens to the print, the button row and the
    // panel come back as they were, so a failed print never leaves the window without buttons
    // and a closed panel stays closed.
    const bool panelWasOpen = !GroupBoxStart->isHidden();
    struct Restore
    {
        TFormZalvino* Form;
        bool PanelWasOpen;
        ~Restore()
        {
            Form->GroupBoxStart->setVisible(PanelWasOpen);
            Form->PanelButtons->show();
        }
    } restore { this, panelWasOpen };

    PanelButtons->hide();
    GroupBoxStart->hide();
    Printer().SetOrientation(QPageLayout::Landscape);
    Printer().SetTitle(windowTitle());
    PrintClientAreaToFit(Printer(), ClientArea());
}

void TFormZalvino::ButtonPrinterSetupClick(QObject*)
{
    ExecutePrinterSetupDialog(this);
}

// Capacity, density and answer unit.

void TFormZalvino::RadioGroupCapacityClick(QObject* Sender)
{
    const int index = RadioGroupCapacity->ItemIndex();
    if (index >= 0 && index < int(CapacitySettings.size())) {
        const TCapacitySetting& setting = CapacitySettings[index];
        for (TMeasuringCup* cup : MeasuringCup)
            cup->SetTypeBeakerCapacity(setting.BeakerCapacity);

        SpinEditMax->SetMaxValue(setting.Capacity);
        SpinEditMax->SetMinValue(0);
        SpinEditMax->SetValue(setting.Capacity);
        SpinEditMin->SetMaxValue(setting.Capacity);
        SpinEditMin->SetMinValue(0);

        for (std::size_t i = 0; i < StepSettings.size(); ++i)
            StepButtons()[i]->setEnabled(StepSettings[i].Step <= setting.OwnStep);
        // Passing through 10 cc first resets the range for the new capacity even when its own
        // step was already checked, since checking that one again would change nothing.
        RadioButtonDivision10cc->SetChecked(true);
        StepButton(setting.OwnStep)->SetChecked(true);

        RadioGroupSparselyDensely->SetItemIndex(1);
        FSummary.CapacityText = QString::fromUtf8(setting.Text);
    }
    ReDisplay(Sender);
    New(Sender);
}

void TFormZalvino::RadioGroupSparselyDenselyClick(QObject* Sender)
{
    const int index = RadioGroupSparselyDensely->ItemIndex();
    if (index >= 0 && index < int(DensitySettings.size())) {
        const TDensitySetting& setting = DensitySettings[index];
        for (TMeasuringCup* cup : MeasuringCup)
            cup->SetTypeScaleCount(setting.ScaleCount);
        FSummary.DensityText = QString::fromUtf8(setting.Text);
    }
    ReDisplay(Sender);
}

void TFormZalvino::RadioGroupUnitClick(QObject* Sender)
{
    const int index = RadioGroupUnit->ItemIndex();
    if (index >= 0 && index < int(UnitSettings.size())) {
        const TUnitSetting& setting = UnitSettings[index];
        for (TMeasuringCup* cup : MeasuringCup)
            cup->SetTypeUnitKind(setting.UnitKind);
        for (QLabel* answer : LabelAnswer)
            SetCaption(answer, QString::fromUtf8(setting.AnswerCaption));
        FSummary.UnitText = QString::fromUtf8(setting.Text);
    }
    ReDisplay(Sender);
}

// The range of the amounts. Six different amounts need the range to span at least five steps.
// An end that is too close is moved one step at a time; each move changes the edit's text and
// so raises the same handler again, which here only asks the running correction to go round
// once more: the same end values as nesting one handler per step, without a thousand levels
// of calls at 1000 cc in steps of 1 cc.

void TFormZalvino::SpinEditMaxChange(QObject* Sender)
{
    if (FCorrectingMax) {
        FMaxChangedAgain = true;
        return;
    }
    FCorrectingMax = true;
    struct Done
    {
        bool& Flag;
        ~Done() { Flag = false; }
    } done { FCorrectingMax };
    do {
        FMaxChangedAgain = false;
        if (SpinEditMax->Value() > SpinEditMax->MaxValue())
            SpinEditMax->SetValue(SpinEditMax->MaxValue());
        if (SpansTooFewSteps(SpinEditMin->Value(), SpinEditMax->Value(), FDivisionStep))
            SpinEditMax->SetValue(ToInt(qint64(SpinEditMax->Value()) + FDivisionStep));
        ReDisplay(Sender);
    } while (FMaxChangedAgain);
}

void TFormZalvino::SpinEditMinChange(QObject* Sender)
{
    if (FCorrectingMin) {
        FMinChangedAgain = true;
        return;
    }
    FCorrectingMin = true;
    struct Done
    {
        bool& Flag;
        ~Done() { Flag = false; }
    } done { FCorrectingMin };
    do {
        FMinChangedAgain = false;
        if (SpinEditMin->Value() > SpinEditMin->MaxValue())
            SpinEditMin->SetValue(SpinEditMin->MaxValue());
        if (SpansTooFewSteps(SpinEditMin->Value(), SpinEditMax->Value(), FDivisionStep))
            SpinEditMin->SetValue(ToInt(qint64(SpinEditMin->Value()) - FDivisionStep));
        ReDisplay(Sender);
    } while (FMinChangedAgain);
}

// The graduation step of the amounts.

void TFormZalvino::RadioButtonDivision1ccClick(QObject*)
{
    DivisionStepClick(0);
}
void TFormZalvino::RadioButtonDivision2ccClick(QObject*)
{
    DivisionStepClick(1);
}
void TFormZalvino::RadioButtonDivision5ccClick(QObject*)
{
    DivisionStepClick(2);
}
void TFormZalvino::RadioButtonDivision10ccClick(QObject*)
{
    DivisionStepClick(3);
}
void TFormZalvino::RadioButtonDivision20ccClick(QObject*)
{
    DivisionStepClick(4);
}
void TFormZalvino::RadioButtonDivision50ccClick(QObject*)
{
    DivisionStepClick(5);
}
void TFormZalvino::RadioButtonDivision100ccClick(QObject*)
{
    DivisionStepClick(6);
}

// Puts both range ends on the new step: the lower end on its first multiple (0 for 1 cc), the
// upper end on the multiple at or below it. Every assignment that changes an end runs that
// end's handler, which may move it further, so each line reads the ends afresh.
void TFormZalvino::DivisionStepClick(int stepIndex)
{
    const int step = StepSettings[stepIndex].Step;
    TRadioButton* own = StepButtons()[stepIndex];
    if (own->Checked()) {
        for (TRadioButton* other : StepButtons()) {
            if (other != own)
                other->SetChecked(false);
        }
        FDivisionStep = step;
        FSummary.DivisionText = QString::fromUtf8(StepSettings[stepIndex].Text);

        SpinEditMin->SetValue(SpinEditMin->Value() / step * step);
        SpinEditMax->SetValue(SpinEditMax->Value() / step * step);
        SpinEditMin->SetIncrement(step);
        SpinEditMax->SetIncrement(step);
        if (SpinEditMin->Value() > step)
            SpinEditMin->SetValue(0);
        SpinEditMin->SetValue(int(std::trunc(SpinEditMin->Value() / double(step))) * step);
        if (step != 1 && SpinEditMin->Value() == 0)
            SpinEditMin->SetValue(step);
        SpinEditMax->SetValue(int(std::trunc(SpinEditMax->Value() / double(step))) * step);
    }
    ReDisplay(nullptr);
    New(nullptr);
}

// Problems and the summary line.

QString TFormZalvino::SummaryLine() const
{
    return ComposeSummaryLine(FSummary, SpinEditMin->Value(), SpinEditMax->Value());
}

void TFormZalvino::ReDisplay(QObject*)
{
    SetCaption(LabelHyoudai1, SummaryLine());
}

// The line is written before the draw too, so that it shows the new settings even when the
// draw fails.
void TFormZalvino::New(QObject* Sender)
{
    SetCaption(LabelHyoudai1, SummaryLine());
    ChooseRandomValues();
    ReDisplay(Sender);
}

// Draws six different amounts from the lower end upwards in steps of the graduation step. With
// fewer than six candidates the pick from the emptied list raises EListError: the grid keeps
// the columns written so far, and the gauges keep their amounts.
void TFormZalvino::ChooseRandomValues()
{
    FListBoxCapacity.Fill(SpinEditMin->Value(), FDivisionStep, SpinEditMax->Value());
    FRandom.Randomize(FClock());
    for (int column = 1; column <= DrawnAmounts; ++column) {
        const qint64 pick = FRandom.Random(FListBoxCapacity.Count());
        FStringGrid1[1][column] = QString::number(FListBoxCapacity.At(pick));
        FListBoxCapacity.Delete(pick);
    }
    for (int i = 0; i < DrawnAmounts; ++i)
        MeasuringCup[i]->SetValue(FStringGrid1[1][i + 1].toInt());
}
