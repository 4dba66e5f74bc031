/*
 * Makes closures that act on a dialog through its child widgets and then accept it; they hold
 * copies of the captions or path, as they run long after Choose or SaveAs has returned.
 */
#include "DialogAnswers.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QtTest>

TModalDialogs::TAnswer Choose(const QStringList& captions)
{
    return [captions](QDialog& dialog) {
        for (const QString& caption : captions) {
            bool found = false;
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
                if (button->text() == caption) {
                    button->click();
                    found = true;
                }
            }
            // On failure this leaves the closure before accept(), so the dialog stays open for
            // TModalDialogs to close.
            QVERIFY2(found, qPrintable(caption));
        }
        dialog.accept();
    };
}

TModalDialogs::TAnswer SaveAs(const QString& path)
{
    return [path](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        dialog.accept();
    };
}
