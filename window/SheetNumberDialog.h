#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a sheet number to open. The number field has the focus, and Return opens.
class TSheetNumberDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TSheetNumberDialog(QWidget* parent = nullptr);

    QString Number() const;

private:
    QLineEdit* FNumberEdit;
};
