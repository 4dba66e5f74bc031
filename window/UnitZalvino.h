#pragma once

#include "CandidateList.h"
#include "KindTable.h"
#include "RandomGenerator.h"
#include "Sheet.h"
#include "Worksheet.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QFileDialog;
class QPushButton;
class QGroupBox;
class TKindSettingsPage;
class TPrinter;
class TRadioButton;
class TRadioGroup;
class TSheetView;
class TShrinkToFit;
class TSpinEdit;
struct TAmountDraw;

// The worksheet window: the sheet a teacher prints and the panel that sets it up.
//
// How a setting flows: the teacher changes a control of the panel → the control raises its
// handler inside the change (TRadioGroup, TRadioButton, TSpinEdit) → the handler writes its
// setting into the worksheet the window shows (FWorksheet) and sets the other settings, whose own
// handlers run nested inside those assignments → it shows the sheet (ReDisplay), and for a new
// capacity or step draws six new amounts (New) → the sheet view gives the gauges what changed,
// and each repaints once, later, from Qt's event loop.
//
// The menu 問題 swaps the panel's measuring cups for another kind of problem (the school
// containers, 1Lます and the like, or problems written on the sheet: conversion, calculation,
// word problems, comparison), whose settings its own dialog, 問題の設定, sets; the panel then
// keeps its settings, disabled, for the way back. What a kind is and offers is its row in
// KindRows.
//
// The handlers read every control afresh after each assignment, since any assignment may have
// run other handlers in between. An error raised in them (a draw from fewer than six candidates)
// ends the whole chain and is shown in the error box by Dispatch.
//
// The window keeps one worksheet (TWorksheet), whose sheet value it shows (CurrentSheet()): the
// rules of the settings, of the sheet's number and of the kinds' settings are the worksheet's;
// the window forwards the teacher's choices to it. The sheet's summary line, its
// number, its answer key and what a screen reader hears all come from it. A TSheetView shows it;
// the preview and the PDF file draw the same value off the screen at the sheet's own size, with
// its answer key while "答えを表示" is checked, and a class set draws its own sheets with its
// settings. Every page, like the screen, draws the water in light grey while "白黒印刷向け" is
// checked. Only the print button prints what the client area shows. A sheet number opened sets
// the panel through the same handlers as the teacher's clicks. Controls carry their layout names
// as object names.
class TFormZalvino : public QMainWindow
{
    Q_OBJECT

public:
    // Prints on the program's printer and reseeds its draws from the system clock.
    explicit TFormZalvino(QWidget* parent = nullptr);
    // Reseeds its draws from `clock` (tests pass a fixed one) and prints on `printer`, which must
    // outlive the window.
    TFormZalvino(TClock clock, TPrinter& printer, QWidget* parent = nullptr);
    ~TFormZalvino() override;

    // The sheet, as the window's client area shows it and the printer prints it: at its own
    // size, or larger with the window, also while the window shows it shrunk.
    QWidget* ClientArea() const;
    // Sizes the window to the free area of its screen where its own size does not fit there:
    // the sheet then shows whole at a smaller scale, the button row and the panel on it. On a
    // screen that holds it the window keeps its size and place. The program calls it before it
    // shows the window.
    void FitToScreen();
    // The sheet shown now: the settings chosen in the panel, or those of the school kind shown,
    // and the amounts and seed of the last draw that succeeded.
    const TSheet& CurrentSheet() const { return FWorksheet.Sheet(); }
    // The printer the window prints on and sets up.
    TPrinter& Printer() const;
    // The number of the sheet shown, or an empty text when the cups keep amounts that were not
    // drawn with the settings shown (a draw failed, or the range changed since).
    QString CurrentSheetNumber() const;
    // Whether the sheet shows its answers.
    bool AnswerKey() const;
    // Turns the answer key on or off as 表示 → 答えを表示 does.
    void SetAnswerKey(bool shown);
    // Whether the sheet's water is drawn for a black-and-white printer, on the screen and on
    // every page.
    bool BlackAndWhite() const;

    // Start-up.
    void FormCreate(QObject* Sender);

    // The settings panel.
    void ButtonStartClick(QObject* Sender);
    void ButtonRadioGroupStartCloseClick(QObject* Sender);
    void EscapeKeyPress(QObject* Sender);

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

    // The menu's commands beyond the buttons.
    void MenuOpenSheetNumberClick(QObject* Sender);
    void MenuSavePdfClick(QObject* Sender);
    void MenuClassSetClick(QObject* Sender);
    void MenuPrintPreviewClick(QObject* Sender);
    void MenuShowAnswersClick(QObject* Sender);
    void MenuBlackAndWhiteClick(QObject* Sender);
    void MenuProblemKindClick(QObject* Sender);
    void MenuProblemSettingsClick(QObject* Sender);

    // Shows problems of `kind`, drawing new problems: the measuring cup in cc as the settings
    // panel sets it, or another kind with its own settings. The panel's settings stay as they
    // are, disabled while another kind is shown.
    void ChooseProblemKind(TProblemKind kind);

    // Sets the panel to the settings of the sheet `number` stands for, as the teacher's clicks
    // would, and shows exactly its amounts. A number that is not valid changes nothing and
    // raises an error for the error box.
    void OpenSheetNumber(const QString& number);

    // Saves the sheet shown at `path` as PDFに保存 saves it: the file appears whole or not at
    // all, and one already there stays as it was on a failure. Throws EToolkitError with the
    // reason when the faces are missing or the file cannot be written.
    void SavePdfFile(const QString& path);

    // State the handlers keep between events.
    int DivisionStep() const { return FWorksheet.Settings().Step; }
    const TCandidateList& ListBoxCapacity() const { return FListBoxCapacity; }
    // The hidden grid of the last draw: row 0 holds the captions, row 1 the six amounts.
    QString StringGrid1Cell(int column, int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using THandler = void (TFormZalvino::*)(QObject*);
    // The step buttons' handlers, in the order of StepSettings.
    static const std::array<THandler, 7> StepHandlers;

    void CreateLayout();
    void CreateMenus();
    void CreateButtonRow();
    void CreateSettingsPanel();
    void ConnectHandlers();
    void SetTabOrder();
    void ShowFocusFrames();
    QWidget* FirstInTabOrder(const QWidget* box) const;

    bool ShowsCupsInCc() const;
    void ShowProblemKind(TProblemKind kind);
    void EnableCcSettings(bool enabled);
    void FinishRangeTyping();
    void ReadRange();
    void ShowSheet();
    TSheetPage CurrentPage() const;
    void ShowDraw(const TAmountDraw& draw);
    bool SettingsCanDraw() const;
    void TakeProblemSettings(const TKindSettingsPage& page, const TSheetSettings& chosen);
    using TPdfFileChosen = std::function<void(const QString& path)>;
    // Asks where a PDF file named `fileName` goes; `chosen` is told the path once it is chosen.
    void AskForPdfFile(const QString& fileName, const TPdfFileChosen& chosen);
    void MakeClassSet(const std::vector<TSheetPage>& pages, int sheets, const QString& path);
    void ShowWholeNames(QFileDialog& dialog) const;
    void SayDone(const QString& text);

    void ChooseRandomValues();
    void DivisionStepClick(int stepIndex);
    TRadioButton* StepButton(int step) const;
    void CorrectRangeEnd(TSpinEdit* end, int direction, QObject* Sender);

    TFormZalvino(TClock clock, TPrinter* printer, QWidget* parent);

    TPrinter* FPrinter; // none: the program's printer
    TShrinkToFit* FSheetFit = nullptr;
    TSheetView* FSheetView = nullptr;

    // The controls of the layout. The sheet's labels and cups belong to FSheetView.
    QWidget* PanelButtons = nullptr;
    QPushButton* ButtonPrinterSetup = nullptr;
    QPushButton* ButtonPrintOut = nullptr;
    QPushButton* ButtonNew = nullptr;
    QPushButton* ButtonStart = nullptr;
    QGroupBox* GroupBoxStart = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBoxRandom = nullptr;
    QPushButton* ButtonRadioGroupStartClose = nullptr;
    TSpinEdit* SpinEditMin = nullptr;
    TSpinEdit* SpinEditMax = nullptr;
    std::array<TRadioButton*, 7> RadioButtonDivision {}; // in the order of StepSettings
    TRadioGroup* RadioGroupUnit = nullptr;
    TRadioGroup* RadioGroupCapacity = nullptr;
    TRadioGroup* RadioGroupSparselyDensely = nullptr;

    // The sheet shown, its settings as the handlers set them and the last draw's amounts, and
    // each kind's settings kept during the run.
    TWorksheet FWorksheet;
    bool FCcPanelOpen = true; // the settings panel, as the cups were left
    TCandidateList FListBoxCapacity;
    std::array<std::array<QString, 7>, 2> FStringGrid1 {};
    TClock FClock;
    QAction* FActionShowAnswers = nullptr;
    QAction* FActionBlackAndWhite = nullptr;
    QAction* FActionProblemSettings = nullptr;
    std::vector<QAction*> FProblemKindActions; // in the order of the menu
    // Every control that Tab can reach, in its order; a radio set stops at one of its buttons.
    std::vector<QWidget*> FTabOrder;

    // The range end being corrected, so that the change its own correction raises continues
    // the running correction instead of nesting one level per step.
    TSpinEdit* FCorrectingEnd = nullptr;
    bool FEndChangedAgain = false;
};
