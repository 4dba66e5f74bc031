#pragma once

#include "NotifyEvent.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A group box holding one column of radio buttons, one per item. ItemIndex names the checked
// item (-1 for none); every change of it, by the user or in code, raises OnClick inside it.
// The items meet the keyboard as one set (RadioKeys).
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QStringList Items() const;
    int ItemIndex() const;
    // The button of an item, or nullptr outside the items.
    QRadioButton* Button(int index) const;

    // One button per item, spread evenly over the box below its caption. The selection stays
    // when its item still exists and is dropped otherwise, without a notification.
    void SetItems(const QStringList& items);
    void SetItemIndex(int index);
    void SetOnClick(TNotifyEvent handler);

protected:
    bool event(QEvent* event) override;

private:
    class Item;

    void ArrangeButtons();
    void FocusSelection();
    void Click();

    QButtonGroup* FGroup;
    QList<QRadioButton*> FButtons;
    QStringList FItems;
    int FItemIndex = -1;
    TNotifyEvent FOnClick;
};
