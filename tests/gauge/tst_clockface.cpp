#include "ClockFace.h"
#include "PageScan.h"
#include "PdfPages.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <cmath>

// The clock face as a printer gets it: faces drawn at the size a clock sheet gives them into a
// PDF file, rendered at 300 dpi as pdftoppm renders it, and measured in millimetres and degrees.

namespace {

constexpr int Dpi = 300;
constexpr double MillimetresPerInch = 25.4;
// The smallest a sheet's pixel prints: its 1028 x 740 pixels fit A4 in landscape less the 12 mm
// margins of a printer on each side, down its 186 mm.
constexpr double MillimetresPerSheetPixel = (210.0 - 2 * 12.0) / 740;
// Faces on one A4 page in portrait, in columns and rows.
constexpr int Columns = 3;
constexpr int Rows = 4;
constexpr int FacesOnAPage = Columns * Rows;

double PagePixels(double millimetres)
{
    return millimetres / MillimetresPerInch * Dpi;
}

double Millimetres(double pagePixels)
{
    return pagePixels / Dpi * MillimetresPerInch;
}

// The target of face `index` of its page, in millimetres from the page's top-left corner.
QRectF TargetOnPage(int index)
{
    const double side = TClockFace::SheetSide * MillimetresPerSheetPixel;
    const int place = index % FacesOnAPage;
    return QRectF(3 + (place % Columns) * side, 3 + (place / Columns) * side, side, side);
}

// The faces drawn into a PDF file, FacesOnAPage a page, each at its target; the pages as
// rendered at 300 dpi.
QList<QImage> Printed(const std::vector<TClockFace>& faces)
{
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("faces.pdf"));
    {
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        const double perMillimetre = writer.resolution() / MillimetresPerInch;
        painter.scale(perMillimetre, perMillimetre);
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (i > 0 && i % FacesOnAPage == 0)
                writer.newPage();
            faces[i].Paint(painter, TargetOnPage(int(i)));
        }
    }
    QList<QImage> pages;
    const int count = int((faces.size() + FacesOnAPage - 1) / FacesOnAPage);
    for (int page = 1; page <= count; ++page)
        pages << RenderPdfPage(file, page, Dpi).convertToFormat(QImage::Format_RGB32);
    return pages;
}

// Where face `index` stands on its rendered page: its centre and the dial's radius in pixels.
TClockPlacement PlacementOnPage(int index)
{
    const QRectF target = TargetOnPage(index);
    const TClockPlacement place = TClockPlacement::In(QRectF(PagePixels(target.left()),
        PagePixels(target.top()), PagePixels(target.width()), PagePixels(target.height())));
    return place;
}

// How strongly a pixel shows a colour: red or blue ink against paper, black and grey.
double Redness(QRgb pixel)
{
    return std::max(0, qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel))) / 255.0;
}

double Blueness(QRgb pixel)
{
    return std::max(0, qBlue(pixel) - std::max(qGreen(pixel), qRed(pixel))) / 255.0;
}

using TStrength = double (*)(QRgb);

// The mean angle, clockwise from 12, of the ink of one strength met on the circle at `fraction`
// of the radius; NaN when none is met. The angles are averaged as directions, so that ink
// across 12 averages to 0.
double InkAngle(const QImage& page, const TClockPlacement& place, double fraction,
    TStrength strength, double* weight = nullptr)
{
    constexpr int Samples = 7200;
    double x = 0;
    double y = 0;
    double total = 0;
    for (int i = 0; i < Samples; ++i) {
        const double degrees = 360.0 * i / Samples;
        const QPointF at = place.At(degrees, fraction);
        const double w = strength(page.pixel(int(at.x()), int(at.y())));
        x += w * std::sin(qDegreesToRadians(degrees));
        y += w * std::cos(qDegreesToRadians(degrees));
        total += w;
    }
    if (weight)
        *weight = total;
    if (total == 0)
        return std::nan("");
    const double angle = qRadiansToDegrees(std::atan2(x, y));
    return angle < 0 ? angle + 360 : angle;
}

double AngleApart(double a, double b)
{
    const double apart = std::fmod(std::abs(a - b), 360.0);
    return std::min(apart, 360 - apart);
}

// How far ink of a strength reaches out from the centre along `degrees`, in pixels, and how
// wide it is across that line at `fraction` of the radius.
double Reach(const QImage& page, const TClockPlacement& place, double degrees, TStrength strength)
{
    double reach = 0;
    for (double f = 0.1; f < 1.0; f += 0.001) {
        const QPointF at = place.At(degrees, f);
        if (strength(page.pixel(int(at.x()), int(at.y()))) > 0.5)
            reach = f * place.Radius;
    }
    return reach;
}

double Width(const QImage& page, const TClockPlacement& place, double degrees, double fraction,
    TStrength strength)
{
    const QPointF middle = place.At(degrees, fraction);
    const QPointF across = place.At(degrees + 90, 1) - place.Centre;
    const QPointF unit = across / std::hypot(across.x(), across.y());
    double width = 0;
    for (double t = -40; t <= 40; t += 0.05) {
        const QPointF at = middle + unit * t;
        width += strength(page.pixel(int(at.x()), int(at.y())));
    }
    return width * 0.05;
}

double Ink(QRgb pixel)
{
    return qGray(pixel) < 128 ? 1 : 0;
}

// The runs of ink met on the circle at `fraction`, as the angles of their middles.
QList<double> InkRunsAround(const QImage& page, const TClockPlacement& place, double fraction)
{
    constexpr int Samples = 14400;
    QList<double> middles;
    int start = -1;
    // Started where no ink lies, midway between the marks of 0 and 1 minutes.
    const double offset = 3;
    for (int i = 0; i <= Samples; ++i) {
        const double degrees = offset + 360.0 * i / Samples;
        const QPointF at = place.At(degrees, fraction);
        const bool ink = i < Samples && Ink(page.pixel(int(at.x()), int(at.y()))) > 0;
        if (ink && start < 0)
            start = i;
        if (!ink && start >= 0) {
            middles << offset + 360.0 * (start + i - 1) / 2 / Samples;
            start = -1;
        }
    }
    return middles;
}

// The box of the ink around numeral `numeral`'s place, inside the ring of the marks.
QRect NumeralInk(const QImage& page, const TClockPlacement& place, int numeral)
{
    const QPointF at = place.At(numeral * 30.0, TClockFace::NumeralRadius);
    const double reach = place.Radius * 0.16;
    QRect box;
    for (int y = int(at.y() - reach); y <= int(at.y() + reach); ++y) {
        for (int x = int(at.x() - reach); x <= int(at.x() + reach); ++x) {
            const double fromCentre = std::hypot(x - place.Centre.x(), y - place.Centre.y());
            if (fromCentre < place.Radius * 0.84 && Ink(page.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestClockFace : public QObject
{
    Q_OBJECT

private slots:
    void handsStandAtTheirTimeOnPaper();
    void dialIsReadableOnA4();
    void shortHandIsShorterAndThickerThanTheLongOne();
    void helperNumbersStandOutsideTheDial();
    void aFaceToDrawOnHasNoHands();
};

// Every minute of twelve hours: the key's face with both hands, the short one blue and the long
// one red so that each can be told apart, and the face a pupil draws the long hand on, which
// shows the short hand alone. The long hand is read beyond the short one's reach, the short
// hand where it stands alone, and on the key's face the short hand's ink lies on its own line.
void TestClockFace::handsStandAtTheirTimeOnPaper()
{
    constexpr double Blue = 0xFF0000;
    constexpr double Tolerance = 0.25; // degrees: the short hand moves 0.5 a minute
    std::vector<TClockFace> faces;
    std::vector<TClockTime> times;
    for (int minutes = 0; minutes < HoursOnTheDial * MinutesPerHour; ++minutes) {
        const TClockTime time = TClockTime::FromMinutes(minutes);
        TClockFace key(time, TClockFace::THands::Both, false, TColor(Blue));
        key.SetLongHandColor(clKeyHands);
        faces.push_back(key);
        faces.emplace_back(time, TClockFace::THands::ShortOnly, false, TColor(Blue));
        times.push_back(time);
    }
    const QList<QImage> pages = Printed(faces);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const TClockTime time = times[i];
        const int keyIndex = int(2 * i);
        const int shortIndex = keyIndex + 1;
        const QImage& keyPage = pages[keyIndex / FacesOnAPage];
        const QImage& shortPage = pages[shortIndex / FacesOnAPage];
        const TClockPlacement keyPlace = PlacementOnPage(keyIndex);
        const TClockPlacement shortPlace = PlacementOnPage(shortIndex);
        const double shortExpected = (time.Hour % 12 + time.Minute / 60.0) * 30;
        const double longExpected = time.Minute * 6.0;
        const QByteArray when = QStringLiteral("%1:%2")
                                    .arg(time.Hour)
                                    .arg(time.Minute, 2, 10, QLatin1Char('0'))
                                    .toLatin1();
        for (double fraction : { 0.65, 0.78 }) {
            const double read = InkAngle(keyPage, keyPlace, fraction, Redness);
            QVERIFY2(AngleApart(read, longExpected) < Tolerance,
                when + " long hand at " + QByteArray::number(read));
        }
        for (double fraction : { 0.25, 0.45 }) {
            const double read = InkAngle(shortPage, shortPlace, fraction, Blueness);
            QVERIFY2(AngleApart(read, shortExpected) < Tolerance,
                when + " short hand at " + QByteArray::number(read));
            QVERIFY2(std::isnan(InkAngle(shortPage, shortPlace, 0.65, Redness)), when);
        }
        // On the key, the short hand's ink lies within its width of its line.
        const double halfWidthDegrees
            = qRadiansToDegrees(std::atan2(TClockFace::ShortHandWidth / 2 + 0.01, 0.35));
        const QPointF probe = keyPlace.At(shortExpected + halfWidthDegrees + 2, 0.35);
        QVERIFY2(Blueness(keyPage.pixel(probe.toPoint())) == 0, when);
        QVERIFY2(
            Blueness(keyPage.pixel(keyPlace.At(shortExpected + 180, 0.35).toPoint())) == 0, when);
    }
}

// At least 45 mm across, sixty minute marks at least 1 mm apart and every fifth longer, the
// numerals 1 to 12 at least 4 mm tall.
void TestClockFace::dialIsReadableOnA4()
{
    const QList<QImage> pages = Printed({ TClockFace({ 10, 10 }, TClockFace::THands::None) });
    const QImage& page = pages[0];
    const TClockPlacement place = PlacementOnPage(0);
    const int row = qRound(place.Centre.y());
    int left = -1;
    int right = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (Ink(page.pixel(x, row)) > 0) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    const double diameter = Millimetres(right - left + 1);
    QVERIFY2(diameter >= 45, qPrintable(QString::number(diameter)));

    const QList<double> minuteMarks = InkRunsAround(page, place, 0.965);
    QCOMPARE(minuteMarks.size(), 60);
    const QList<double> longMarks = InkRunsAround(page, place, 0.895);
    QCOMPARE(longMarks.size(), 12);
    for (int i = 0; i < 12; ++i)
        QVERIFY2(
            std::fmod(longMarks[i] + 0.5, 30.0) < 1.0, qPrintable(QString::number(longMarks[i])));
    // Apart at the inner ends of the short marks, where they stand closest.
    const double innerRadius = Millimetres(place.Radius * TClockFace::MinuteMarkInner);
    for (int i = 0; i < 60; ++i) {
        const double apart
            = qDegreesToRadians(AngleApart(minuteMarks[i], minuteMarks[(i + 1) % 60]))
            * innerRadius;
        QVERIFY2(apart >= 1.0, qPrintable(QString::number(apart)));
    }

    for (int numeral = 1; numeral <= 12; ++numeral) {
        const QRect ink = NumeralInk(page, place, numeral);
        QVERIFY2(ink.isValid(), qPrintable(QString::number(numeral)));
        const double height = Millimetres(ink.height());
        QVERIFY2(height >= 4.0, qPrintable(QStringLiteral("%1: %2 mm").arg(numeral).arg(height)));
    }

    // The 0 of 10 is the plain ring of the pupils' books, with no dot or stroke inside it.
    const QRect ten = NumeralInk(page, place, 10);
    const QRect zero = BoundsOf(page,
        QRect(ten.center().x() + 1, ten.top(), ten.right() - ten.center().x(), ten.height()),
        IsInk);
    const QRect inside(zero.center().x() - zero.width() / 6, zero.center().y() - zero.height() / 6,
        zero.width() / 3, zero.height() / 3);
    QVERIFY2(!BoundsOf(page, inside, IsInk).isValid(), "ink inside the 0 of 10");
}

void TestClockFace::shortHandIsShorterAndThickerThanTheLongOne()
{
    // Apart, at 3:00, so that each is measured alone.
    TClockFace face({ 3, 0 }, TClockFace::THands::Both, false, clKeyHands);
    const QList<QImage> pages = Printed({ face });
    const TClockPlacement place = PlacementOnPage(0);
    const double shortReach = Reach(pages[0], place, 90, Redness);
    const double longReach = Reach(pages[0], place, 0, Redness);
    const double shortWidth = Width(pages[0], place, 90, 0.3, Redness);
    const double longWidth = Width(pages[0], place, 0, 0.3, Redness);
    QVERIFY2(shortReach < 0.75 * longReach,
        qPrintable(QStringLiteral("%1 / %2").arg(shortReach).arg(longReach)));
    QVERIFY2(shortWidth > 1.5 * longWidth,
        qPrintable(QStringLiteral("%1 / %2").arg(shortWidth).arg(longWidth)));
    // The long hand reaches into the minute marks, the short one stays inside the numerals.
    QVERIFY(longReach > place.Radius * 0.8);
    QVERIFY(shortReach < place.Radius * (TClockFace::NumeralRadius - 0.1));
}

void TestClockFace::helperNumbersStandOutsideTheDial()
{
    const QList<QImage> pages = Printed({ TClockFace({ 4, 0 }, TClockFace::THands::None, true),
        TClockFace({ 4, 0 }, TClockFace::THands::None, false) });
    for (int index : { 0, 1 }) {
        const TClockPlacement place = PlacementOnPage(index);
        for (int numeral = 1; numeral <= 12; ++numeral) {
            const QPointF at = place.At(numeral * 30.0, (1 + TClockFace::HelperRoom) / 2);
            const bool helper = AnyWithin(pages[0], at, qRound(place.Radius * 0.04), IsInk);
            const bool expected = index == 0 && numeral < 12;
            QVERIFY2(
                helper == expected, qPrintable(QStringLiteral("%1 at %2").arg(index).arg(numeral)));
        }
    }
}

void TestClockFace::aFaceToDrawOnHasNoHands()
{
    const QList<QImage> pages
        = Printed({ TClockFace({ 8, 20 }, TClockFace::THands::None, false, clKeyHands) });
    const TClockPlacement place = PlacementOnPage(0);
    for (double fraction : { 0.2, 0.35, 0.5 }) {
        double weight = 0;
        InkAngle(pages[0], place, fraction, Ink, &weight);
        QCOMPARE(weight, 0.0);
        InkAngle(pages[0], place, fraction, Redness, &weight);
        QCOMPARE(weight, 0.0);
    }
}

QTEST_MAIN(TestClockFace)
#include "tst_clockface.moc"
