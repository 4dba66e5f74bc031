#pragma once

#include "NotifyEvent.h"

#include <QAbstractSpinBox>
#include <QString>

// A number field with up/down buttons whose text is what the user typed. Value reads the text as
// a decimal number (MinValue when it is none) and never limits it; assigning Value limits it
// and raises OnChange exactly when the text changes. Typing raises OnChange at every change.
// The mouse wheel steps the value only while the edit has the focus; otherwise it scrolls
// whatever lies under the edit.
class TSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
    // The names under which Qt's accessibility layer reads and sets a spin box's number.
    Q_PROPERTY(int value READ Value WRITE SetValueByUser)
    Q_PROPERTY(int minimum READ MinValue)
    Q_PROPERTY(int maximum READ MaxValue)
    Q_PROPERTY(int stepSize READ Increment)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);
    ~TSpinEdit() override;

    int Value() const;
    int MinValue() const;
    int MaxValue() const;
    int Increment() const;
    QString Text() const;

    void SetValue(int value);
    // Neither bound limits the current value again nor raises anything.
    void SetMinValue(int value);
    void SetMaxValue(int value);
    void SetIncrement(int value);
    void SetOnChange(TNotifyEvent handler);
    // Limits a typed value that lies outside the bounds, as leaving the edit will, so that what
    // is read now is what the edit shows once left. A value assigned since the edit was last left
    // stays as it is.
    void FinishTyping();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;
    void clear() override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    class EditField;

    void SetValueByUser(int value);
    void WriteText(const QString& text);
    void FieldTextChanged();
    void NotifyTyping();
    void Leave();
    void Change();

    EditField* FField;
    QString FText;
    bool FTypingPending = false;
    bool FTypedSinceLeft = false; // the text was typed, and the edit not left since
    int FMinValue = 0;
    int FMaxValue = 100;
    int FIncrement = 1;
    TNotifyEvent FOnChange;
};
