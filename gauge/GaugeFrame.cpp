#include "GaugeFrame.h"

// The caption's bottom is never negative (margin, gap and font size are not), so rounding it
// whole gives the same row as rounding its height first.
TGaugeFrame ComputeGaugeFrame(
    qint32 height, qint32 margin, qint32 rOutside, qint32 belowFromTop, qint32 fontSize)
{
    TGaugeFrame frame;
    frame.CaptionTopY = margin + belowFromTop - fontSize;
    frame.CaptionBottomY = frame.CaptionTopY + fontSize * 1.5;
    frame.ScaleBottomY = height - margin;
    frame.ScaleTopY = margin + rOutside + belowFromTop;
    return frame;
}

// Divide, multiply, add, in that order: the rounding of the half rows depends on it.
double ValueToY(qint32 value, qint32 valueMin, qint32 valueMax, const TGaugeFrame& frame)
{
    const qint64 range = qint64(valueMax) - valueMin;
    if (range <= 0)
        return frame.ScaleBottomY;
    const qint64 offset = qint64(value) - valueMin;
    const double height = frame.ScaleTopY - frame.ScaleBottomY;
    return double(offset) / double(range) * height + frame.ScaleBottomY;
}
