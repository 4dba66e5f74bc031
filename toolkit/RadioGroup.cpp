#include "RadioGroup.h"

#include "ErrorBox.h"
#include "RadioButton.h"
#include "RadioKeys.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QStyle>

namespace {

// Space between the box's inner left edge and the buttons.
constexpr int kItemIndent = 4;

} // namespace

// One item's button: its keys and its place in the tab order are those of the group's set.
class TRadioGroup::Item : public TKeyedRadioButton
{
public:
    Item(const QString& caption, TRadioGroup* group)
        : TKeyedRadioButton(caption, group)
        , FGroup(group)
    { }

protected:
    QList<QRadioButton*> KeySet() const override { return FGroup->FButtons; }

private:
    TRadioGroup* FGroup;
};

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , FGroup(new QButtonGroup(this))
{
    // The exclusive group keeps the buttons announced as radio buttons. Whatever the user does
    // (a click, Space, an arrow key, an assistive tool) ends in Qt checking a button; the index is
    // stored before the group checks a button itself, so only a user's choice gets past the test.
    FGroup->setExclusive(true);
    connect(FGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        RadioKeys::UpdateTabStop(FButtons);
        if (checked && id != FItemIndex)
            Dispatch([this, id] { SetItemIndex(id); });
    });
}

QStringList TRadioGroup::Items() const
{
    return FItems;
}

int TRadioGroup::ItemIndex() const
{
    return FItemIndex;
}

QRadioButton* TRadioGroup::Button(int index) const
{
    return FButtons.value(index, nullptr);
}

void TRadioGroup::SetItems(const QStringList& items)
{
    for (QRadioButton* button : std::as_const(FButtons)) {
        FGroup->removeButton(button);
        button->hide();
        // Later, because this may run inside a notification raised by one of these buttons.
        button->deleteLater();
    }
    FButtons.clear();
    FItems = items;
    if (FItemIndex >= FItems.size())
        FItemIndex = -1;
    for (int index = 0; index < FItems.size(); ++index) {
        auto* button = new Item(FItems.at(index), this);
        FGroup->addButton(button, index);
        FButtons.append(button);
        button->show();
    }
    if (FItemIndex >= 0)
        FButtons.at(FItemIndex)->setChecked(true);
    RadioKeys::UpdateTabStop(FButtons);
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index)
{
    index = qBound(-1, index, int(FButtons.size()) - 1);
    if (index == FItemIndex)
        return;
    if (FItemIndex >= 0)
        TRadioButton::UncheckSilently(FButtons.at(FItemIndex));
    FItemIndex = index;
    if (index >= 0)
        FButtons.at(index)->setChecked(true);
    Click();
}

void TRadioGroup::SetOnClick(TNotifyEvent handler)
{
    FOnClick = std::move(handler);
}

bool TRadioGroup::event(QEvent* event)
{
    // The only shortcut the box itself owns is the access key of its caption.
    if (event->type() == QEvent::Shortcut && !isCheckable() && !FButtons.isEmpty()) {
        FocusSelection();
        return true;
    }
    const bool handled = QGroupBox::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutDirectionChange:
        ArrangeButtons();
        break;
    default:
        break;
    }
    return handled;
}

void TRadioGroup::ArrangeButtons()
{
    const int count = int(FButtons.size());
    if (count == 0)
        return;
    // Equal cells fill the area below the caption; the odd pixels are shared above and below.
    const QRect area = contentsRect();
    const int cell = area.height() / count;
    const int top = area.top() + (area.height() - cell * count) / 2;
    const int width = qMax(0, area.width() - kItemIndent);
    for (int index = 0; index < count; ++index) {
        const QRect cellRect(area.left() + kItemIndent, top + index * cell, width, cell);
        FButtons.at(index)->setGeometry(QStyle::visualRect(layoutDirection(), area, cellRect));
    }
}

// Where Tab enters the group: the checked item, or the first enabled one.
void TRadioGroup::FocusSelection()
{
    if (QRadioButton* target = RadioKeys::TabStop(FButtons))
        target->setFocus(Qt::ShortcutFocusReason);
}

void TRadioGroup::Click()
{
    if (!FOnClick)
        return;
    const TNotifyEvent handler = FOnClick;
    handler(this);
}
