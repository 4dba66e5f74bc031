#pragma once

#include "ClockTime.h"
#include "Colors.h"

#include <QPointF>
#include <QRect>

class QFont;
class QPainter;

// Where a face stands in the rectangle it is drawn into: its centre and radius, in the
// painter's coordinates. Room for the helper numbers is always kept around the dial, so that a
// face is as large with them as without.
struct TClockPlacement
{
    QPointF Centre;
    double Radius = 0;

    static TClockPlacement In(const QRectF& target);
    // The point `fraction` of the radius out from the centre at `degrees` clockwise from 12.
    QPointF At(double degrees, double fraction) const;
};

// One clock face as a value: a dial with sixty minute marks, every fifth longer, the numerals
// 1 to 12, the helper numbers 5, 10, … 55 outside it if asked for, and none, one or both hands
// at a time. It draws itself into any rectangle on any painter.
//
// A face is round and its hands stand at any angle, so it is drawn with the painter's smoothed
// shapes rather than the canvas's pixel cells, which are made for upright marks.
class TClockFace
{
public:
    enum class THands { None, ShortOnly, Both };

    TClockFace(TClockTime time, THands hands = THands::Both, bool helperNumbers = false,
        TColor handColor = clBlack);

    TClockTime Time() const { return FTime; }
    THands Hands() const { return FHands; }
    bool HelperNumbers() const { return FHelperNumbers; }
    TColor HandColor() const { return FHandColor; }
    TColor LongHandColor() const { return FLongHandColor; }

    // The long hand in a colour of its own; it takes the hand colour at first.
    void SetLongHandColor(TColor color);

    // Clockwise from 12, in degrees: the short hand at (h mod 12 + m/60) × 30, the long one at
    // m × 6.
    static double ShortHandDegrees(TClockTime time);
    static double LongHandDegrees(TClockTime time);

    // The hands' lengths and widths, and the ends of the marks, as fractions of the radius.
    static constexpr double LongHandLength = 0.84;
    static constexpr double ShortHandLength = 0.52;
    static constexpr double LongHandWidth = 0.035;
    static constexpr double ShortHandWidth = 0.075;
    static constexpr double MinuteMarkInner = 0.93;
    static constexpr double FiveMinuteMarkInner = 0.86;
    static constexpr double NumeralRadius = 0.71;
    static constexpr double NumeralPixels = 0.25;
    // Around the dial, for the helper numbers: the radius of the whole drawing over the dial's.
    static constexpr double HelperRoom = 1.22;

    // The size of the rectangle a clock sheet gives a face, in the sheet's pixels.
    static constexpr int SheetSide = 244;

    void Paint(QPainter& painter, const QRect& target) const;
    void Paint(QPainter& painter, const QRectF& target) const;

    // The face of the numerals and of the helper numbers at `pixels`.
    static QFont NumeralFont(double pixels);

private:
    void DrawDial(QPainter& painter, const TClockPlacement& place) const;
    void DrawMinuteMarks(QPainter& painter, const TClockPlacement& place) const;
    void DrawNumerals(QPainter& painter, const TClockPlacement& place) const;
    void DrawHelperNumbers(QPainter& painter, const TClockPlacement& place) const;
    void DrawHand(QPainter& painter, const TClockPlacement& place, double degrees, double length,
        double width, TColor color) const;
    void DrawHub(QPainter& painter, const TClockPlacement& place) const;

    TClockTime FTime;
    THands FHands;
    bool FHelperNumbers;
    TColor FHandColor;
    TColor FLongHandColor;
};

// The colour of the hands an answer key draws: red, or a dark grey on a page for a black-and-
// white printer, where red would print as a mid grey hard to tell from the marks.
constexpr TColor clKeyHands = 0x0000FF;
constexpr TColor clKeyHandsInBlackAndWhite = 0x555555;
constexpr TColor KeyHandColor(bool blackAndWhite)
{
    return blackAndWhite ? clKeyHandsInBlackAndWhite : clKeyHands;
}
