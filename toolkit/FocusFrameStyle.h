#pragma once

#include <QProxyStyle>

// The application's style with a focus frame that is seen at a glance: a dark frame two pixels
// wide along the edges of the push button, radio button or spin edit that has the focus,
// whether the focus came by the keyboard or the mouse, and around the title of a menu bar that
// has it. Everything else is drawn as the
// application's style draws it. Given to a control with QWidget::setStyle; it must outlive the
// controls it is given to.
class TFocusFrameStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The frame's width in pixels.
    static constexpr int FrameWidth = 2;

    explicit TFocusFrameStyle(QObject* parent = nullptr);

    // The frame's colour in `palette`: its highlight, darkened until it stands out on a button
    // and on white.
    static QColor FrameColor(const QPalette& palette);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
        SubControl subControl, const QWidget* widget = nullptr) const override;

private:
    static void DrawFrame(QPainter& painter, const QStyleOption& option, const QRect& along);
};
