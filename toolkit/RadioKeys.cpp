/*
 * Gives a set of radio buttons a single Tab stop and turns arrow keys into clicks. The overrides
 * at the end hand KeySet() to the functions above them. No state is kept: the stop is worked out
 * afresh from the buttons each time.
 */
#include "RadioKeys.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace {

bool CanTakeFocus(const QRadioButton* button)
{
    // isHidden() ignores the ancestors, so buttons in a window not yet shown still count.
    return button->isEnabled() && !button->isHidden();
}

} // namespace

namespace RadioKeys {

QRadioButton* TabStop(const QList<QRadioButton*>& set)
{
    for (QRadioButton* button : set) {
        if (button->isChecked() && CanTakeFocus(button))
            return button;
    }
    for (QRadioButton* button : set) {
        if (CanTakeFocus(button))
            return button;
    }
    return nullptr;
}

void UpdateTabStop(const QList<QRadioButton*>& set)
{
    const QRadioButton* stop = TabStop(set);
    for (QRadioButton* button : set) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        // Only the Tab bit changes: StrongFocus (0xB) becomes 0xA and back.
        button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

bool MoveByArrow(const QList<QRadioButton*>& set, QRadioButton* focused, QKeyEvent* event)
{
    int direction = 0;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        direction = +1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        direction = -1;
        break;
    default:
        return false;
    }
    // Mirrored layouts swap Left and Right only; Up and Down keep their direction.
    if (focused->layoutDirection() == Qt::RightToLeft
        && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right))
        direction = -direction;
    // Accepted even when no move follows, which keeps Qt's own arrow handling out at the ends.
    event->accept();
    const qsizetype from = set.indexOf(focused);
    if (from < 0)
        return true;
    // With the middle of three disabled, Right from 0 skips 1 and clicks 2; from 2 the loop never
    // starts.
    for (qsizetype i = from + direction; i >= 0 && i < set.size(); i += direction) {
        QRadioButton* next = set.at(i);
        if (!CanTakeFocus(next))
            continue;
        // A click checks it through Qt, as the mouse does; the focus follows, as with Qt's own
        // arrow keys, once the handler has run.
        next->click();
        next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        break;
    }
    return true;
}

} // namespace RadioKeys

void TKeyedRadioButton::keyPressEvent(QKeyEvent* event)
{
    if (!RadioKeys::MoveByArrow(KeySet(), this, event))
        QRadioButton::keyPressEvent(event);
}

void TKeyedRadioButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    RadioKeys::UpdateTabStop(KeySet());
}

void TKeyedRadioButton::changeEvent(QEvent* event)
{
    QRadioButton::changeEvent(event);
    // Disabling a parent reaches its buttons one by one; the last update sees the final states.
    if (event->type() == QEvent::EnabledChange)
        RadioKeys::UpdateTabStop(KeySet());
}
