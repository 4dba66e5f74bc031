#pragma once

#include "Colors.h"
#include "CupKinds.h"

#include <QtGlobal>

class QPainter;
class QRect;

// Everything a measuring cup's drawing depends on, as a value: the beaker's shape in gauge
// pixels, its scale, its liquid and the background it stands on. A cup drawn from the same look
// into the same rectangle is the same picture, on the screen or on any page.
struct TCupLook
{
    TColor Background = clWindow;
    TColor LiquidColor = clAqua;
    quint8 FontSizecc = 12;
    quint8 Margin = 5;
    quint8 ROutside = 10;
    quint8 RInside = 5;
    quint8 BelowFromTop = 10;
    CupKinds::TTypeScaleCount TypeScaleCount = CupKinds::scLot;
    CupKinds::TTypeUnitKind TypeUnitKind = CupKinds::ukJapanese;
    CupKinds::TTypeBeakerCapacity TypeBeakerCapacity = CupKinds::bc0100;
    qint32 Value = 0;
    qint32 ValueMin = 0;
    qint32 ValueMax = 100;
    quint8 WidthOutline = 1;
    // A fifth, a quarter and a third of the width of a cup of 260 pixels inside its margins.
    quint8 LengthScaleShort = 50;
    quint8 LengthScaleMedium = 63;
    quint8 LengthScaleLong = 83;
    quint8 WidthScaleShort = 1;
    quint8 WidthScaleMedium = 1;
    quint8 WidthScaleLong = 1;
};

// The largest amount a cup of `capacity` shows.
qint32 CupValueMax(CupKinds::TTypeBeakerCapacity capacity);

// Draws the cup `look` describes, without its background, into `target` on any painter, laid
// out in gauge pixels and rounded to the pixels of the painter's device.
void PaintMeasuringCup(QPainter& painter, const QRect& target, const TCupLook& look);
