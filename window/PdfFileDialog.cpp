#include "PdfFileDialog.h"

#include "ErrorBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

TPdfFileDialog::TPdfFileDialog(const QString& path, QWidget* parent)
    : QFileDialog(parent, QStringLiteral("PDFに保存"), path, QStringLiteral("PDF (*.pdf)"))
{
    setObjectName(QStringLiteral("PdfFileDialog"));
    setAcceptMode(QFileDialog::AcceptSave);
    setDefaultSuffix(QStringLiteral("pdf"));
    setOption(QFileDialog::DontUseNativeDialog);
    // Qt's own question would wait for its answer in a loop of its own: the dialog asks its own.
    setOption(QFileDialog::DontConfirmOverwrite);
}

void TPdfFileDialog::accept()
{
    // The name field of Qt's own dialog, named so in its layout.
    const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name && name->text().contains(u'"')) {
        ReportError(QStringLiteral("ファイル名に \" （二重引用符）は使えません。\n"
                                   "\" を除いた名前を入れてください。"));
        return;
    }
    const QStringList files = selectedFiles();
    const QFileInfo file(files.value(0));
    if (files.isEmpty() || !file.exists() || file.isDir()) {
        QFileDialog::accept();
        return;
    }
    AskToReplace(file.fileName());
}

// The question and the answers Qt's dialog gives, in Qt's own words; only Yes saves.
void TPdfFileDialog::AskToReplace(const QString& fileName)
{
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(fileName),
        QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("ReplaceFileBox"));
    box->setDefaultButton(QMessageBox::No);
    // Deleted once the save that Yes starts is over, as OpenDialog deletes a dialog.
    connect(box, &QDialog::finished, this, [this, box] {
        if (box->clickedButton() == box->button(QMessageBox::Yes))
            QFileDialog::accept();
        box->deleteLater();
    });
    box->open();
}
