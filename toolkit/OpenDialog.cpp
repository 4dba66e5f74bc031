#include "OpenDialog.h"

#include "ErrorBox.h"

#include <QDialog>

void OpenDialog(QDialog* dialog, const std::function<void()>& accepted)
{
    if (accepted)
        QObject::connect(dialog, &QDialog::accepted, dialog, [accepted] { Dispatch(accepted); });
    // Deleted only once its answer has gone on, and not on close: the answer may let events run
    // (a class set's progress does), which would deliver a deletion asked for on close while the
    // dialog is still closing.
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}
