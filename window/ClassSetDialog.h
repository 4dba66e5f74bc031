#pragma once

#include "ClassSet.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QPushButton;
class QSpinBox;
template <typename Box> class TLimitedSpinBox;

// Asks how a class set is made: how many sheets, where their answers go, and whether they go
// to the printer or into a PDF file, and says how many pages that makes. It starts with the
// choices of the last class set made, also in an earlier run. When the settings cannot give six
// different amounts, or the count typed is beyond what it makes, it says so and offers no OK.
class TClassSetDialog : public QDialog
{
    Q_OBJECT

public:
    enum TOutput { ToPrinter, ToPdfFile };

    static constexpr int DefaultSheets = 30;
    static constexpr int MostSheets = 60;

    // `settings` are those of the sheets to be made: their answer list takes as many lines as
    // their problems need.
    explicit TClassSetDialog(
        bool settingsCanDraw, const TSheetSettings& settings = {}, QWidget* parent = nullptr);

    int Sheets() const;
    TClassSetKeys Keys() const;
    TOutput Output() const;

    // Remembers the choices for the next class set; closes only with a count it can make.
    void accept() override;

private:
    void RecallChoices();
    void ShowPageCount();
    bool CountMade() const;

    TLimitedSpinBox<QSpinBox>* FSheets;
    QButtonGroup* FKeys;
    QButtonGroup* FOutput;
    QLabel* FPageCount = nullptr;
    QLabel* FProblem = nullptr;
    QPushButton* FOk = nullptr;
    bool FSettingsCanDraw;
    TSheetSettings FSettings;
};
