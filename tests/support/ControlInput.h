#pragma once

#include <QPoint>
#include <QString>

class QAbstractButton;
class QWidget;

// Where real input reaches the toolkit's controls.

// A point on the round indicator, which a click always hits, however wide the button.
QPoint IndicatorCenter(QAbstractButton* button);

// A left click on the indicator: a radio button takes clicks on its indicator and caption only.
void ClickIndicator(QAbstractButton* button);

// Shows `window` at 320 × 240 and makes it active, as real input needs; false when it did not
// become active.
bool ShowActive(QWidget& window);

// Turns the mouse wheel by `notches` (positive: away from the user) with the pointer at `at` in
// `widget`, as the window system does it: the window gets the turn and hands it to the widget
// under the pointer, which may give it on to its parents, and the widget may take the focus
// from it.
void TurnWheel(QWidget* widget, QPoint at, int notches);

// A control as the tests name it: its layout name, or for an item of a radio group the group's
// name and the item's caption.
QString NameOf(const QWidget* widget);

// The control in `window` that NameOf names `name`, or null.
QWidget* ControlNamed(const QWidget& window, const QString& name);

// The name of the control that has the keyboard focus.
QString FocusName();
