#pragma once

#include <QPointer>
#include <QWidget>

class TShrunkPicture;

// The scale at which a widget of `own` pixels shows whole in an area of `area` pixels: 1 where
// the area holds it, else the largest that fits both ways.
qreal ShrinkScale(QSize own, QSize area);

// Shows one widget whole in the area it is given. Where the area holds the widget's minimum
// size, the widget fills the area as a child of its own. Where it does not, the widget keeps its
// minimum size, still a real widget in the window (the keyboard focus, screen readers and a
// lookup by name find its controls where they were), and a picture of it drawn to scale lies
// over it: a click, a double click or a wheel turn on the picture reaches the control drawn
// under it, a tooltip is the one of that control, and the picture is drawn again after every
// event that reaches the widget or one of its children. Screen readers find each control where
// the picture draws it (ShrunkAccessible.h); the picture itself is not among its objects.
class TShrinkToFit : public QWidget
{
    Q_OBJECT

public:
    explicit TShrinkToFit(QWidget* parent = nullptr);
    ~TShrinkToFit() override;

    // Takes `widget` as its child; its minimum size is the size it keeps when shrunk.
    void SetWidget(QWidget* widget);
    QWidget* Widget() const { return FWidget; }
    // The scale the widget is shown at now: 1, or less while the area is too small.
    qreal Scale() const { return FScale; }
    // Where a point of the widget is seen in this area.
    QPointF Shown(const QPointF& inWidget) const { return inWidget * FScale; }
    // Where a rectangle of the screen is seen, given where the controls under the picture lie
    // (a control's own place, say): `onScreen` itself unless `control` lies in a shrunk area.
    static QRect Seen(const QWidget* control, const QRect& onScreen);
    // Where a point seen on the screen lies for the controls under the picture.
    static QPoint Lying(const QWidget* control, const QPoint& seen);

    // Draws the picture again after a change that sends the widget no event (a label's new text
    // set from outside it); nothing while the widget shows at its own size.
    void Redraw();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TShrunkPicture;
    void Arrange();
    bool IsInWidget(const QObject* object) const;

    QPointer<QWidget> FWidget;
    TShrunkPicture* FPicture;
    qreal FScale = 1;
    // Events that drawing the picture sends to the widget redraw nothing.
    bool FDrawing = false;
};
