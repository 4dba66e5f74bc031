#include "UnitZalvino.h"

#include "AmountDraw.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "KindSettingsPages.h"
#include "MissingFaces.h"
#include "Printer.h"
#include "PrinterSetupDialog.h"
#include "ProgramSettings.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SettingsTables.h"
#include "SheetPrinting.h"
#include "SheetView.h"
#include "ShrinkToFit.h"
#include "SpinEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <cmath>
#include <limits>

namespace {

// A corrected range end may leave the 32-bit range only far outside the edits' bounds, where
// the edit limits it anyway.
int ToInt(qint64 value)
{
    return int(std::clamp<qint64>(
        value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

const std::array<TFormZalvino::THandler, 7> TFormZalvino::StepHandlers {
    &TFormZalvino::RadioButtonDivision1ccClick,
    &TFormZalvino::RadioButtonDivision2ccClick,
    &TFormZalvino::RadioButtonDivision5ccClick,
    &TFormZalvino::RadioButtonDivision10ccClick,
    &TFormZalvino::RadioButtonDivision20ccClick,
    &TFormZalvino::RadioButtonDivision50ccClick,
    &TFormZalvino::RadioButtonDivision100ccClick,
};

TFormZalvino::TFormZalvino(QWidget* parent)
    : TFormZalvino(SystemMillisecondsSinceMidnight, nullptr, parent)
{ }

TFormZalvino::TFormZalvino(TClock clock, TPrinter& printer, QWidget* parent)
    : TFormZalvino(std::move(clock), &printer, parent)
{ }

TFormZalvino::TFormZalvino(TClock clock, TPrinter* printer, QWidget* parent)
    : QMainWindow(parent)
    , FPrinter(printer)
    , FClock(std::move(clock))
{
    setObjectName(QStringLiteral("FormZalvino"));
    // Each kind of 問題の設定 as the teacher last set it up, also in an earlier run.
    TProgramSettings store;
    TWorksheet::TKindSettings remembered = TWorksheet::DefaultKindSettings();
    for (std::size_t i = 0; i < KindRows.size(); ++i) {
        if (const TKindSettingsPage* page = SettingsPageOf(KindRows[i]))
            remembered[i] = page->Remembered(KindRows[i], store);
    }
    FWorksheet = TWorksheet(remembered);
    CreateLayout();
    Dispatch([this] { FormCreate(this); });
}

TFormZalvino::~TFormZalvino() = default;

QWidget* TFormZalvino::ClientArea() const
{
    return FSheetView;
}

QString TFormZalvino::StringGrid1Cell(int column, int row) const
{
    return FStringGrid1.at(row).at(column);
}

// The program's printer is looked up at its first use: asking the print server for the default
// printer costs the start-up a third of its time.
TPrinter& TFormZalvino::Printer() const
{
    return FPrinter ? *FPrinter : ::Printer();
}

TRadioButton* TFormZalvino::StepButton(int step) const
{
    const int row = RowOf(StepSettings, &TStepSetting::Step, step);
    return row < 0 ? nullptr : RadioButtonDivision[std::size_t(row)];
}

void TFormZalvino::FormCreate(QObject* Sender)
{
    FWorksheet.SetStep(10);
    // Each choice runs its handler inside the assignment: the capacity sets the step, the range
    // and the density on its way, and draws.
    RadioGroupCapacity->SetItemIndex(1);
    RadioGroupSparselyDensely->SetItemIndex(1);
    RadioGroupUnit->SetItemIndex(CupKinds::UnitItem(CupKinds::ukJapanese));

    FStringGrid1[0][0] = QStringLiteral("乱数");
    for (int column = 1; column <= SheetCups; ++column)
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

// Esc closes the panel as 閉じる does; 初期設定 takes the focus, so that Space opens it again.
void TFormZalvino::EscapeKeyPress(QObject* Sender)
{
    if (GroupBoxStart->isHidden())
        return;
    ButtonRadioGroupStartCloseClick(Sender);
    ButtonStart->setFocus(Qt::ShortcutFocusReason);
}

// Printing.

void TFormZalvino::ButtonPrintOutClick(QObject*)
{
    RequireFaces();
    Printer().SetOrientation(QPageLayout::Landscape);
    Printer().SetTitle(windowTitle());
    // The page is painted from the sheet's value, as a PDF file or a class set gets it; the
    // window's own controls never reach the paper.
    if (!PrintSheets(Printer(), windowTitle(), { CurrentPage() }))
        return;
    SayDone(QStringLiteral("シートをプリンタ「%1」に送りました。").arg(Printer().PrinterName()));
}

void TFormZalvino::ButtonPrinterSetupClick(QObject*)
{
    OpenPrinterSetupDialog(Printer(), this);
}

// Capacity, density and answer unit.

void TFormZalvino::RadioGroupCapacityClick(QObject* Sender)
{
    const int index = RadioGroupCapacity->ItemIndex();
    if (index >= 0 && index < int(CapacitySettings.size())) {
        const TCapacitySetting& setting = CapacitySettings[index];
        FWorksheet.SetCapacity(setting.BeakerCapacity);

        SpinEditMax->SetMaxValue(setting.Capacity);
        SpinEditMax->SetMinValue(0);
        SpinEditMax->SetValue(setting.Capacity);
        SpinEditMin->SetMaxValue(setting.Capacity);
        SpinEditMin->SetMinValue(0);

        for (std::size_t i = 0; i < StepSettings.size(); ++i)
            RadioButtonDivision[i]->setEnabled(StepSettings[i].Step <= setting.OwnStep);
        // Passing through 10 cc first resets the range for the new capacity even when its own
        // step was already checked, since checking that one again would change nothing.
        StepButton(10)->SetChecked(true);
        StepButton(setting.OwnStep)->SetChecked(true);

        RadioGroupSparselyDensely->SetItemIndex(1);
    }
    ReDisplay(Sender);
    New(Sender);
}

void TFormZalvino::RadioGroupSparselyDenselyClick(QObject* Sender)
{
    const int index = RadioGroupSparselyDensely->ItemIndex();
    if (index >= 0 && index < int(DensitySettings.size()))
        FWorksheet.SetDensity(DensitySettings[index].ScaleCount);
    ReDisplay(Sender);
}

void TFormZalvino::RadioGroupUnitClick(QObject* Sender)
{
    const int index = RadioGroupUnit->ItemIndex();
    if (index >= 0 && index < int(CupKinds::UnitDescriptions.size()))
        FWorksheet.SetUnit(CupKinds::UnitDescriptions[index].Kind);
    ReDisplay(Sender);
}

// The range of the amounts.

void TFormZalvino::SpinEditMaxChange(QObject* Sender)
{
    CorrectRangeEnd(SpinEditMax, +1, Sender);
}

void TFormZalvino::SpinEditMinChange(QObject* Sender)
{
    CorrectRangeEnd(SpinEditMin, -1, Sender);
}

// Six different amounts need the range to span at least five steps. An end that is too close
// moves away from the other (`direction` +1 for the upper end, -1 for the lower) one step at a
// time; each move changes the edit's text and so raises the same handler again, which here only
// asks the running correction to go round once more: the same end values as nesting one handler
// per step, without a thousand levels of calls at 1000 cc in steps of 1 cc.
void TFormZalvino::CorrectRangeEnd(TSpinEdit* end, int direction, QObject* Sender)
{
    if (FCorrectingEnd == end) {
        FEndChangedAgain = true;
        return;
    }
    const QScopedValueRollback<TSpinEdit*> correcting(FCorrectingEnd, end);
    const QScopedValueRollback<bool> changedAgain(FEndChangedAgain);
    do {
        FEndChangedAgain = false;
        if (end->Value() > end->MaxValue())
            end->SetValue(end->MaxValue());
        if (const std::optional<qint64> moved = TWorksheet::RangeEndMovedAway(
                SpinEditMin->Value(), SpinEditMax->Value(), DivisionStep(), direction))
            end->SetValue(ToInt(*moved));
        ReDisplay(Sender);
    } while (FEndChangedAgain);
}

// The graduation step of the amounts: each button's handler is the row of its step.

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
    TRadioButton* own = RadioButtonDivision[stepIndex];
    if (own->Checked()) {
        for (TRadioButton* other : RadioButtonDivision) {
            if (other != own)
                other->SetChecked(false);
        }
        FWorksheet.SetStep(step);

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

// A lower end typed below 0 stands until its edit is left, and the 更新 key or a menu command
// may come first: a draw takes the ends the edits show once left, so that the sheet's number
// names a sheet the panel shows again.
void TFormZalvino::FinishRangeTyping()
{
    if (!ShowsCupsInCc())
        return;
    SpinEditMin->FinishTyping();
    SpinEditMax->FinishTyping();
}

// The range as the edits read now: an edit's value may change without a change of its text,
// when its bounds move past a text that is not a number.
void TFormZalvino::ReadRange()
{
    if (!ShowsCupsInCc())
        return;
    FWorksheet.SetRange(SpinEditMin->Value(), SpinEditMax->Value());
}

bool TFormZalvino::ShowsCupsInCc() const
{
    return FWorksheet.ShowsCupsInCc();
}

void TFormZalvino::ReDisplay(QObject*)
{
    ReadRange();
    ShowSheet();
}

void TFormZalvino::ShowSheet()
{
    const TSheetPage page = FWorksheet.Page();
    FSheetView->Display(page.Sheet, page.AnswerKey, page.BlackAndWhite);
    FSheetFit->Redraw();
}

// The sheet is shown before the draw too, so that its summary line shows the new settings even
// when the draw fails.
void TFormZalvino::New(QObject* Sender)
{
    ReDisplay(Sender);
    ChooseRandomValues();
    ReDisplay(Sender);
}

// Draws six different amounts from the lower end upwards in steps of the graduation step. With
// fewer than six candidates the pick from the emptied list raises EListError: the grid keeps
// the columns written so far, and the gauges keep their amounts.
void TFormZalvino::ChooseRandomValues()
{
    FinishRangeTyping();
    ReadRange();
    ShowDraw(FWorksheet.Draw(FClock()));
}

// The grid and the list keep what the worksheet's draw wrote, and the sheet shows what it took.
// A draw that stopped short left the cups as they were and raises the error of the pick from the
// empty list.
void TFormZalvino::ShowDraw(const TAmountDraw& draw)
{
    FListBoxCapacity = draw.LeftOver;
    for (int column = 1; column <= draw.DrawnColumns; ++column)
        FStringGrid1[1][column] = QString::number(draw.Amounts[column - 1]);
    ShowSheet();
    if (!draw.Succeeded())
        throw EListError(0);
}
