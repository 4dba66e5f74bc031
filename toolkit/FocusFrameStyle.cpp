#include "FocusFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// How much darker than the highlight the frame is drawn (QColor::darker's factor).
constexpr int Darkening = 170;

} // namespace

// A style of its own of the application's kind, which the proxy owns.
TFocusFrameStyle::TFocusFrameStyle(QObject* parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

QColor TFocusFrameStyle::FrameColor(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Highlight).darker(Darkening);
}

void TFocusFrameStyle::DrawFrame(QPainter& painter, const QStyleOption& option, const QRect& along)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor color = FrameColor(option.palette);
    const QRect outer = along;
    const QRect inner = outer.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), FrameWidth)), color);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), FrameWidth), color);
    painter.fillRect(QRect(outer.left(), inner.top(), FrameWidth, inner.height()), color);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), FrameWidth, inner.height()), color);
    painter.restore();
}

// A push button's frame lies just inside its rounded bevel; a radio button's around the whole
// button, its circle and its caption. A menu bar that Alt gave the keyboard frames the title it
// is on, which Fusion draws as any other while no menu is open.
void TFocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget
        && widget->hasFocus()) {
        DrawFrame(*painter, *option, option->rect);
        return;
    }
    if (!(option->state & State_HasFocus))
        return;
    if (element == CE_PushButton)
        DrawFrame(*painter, *option, option->rect.adjusted(1, 1, -1, -1));
    else if (element == CE_RadioButton)
        DrawFrame(*painter, *option, option->rect);
}

// A spin edit's frame lies along its edges, around its text and its arrows.
void TFocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_SpinBox && (option->state & State_HasFocus))
        DrawFrame(*painter, *option, option->rect);
}

// A spin edit's text is a child widget, drawn over the spin edit: it stays inside the frame, as
// Fusion lays it out, and Windows' style, which gives it all but one pixel, would let it cover
// the frame.
QRect TFocusFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
    SubControl subControl, const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_SpinBox || subControl != SC_SpinBoxEditField)
        return rect;
    return rect.intersected(
        option->rect.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth));
}
