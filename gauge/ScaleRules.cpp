/*
 * Works out where graduation lines, numbers and captions go, without painting anything. A constant
 * table indexed by capacity and density gives three line rules; ScaleMarks tests each value of the
 * range against them and returns the lines in drawing order. The box functions place text around
 * columns at one third and two thirds of the width, taking the caption rows from the frame.
 */
#include "ScaleRules.h"

#include "GaugeFrame.h"

namespace {

using TClass = TLineClass;
constexpr TLineRule kNone = { 0, 0, TClass::Short };

// Rows by capacity (100, 200, 500, 1000 cc), within each by density (few, medium, lot). Only
// the lot density paints long lines with their own width; the others use their finer class's.
constexpr TScaleRule kScaleRules[4][3] = {
    {
        { kNone, { 5, 10, TClass::Medium }, { 10, 0, TClass::Medium } },
        { { 2, 10, TClass::Short }, kNone, { 10, 0, TClass::Short } },
        { { 1, 5, TClass::Short }, { 5, 10, TClass::Medium }, { 10, 0, TClass::Long } },
    },
    {
        { kNone, { 10, 20, TClass::Medium }, { 20, 0, TClass::Medium } },
        { { 4, 20, TClass::Short }, kNone, { 20, 0, TClass::Short } },
        { { 2, 10, TClass::Short }, { 10, 20, TClass::Medium }, { 20, 0, TClass::Long } },
    },
    {
        // The medium line stands at every 50, so at the hundreds the long line covers it.
        { kNone, { 50, 0, TClass::Medium }, { 100, 0, TClass::Medium } },
        { { 20, 100, TClass::Short }, kNone, { 100, 0, TClass::Short } },
        { { 10, 50, TClass::Short }, kNone, { 50, 0, TClass::Long } },
    },
    {
        { kNone, { 50, 100, TClass::Medium }, { 100, 0, TClass::Medium } },
        { { 20, 100, TClass::Short }, kNone, { 100, 0, TClass::Short } },
        { { 10, 50, TClass::Short }, { 50, 100, TClass::Medium }, { 100, 0, TClass::Long } },
    },
};

// Each step must divide every MultipleOf in its capacity's rows, or ScaleMarks would skip lines
// that the rules ask for.
constexpr qint32 kCapacitySteps[4] = { 1, 2, 10, 10 };

// With { 5, 10 }, 15 holds but 20 does not; kNone never holds, as IsMultipleOf rejects a divisor
// of 0.
bool Holds(const TLineRule& rule, qint32 value)
{
    return IsMultipleOf(value, rule.MultipleOf)
        && (rule.NotMultipleOf == 0 || !IsMultipleOf(value, rule.NotMultipleOf));
}

} // namespace

const TScaleRule& ScaleRule(
    CupKinds::TTypeBeakerCapacity capacity, CupKinds::TTypeScaleCount density)
{
    // Both enumerators are used as plain indexes, so their values must follow the table's row and
    // column order.
    return kScaleRules[capacity][density];
}

qint32 CapacityStep(CupKinds::TTypeBeakerCapacity capacity)
{
    return kCapacitySteps[capacity];
}

std::vector<TScaleMark> ScaleMarks(CupKinds::TTypeBeakerCapacity capacity,
    CupKinds::TTypeScaleCount density, qint32 valueMin, qint32 valueMax)
{
    std::vector<TScaleMark> marks;
    const TScaleRule& rule = ScaleRule(capacity, density);
    const qint32 step = CapacityStep(capacity);
    // The 64-bit counter cannot overflow at either end of the qint32 range. An empty or reversed
    // range yields no marks, and with a negative valueMin the value 0 gets its lines too.
    for (qint64 v = qint64(valueMin) + 1; v <= valueMax; ++v) {
        const auto value = qint32(v);
        if (!IsMultipleOf(value, step))
            continue;
        // The three tests are independent, so one value can yield several marks.
        if (Holds(rule.Short, value))
            marks.push_back({ value, TLineClass::Short, rule.Short.Pen });
        if (Holds(rule.Medium, value))
            marks.push_back({ value, TLineClass::Medium, rule.Medium.Pen });
        if (Holds(rule.Long, value))
            marks.push_back({ value, TLineClass::Long, rule.Long.Pen });
    }
    return marks;
}

TRectF RightNumberBox(qint32 width, qint32 fontSize, double y)
{
    // At width 300 and font size 12 the column is 200 and the box runs from 188 to 236, centred on
    // 212.
    const double column = width / 2.0 + width / 6.0;
    const double halfHeight = 2.0 * fontSize / 3.0;
    return { column - fontSize, y - halfHeight, column + 3.0 * fontSize, y + halfHeight };
}

TRectF LeftNumberBox(qint32 width, qint32 fontSize, double y)
{
    // The same sizes give column 100 and a box from 40 to 88.
    const double column = width / 2.0 - width / 6.0;
    const double halfHeight = 2.0 * fontSize / 3.0;
    return { column - 5.0 * fontSize, y - halfHeight, column - fontSize, y + halfHeight };
}

TRectF RightCaptionBox(qint32 width, qint32 fontSize, const TGaugeFrame& frame)
{
    const double column = width / 2.0 + width / 6.0;
    // Six font sizes wide against the numbers' four: 191 to 263 in that example, centred on 227.
    // The 15 stays fixed whatever the font size.
    return { column - 2.0 * fontSize + 15, frame.CaptionTopY, column + 4.0 * fontSize + 15,
        frame.CaptionBottomY };
}

TRectF LeftCaptionBox(qint32 width, qint32 fontSize, const TGaugeFrame& frame)
{
    const double column = width / 2.0 - width / 6.0;
    return { column - 6.0 * fontSize + 15, frame.CaptionTopY, column + 15,
        frame.CaptionBottomY };
}
