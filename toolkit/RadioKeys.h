#pragma once

#include <QList>
#include <QRadioButton>

class QKeyEvent;

// How a set of radio buttons meets the keyboard, the same for a radio group's items and for
// radio buttons that share a parent: the set is one stop of the tab order, on its checked button
// (on its first enabled one while none is checked or the checked one is disabled), and an arrow
// key clicks the next enabled button of the set (Right, Down) or the previous one (Left, Up) and
// moves the focus there, so that the click's handler runs exactly as for a mouse click. There is
// no wrap at either end.
namespace RadioKeys {

// The button Tab stops at, or nullptr when no button of the set can take the focus.
QRadioButton* TabStop(const QList<QRadioButton*>& set);

// Lets only the tab stop take the focus by Tab; every button still takes it by a click. Qt's own
// rule gives the tab stop to the button focused last instead, so this runs again after a button
// gets the focus, as well as after every change of a check or of an enabled state.
void UpdateTabStop(const QList<QRadioButton*>& set);

// Handles an arrow key pressed on `focused`, one of `set`; false for any other key.
bool MoveByArrow(const QList<QRadioButton*>& set, QRadioButton* focused, QKeyEvent* event);

} // namespace RadioKeys

// A radio button that meets the keyboard as one of the set KeySet() gives.
class TKeyedRadioButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    // The set this button belongs to, itself included, in its order.
    virtual QList<QRadioButton*> KeySet() const = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
};
