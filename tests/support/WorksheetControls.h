/*
 * Gathers typed pointers to the widgets of one worksheet form, so that tests reach them without
 * searching. The table owns nothing: the widgets belong to the form, and the pointers are valid
 * only while it lives. StepButtons puts the seven step buttons in one order, on which the caption
 * lists are built.
 */
#pragma once

#include <QStringList>

#include <array>

// Pointers need no more than these declarations; code that calls a widget's methods has to include
// its header itself.
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TFormZalvino;
class TMeasuringCup;
class TRadioButton;
class TRadioGroup;
class TSpinEdit;

// The worksheet window's controls, found by their layout names as a user's tools find them.
struct TWorksheetControls
{
    // Leaves every pointer null. EnabledSteps and CheckedSteps dereference the buttons, so they
    // need a table built from a form.
    TWorksheetControls() = default;
    explicit TWorksheetControls(const TFormZalvino& form);

    QLabel* LabelMondai = nullptr;
    QLabel* LabelHyoudai1 = nullptr;
    QLabel* LabelGappiNamae = nullptr;
    QLabel* LabelHurigana = nullptr;
    // Index 0 is the widget named with 1, here as in MeasuringCup.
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

    // 1 cc … 100 cc.
    std::array<TRadioButton*, 7> StepButtons() const
    {
        // Ascending order, which callers may pair with positions: index 3 is the 10 cc button.
        return { RadioButtonDivision1cc, RadioButtonDivision2cc, RadioButtonDivision5cc,
            RadioButtonDivision10cc, RadioButtonDivision20cc, RadioButtonDivision50cc,
            RadioButtonDivision100cc };
    }
    // The captions of the step buttons that are enabled, and of those that are checked.
    QStringList EnabledSteps() const;
    QStringList CheckedSteps() const;
};
