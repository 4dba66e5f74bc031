#pragma once

#include <QtGlobal>

// The rows that place scale and caption in one paint, computed from the gauge's size and
// settings at the start of the paint and handed to every step of it. They are exact, in the
// gauge's pixels; the canvas rounds them to the pixels of the device it draws on, so on the
// screen they fall on the rows a whole-pixel frame gives.
struct TGaugeFrame
{
    double CaptionTopY = 0; // top of the caption boxes; negative for a large font
    double CaptionBottomY = 0;
    double ScaleBottomY = 0; // row of ValueMin: the beaker's bottom line
    double ScaleTopY = 0; // row of ValueMax: the top graduation
};

TGaugeFrame ComputeGaugeFrame(
    qint32 height, qint32 margin, qint32 rOutside, qint32 belowFromTop, qint32 fontSize);

// The exact row of a value on the scale; the lines, the liquid and the number boxes are all
// placed from it. A range that is not positive has no scale: every value then lies on
// ScaleBottomY.
double ValueToY(qint32 value, qint32 valueMin, qint32 valueMax, const TGaugeFrame& frame);
