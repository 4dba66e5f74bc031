#include "ClockSheet.h"
#include "KindSheet.h"
#include "KindTable.h"
#include "PdfPages.h"
#include "SheetPrinting.h"
#include "SheetShape.h"
#include "WrittenProblems.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <cmath>

// Clock sheets as a printer gets them: saved as a PDF file on A4 inside the margins of a printer
// that keeps 12 mm, rendered at 300 dpi, every face measured where the page put it.

namespace {

constexpr int Dpi = 300;
constexpr double Margins = 12; // mm

QPageLayout PrinterPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(Margins, Margins, Margins, Margins), QPageLayout::Millimeter);
}

// The sheet's pixels on the rendered page.
QTransform OnRendering()
{
    return SheetOnPage(PrinterPage(), PdfWriterResolution(), TSheetShape::ScreenSize, Dpi);
}

// A face's centre and dial radius on the rendering: its rectangle on the sheet, in the area of
// the problems, mapped onto the page.
TClockPlacement OnPage(const QRect& face)
{
    const QRect onSheet = face.translated(TWrittenProblems::Area.topLeft());
    return TClockPlacement::In(OnRendering().mapRect(QRectF(onSheet)));
}

// The area of the problems as the sheet paints them, from its own top-left corner.
QRect ProblemArea()
{
    return QRect(QPoint(), TClockSheet::Area.size());
}

QImage Rendered(const std::vector<TSheetPage>& pages, int page)
{
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("clocks.pdf"));
    if (!SaveSheetsAsPdf(file, PrinterPage(), pages))
        return {};
    return RenderPdfPage(file, page, Dpi).convertToFormat(QImage::Format_RGB32);
}

double Redness(QRgb pixel)
{
    return std::max(0, qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel))) / 255.0;
}

double Blackness(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)
        ? (255 - qGray(pixel)) / 255.0
        : 0;
}

// The mean direction, clockwise from 12, of the ink met on the circle at `fraction` of the
// radius, weighted by how strongly each pixel shows it; NaN where none is met.
double InkAngle(
    const QImage& page, const TClockPlacement& place, double fraction, double (*strength)(QRgb))
{
    constexpr int Samples = 7200;
    double x = 0;
    double y = 0;
    for (int i = 0; i < Samples; ++i) {
        const double degrees = 360.0 * i / Samples;
        const QPointF at = place.At(degrees, fraction);
        const double w = strength(page.pixel(at.toPoint()));
        x += w * std::sin(qDegreesToRadians(degrees));
        y += w * std::cos(qDegreesToRadians(degrees));
    }
    if (x == 0 && y == 0)
        return std::nan("");
    const double angle = qRadiansToDegrees(std::atan2(x, y));
    return angle < 0 ? angle + 360 : angle;
}

double AngleApart(double a, double b)
{
    const double apart = std::fmod(std::abs(a - b), 360.0);
    return std::min(apart, 360 - apart);
}

// Across the dial through its centre, from the first dark pixel to the last, in mm.
double DialMillimetres(const QImage& page, const TClockPlacement& place)
{
    const int y = qRound(place.Centre.y());
    const int from = int(place.Centre.x() - place.Radius * 1.05);
    const int to = int(place.Centre.x() + place.Radius * 1.05);
    int first = -1;
    int last = -1;
    for (int x = from; x <= to; ++x) {
        if (qGray(page.pixel(x, y)) < 128) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return first < 0 ? 0 : (last - first + 1) * 25.4 / Dpi;
}

} // namespace

class TestClockPages : public QObject
{
    Q_OBJECT

private slots:
    void handsOfAPrintedSheetStandAtTheirTimes();
    void everyPrintedDialIsAtLeast45mmAcross();
};

// Faces to draw on by the minute, their short hands given: on the pupils' page the short hand
// alone, black; on the key both in red, the long one read beyond the short one's reach.
void TestClockPages::handsOfAPrintedSheetStandAtTheirTimes()
{
    TSheet sheet = KindSheet(TProblemKind::ClockDrawing, 43'200'000);
    sheet.Settings.Choices.Clock.Level = TClockLevel::Minutes;
    sheet.Settings.Choices.Clock.ShortHandDrawn = true;
    const std::vector<TProblem> problems = KindRowOf(sheet.Settings).ProblemsOf(sheet);
    const QImage pupils = Rendered({ { sheet, false } }, 1);
    const QImage key = Rendered({ { sheet, true } }, 1);
    QVERIFY(!pupils.isNull() && !key.isNull());
    for (int i = 0; i < int(problems.size()); ++i) {
        const TClockTime time = problems[std::size_t(i)].Faces.front();
        const TClockPlacement place = OnPage(TClockSheet::FaceRect(ProblemArea(), i));
        const double shortHand = (time.Hour % 12 + time.Minute / 60.0) * 30;
        const double longHand = time.Minute * 6.0;
        // Read well out along the hand, where a fraction of a pixel in where the page puts the
        // centre moves the reading little.
        for (double fraction : { 0.38, 0.46 }) {
            const double read = InkAngle(pupils, place, fraction, Blackness);
            QVERIFY2(AngleApart(read, shortHand) < 0.3,
                qPrintable(QStringLiteral("%1: short hand at %2 for %3")
                               .arg(i + 1)
                               .arg(read)
                               .arg(shortHand)));
        }
        QVERIFY(std::isnan(InkAngle(pupils, place, 0.7, Redness)));
        for (double fraction : { 0.65, 0.78 }) {
            const double read = InkAngle(key, place, fraction, Redness);
            QVERIFY2(AngleApart(read, longHand) < 0.3,
                qPrintable(QStringLiteral("%1: long hand at %2 for %3")
                               .arg(i + 1)
                               .arg(read)
                               .arg(longHand)));
        }
    }
}

void TestClockPages::everyPrintedDialIsAtLeast45mmAcross()
{
    const QRect area = ProblemArea();
    const QImage faces = Rendered({ { KindSheet(TProblemKind::ClockReading, 7), false } }, 1);
    QVERIFY(!faces.isNull());
    for (int i = 0; i < ClockFacesOnASheet; ++i) {
        const double across = DialMillimetres(faces, OnPage(TClockSheet::FaceRect(area, i)));
        QVERIFY2(across >= 45, qPrintable(QStringLiteral("face %1: %2 mm").arg(i + 1).arg(across)));
    }
    const QImage times = Rendered({ { KindSheet(TProblemKind::ElapsedTime, 7), false } }, 1);
    QVERIFY(!times.isNull());
    for (const auto& [index, face] : { std::pair { 0, 0 }, { 1, 0 }, { 1, 1 }, { 2, 0 } }) {
        const double across
            = DialMillimetres(times, OnPage(TClockSheet::TimeFaceRect(area, index, face)));
        QVERIFY2(across >= 45,
            qPrintable(
                QStringLiteral("time %1, face %2: %3 mm").arg(index + 1).arg(face).arg(across)));
    }
}

QTEST_MAIN(TestClockPages)
#include "tst_clockpages.moc"
