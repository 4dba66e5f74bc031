#include "RadioButton.h"

#include "ErrorBox.h"

#include <QButtonGroup>
#include <QScopedValueRollback>

TRadioButton::TRadioButton(const QString& caption, QWidget* parent)
    : TKeyedRadioButton(caption, parent)
{
    // Every way the user checks a button (mouse, Space, an arrow key, an assistive tool) ends in
    // Qt's setChecked; assignments in code are told apart by FAssigning and notify directly.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        RadioKeys::UpdateTabStop(Siblings());
        if (checked && !FAssigning)
            Dispatch([this] { CheckedByUser(); });
    });
    RadioKeys::UpdateTabStop(Siblings());
}

bool TRadioButton::Checked() const
{
    return isChecked();
}

void TRadioButton::SetChecked(bool checked)
{
    if (checked == isChecked())
        return;
    if (!checked) {
        UncheckSilently(this);
        return;
    }
    UncheckSiblings();
    {
        const QScopedValueRollback<bool> assigning(FAssigning, true);
        setChecked(true);
    }
    Click();
}

void TRadioButton::SetOnClick(TNotifyEvent handler)
{
    FOnClick = std::move(handler);
}

void TRadioButton::UncheckSilently(QAbstractButton* button)
{
    if (!button->isChecked())
        return;
    QButtonGroup* group = button->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (group)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(groupExclusive);
}

void TRadioButton::nextCheckState()
{
    // Qt lets a click uncheck a radio button that is alone in its parent; a click on the checked
    // button must change nothing.
    if (!isChecked())
        QRadioButton::nextCheckState();
}

// This button with the other radio buttons of its parent, in their order of creation.
QList<QRadioButton*> TRadioButton::Siblings() const
{
    QWidget* parent = parentWidget();
    if (!parent)
        return { const_cast<TRadioButton*>(this) };
    return parent->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void TRadioButton::CheckedByUser()
{
    UncheckSiblings();
    Click();
}

void TRadioButton::UncheckSiblings()
{
    for (QRadioButton* sibling : Siblings()) {
        if (sibling != this)
            UncheckSilently(sibling);
    }
}

void TRadioButton::Click()
{
    if (!FOnClick)
        return;
    // A copy, so that a handler that replaces itself finishes on the old one.
    const TNotifyEvent handler = FOnClick;
    handler(this);
}
