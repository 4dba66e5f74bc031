/*
 * Sets up a save dialog for PDF files and checks the typed name before Qt reads it.
 */
#include "PdfFileDialog.h"

#include "ErrorBox.h"

#include <QLineEdit>

TPdfFileDialog::TPdfFileDialog(const QString& path, QWidget* parent)
    : QFileDialog(parent, QStringLiteral("PDFに保存"), path, QStringLiteral("PDF (*.pdf)"))
{
    setObjectName(QStringLiteral("PdfFileDialog"));
    setAcceptMode(QFileDialog::AcceptSave);
    setDefaultSuffix(QStringLiteral("pdf"));
    // accept() finds the name field by its object name, which Qt's own dialog gives it; a native
    // dialog has no such field.
    setOption(QFileDialog::DontUseNativeDialog);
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
    QFileDialog::accept();
}
