#pragma once

#include <QDialog>

class QLineEdit;

// What the error box says to a number that opens no sheet.
QString InvalidSheetNumberMessage();

// Asks for a sheet number to open. The number field has the focus, and Return opens. A number
// that opens no sheet is refused in the error box while the dialog stays open with the number
// as typed, so that the teacher can correct it.
class TSheetNumberDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TSheetNumberDialog(QWidget* parent = nullptr);

    QString Number() const;

    void accept() override;

private:
    QLineEdit* FNumberEdit;
};
