/*
 * Checks TCanvas by painting on small white images and examining the pixels. The Draw helpers
 * attach a canvas to a painter, run a drawing function and return the image; Count, Bounds and
 * InkBounds then measure what was left on it. The first tests fix which cells each shape covers at
 * scale 1, and later ones compare scaled, shrunk and doubled drawings with that. Colours are
 * mostly compared exactly, so a shade blended by smoothing would not count as drawn.
 */
#include "Canvas.h"
#include "PageScan.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <functional>

namespace {

// The low byte of a TColor is red and the third is blue, the reverse of QRgb, so comparisons with
// pixels go through ColorToQColor.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;

// Draws on a white image; `scale` enlarges the painter as a printer's does.
QImage Draw(const std::function<void(TCanvas&)>& draw, TCanvas& canvas, QSize size = { 40, 40 },
    qreal scale = 1)
{
    // This format has no transparency, so pixel() gives opaque values that can be compared
    // directly with QColor::rgb().
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    canvas.Attach(painter);
    draw(canvas);
    // The painter is local, so the canvas has to let go of it before the function returns; the
    // canvas itself belongs to the caller and can be used for another paint.
    canvas.Detach();
    return image;
}

// Draws with a fresh canvas, so the drawing starts from the default pen, brush and font.
QImage Draw(const std::function<void(TCanvas&)>& draw, QSize size = { 40, 40 }, qreal scale = 1)
{
    TCanvas canvas;
    return Draw(draw, canvas, size, scale);
}

// A pixel of kRed, exactly.
bool IsRed(QRgb pixel)
{
    return pixel == ColorToQColor(kRed).rgb();
}

// Counts exact matches only. Together with Bounds it tells a full shape from one with gaps: the
// bounds alone would miss a hole.
int Count(const QImage& image, TColor color)
{
    const QRgb rgb = ColorToQColor(color).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == rgb;
    return count;
}

QRect Bounds(const QImage& image, const std::function<bool(QRgb)>& match)
{
    // A null rectangle united with a cell gives that cell, so the first match starts the bounds.
    // Without a match the result stays QRect(), which the tests of empty drawings expect.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRect Bounds(const QImage& image, TColor color)
{
    const QRgb rgb = ColorToQColor(color).rgb();
    return Bounds(image, [rgb](QRgb pixel) { return pixel == rgb; });
}

// Text is smoothed, so it is found by darkness instead of exact colour; the palest edge pixels are
// left out.
QRect InkBounds(const QImage& image)
{
    return Bounds(image, [](QRgb pixel) { return qGray(pixel) < 160; });
}

} // namespace

// QtTest runs the private slots in turn. A slot with the suffix _data fills the table for the slot
// of the same name, which then runs once per row, so the two names must change together.
class TestCanvas : public QObject
{
    Q_OBJECT

private slots:
    void rectangleLeavesOutRightAndBottom_data();
    void rectangleLeavesOutRightAndBottom();
    void rectangleWithoutHeightDrawsNothing();
    void lineLeavesOutItsEnd_data();
    void lineLeavesOutItsEnd();
    void widePenThickensAcrossTheLine_data();
    void widePenThickensAcrossTheLine();
    void clearBrushBecomesSolidOnColour();
    void clearPenDrawsNoLine();
    void polygonFillsInsideAndDrawsOutline();
    void settingsLastFromOnePaintToTheNext();
    void fontOfPointsIsFourThirdsPixelsHigh_data();
    void fontOfPointsIsFourThirdsPixelsHigh();
    void textIsClippedToItsBox();
    void textAlignsInItsBoxFromTheTop_data();
    void textAlignsInItsBoxFromTheTop();
    void scaledPainterDrawsAtTheDevicesPixels();
    void linesEquallyApartStayEquallyApart_data();
    void linesEquallyApartStayEquallyApart();
    void pixelRatioTwoDrawsTheScreensPixelsInBlocks();
    void shrunkLinesKeepTheirInk_data();
    void shrunkLinesKeepTheirInk();
    void slantedLineDrawnBackwardsCoversItsOwnCells_data();
    void slantedLineDrawnBackwardsCoversItsOwnCells();
};

void TestCanvas::rectangleLeavesOutRightAndBottom_data()
{
    QTest::addColumn<QRect>("corners"); // x1, y1 as the top-left, x2, y2 as the size
    QTest::newRow("top-left corner first") << QRect(2, 3, 8, 5);
    // A negative size places the second corner before the first: (10, 8) with -8, -5 gives the
    // corners (10, 8) and (2, 3). The QRect only carries the four numbers here.
    QTest::newRow("bottom-right corner first") << QRect(10, 8, -8, -5);
    QTest::newRow("bottom-left corner first") << QRect(2, 8, 8, -5);
    QTest::newRow("top-right corner first") << QRect(10, 3, -8, 5);
}

// Whatever the order, (2, 3)..(10, 8) covers columns 2..9 and rows 3..7.
void TestCanvas::rectangleLeavesOutRightAndBottom()
{
    QFETCH(QRect, corners);
    const QImage image = Draw([&](TCanvas& canvas) {
        canvas.SetPenColor(kRed);
        canvas.SetBrushColor(kBlue);
        canvas.Rectangle(corners.x(), corners.y(), corners.x() + corners.width(),
            corners.y() + corners.height());
    });
    QCOMPARE(Bounds(image, kRed), QRect(2, 3, 8, 5));
    // Two rows of 8 and two columns of the 3 cells between them make 22 outline cells; with the 18
    // filled ones that is the whole 8 × 5 area, so pen and brush neither overlap nor leave a gap.
    QCOMPARE(Count(image, kRed), 2 * 8 + 2 * 3);
    QCOMPARE(Bounds(image, kBlue), QRect(3, 4, 6, 3));
    QCOMPARE(Count(image, kBlue), 6 * 3);
}

void TestCanvas::rectangleWithoutHeightDrawsNothing()
{
    const QImage image = Draw([](TCanvas& canvas) {
        canvas.SetPenColor(kRed);
        canvas.SetBrushColor(kBlue);
        // One rectangle lacks height and the other width; neither may leave even an outline.
        canvas.Rectangle(16, 30, 35, 30);
        canvas.Rectangle(5, 5, 5, 20);
    });
    QCOMPARE(Count(image, clWhite), 40 * 40);
}

void TestCanvas::lineLeavesOutItsEnd_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("cells");
    QTest::addColumn<int>("count");
    QTest::newRow("rightwards") << QPoint(2, 5) << QPoint(9, 5) << QRect(2, 5, 7, 1) << 7;
    // Drawn leftwards, the cell left out is the one at column 2, so the line covers 3..9 instead
    // of 2..8.
    QTest::newRow("leftwards") << QPoint(9, 5) << QPoint(2, 5) << QRect(3, 5, 7, 1) << 7;
    QTest::newRow("downwards") << QPoint(4, 1) << QPoint(4, 30) << QRect(4, 1, 1, 29) << 29;
    QTest::newRow("upwards") << QPoint(4, 30) << QPoint(4, 1) << QRect(4, 2, 1, 29) << 29;
    QTest::newRow("diagonal down-right") << QPoint(2, 2) << QPoint(7, 7) << QRect(2, 2, 5, 5) << 5;
    QTest::newRow("diagonal up-right")
        << QPoint(20, 25) << QPoint(30, 15) << QRect(20, 16, 10, 10) << 10;
    // The longer axis decides the count: six rows with one cell each. In the last of them, row 5,
    // the line is at x = 1.67, which rounds to column 2 and makes the bounds 3 wide.
    QTest::newRow("steep") << QPoint(0, 0) << QPoint(2, 6) << QRect(0, 0, 3, 6) << 6;
    QTest::newRow("to its own start") << QPoint(3, 3) << QPoint(3, 3) << QRect() << 0;
}

void TestCanvas::lineLeavesOutItsEnd()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, cells);
    QFETCH(int, count);
    TCanvas canvas;
    const QImage image = Draw(
        [&](TCanvas& c) {
            c.SetPenColor(kRed);
            c.MoveTo(from.x(), from.y());
            c.LineTo(to.x(), to.y());
        },
        canvas);
    QCOMPARE(Bounds(image, kRed), cells);
    QCOMPARE(Count(image, kRed), count);
    // The end cell stays white although the pen moves there, so a following LineTo starts with
    // that cell and draws it once.
    QCOMPARE(image.pixel(to), qRgb(255, 255, 255));
    QCOMPARE(canvas.PenPos(), to);
}

void TestCanvas::widePenThickensAcrossTheLine_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("cells");
    QTest::newRow("flat, 3 wide: rows 19..21")
        << 3 << QPoint(5, 20) << QPoint(30, 20) << QRect(5, 19, 25, 3);
    QTest::newRow("flat, 5 wide: rows 18..22")
        << 5 << QPoint(5, 20) << QPoint(30, 20) << QRect(5, 18, 25, 5);
    // An even width has no middle row; the extra one lies below the line, not above it.
    QTest::newRow("flat, 2 wide: rows 20..21")
        << 2 << QPoint(5, 20) << QPoint(30, 20) << QRect(5, 20, 25, 2);
    QTest::newRow("upright, 3 wide: columns 9..11")
        << 3 << QPoint(10, 5) << QPoint(10, 30) << QRect(9, 5, 3, 25);
}

void TestCanvas::widePenThickensAcrossTheLine()
{
    QFETCH(int, width);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, cells);
    const QImage image = Draw([&](TCanvas& canvas) {
        canvas.SetPenColor(kRed);
        canvas.SetPenWidth(width);
        canvas.MoveTo(from.x(), from.y());
        canvas.LineTo(to.x(), to.y());
    });
    QCOMPARE(Bounds(image, kRed), cells);
    // The count equals the area, so the band is solid, and its length is that of a thin line: the
    // pen's width adds nothing at the ends.
    QCOMPARE(Count(image, kRed), cells.width() * cells.height());
}

void TestCanvas::clearBrushBecomesSolidOnColour()
{
    TCanvas canvas;
    canvas.SetBrushStyle(TCanvas::bsClear);
    const QImage hollow = Draw(
        [](TCanvas& c) {
            c.SetPenColor(kRed);
            c.Rectangle(0, 0, 10, 10);
        },
        canvas);
    // The outline of a 10 × 10 square is 4 * 9 = 36 cells, each corner counted once. All other
    // cells must still be white, the inside included.
    QCOMPARE(Count(hollow, kRed), 36);
    QCOMPARE(Count(hollow, clWhite), 40 * 40 - 36);

    // Choosing a colour is enough to end the clear style. The next paint then fills the 8 × 8 = 64
    // cells inside the outline, whose pen is kept from the first paint.
    canvas.SetBrushColor(kBlue);
    QCOMPARE(canvas.BrushStyle(), TCanvas::bsSolid);
    const QImage filled = Draw([](TCanvas& c) { c.Rectangle(0, 0, 10, 10); }, canvas);
    QCOMPARE(Count(filled, kBlue), 64);
}

void TestCanvas::clearPenDrawsNoLine()
{
    const QImage image = Draw([](TCanvas& canvas) {
        canvas.SetPenColor(kRed);
        canvas.SetPenStyle(TCanvas::psClear);
        canvas.MoveTo(0, 5);
        canvas.LineTo(30, 5);
        canvas.SetBrushColor(kBlue);
        canvas.Rectangle(10, 10, 20, 20);
    });
    QCOMPARE(Count(image, kRed), 0);
    // Without an outline the fill takes the cells that the pen would have had: the full 10 × 10,
    // not the inner 8 × 8.
    QCOMPARE(Bounds(image, kBlue), QRect(10, 10, 10, 10));
}

// The shape of the gauge's cut corners: (1, 1), (1, 6), (6, 6).
void TestCanvas::polygonFillsInsideAndDrawsOutline()
{
    const QImage image = Draw([](TCanvas& canvas) {
        canvas.SetPenColor(kRed);
        canvas.SetBrushColor(kBlue);
        canvas.Polygon({ { 1, 1 }, { 1, 6 }, { 6, 6 } });
    });
    // Outline: the wall (1, 1..5), the bottom (1..5, 6) and the diagonal (6, 6) .. (2, 2).
    QCOMPARE(Bounds(image, kRed), QRect(1, 1, 6, 6));
    // Wall, bottom and diagonal give 5 cells each, as every side leaves its end to the next one.
    // The 6 cells inside bring the total to the 21 that are not white.
    QCOMPARE(Count(image, kRed), 15);
    for (int i = 2; i <= 6; ++i)
        QCOMPARE(image.pixel(i, i), ColorToQColor(kRed).rgb());
    // Inside: one cell in row 3, two in row 4, three in row 5.
    QCOMPARE(Bounds(image, kBlue), QRect(2, 3, 3, 3));
    QCOMPARE(Count(image, kBlue), 6);
    QCOMPARE(Count(image, clWhite), 40 * 40 - 21);
}

void TestCanvas::settingsLastFromOnePaintToTheNext()
{
    TCanvas canvas;
    Draw(
        [](TCanvas& c) {
            c.SetPenColor(kRed);
            c.SetPenWidth(3);
            c.SetBrushColor(kBlue);
            c.SetFontSize(20);
        },
        canvas);
    // This paint sets nothing itself: the red colour and the width of 3, seen as rows 4..6 around
    // row 5, can only come from the paint before, made with another painter.
    const QImage image = Draw(
        [](TCanvas& c) {
            c.MoveTo(0, 5);
            c.LineTo(10, 5);
        },
        canvas);
    QCOMPARE(Bounds(image, kRed), QRect(0, 4, 10, 3));
    QCOMPARE(canvas.BrushColor(), kBlue);
    QCOMPARE(canvas.FontSize(), 20);
}

void TestCanvas::fontOfPointsIsFourThirdsPixelsHigh_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("12 points: 16 pixels") << 12 << 16;
    // A point is 1/72 inch and a pixel 1/96, hence the factor 4/3, and the result goes to the
    // nearest whole pixel: 11 * 4 / 3 = 14.67 becomes 15.
    QTest::newRow("11 points: 15 pixels (14.67)") << 11 << 15;
    QTest::newRow("8 points: 11 pixels (10.67)") << 8 << 11;
}

void TestCanvas::fontOfPointsIsFourThirdsPixelsHigh()
{
    QFETCH(int, points);
    QFETCH(int, pixels);
    TCanvas canvas;
    canvas.SetFontSize(points);
    QCOMPARE(canvas.Font().pixelSize(), pixels);
}

// Text far wider than its box, right-aligned, spills left in the layout and must be cut at the
// box; the background inside the box stays as it was.
void TestCanvas::textIsClippedToItsBox()
{
    // TRect takes edges, not a size: this box is 40 wide and 10 high, columns 30..69 and rows
    // 10..19.
    const TRect box { 30, 10, 70, 20 };
    const QImage image = Draw(
        [&](TCanvas& canvas) {
            canvas.SetBrushColor(kRed);
            canvas.SetPenColor(kRed);
            canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
            // Setting the brush colour made the brush solid, so it has to be cleared again before
            // the text, or the background would be painted with it.
            canvas.SetBrushStyle(TCanvas::bsClear);
            canvas.SetFontSize(12);
            canvas.SetFontColor(clBlack);
            canvas.DrawText(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), box, TCanvas::taRightJustify);
        },
        { 100, 40 });
    const QRect ink = InkBounds(image);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(QRect(30, 10, 40, 10).contains(ink),
        qPrintable(QString("ink %1,%2 %3x%4")
                       .arg(ink.x())
                       .arg(ink.y())
                       .arg(ink.width())
                       .arg(ink.height())));
    QCOMPARE(ink.left(), 30); // the text is cut, not moved into the box
    QVERIFY(Count(image, kRed) > 0); // transparent background
}

void TestCanvas::textAlignsInItsBoxFromTheTop_data()
{
    QTest::addColumn<int>("alignment");
    // The alignment travels as an int, a type that QtTest's table knows without registration, and
    // is cast back where it is used.
    QTest::newRow("right") << int(TCanvas::taRightJustify);
    QTest::newRow("centre") << int(TCanvas::taCenter);
}

void TestCanvas::textAlignsInItsBoxFromTheTop()
{
    QFETCH(int, alignment);
    const TRect box { 20, 10, 120, 90 };
    const QImage image = Draw(
        [&](TCanvas& canvas) {
            canvas.SetFontSize(12);
            canvas.SetFontColor(clBlack);
            canvas.DrawText(QStringLiteral("100"), box, TCanvas::TAlignment(alignment));
        },
        { 140, 100 });
    const QRect ink = InkBounds(image);
    QVERIFY(!ink.isEmpty());
    // 12 points are 16 pixels, while the box is 80 high. Text centred vertically would lie around
    // row 50 and fail here.
    QVERIFY(ink.top() >= box.Top && ink.bottom() < box.Top + 16); // one line from the top
    if (alignment == TCanvas::taRightJustify) {
        // Glyphs can have a little empty space at their side, so the ink may end up to three
        // columns before the box's edge, at 117..119.
        QVERIFY(ink.right() < box.Right && ink.right() >= box.Right - 3);
    } else {
        // QRect::right() names the last column, so 1 is added to get the true middle; the box's
        // own middle is 70.
        const double middle = (ink.left() + ink.right() + 1) / 2.0;
        QVERIFY(qAbs(middle - (box.Left + box.Right) / 2.0) <= 2);
    }
}

// At a whole scale, shapes along the axes are the same cells, each scaled to a block; a slanted
// line is a band as thick as its pen scaled, rising one device pixel at a time, not a block.
void TestCanvas::scaledPainterDrawsAtTheDevicesPixels()
{
    const auto draw = [](TCanvas& canvas) {
        canvas.SetPenColor(kRed);
        canvas.SetBrushColor(kBlue);
        canvas.Rectangle(2, 3, 10, 8);
        canvas.MoveTo(1, 12);
        canvas.LineTo(9, 12);
        canvas.MoveTo(12, 2);
        canvas.LineTo(17, 7);
    };
    const QImage small = Draw(draw, { 20, 20 });
    const QImage large = Draw(draw, { 80, 80 }, 4);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 48; ++x)
            QCOMPARE(large.pixel(x, y), small.pixel(x / 4, y / 4));

    const QRgb red = ColorToQColor(kRed).rgb();
    // The slanted line runs 5 units, so 20 device columns, 48..67. Each holds 4 red rows starting
    // one lower than in the column before: 8..11 at column 48, 27..30 at column 67.
    for (int x = 48; x < 68; ++x) {
        const int top = 8 + (x - 48);
        for (int y = 0; y < 80; ++y)
            QVERIFY2((large.pixel(x, y) == red) == (y >= top && y < top + 4),
                qPrintable(QString("column %1, row %2").arg(x).arg(y)));
    }
    // (17, 7) at scale 4.
    QCOMPARE(large.pixel(68, 28), qRgb(255, 255, 255)); // the end point stays out
}

void TestCanvas::linesEquallyApartStayEquallyApart_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("offset");
    QTest::addColumn<int>("penWidth");
    QTest::newRow("300 dpi on A4: 3.24 pixels a unit") << 3.24 << 0.0 << 1;
    QTest::newRow("3.24, the page 0.4 pixels in") << 3.24 << 0.4 << 1;
    QTest::newRow("shrunk to 0.8") << 0.8 << 0.0 << 1;
    QTest::newRow("1200 dpi: 13.65, pen 2 units") << 13.65 << 0.25 << 2;
}

// Rows 2.5 units apart, which alternate 2 and 3 pixels apart on the screen: on a scaled device
// they keep equal distances to within one of its pixels, and every line is as thick as its pen
// scaled once.
void TestCanvas::linesEquallyApartStayEquallyApart()
{
    QFETCH(qreal, scale);
    QFETCH(qreal, offset);
    QFETCH(int, penWidth);
    constexpr int kLines = 16;
    constexpr double kApart = 2.5;
    // The last line lies at 5 + 15 * 2.5 = 42.5 units and the image reaches 50, so every line fits
    // with room to spare. At scale 3.24 the width is 65 + 2 = 67.
    const QSize size(qCeil(20 * scale) + 2, qCeil((10 + kLines * kApart) * scale) + 2);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        // Translating before scaling keeps the offset in device pixels; the other way round it
        // would be multiplied by the scale.
        painter.translate(offset, offset);
        painter.scale(scale, scale);
        TCanvas canvas;
        canvas.Attach(painter);
        canvas.SetPenColor(kRed);
        canvas.SetPenWidth(penWidth);
        for (int i = 0; i < kLines; ++i) {
            canvas.MoveTo(5, 5 + i * kApart);
            canvas.LineTo(15, 5 + i * kApart);
        }
        canvas.Detach();
    }

    // Column 10 lies midway between the ends at 5 and 15, so the scan crosses every line away from
    // its ends.
    const int column = qRound(10 * scale);
    const QList<TPixelRun> lines
        = RunsAlong(image, QPointF(column, 0), QPointF(column, image.height() - 1), IsRed);
    // 3.24 gives 3, 13.65 with a pen of 2 gives 27, and the lower bound keeps a line visible at
    // small scales.
    const int thickness = std::max(1, qRound(penWidth * scale));
    QCOMPARE(lines.size(), kLines);
    const QString uneven = UnevenSpacing(lines, 1);
    QVERIFY2(uneven.isEmpty(), qPrintable(uneven));
    for (const TPixelRun& line : lines)
        QCOMPARE(line.Length, thickness);
}

// On a screen of pixel ratio 2 the drawing is the one of ratio 1, each pixel a block of 2 × 2
// device pixels: slanted lines and a polygon included, not redrawn at the finer resolution.
void TestCanvas::pixelRatioTwoDrawsTheScreensPixelsInBlocks()
{
    // Covers the cases in which a finer redraw would show: a shallow line, a steep one, a wide
    // slanted one and a polygon with slanted sides.
    const auto draw = [](TCanvas& canvas) {
        canvas.SetPenColor(kRed);
        canvas.SetBrushColor(kBlue);
        canvas.Rectangle(2, 3, 10, 8);
        canvas.MoveTo(1, 12);
        canvas.LineTo(9, 12);
        canvas.MoveTo(12, 2);
        canvas.LineTo(19, 5);
        canvas.MoveTo(3, 30);
        canvas.LineTo(5, 17);
        canvas.SetPenWidth(3);
        canvas.MoveTo(30, 4);
        canvas.LineTo(22, 11);
        // The pen goes back to 1, as the width would otherwise carry over to the polygon's
        // outline.
        canvas.SetPenWidth(1);
        canvas.Polygon({ { 21, 20 }, { 36, 24 }, { 27, 37 } });
    };
    const QImage single = Draw(draw);

    QImage doubled(single.size() * 2, QImage::Format_RGB32);
    // Has to be set before the painter is made: the painter then works in units of 40 × 40 on an
    // image of 80 × 80.
    doubled.setDevicePixelRatio(2);
    doubled.fill(Qt::white);
    {
        QPainter painter(&doubled);
        TCanvas canvas;
        canvas.Attach(painter);
        draw(canvas);
        canvas.Detach();
    }
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            QVERIFY2(doubled.pixel(x, y) == single.pixel(x / 2, y / 2),
                qPrintable(QString("device pixel %1, %2").arg(x).arg(y)));
}

void TestCanvas::shrunkLinesKeepTheirInk_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("length"); // device pixels along the longer axis

    // At 0.4, 5 … 45 are device pixels 2 … 18.
    QTest::newRow("flat") << QPointF(5, 20) << QPointF(45, 20) << 16;
    QTest::newRow("upright") << QPointF(20, 5) << QPointF(20, 45) << 16;
    QTest::newRow("slanted") << QPointF(5, 10) << QPointF(45, 30) << 16;
    // The vertical distance is the longer one: 40 units at 0.4 are 16 device pixels, while the
    // horizontal 15 units are only 6.
    QTest::newRow("steep, drawn upwards") << QPointF(15, 45) << QPointF(30, 5) << 16;
}

// Shrunk below a device pixel a unit, as a sheet printed small, a pen still leaves a line one
// device pixel thick.
void TestCanvas::shrunkLinesKeepTheirInk()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, length);

    const QImage image = Draw(
        [&](TCanvas& canvas) {
            canvas.SetPenColor(kRed);
            canvas.MoveTo(from.x(), from.y());
            canvas.LineTo(to.x(), to.y());
        },
        { 20, 20 }, 0.4);
    const int ink = Count(image, kRed);
    // At least one full-coloured pixel per step along the line means no gaps and no fading; at
    // most two per step leaves room for the corners of a staircase but not for a thicker line.
    QVERIFY2(ink >= length && ink <= 2 * length, qPrintable(QString("%1 pixels").arg(ink)));
    const QRect bounds = Bounds(image, kRed);
    QCOMPARE(qMax(bounds.width(), bounds.height()), length);
}

void TestCanvas::slantedLineDrawnBackwardsCoversItsOwnCells_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end"); // the line drawn backwards runs from here to start
    QTest::addColumn<int>("penWidth");

    // In every row `start` comes before `end` along the longer axis. The check below relies on it,
    // as it always shifts towards larger coordinates.
    QTest::newRow("flat, drawn leftwards and up") << QPoint(2, 12) << QPoint(12, 7) << 1;
    QTest::newRow("flat, drawn leftwards and down") << QPoint(2, 3) << QPoint(15, 9) << 1;
    QTest::newRow("steep, drawn upwards") << QPoint(4, 2) << QPoint(9, 16) << 1;
    QTest::newRow("flat, pen 2, drawn leftwards") << QPoint(2, 4) << QPoint(14, 10) << 2;
}

// As on the screen, a line leaves out its end point and keeps its start's own cell, whichever
// way it runs: at scale 4, the line drawn from `end` back to `start` covers what the line drawn
// forwards covers one device pixel on along its way, no more and no less.
void TestCanvas::slantedLineDrawnBackwardsCoversItsOwnCells()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(int, penWidth);
    constexpr qreal kScale = 4;

    const auto line = [penWidth](QPoint from, QPoint to) {
        // The inner lambda copies its points, so it can be used after the outer one has returned.
        return [=](TCanvas& canvas) {
            canvas.SetPenColor(kRed);
            canvas.SetPenWidth(penWidth);
            canvas.MoveTo(from.x(), from.y());
            canvas.LineTo(to.x(), to.y());
        };
    };
    const QImage forwards = Draw(line(start, end), { 80, 80 }, kScale);
    const QImage backwards = Draw(line(end, start), { 80, 80 }, kScale);
    const QPoint delta = end - start;
    // One device pixel along the longer axis, which is x when both are equal: the line from (4, 2)
    // to (9, 16) moves 5 across and 14 down, so its step is (0, 1).
    const QPoint along = qAbs(delta.x()) >= qAbs(delta.y()) ? QPoint(1, 0) : QPoint(0, 1);

    // Two blank images would pass all the comparisons that follow.
    QVERIFY(Count(forwards, kRed) > 0);
    QCOMPARE(Count(backwards, kRed), Count(forwards, kRed));
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            const QPoint before = QPoint(x, y) - along;
            // In the first column or row the cell before lies outside the image and cannot be
            // read; nothing is expected there.
            const bool expected = forwards.rect().contains(before) && IsRed(forwards.pixel(before));
            QVERIFY2(IsRed(backwards.pixel(x, y)) == expected,
                qPrintable(QString("device pixel %1, %2").arg(x).arg(y)));
        }
    }
}

// Supplies a main() that creates the application object before the slots run, which the drawing of
// text needs. The included moc output belongs to a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
