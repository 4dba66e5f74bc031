#pragma once

#include "NotifyEvent.h"
#include "RadioKeys.h"

class QAbstractButton;

// A radio button that raises OnClick exactly when it becomes checked, by the user or by an
// assignment of Checked, and unchecks the other radio buttons of its parent without a word.
// The radio buttons of one parent meet the keyboard as one set (RadioKeys), in the order they
// were created.
class TRadioButton : public TKeyedRadioButton
{
    Q_OBJECT
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)

public:
    explicit TRadioButton(const QString& caption, QWidget* parent = nullptr);

    bool Checked() const;

    void SetChecked(bool checked);
    void SetOnClick(TNotifyEvent handler);

    // Unchecks a button without raising anything, also where Qt's exclusivity (automatic or a
    // button group) would keep the checked button checked.
    static void UncheckSilently(QAbstractButton* button);

protected:
    void nextCheckState() override;
    QList<QRadioButton*> KeySet() const override { return Siblings(); }

private:
    QList<QRadioButton*> Siblings() const;
    void CheckedByUser();
    void UncheckSiblings();
    void Click();

    TNotifyEvent FOnClick;
    bool FAssigning = false;
};
