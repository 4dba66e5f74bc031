#pragma once

#include <QDialog>
#include <QList>
#include <QPageSize>

class QComboBox;
class QPushButton;
class QRadioButton;
class QWidget;
class TPrinter;

// The printer-setup dialog: the teacher picks a printer, its paper and the orientation. OK makes
// the choice the printer's current one; Cancel leaves everything as it was. It prints nothing.
class TPrinterSetupDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows the printer's current choice. The printer must exist.
    explicit TPrinterSetupDialog(TPrinter& printer, QWidget* parent = nullptr);

    QComboBox* ComboBoxPrinter() const { return FComboBoxPrinter; }
    QComboBox* ComboBoxPaper() const { return FComboBoxPaper; }
    QRadioButton* RadioButtonPortrait() const { return FRadioButtonPortrait; }
    QRadioButton* RadioButtonLandscape() const { return FRadioButtonLandscape; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }

    // The paper sizes offered for the printer chosen in the combo, in the paper combo's order.
    const QList<QPageSize>& PageSizes() const { return FPageSizes; }

private:
    void FillPaper();
    void ButtonOKClick();

    TPrinter& FPrinter;
    QList<QPageSize> FPageSizes;
    QComboBox* FComboBoxPrinter;
    QComboBox* FComboBoxPaper;
    QRadioButton* FRadioButtonPortrait;
    QRadioButton* FRadioButtonLandscape;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
};

// Opens the dialog on `printer`, modal to `parent`'s window, and returns at once; the dialog
// deletes itself once closed, and `printer` must outlive it. Throws EPrinterError before showing
// anything when there is no printer.
TPrinterSetupDialog* OpenPrinterSetupDialog(TPrinter& printer, QWidget* parent);
