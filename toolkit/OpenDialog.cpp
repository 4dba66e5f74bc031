#include "OpenDialog.h"

#include "ErrorBox.h"

#include <QDialog>

void OpenDialog(QDialog* dialog, const std::function<void()>& accepted)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (accepted)
        QObject::connect(dialog, &QDialog::accepted, dialog, [accepted] { Dispatch(accepted); });
    dialog->open();
}
