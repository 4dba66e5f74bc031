#pragma once

#include "KindTable.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
template <typename Box> class TLimitedSpinBox;

// Sets up a kind whose problems are written, with the choices its row offers: the directions of
// a conversion, the range of its amounts and the place table, the units, the operations, the
// carrying and the operand forms of a calculation, the forms shown with examples in the units
// chosen; the level, the grade, the helper numbers and the short hand of the clock kinds, the
// units of 時間の たんい. Every choice is checked as it is made; choices that cannot give a
// sheet's problems are explained and offer no OK.
class TDrillSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    TDrillSettingsDialog(
        const TKindRow& row, const TSheetSettings& settings, QWidget* parent = nullptr);

    // The settings as chosen.
    TSheetSettings Settings() const;
    // Why the choices cannot be taken, or an empty text.
    QString Problem() const;

    // Closes the dialog only with choices that can be taken.
    void accept() override;

private:
    void AddDirections();
    void AddRange();
    QButtonGroup* AddChoice(const QString& title, const QStringList& items, int checked);
    void AddForms();
    void AddClockChoices();
    QCheckBox* AddCheckBox(const QString& caption, const QString& name, bool checked);
    void ShowExamplesOfUnits();
    void CheckChoices();
    void FocusChoiceMade();

    const TKindRow& FRow;
    TSheetSettings FSettings;
    std::vector<QCheckBox*> FDirections;
    TLimitedSpinBox<QSpinBox>* FLowerEnd = nullptr; // in dL
    TLimitedSpinBox<QSpinBox>* FUpperEnd = nullptr;
    QCheckBox* FPlaceTable = nullptr;
    QButtonGroup* FUnits = nullptr;
    QButtonGroup* FOperations = nullptr;
    QButtonGroup* FCarrying = nullptr;
    QButtonGroup* FForms = nullptr;
    QCheckBox* FZeroParts = nullptr;
    QButtonGroup* FLevel = nullptr;
    QButtonGroup* FGrade = nullptr;
    QButtonGroup* FTimeUnits = nullptr;
    QCheckBox* FHelperNumbers = nullptr;
    QCheckBox* FShortHand = nullptr;
    QLabel* FProblem;
    QPushButton* FOk = nullptr;
};
