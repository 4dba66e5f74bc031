#include "MeasuringCup.h"

#include "CupDrawing.h"
#include "MeasuringCupAccessible.h"
#include "RoundHalfAway.h"
#include "ShrunkAccessible.h"

#include <QAccessible>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {

constexpr int kInitialWidth = 260;
constexpr int kInitialHeight = 280;

} // namespace

TMeasuringCup::TMeasuringCup(QWidget* parent)
    : QWidget(parent)
{
    resize(kInitialWidth, kInitialHeight);
    ComputeScaleLengths();
    // Qt paints every widget through its back buffer: nothing to switch on for a flicker-free
    // repaint. The whole area is painted, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool accessible
        = (InstallAccessibleFactory(&TMeasuringCupAccessible::Create), true);
    Q_UNUSED(accessible);
    setAccessibleName(QStringLiteral("計量カップ"));
}

TColor TMeasuringCup::Color() const
{
    if (FParentColor && parentWidget()) {
        const QWidget* parent = parentWidget();
        return QColorToColor(parent->palette().color(parent->backgroundRole()));
    }
    return FColor;
}

// The colour is the toolkit's own property: it repaints, but raises no OnChange.
void TMeasuringCup::SetColor(TColor color)
{
    if (color == Color())
        return;
    FColor = color;
    FParentColor = false;
    Invalidate();
}

void TMeasuringCup::SetParentColor(bool parentColor)
{
    if (parentColor == FParentColor)
        return;
    if (!parentColor)
        FColor = Color(); // keeps the colour it has been showing
    FParentColor = parentColor;
    Invalidate();
}

void TMeasuringCup::SetLiquidColor(TColor color)
{
    if (color == FLook.LiquidColor)
        return;
    FLook.LiquidColor = color;
    Changed();
}

void TMeasuringCup::SetFontSizecc(quint8 size)
{
    if (size == FLook.FontSizecc)
        return;
    FLook.FontSizecc = size;
    Changed();
}

void TMeasuringCup::SetMargin(quint8 margin)
{
    if (margin == FLook.Margin)
        return;
    FLook.Margin = margin;
    Changed();
}

void TMeasuringCup::SetROutside(quint8 rOutside)
{
    if (rOutside == FLook.ROutside)
        return;
    FLook.ROutside = rOutside;
    Changed();
}

void TMeasuringCup::SetRInside(quint8 rInside)
{
    if (rInside == FLook.RInside)
        return;
    FLook.RInside = rInside;
    Changed();
}

void TMeasuringCup::SetBelowFromTop(quint8 belowFromTop)
{
    if (belowFromTop == FLook.BelowFromTop)
        return;
    FLook.BelowFromTop = belowFromTop;
    Changed();
}

void TMeasuringCup::SetTypeScaleCount(TTypeScaleCount count)
{
    if (count == FLook.TypeScaleCount)
        return;
    FLook.TypeScaleCount = count;
    Changed();
}

// No equality test: the worksheet relies on a repaint and a notification every time.
void TMeasuringCup::SetTypeUnitKind(TTypeUnitKind kind)
{
    FLook.TypeUnitKind = kind;
    Changed();
}

// No equality test. Writes ValueMax directly, past its own rules: Value may stay above it until
// the next Value assignment, which the worksheet makes right after a change of capacity.
void TMeasuringCup::SetTypeBeakerCapacity(TTypeBeakerCapacity capacity)
{
    FLook.ValueMax = CupValueMax(capacity);
    FLook.TypeBeakerCapacity = capacity;
    Changed();
}

// Compared before limiting: a request that limits to the current value still notifies, and one
// equal to a Value left above ValueMax keeps it there. The lower limit is applied last and wins.
void TMeasuringCup::SetValue(qint32 value)
{
    if (value == FLook.Value)
        return;
    qint32 limited = value;
    if (limited > FLook.ValueMax)
        limited = FLook.ValueMax;
    if (limited < FLook.ValueMin)
        limited = FLook.ValueMin;
    FLook.Value = limited;
    Changed();
}

// No equality test. Kept within kValueMinFloor + 1 .. kValueMaxLimit, so that the ValueMin it
// may lower stays at its floor or above and the scale stays a few thousand values long.
void TMeasuringCup::SetValueMax(qint32 valueMax)
{
    FLook.ValueMax = std::clamp(valueMax, kValueMinFloor + 1, kValueMaxLimit);
    if (FLook.ValueMax <= FLook.ValueMin)
        FLook.ValueMin = FLook.ValueMax - 1;
    if (FLook.Value > FLook.ValueMax)
        FLook.Value = FLook.ValueMax;
    Changed();
}

// No equality test, and no comparison with ValueMax: a range that is not positive draws no
// liquid and no scale (see Paint).
void TMeasuringCup::SetValueMin(qint32 valueMin)
{
    FLook.ValueMin = std::max(valueMin, kValueMinFloor);
    if (FLook.Value < FLook.ValueMin)
        FLook.Value = FLook.ValueMin;
    Changed();
}

void TMeasuringCup::SetWidthOutline(quint8 width)
{
    if (width == FLook.WidthOutline)
        return;
    FLook.WidthOutline = width;
    Changed();
}

void TMeasuringCup::SetLengthScaleShort(quint8 length)
{
    if (length == FLook.LengthScaleShort)
        return;
    FLook.LengthScaleShort = length;
    Changed();
}

void TMeasuringCup::SetLengthScaleMedium(quint8 length)
{
    if (length == FLook.LengthScaleMedium)
        return;
    FLook.LengthScaleMedium = length;
    Changed();
}

void TMeasuringCup::SetLengthScaleLong(quint8 length)
{
    if (length == FLook.LengthScaleLong)
        return;
    FLook.LengthScaleLong = length;
    Changed();
}

void TMeasuringCup::SetWidthScaleShort(quint8 width)
{
    if (width == FLook.WidthScaleShort)
        return;
    FLook.WidthScaleShort = width;
    Changed();
}

void TMeasuringCup::SetWidthScaleMedium(quint8 width)
{
    if (width == FLook.WidthScaleMedium)
        return;
    FLook.WidthScaleMedium = width;
    Changed();
}

void TMeasuringCup::SetWidthScaleLong(quint8 width)
{
    if (width == FLook.WidthScaleLong)
        return;
    FLook.WidthScaleLong = width;
    Changed();
}

void TMeasuringCup::Invalidate()
{
    update();
}

void TMeasuringCup::Change()
{
    emit OnChange(this);
}

void TMeasuringCup::Changed()
{
    Invalidate();
    if (QAccessible::isActive()) { // the description tells the amount and the capacity
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    Change();
}

QSize TMeasuringCup::sizeHint() const
{
    return QSize(kInitialWidth, kInitialHeight);
}

// A fifth, a quarter and a third of the width inside the margins; only the low eight bits are
// kept, as the lengths are 8-bit.
void TMeasuringCup::ComputeScaleLengths()
{
    const long double span = width() - 2 * FLook.Margin;
    FLook.LengthScaleShort = quint8(RoundHalfAway(span / 5));
    FLook.LengthScaleMedium = quint8(RoundHalfAway(span / 4));
    FLook.LengthScaleLong = quint8(RoundHalfAway(span / 3));
    FScaledSize = size();
}

void TMeasuringCup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size() == FScaledSize)
        return;
    ComputeScaleLengths();
    Changed();
}

void TMeasuringCup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(Color()));
    Paint(painter, rect());
}

TCupLook TMeasuringCup::Look() const
{
    TCupLook look = FLook;
    look.Background = Color();
    return look;
}

void TMeasuringCup::Paint(QPainter& painter, const QRect& target) const
{
    PaintMeasuringCup(painter, target, Look());
}
