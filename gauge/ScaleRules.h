#pragma once

#include "Canvas.h"
#include "CupKinds.h"

#include <vector>

struct TGaugeFrame;

// Which values of the scale carry which graduation line, by capacity and density, and where the
// numbers and the unit caption stand.

enum class TLineClass { Short, Medium, Long };

// A line at every multiple of MultipleOf that is no multiple of NotMultipleOf (0: no exception),
// painted with the width of the class Pen. MultipleOf 0: no line of this class.
struct TLineRule
{
    qint32 MultipleOf;
    qint32 NotMultipleOf;
    TLineClass Pen;
};

struct TScaleRule
{
    TLineRule Short;
    TLineRule Medium;
    TLineRule Long;
};

const TScaleRule& ScaleRule(
    CupKinds::TTypeBeakerCapacity capacity, CupKinds::TTypeScaleCount density);

// Only multiples of this step can carry a line at the capacity.
qint32 CapacityStep(CupKinds::TTypeBeakerCapacity capacity);

// The remainder takes the sign of the value, so 0, -10 and -20 are multiples of 10.
constexpr bool IsMultipleOf(qint32 value, qint32 n)
{
    return n != 0 && value % n == 0;
}

// One graduation line in drawing order. A long line carries the two numbers.
struct TScaleMark
{
    qint32 Value;
    TLineClass Line;
    TLineClass Pen;
};

// Every line from valueMin + 1 up to valueMax, ascending; at one value short, medium, long.
std::vector<TScaleMark> ScaleMarks(CupKinds::TTypeBeakerCapacity capacity,
    CupKinds::TTypeScaleCount density, qint32 valueMin, qint32 valueMax);

// The number boxes beside a line whose exact row is y, in a gauge `width` wide. Boxes are exact;
// the canvas rounds their edges to the device's pixels.
TRectF RightNumberBox(qint32 width, qint32 fontSize, double y);
TRectF LeftNumberBox(qint32 width, qint32 fontSize, double y);

// The caption boxes, each centred 15 pixels right of the number column below it.
TRectF RightCaptionBox(qint32 width, qint32 fontSize, const TGaugeFrame& frame);
TRectF LeftCaptionBox(qint32 width, qint32 fontSize, const TGaugeFrame& frame);
