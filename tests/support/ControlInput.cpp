#include "ControlInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

QPoint IndicatorCenter(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()
        ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
        .center();
}

void ClickIndicator(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, IndicatorCenter(button));
}

bool ShowActive(QWidget& window)
{
    window.resize(320, 240);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void TurnWheel(QWidget* widget, QPoint at, int notches)
{
    QWidget* window = widget->window();
    constexpr int notch = 120; // eighths of a degree, as mice report one step
    QWheelEvent turn(QPointF(widget->mapTo(window, at)), QPointF(widget->mapToGlobal(at)), QPoint(),
        QPoint(0, notch * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // From the window system, not from the program: only such a turn can move the focus. Sent
    // through notify, as QTest sends its keys, since sendEvent would mark it as the program's.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(window->windowHandle(), &turn);
}

QString NameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    if (widget->objectName().isEmpty()) {
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if (button && widget->parentWidget())
            return widget->parentWidget()->objectName() + QLatin1Char(':') + button->text();
    }
    return widget->objectName();
}

QWidget* ControlNamed(const QWidget& window, const QString& name)
{
    if (!name.contains(QLatin1Char(':')))
        return window.findChild<QWidget*>(name);
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (NameOf(button) == name)
            return button;
    }
    return nullptr;
}

QString FocusName()
{
    return NameOf(QApplication::focusWidget());
}
