/*
 * Asks for a sheet number and closes with acceptance only when the typed text opens a sheet. The
 * caller then reads that text through Number() and opens the sheet itself, as the one decoded for
 * the check is not kept.
 */
#include "SheetNumberDialog.h"

#include "ErrorBox.h"
#include "SheetNumber.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QString InvalidSheetNumberMessage()
{
    return QStringLiteral("シート番号が正しくありません。");
}

TSheetNumberDialog::TSheetNumberDialog(QWidget* parent)
    : QDialog(parent)
    , FNumberEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("SheetNumberDialog"));
    setWindowTitle(QStringLiteral("シート番号から開く"));
    FNumberEdit->setObjectName(QStringLiteral("EditSheetNumber"));
    FNumberEdit->setPlaceholderText(QStringLiteral("例: 1AH9-6BG0-009W"));
    FNumberEdit->setMinimumWidth(220);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("シート番号(&N):"), FNumberEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this connection runs the override below and its check, although it
    // names the base class.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("シートの下に印刷された番号を入れてください。"), this));
    layout->addLayout(form);
    layout->addWidget(buttons);
    FNumberEdit->setFocus();
}

QString TSheetNumberDialog::Number() const
{
    return FNumberEdit->text();
}

void TSheetNumberDialog::accept()
{
    // A refused number returns before QDialog::accept, which would end the dialog; the focus goes
    // back to the field for correcting.
    if (!SheetFromNumber(Number())) {
        ReportError(InvalidSheetNumberMessage());
        FNumberEdit->setFocus();
        return;
    }
    QDialog::accept();
}
