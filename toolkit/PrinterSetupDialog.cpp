/*
 * Lets the user edit a TPrinter through widgets and writes the choice back only on OK. The
 * constructor fills the printer list, then FillPaper loads the papers of the selected printer and
 * runs again when that selection changes. FPageSizes runs parallel to the paper combo's rows, so
 * the chosen row leads back to its QPageSize. ButtonOKClick applies printer, paper and orientation
 * in that order and closes the dialog only if none of them throws.
 */
#include "PrinterSetupDialog.h"

#include "ErrorBox.h"
#include "OpenDialog.h"
#include "PrintServerWords.h"
#include "Printer.h"
#include "SystemPrinters.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TPrinterSetupDialog::TPrinterSetupDialog(TPrinter& printer, QWidget* parent)
    : QDialog(parent)
    , FPrinter(printer)
    , FComboBoxPrinter(new QComboBox(this))
    , FComboBoxPaper(new QComboBox(this))
    , FRadioButtonPortrait(new QRadioButton(QStringLiteral("縦(&O)"), this))
    , FRadioButtonLandscape(new QRadioButton(QStringLiteral("横(&A)"), this))
    , FButtonOK(new QPushButton(QStringLiteral("OK"), this))
    , FButtonCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("プリンタの設定"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("プリンタ名(&N):"), FComboBoxPrinter);
    form->addRow(QStringLiteral("用紙サイズ(&Z):"), FComboBoxPaper);

    auto* orientation = new QGroupBox(QStringLiteral("印刷の向き"), this);
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientationLayout->addWidget(FRadioButtonPortrait);
    orientationLayout->addWidget(FRadioButtonLandscape);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(FButtonOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(FButtonCancel, QDialogButtonBox::RejectRole);
    FButtonOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addWidget(buttons);

    for (const QString& name : SystemPrinters::Names())
        FComboBoxPrinter->addItem(name);
    // findText gives -1 for a name that is not listed, which leaves no printer selected.
    FComboBoxPrinter->setCurrentIndex(FComboBoxPrinter->findText(FPrinter.PrinterName()));
    // Called by hand because the signal is connected only further down; connected before the list
    // was filled, the first addItem would already trigger it.
    FillPaper();
    if (FPrinter.Orientation() == QPageLayout::Landscape)
        FRadioButtonLandscape->setChecked(true);
    else
        FRadioButtonPortrait->setChecked(true);

    connect(FComboBoxPrinter, &QComboBox::currentIndexChanged, this,
        [this] { Dispatch([this] { FillPaper(); }); });
    connect(
        FButtonOK, &QPushButton::clicked, this, [this] { Dispatch([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Offers the paper sizes of the printer chosen in the combo: for the current printer its current
// paper is selected, for another one that printer's own default.
void TPrinterSetupDialog::FillPaper()
{
    const QString name = FComboBoxPrinter->currentText();
    const bool isCurrent = !name.isEmpty() && name == FPrinter.PrinterName();
    const QPageSize selected
        = isCurrent ? FPrinter.PageSize() : SystemPrinters::DefaultPageSize(name);

    FPageSizes = SystemPrinters::PageSizes(name);
    FComboBoxPaper->clear();
    // The first paper stands in when none matches.
    int selectedIndex = 0;
    for (int i = 0; i < FPageSizes.size(); ++i) {
        FComboBoxPaper->addItem(TPrintServerWords::PaperName(FPageSizes[i]));
        // Compares the dimensions, not the names. The loop runs on after a match, so with matches
        // in rows 2 and 5, row 5 is selected.
        if (FPageSizes[i].isEquivalentTo(selected))
            selectedIndex = i;
    }
    // A printer without papers gets -1, which ButtonOKClick takes as no paper to set.
    FComboBoxPaper->setCurrentIndex(FPageSizes.isEmpty() ? -1 : selectedIndex);
}

// Runs inside Dispatch: an error the printer raises ends the click before the dialog closes, so
// that it stays open for another choice while the error box says why.
void TPrinterSetupDialog::ButtonOKClick()
{
    // Must come first: another printer brings a new device, so a paper set before this would stay
    // on the old one, and FPageSizes lists the papers of the printer chosen here.
    FPrinter.SetPrinterName(FComboBoxPrinter->currentText());
    const int paper = FComboBoxPaper->currentIndex();
    if (paper >= 0)
        FPrinter.SetPageSize(FPageSizes[paper]);
    FPrinter.SetOrientation(
        FRadioButtonLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    accept();
}

TPrinterSetupDialog* OpenPrinterSetupDialog(TPrinter& printer, QWidget* parent)
{
    printer.Device(); // throws when there is no printer, before anything is shown
    auto* dialog = new TPrinterSetupDialog(printer, parent);
    OpenDialog(dialog, {});
    return dialog;
}
