#pragma once

#include <QPoint>

class QRadioButton;
class QWidget;

// Where real input reaches the toolkit's controls.

// A point on the round indicator, which a click always hits, however wide the button.
QPoint IndicatorCenter(QRadioButton* button);

// Shows `window` at 320 × 240 and makes it active, as real input needs; false when it did not
// become active.
bool ShowActive(QWidget& window);
