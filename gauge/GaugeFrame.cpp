#include "GaugeFrame.h"

#include "RoundHalfAway.h"

TGaugeFrame ComputeGaugeFrame(
    qint32 height, qint32 margin, qint32 rOutside, qint32 belowFromTop, qint32 fontSize)
{
    TGaugeFrame frame;
    frame.CaptionTopY = RoundHalfAway(margin + belowFromTop - fontSize);
    frame.CaptionBottomY = frame.CaptionTopY + RoundHalfAway(fontSize * 1.5L);
    frame.ScaleBottomY = height - margin;
    frame.ScaleTopY = margin + rOutside + belowFromTop;
    return frame;
}

// Divide, multiply, add, in that order: the rounding of the half rows depends on it.
double ValueToYExact(qint32 value, qint32 valueMin, qint32 valueMax, const TGaugeFrame& frame)
{
    const qint64 range = qint64(valueMax) - valueMin;
    if (range <= 0)
        return frame.ScaleBottomY;
    const qint64 offset = qint64(value) - valueMin;
    const qint64 height = qint64(frame.ScaleTopY) - frame.ScaleBottomY;
    return double(offset) / double(range) * double(height) + double(frame.ScaleBottomY);
}

qint32 ValueToY(qint32 value, qint32 valueMin, qint32 valueMax, const TGaugeFrame& frame)
{
    return RoundHalfAway(ValueToYExact(value, valueMin, valueMax, frame));
}
