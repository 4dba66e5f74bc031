#include "ClockFace.h"

#include "Faces.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

constexpr int MinuteMarks = 60;
constexpr int MinutesPerNumeral = 5;
constexpr double DegreesPerHour = 360.0 / HoursOnTheDial;
constexpr double DegreesPerMinute = 360.0 / MinuteMarks;

// The ink widths, as fractions of the radius.
constexpr double DialWidth = 0.025;
constexpr double MinuteMarkWidth = 0.012;
constexpr double FiveMinuteMarkWidth = 0.03;
constexpr double HubRadius = 0.055;
// The helper numbers: smaller than the numerals, midway in the room kept around the dial.
constexpr double HelperPixels = 0.13;
constexpr double HelperRadius = (1 + TClockFace::HelperRoom) / 2 + 0.005;

QPen InkPen(TColor color, double width)
{
    QPen pen(ColorToQColor(color));
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// `text` with the middle of its ink at `centre`.
void DrawCentredText(QPainter& painter, const QString& text, QPointF centre)
{
    const QRectF ink = QFontMetricsF(painter.font()).tightBoundingRect(text);
    painter.drawText(centre - ink.center(), text);
}

} // namespace

TClockPlacement TClockPlacement::In(const QRectF& target)
{
    const double side = std::min(target.width(), target.height());
    return { target.center(), side / 2 / TClockFace::HelperRoom };
}

QPointF TClockPlacement::At(double degrees, double fraction) const
{
    const double radians = qDegreesToRadians(degrees);
    return Centre + QPointF(std::sin(radians), -std::cos(radians)) * (Radius * fraction);
}

TClockFace::TClockFace(TClockTime time, THands hands, bool helperNumbers, TColor handColor)
    : FTime(time)
    , FHands(hands)
    , FHelperNumbers(helperNumbers)
    , FHandColor(handColor)
    , FLongHandColor(handColor)
{ }

// A value's field, stored without a test: a face is not drawn until it is painted.
void TClockFace::SetLongHandColor(TColor color)
{
    FLongHandColor = color;
}

double TClockFace::ShortHandDegrees(TClockTime time)
{
    return (time.Hour % HoursOnTheDial + time.Minute / double(MinutesPerHour)) * DegreesPerHour;
}

double TClockFace::LongHandDegrees(TClockTime time)
{
    return time.Minute * DegreesPerMinute;
}

QFont TClockFace::NumeralFont(double pixels)
{
    // Where Windows' face is missing, IPA's: its 0 is the plain one of the pupils' books, where
    // Ume P Gothic draws a dot inside it and IPAGothic a stroke across it.
    QFont font;
    AskForFace(font,
        { QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
            QStringLiteral("IPAPGothic"), QStringLiteral("Ume P Gothic") });
    font.setPixelSize(std::max(1, qRound(pixels)));
    return font;
}

void TClockFace::Paint(QPainter& painter, const QRect& target) const
{
    Paint(painter, QRectF(target));
}

void TClockFace::Paint(QPainter& painter, const QRectF& target) const
{
    const TClockPlacement place = TClockPlacement::In(target);
    if (place.Radius <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawDial(painter, place);
    DrawMinuteMarks(painter, place);
    DrawNumerals(painter, place);
    if (FHelperNumbers)
        DrawHelperNumbers(painter, place);
    // The short hand first, so that the long one stays whole where they cross.
    if (FHands != THands::None) {
        DrawHand(
            painter, place, ShortHandDegrees(FTime), ShortHandLength, ShortHandWidth, FHandColor);
    }
    if (FHands == THands::Both) {
        DrawHand(
            painter, place, LongHandDegrees(FTime), LongHandLength, LongHandWidth, FLongHandColor);
    }
    DrawHub(painter, place);
    painter.restore();
}

void TClockFace::DrawDial(QPainter& painter, const TClockPlacement& place) const
{
    painter.save();
    painter.setPen(InkPen(clBlack, place.Radius * DialWidth));
    painter.setBrush(Qt::white);
    const double r = place.Radius * (1 - DialWidth / 2);
    painter.drawEllipse(place.Centre, r, r);
    painter.restore();
}

void TClockFace::DrawMinuteMarks(QPainter& painter, const TClockPlacement& place) const
{
    painter.save();
    for (int mark = 0; mark < MinuteMarks; ++mark) {
        const bool fifth = mark % MinutesPerNumeral == 0;
        painter.setPen(
            InkPen(clBlack, place.Radius * (fifth ? FiveMinuteMarkWidth : MinuteMarkWidth)));
        const double degrees = mark * DegreesPerMinute;
        painter.drawLine(place.At(degrees, fifth ? FiveMinuteMarkInner : MinuteMarkInner),
            place.At(degrees, 1 - DialWidth / 2));
    }
    painter.restore();
}

void TClockFace::DrawNumerals(QPainter& painter, const TClockPlacement& place) const
{
    painter.save();
    painter.setFont(NumeralFont(place.Radius * NumeralPixels));
    painter.setPen(ColorToQColor(clBlack));
    for (int numeral = 1; numeral <= HoursOnTheDial; ++numeral) {
        DrawCentredText(
            painter, QString::number(numeral), place.At(numeral * DegreesPerHour, NumeralRadius));
    }
    painter.restore();
}

void TClockFace::DrawHelperNumbers(QPainter& painter, const TClockPlacement& place) const
{
    painter.save();
    painter.setFont(NumeralFont(place.Radius * HelperPixels));
    painter.setPen(ColorToQColor(clBlack));
    for (int numeral = 1; numeral < HoursOnTheDial; ++numeral) {
        DrawCentredText(painter, QString::number(numeral * MinutesPerNumeral),
            place.At(numeral * DegreesPerHour, HelperRadius));
    }
    painter.restore();
}

// A hand from the hub out to `length`, `width` wide, its tip pointed.
void TClockFace::DrawHand(QPainter& painter, const TClockPlacement& place, double degrees,
    double length, double width, TColor color) const
{
    const double half = width / 2;
    const double tipStart = length - width * 1.5;
    // Across the hand: the points half its width to each side of the line at `fraction`.
    const auto side = [&](double fraction, double offset) {
        const double across = std::atan2(offset, fraction);
        const double distance = std::hypot(offset, fraction);
        return place.At(degrees + qRadiansToDegrees(across), distance);
    };
    QPainterPath hand;
    hand.moveTo(side(0, -half));
    hand.lineTo(side(tipStart, -half));
    hand.lineTo(place.At(degrees, length));
    hand.lineTo(side(tipStart, half));
    hand.lineTo(side(0, half));
    hand.closeSubpath();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorToQColor(color));
    painter.drawPath(hand);
    painter.drawEllipse(place.Centre, place.Radius * half, place.Radius * half);
    painter.restore();
}

void TClockFace::DrawHub(QPainter& painter, const TClockPlacement& place) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorToQColor(FHands == THands::None ? clBlack : FHandColor));
    painter.drawEllipse(place.Centre, place.Radius * HubRadius, place.Radius * HubRadius);
    painter.restore();
}
