#pragma once

#include "Sheet.h"

#include <QDialog>
#include <vector>

class QAbstractSpinBox;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class TAmountInput;

// Sets up the school kind shown: the range of its amounts in the kind's own units, the step where
// the kind offers several, and the numbers beside the marks. Every choice is checked as it is
// made; a range that cannot give six different amounts, or a box typed beyond the limit it
// says, is explained and offers no OK.
class TProblemSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    TProblemSettingsDialog(
        const TSchoolKind& kind, const TSheetSettings& settings, QWidget* parent = nullptr);

    // The settings as chosen; the sheet's own with the dialog's step, range and numbers.
    TSheetSettings Settings() const;
    // Why the choices cannot be taken, or an empty text.
    QString Problem() const;

    // Closes the dialog only with choices that can be taken.
    void accept() override;

private:
    void CheckChoices();
    int Step() const;

    const TSchoolKind& FKind;
    TSheetSettings FSettings;
    TAmountInput* FLowerEnd;
    TAmountInput* FUpperEnd;
    QButtonGroup* FSteps;
    QCheckBox* FNumberedMarks = nullptr;
    QLabel* FProblem;
    QPushButton* FOk = nullptr;
};

// An amount of a school kind in the units a teacher writes it in: litres and decilitres in two
// boxes, decilitres and millilitres in two boxes, millilitres in one, or litres with a decimal.
class TAmountInput : public QWidget
{
    Q_OBJECT

public:
    TAmountInput(const TSchoolKind& kind, const QString& name, QWidget* parent = nullptr);

    int Amount() const;
    // Whether the boxes show a whole number of the kind's amount units: the mL box of the 1dLます
    // holds any mL, while its amounts go by 10 mL. Amount() drops what is left over.
    bool OnAnAmount() const;
    void SetAmount(int amount);
    // The arrows of the box of the smallest unit move by `step` amount units.
    void SetStep(int step);
    // What to do about a box typed beyond the limit it says, or an empty text.
    QString BeyondLimit() const;

signals:
    void Changed();

private:
    int Millilitres() const; // of the boxes in whole units
    const TSchoolKind& FKind;
    // The boxes, larger unit first; each counts in its own unit.
    std::vector<QAbstractSpinBox*> FBoxes;
    // How far each box goes: "4L", "9dL".
    QStringList FLimits;
};
