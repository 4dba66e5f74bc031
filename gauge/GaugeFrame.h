#pragma once

#include <QtGlobal>

// The rows that place scale and caption in one paint, computed from the gauge's size and
// settings at the start of the paint and handed to every step of it.
struct TGaugeFrame
{
    qint32 CaptionTopY = 0; // top of the caption boxes; negative for a large font
    qint32 CaptionBottomY = 0;
    qint32 ScaleBottomY = 0; // row of ValueMin: the beaker's bottom line
    qint32 ScaleTopY = 0; // row of ValueMax: the top graduation
};

TGaugeFrame ComputeGaugeFrame(
    qint32 height, qint32 margin, qint32 rOutside, qint32 belowFromTop, qint32 fontSize);

// The exact row of a value on the scale, before rounding; the number boxes are placed from it.
// A range that is not positive has no scale: every value then lies on ScaleBottomY.
double ValueToYExact(qint32 value, qint32 valueMin, qint32 valueMax, const TGaugeFrame& frame);

// The pixel row of a value: the exact row rounded with halves away from zero.
qint32 ValueToY(qint32 value, qint32 valueMin, qint32 valueMax, const TGaugeFrame& frame);
