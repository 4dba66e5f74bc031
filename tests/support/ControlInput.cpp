#include "ControlInput.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

QPoint IndicatorCenter(QRadioButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()
        ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
        .center();
}

bool ShowActive(QWidget& window)
{
    window.resize(320, 240);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
