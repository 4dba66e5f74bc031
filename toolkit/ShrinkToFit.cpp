#include "ShrinkToFit.h"

#include "ShrunkAccessible.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

qreal ShrinkScale(QSize own, QSize area)
{
    if (own.isEmpty() || (area.width() >= own.width() && area.height() >= own.height()))
        return 1;
    if (area.isEmpty())
        return 0;
    return std::min(qreal(area.width()) / own.width(), qreal(area.height()) / own.height());
}

// The widget drawn to scale, over the widget itself: it takes the pointer's events and hands
// them to the control drawn under the pointer.
class TShrunkPicture : public QWidget
{
public:
    explicit TShrunkPicture(TShrinkToFit* fit)
        : QWidget(fit)
        , FFit(fit)
    {
        setObjectName(QStringLiteral("ShrunkPicture"));
        setFocusPolicy(Qt::NoFocus);
        // Everything under it is drawn over; Qt need not paint the widget below for nothing.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void MarkChanged()
    {
        FChanged = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QWidget* widget = FFit->FWidget;
        if (!widget)
            return;
        if (FChanged || FImage.devicePixelRatio() != devicePixelRatioF())
            DrawWidget(widget);
        QPainter painter(this);
        painter.fillRect(rect(), widget->palette().color(QPalette::Window));
        painter.drawImage(QPoint(0, 0), FImage);
    }

    void mousePressEvent(QMouseEvent* event) override { Forward(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Forward(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Forward(event); }
    void mouseMoveEvent(QMouseEvent* event) override { Forward(event); }

    void wheelEvent(QWheelEvent* event) override
    {
        // Qt hands a turn the program sends to the receiver alone: the controls it passes up
        // through are walked here, as Qt walks them for the window system's own turns.
        const QPointF at = InWidget(event->position());
        for (QWidget* target = TargetAt(at); target;
             target = target == FFit->FWidget ? nullptr : target->parentWidget()) {
            const QPointF local = target->mapFrom(FFit->FWidget, at);
            QWheelEvent forwarded(local, target->mapToGlobal(local), event->pixelDelta(),
                event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                event->inverted(), event->source(), event->pointingDevice());
            QCoreApplication::sendEvent(target, &forwarded);
            if (forwarded.isAccepted())
                return;
        }
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            QString tip;
            for (QWidget* w = TargetAt(InWidget(help->pos())); w && tip.isEmpty();
                 w = w == FFit->FWidget ? nullptr : w->parentWidget())
                tip = w->toolTip();
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, this);
            return true;
        }
        return QWidget::event(event);
    }

private:
    // The widget is drawn at its own size onto an image of the picture's pixels, so that text
    // and lines are drawn at the scale, not shrunk from pixels.
    void DrawWidget(QWidget* widget)
    {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels(int(std::ceil(widget->width() * FFit->FScale * ratio)),
            int(std::ceil(widget->height() * FFit->FScale * ratio)));
        FImage = QImage(pixels, QImage::Format_RGB32);
        FImage.setDevicePixelRatio(ratio);
        FImage.fill(widget->palette().color(QPalette::Window));
        FFit->FDrawing = true;
        {
            QPainter painter(&FImage);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(FFit->FScale, FFit->FScale);
            widget->render(&painter, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        FFit->FDrawing = false;
        FChanged = false;
    }

    QPointF InWidget(const QPointF& shown) const { return shown / FFit->FScale; }

    QWidget* TargetAt(const QPointF& at) const
    {
        QWidget* widget = FFit->FWidget;
        if (!widget)
            return nullptr;
        QWidget* child = widget->childAt(at.toPoint());
        return child ? child : widget;
    }

    // A press goes to the control under the pointer, which takes the focus as a click gives it;
    // the moves and the release that follow go to the same control, as Qt's own grab does.
    void Forward(QMouseEvent* event)
    {
        const QPointF at = InWidget(event->position());
        QWidget* target = FPressed;
        const bool press = event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick;
        if (press || !target)
            target = TargetAt(at);
        if (!target)
            return;
        if (press) {
            FPressed = target;
            GiveClickFocus(target);
        }
        const QPointF local = target->mapFrom(FFit->FWidget, at);
        QMouseEvent forwarded(event->type(), local, target->mapTo(target->window(), local),
            target->mapToGlobal(local), event->button(), event->buttons(), event->modifiers(),
            event->pointingDevice());
        QCoreApplication::sendEvent(target, &forwarded);
        if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
            FPressed = nullptr;
    }

    // Qt gives the focus on a click only for the window system's own events.
    void GiveClickFocus(QWidget* target) const
    {
        for (QWidget* w = target; w; w = w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                w->setFocus(Qt::MouseFocusReason);
                return;
            }
            if (w == FFit->FWidget)
                return;
        }
    }

    TShrinkToFit* FFit;
    QImage FImage;
    bool FChanged = true;
    QPointer<QWidget> FPressed;
};

TShrinkToFit::TShrinkToFit(QWidget* parent)
    : QWidget(parent)
    , FPicture(new TShrunkPicture(this))
{
    FPicture->hide();
    ReportControlsWhereSeen();
}

TShrinkToFit::~TShrinkToFit()
{
    qApp->removeEventFilter(this);
}

void TShrinkToFit::SetWidget(QWidget* widget)
{
    FWidget = widget;
    widget->setParent(this);
    widget->show();
    FPicture->raise();
    Arrange();
}

void TShrinkToFit::Redraw()
{
    if (FPicture->isVisible())
        FPicture->MarkChanged();
}

void TShrinkToFit::resizeEvent(QResizeEvent*)
{
    Arrange();
}

void TShrinkToFit::Arrange()
{
    if (!FWidget)
        return;
    const QSize own = FWidget->minimumSize();
    FScale = ShrinkScale(own, size());
    if (FScale >= 1) {
        qApp->removeEventFilter(this);
        FPicture->hide();
        FWidget->setGeometry(rect());
        return;
    }
    FWidget->setGeometry(QRect(QPoint(0, 0), own));
    FPicture->setGeometry(rect());
    // Every event the widget's controls get may change what they show.
    qApp->installEventFilter(this);
    FPicture->show();
    FPicture->raise();
    FPicture->MarkChanged();
}

QRect TShrinkToFit::Seen(const QWidget* control, const QRect& onScreen)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const auto* fit = qobject_cast<const TShrinkToFit*>(w->parentWidget());
        if (!fit || fit->FWidget != w)
            continue;
        if (fit->FScale >= 1)
            return onScreen;
        // The widget lies from the area's corner: a point of it is seen at its scale from there.
        const QPointF from
            = fit->mapToGlobal(QPointF(w->mapFromGlobal(onScreen.topLeft())) * fit->FScale);
        return QRectF(from, QSizeF(onScreen.size()) * fit->FScale).toRect();
    }
    return onScreen;
}

QPoint TShrinkToFit::Lying(const QWidget* control, const QPoint& seen)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const auto* fit = qobject_cast<const TShrinkToFit*>(w->parentWidget());
        if (!fit || fit->FWidget != w)
            continue;
        if (fit->FScale >= 1)
            return seen;
        return w->mapToGlobal(QPointF(fit->mapFromGlobal(seen)) / fit->FScale).toPoint();
    }
    return seen;
}

bool TShrinkToFit::IsInWidget(const QObject* object) const
{
    for (; object; object = object->parent()) {
        if (object == FWidget)
            return true;
    }
    return false;
}

// Painting changes nothing; a paint event is also what drawing the picture sends.
bool TShrinkToFit::eventFilter(QObject* watched, QEvent* event)
{
    if (!FDrawing && event->type() != QEvent::Paint && IsInWidget(watched))
        FPicture->MarkChanged();
    return QWidget::eventFilter(watched, event);
}
