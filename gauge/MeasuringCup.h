#pragma once

#include "Colors.h"
#include "CupDrawing.h"
#include "CupKinds.h"

#include <QString>
#include <QWidget>

class QPainter;

// A measuring cup that draws itself: a beaker filled with liquid up to Value, a graduation scale
// with numbers and a unit caption. Every effective property assignment repaints it (Qt gathers
// several into one paint) and then raises OnChange.
class TMeasuringCup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(TColor LiquidColor READ LiquidColor WRITE SetLiquidColor NOTIFY OnChange)
    Q_PROPERTY(quint8 FontSizecc READ FontSizecc WRITE SetFontSizecc NOTIFY OnChange)
    Q_PROPERTY(quint8 Margin READ Margin WRITE SetMargin NOTIFY OnChange)
    Q_PROPERTY(quint8 ROutside READ ROutside WRITE SetROutside NOTIFY OnChange)
    Q_PROPERTY(quint8 RInside READ RInside WRITE SetRInside NOTIFY OnChange)
    Q_PROPERTY(quint8 BelowFromTop READ BelowFromTop WRITE SetBelowFromTop NOTIFY OnChange)
    Q_PROPERTY(CupKinds::TTypeScaleCount TypeScaleCount READ TypeScaleCount WRITE SetTypeScaleCount
            NOTIFY OnChange)
    Q_PROPERTY(CupKinds::TTypeUnitKind TypeUnitKind READ TypeUnitKind WRITE SetTypeUnitKind NOTIFY
            OnChange)
    Q_PROPERTY(CupKinds::TTypeBeakerCapacity TypeBeakerCapacity READ TypeBeakerCapacity WRITE
            SetTypeBeakerCapacity NOTIFY OnChange)
    Q_PROPERTY(qint32 Value READ Value WRITE SetValue NOTIFY OnChange)
    Q_PROPERTY(qint32 ValueMax READ ValueMax WRITE SetValueMax NOTIFY OnChange)
    Q_PROPERTY(qint32 ValueMin READ ValueMin WRITE SetValueMin NOTIFY OnChange)
    Q_PROPERTY(quint8 WidthOutline READ WidthOutline WRITE SetWidthOutline NOTIFY OnChange)
    Q_PROPERTY(
        quint8 LengthScaleShort READ LengthScaleShort WRITE SetLengthScaleShort NOTIFY OnChange)
    Q_PROPERTY(
        quint8 LengthScaleMedium READ LengthScaleMedium WRITE SetLengthScaleMedium NOTIFY OnChange)
    Q_PROPERTY(quint8 LengthScaleLong READ LengthScaleLong WRITE SetLengthScaleLong NOTIFY OnChange)
    Q_PROPERTY(quint8 WidthScaleShort READ WidthScaleShort WRITE SetWidthScaleShort NOTIFY OnChange)
    Q_PROPERTY(
        quint8 WidthScaleMedium READ WidthScaleMedium WRITE SetWidthScaleMedium NOTIFY OnChange)
    Q_PROPERTY(quint8 WidthScaleLong READ WidthScaleLong WRITE SetWidthScaleLong NOTIFY OnChange)

public:
    using TTypeBeakerCapacity = CupKinds::TTypeBeakerCapacity;
    using TTypeScaleCount = CupKinds::TTypeScaleCount;
    using TTypeUnitKind = CupKinds::TTypeUnitKind;

    // The highest ValueMax an assignment stores: ten times the largest capacity. Together with
    // the floor of ValueMin it keeps the scale below about ten thousand values per paint.
    static constexpr qint32 kValueMaxLimit = 10000;
    static constexpr qint32 kValueMinFloor = -20;

    explicit TMeasuringCup(QWidget* parent = nullptr);

    TColor Color() const;
    bool ParentColor() const { return FParentColor; }
    TColor LiquidColor() const { return FLook.LiquidColor; }
    quint8 FontSizecc() const { return FLook.FontSizecc; }
    quint8 Margin() const { return FLook.Margin; }
    quint8 ROutside() const { return FLook.ROutside; }
    quint8 RInside() const { return FLook.RInside; }
    quint8 BelowFromTop() const { return FLook.BelowFromTop; }
    TTypeScaleCount TypeScaleCount() const { return FLook.TypeScaleCount; }
    TTypeUnitKind TypeUnitKind() const { return FLook.TypeUnitKind; }
    TTypeBeakerCapacity TypeBeakerCapacity() const { return FLook.TypeBeakerCapacity; }
    qint32 Value() const { return FLook.Value; }
    qint32 ValueMax() const { return FLook.ValueMax; }
    qint32 ValueMin() const { return FLook.ValueMin; }
    quint8 WidthOutline() const { return FLook.WidthOutline; }
    quint8 LengthScaleShort() const { return FLook.LengthScaleShort; }
    quint8 LengthScaleMedium() const { return FLook.LengthScaleMedium; }
    quint8 LengthScaleLong() const { return FLook.LengthScaleLong; }
    quint8 WidthScaleShort() const { return FLook.WidthScaleShort; }
    quint8 WidthScaleMedium() const { return FLook.WidthScaleMedium; }
    quint8 WidthScaleLong() const { return FLook.WidthScaleLong; }

    void SetColor(TColor color);
    void SetParentColor(bool parentColor);
    void SetLiquidColor(TColor color);
    void SetFontSizecc(quint8 size);
    void SetMargin(quint8 margin);
    void SetROutside(quint8 rOutside);
    void SetRInside(quint8 rInside);
    void SetBelowFromTop(quint8 belowFromTop);
    void SetTypeScaleCount(TTypeScaleCount count);
    void SetTypeUnitKind(TTypeUnitKind kind);
    void SetTypeBeakerCapacity(TTypeBeakerCapacity capacity);
    void SetValue(qint32 value);
    void SetValueMax(qint32 valueMax);
    void SetValueMin(qint32 valueMin);
    void SetWidthOutline(quint8 width);
    void SetLengthScaleShort(quint8 length);
    void SetLengthScaleMedium(quint8 length);
    void SetLengthScaleLong(quint8 length);
    void SetWidthScaleShort(quint8 width);
    void SetWidthScaleMedium(quint8 width);
    void SetWidthScaleLong(quint8 width);

    // Asks for a repaint of the whole gauge; the paint comes later, once for all requests.
    // Virtual as the control's repaint request is: a derived control may widen it.
    virtual void Invalidate();

    // Draws the gauge, without its background, into `target` on any painter, laid out in gauge
    // pixels and rounded to the pixels of the painter's device: the screen through paintEvent, a
    // page through QWidget::render, a cell of a sheet that holds several. Draws from the
    // properties and the target's size alone.
    void Paint(QPainter& painter, const QRect& target) const;
    // What Paint draws, as a value, on the background the cup stands on.
    TCupLook Look() const;

    QSize sizeHint() const override;

signals:
    void OnChange(TMeasuringCup* Sender);

protected:
    void Change();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ComputeScaleLengths();
    void Changed();

    TColor FColor = clWindow;
    bool FParentColor = true;
    // The size the scale lengths were last computed for: Qt delivers the first resize of a
    // hidden widget when it is shown, which is no change of size.
    QSize FScaledSize;

    TCupLook FLook;
};
