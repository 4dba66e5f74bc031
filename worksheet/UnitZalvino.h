#pragma once

#include "CandidateList.h"
#include "RandomGenerator.h"
#include "SummaryLine.h"

#include <QMainWindow>
#include <array>

class QLabel;
class QPushButton;
class QGroupBox;
class QScrollArea;
class TMeasuringCup;
class TRadioButton;
class TRadioGroup;
class TSpinEdit;

// The worksheet window: the sheet a teacher prints and the panel that sets it up.
//
// How a setting flows: the teacher changes a control of the panel → the control raises its
// handler inside the change (TRadioGroup, TRadioButton, TSpinEdit) → the handler sets the six
// gauges and the other settings, whose own handlers run nested inside those assignments → it
// rewrites the summary line (ReDisplay) and, for a new capacity or step, draws six new amounts
// (New) → each gauge repaints once, later, from Qt's event loop.
//
// The handlers read every control afresh after each assignment, since any assignment may have
// run other handlers in between. An error raised in them (a draw from fewer than six candidates)
// ends the whole chain and is shown in the error box by Dispatch.
class TFormZalvino : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormZalvino(QWidget* parent = nullptr);
    // Builds the window with its own clock for reseeding the draws; tests pass a fixed one.
    explicit TFormZalvino(TClock clock, QWidget* parent = nullptr);
    ~TFormZalvino() override;

    // The sheet, as the window's client area shows it and the printer prints it.
    QWidget* ClientArea() const;

    // Start-up.
    void FormCreate(QObject* Sender);

    // The settings panel.
    void ButtonStartClick(QObject* Sender);
    void ButtonRadioGroupStartCloseClick(QObject* Sender);

    // Printing.
    void ButtonPrintOutClick(QObject* Sender);
    void ButtonPrinterSetupClick(QObject* Sender);

    // Capacity, density and answer unit.
    void RadioGroupCapacityClick(QObject* Sender);
    void RadioGroupSparselyDenselyClick(QObject* Sender);
    void RadioGroupUnitClick(QObject* Sender);

    // The range of the amounts.
    void SpinEditMaxChange(QObject* Sender);
    void SpinEditMinChange(QObject* Sender);

    // The graduation step of the amounts.
    void RadioButtonDivision1ccClick(QObject* Sender);
    void RadioButtonDivision2ccClick(QObject* Sender);
    void RadioButtonDivision5ccClick(QObject* Sender);
    void RadioButtonDivision10ccClick(QObject* Sender);
    void RadioButtonDivision20ccClick(QObject* Sender);
    void RadioButtonDivision50ccClick(QObject* Sender);
    void RadioButtonDivision100ccClick(QObject* Sender);

    // Problems and the summary line.
    void New(QObject* Sender);
    void ReDisplay(QObject* Sender);

    // State the handlers keep between events.
    int DivisionStep() const { return FDivisionStep; }
    const TSummaryTexts& SummaryTexts() const { return FSummary; }
    const TCandidateList& ListBoxCapacity() const { return FListBoxCapacity; }
    // The hidden grid of the last draw: row 0 holds the captions, row 1 the six amounts.
    QString StringGrid1Cell(int column, int row) const;

    // The controls of the layout, in the order they are created.
    QLabel* LabelMondai = nullptr;
    QLabel* LabelHyoudai1 = nullptr;
    QLabel* LabelGappiNamae = nullptr;
    QLabel* LabelHurigana = nullptr;
    std::array<QLabel*, 6> LabelAnswer {};
    QLabel* LabelProjectName = nullptr;
    std::array<TMeasuringCup*, 6> MeasuringCup {};
    QWidget* PanelButtons = nullptr;
    QPushButton* ButtonPrinterSetup = nullptr;
    QPushButton* ButtonPrintOut = nullptr;
    QPushButton* ButtonNew = nullptr;
    QPushButton* ButtonStart = nullptr;
    QGroupBox* GroupBoxStart = nullptr;
    QPushButton* ButtonRadioGroupStartClose = nullptr;
    QGroupBox* GroupBoxRandom = nullptr;
    QGroupBox* GroupBoxRange = nullptr;
    QLabel* LabelRange = nullptr;
    TSpinEdit* SpinEditMin = nullptr;
    TSpinEdit* SpinEditMax = nullptr;
    QGroupBox* GroupBoxInterval = nullptr;
    TRadioButton* RadioButtonDivision1cc = nullptr;
    TRadioButton* RadioButtonDivision2cc = nullptr;
    TRadioButton* RadioButtonDivision5cc = nullptr;
    TRadioButton* RadioButtonDivision10cc = nullptr;
    TRadioButton* RadioButtonDivision20cc = nullptr;
    TRadioButton* RadioButtonDivision50cc = nullptr;
    TRadioButton* RadioButtonDivision100cc = nullptr;
    TRadioGroup* RadioGroupUnit = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    TRadioGroup* RadioGroupCapacity = nullptr;
    TRadioGroup* RadioGroupSparselyDensely = nullptr;

    // The step buttons in the order of StepSettings.
    std::array<TRadioButton*, 7> StepButtons() const;

private:
    void CreateLayout();
    void ApplyStoredGaugeSettings();
    void ConnectHandlers();
    void SetTabOrder();

    void ChooseRandomValues();
    QString SummaryLine() const;
    void DivisionStepClick(int stepIndex);
    TRadioButton* StepButton(int step) const;

    QScrollArea* FScrollArea = nullptr;
    QWidget* FClientArea = nullptr;

    int FDivisionStep = 0;
    TSummaryTexts FSummary;
    TCandidateList FListBoxCapacity;
    std::array<std::array<QString, 7>, 2> FStringGrid1 {};
    TClock FClock;
    TRandomGenerator FRandom;

    // Set while a range end is being corrected, so that the change its own correction raises
    // continues the running correction instead of nesting one level per step.
    bool FCorrectingMin = false;
    bool FCorrectingMax = false;
    bool FMinChangedAgain = false;
    bool FMaxChangedAgain = false;
};
