/*
 * Renders the gauge off screen and checks single pixels against coordinates worked out by hand for
 * its initial size of 260 by 280. A test builds a sheet with one gauge, changes a few properties,
 * calls Render, and then reads colours directly or through InkBounds and BlackRunAround. The
 * expected rows follow from a scale that puts the lowest value on row 275 and the highest on row
 * 25, so with 0 to 100 one unit takes 2.5 rows. A slot ending in _data fills the table for the
 * test of the same name and is run before it.
 */
#include "MeasuringCup.h"

#include <QImage>
#include <QTest>

namespace {

// A white sheet holding one gauge, as on the worksheet.
struct TSheet
{
    // The gauge takes its background from its parent, so white has to be set on the sheet for the
    // kWhite checks to hold. The gauge is a child of Sheet and is deleted with it; Cup is a plain
    // pointer that must not be deleted separately.
    TSheet()
    {
        QPalette palette = Sheet.palette();
        palette.setColor(QPalette::Window, Qt::white);
        Sheet.setPalette(palette);
        Sheet.resize(400, 300);
        Cup = new TMeasuringCup(&Sheet);
    }

    QWidget Sheet;
    TMeasuringCup* Cup;
};

QImage Render(TMeasuringCup& cup)
{
    QImage image(cup.size(), QImage::Format_RGB32);
    // Red is none of the expected colours, so a pixel that neither the background nor the gauge
    // covers fails its comparison.
    image.fill(Qt::red);
    cup.render(&image);
    return image;
}

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kAqua = qRgb(0, 255, 255);
const QRgb kNavy = qRgb(0, 0, 128);

// Smallest rectangle around the dark pixels of `area`, or an empty one when there are none. The
// limit of 160 lets black text count, while aqua, with a qGray of 167, and white do not. Navy, at
// 20, would count.
QRect InkBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The rows of `column` painted black around `row`, as one run.
int BlackRunAround(const QImage& image, int column, int row)
{
    if (image.pixel(column, row) != kBlack)
        return 0;
    int top = row;
    int bottom = row;
    // The loops stop on colour alone, so the run has to end inside the image.
    while (image.pixel(column, top - 1) == kBlack)
        --top;
    while (image.pixel(column, bottom + 1) == kBlack)
        ++bottom;
    return bottom - top + 1;
}

QString Describe(const QRect& r)
{
    return QString("(%1, %2, %3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

} // namespace

class TestGaugeDrawing : public QObject
{
    Q_OBJECT

private slots:
    void beakerAndLiquidAreDrawnWhereTheFrameSays();
    void graduationLinesOfTheWorkedExample();
    void longLinePenWidthFollowsTheDensity_data();
    void longLinePenWidthFollowsTheDensity();
    void numbersStandInTheirBoxes();
    void captionsStandInTheirBoxes();
    void unitKindChangesOnlyTheCaption();
    void negativeRangeDrawsZeroAndNegativeNumbers();
    void rangeThatIsNotPositiveDrawsOutlineAndCaptionOnly_data();
    void rangeThatIsNotPositiveDrawsOutlineAndCaptionOnly();
    void valueAboveTheRangeFillsToTheTopEdge();
};

// Value 47 lies at 157.5, so the liquid's top row is 158.
void TestGaugeDrawing::beakerAndLiquidAreDrawnWhereTheFrameSays()
{
    TSheet sheet;
    sheet.Cup->SetValue(47);
    const QImage image = Render(*sheet.Cup);

    for (int y = 159; y <= 269; ++y) {
        QCOMPARE(image.pixel(16, y), kAqua);
        QCOMPARE(image.pixel(244, y), kAqua);
        QCOMPARE(image.pixel(15, y), kBlack);
        QCOMPARE(image.pixel(245, y), kBlack);
        QCOMPARE(image.pixel(14, y), kWhite);
        QCOMPARE(image.pixel(246, y), kWhite);
    }
    QCOMPARE(image.pixel(16, 157), kWhite);
    QCOMPARE(image.pixel(244, 157), kWhite);
    // Row 101 lies between the lines for 70, on row 100, and 69, on row 103.
    QCOMPARE(image.pixel(130, 101), kWhite);

    // The navy surface across the liquid's columns, where no graduation crosses it.
    for (int x = 16; x <= 244; ++x) {
        if (x < 105 || x > 154)
            QCOMPARE(image.pixel(x, 158), kNavy);
    }
    QCOMPARE(image.pixel(105, 158), kBlack); // the short line at 47

    // Cut corners: black cut line, background outside it, liquid inside.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(image.pixel(15 + i, 270 + i), kBlack);
        QCOMPARE(image.pixel(244 - i, 271 + i), kBlack);
    }
    const QPoint outside[]
        = { { 16, 272 }, { 16, 273 }, { 17, 273 }, { 16, 274 }, { 17, 274 }, { 18, 274 } };
    for (const QPoint& p : outside) {
        QCOMPARE(image.pixel(p), kWhite);
        // The beaker is symmetric about column 130, so column 16 is mirrored to 244.
        QCOMPARE(image.pixel(260 - p.x(), p.y()), kWhite);
    }
    QCOMPARE(image.pixel(17, 271), kAqua);
    QCOMPARE(image.pixel(243, 271), kAqua);
    QCOMPARE(image.pixel(20, 274), kAqua);

    // The outline through its eight points; the last one is an end, left out.
    const QPoint outline[]
        = { { 5, 5 }, { 10, 10 }, { 14, 14 }, { 15, 15 }, { 15, 270 }, { 20, 275 }, { 130, 275 },
              { 239, 275 }, { 240, 275 }, { 245, 270 }, { 245, 15 }, { 246, 14 }, { 254, 6 } };
    for (const QPoint& p : outline)
        QCOMPARE(image.pixel(p), kBlack);
    QCOMPARE(image.pixel(255, 5), kWhite);
    QCOMPARE(image.pixel(130, 5), kWhite); // the top stays open
    QCOMPARE(image.pixel(130, 276), kWhite);
    QCOMPARE(image.pixel(4, 4), kWhite);
}

void TestGaugeDrawing::graduationLinesOfTheWorkedExample()
{
    TSheet sheet;
    const QImage image = Render(*sheet.Cup);
    struct TLine
    {
        int Row, First, Last;
    };
    // Values 1 (short), 5 (medium), 10 and 100 (long).
    for (const TLine& line : { TLine { 273, 105, 154 }, TLine { 263, 99, 161 },
             TLine { 250, 89, 171 }, TLine { 25, 89, 171 } }) {
        for (int x = line.First; x <= line.Last; ++x)
            QCOMPARE(image.pixel(x, line.Row), kBlack);
        QCOMPARE(image.pixel(line.First - 1, line.Row), kWhite);
        QCOMPARE(image.pixel(line.Last + 1, line.Row), kWhite);
        QCOMPARE(image.pixel(130, line.Row - 1), kWhite);
        QCOMPARE(image.pixel(130, line.Row + 1), kWhite);
    }
    // One row in a hundred values lies between lines; none are at the bottom line's value.
    int lines = 0;
    // At 2.5 rows per unit the marks for 1 to 100 get a row each. The loop ends before row 275,
    // where the beaker's own bottom is black too.
    for (int y = 16; y < 275; ++y)
        lines += image.pixel(130, y) == kBlack;
    QCOMPARE(lines, 100);
}

void TestGaugeDrawing::longLinePenWidthFollowsTheDensity_data()
{
    QTest::addColumn<CupKinds::TTypeScaleCount>("density");
    QTest::addColumn<int>("rows");
    QTest::newRow("few: medium width 3") << CupKinds::scFew << 3;
    QTest::newRow("medium: short width 1") << CupKinds::scMedium << 1;
    QTest::newRow("lot: long width 5") << CupKinds::scLot << 5;
}

void TestGaugeDrawing::longLinePenWidthFollowsTheDensity()
{
    QFETCH(CupKinds::TTypeScaleCount, density);
    QFETCH(int, rows);
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    // Three different widths, so that the length of the black run tells which of them drew the
    // long line.
    cup.SetWidthScaleShort(1);
    cup.SetWidthScaleMedium(3);
    cup.SetWidthScaleLong(5);
    cup.SetTypeScaleCount(density);
    const QImage image = Render(cup);
    // Column 92 is reached by long lines only: the one at 10 lies on row 250.
    QCOMPARE(BlackRunAround(image, 92, 250), rows);
    QCOMPARE(BlackRunAround(image, 92, 25), rows);
}

void TestGaugeDrawing::numbersStandInTheirBoxes()
{
    TSheet sheet;
    const QImage image = Render(*sheet.Cup);
    // Beside the long line at 10, away from every line: the number "10" in each box.
    const QRect right = InkBounds(image, QRect(172, 236, 73, 27));
    const QRect left = InkBounds(image, QRect(16, 236, 73, 27));
    // The gauge's boxes leave out their right and bottom edges, while a QRect made from two points
    // includes both. A box from 161 to 209 is therefore written with 208.
    QVERIFY2(
        QRect(QPoint(161, 242), QPoint(208, 257)).contains(right), qPrintable(Describe(right)));
    QVERIFY2(QRect(QPoint(27, 242), QPoint(74, 257)).contains(left), qPrintable(Describe(left)));
    QVERIFY(right.width() >= 12); // two digits
    QVERIFY2(right.right() >= 205, qPrintable(Describe(right))); // aligned right
    QVERIFY2(left.right() >= 71, qPrintable(Describe(left)));
}

// With ValueMax 95 no number reaches the caption rows.
void TestGaugeDrawing::captionsStandInTheirBoxes()
{
    TSheet sheet;
    // The highest number is now 90, near row 38. A 100 would have its box at rows 17 to 32 and mix
    // with the caption, which reaches down to row 20.
    sheet.Cup->SetValueMax(95);
    for (auto kind : { CupKinds::ukJapanese, CupKinds::ukSign }) {
        sheet.Cup->SetTypeUnitKind(kind);
        const QImage image = Render(*sheet.Cup);
        const QRect right = InkBounds(image, QRect(140, 0, 105, 25));
        const QRect left = InkBounds(image, QRect(16, 0, 124, 25));
        QVERIFY(!right.isEmpty() && !left.isEmpty());
        QVERIFY2(
            QRect(QPoint(164, 3), QPoint(235, 20)).contains(right), qPrintable(Describe(right)));
        QVERIFY2(QRect(QPoint(30, 3), QPoint(101, 20)).contains(left), qPrintable(Describe(left)));
        // Centred: the same text in boxes 134 apart.
        QCOMPARE(right.left() - left.left(), 134);
        QCOMPARE(right.top(), left.top());
    }
}

void TestGaugeDrawing::unitKindChangesOnlyTheCaption()
{
    TSheet sheet;
    sheet.Cup->SetValue(40);
    const QImage japanese = Render(*sheet.Cup);
    sheet.Cup->SetTypeUnitKind(CupKinds::ukSign);
    const QImage sign = Render(*sheet.Cup);
    QVERIFY(japanese.copy(0, 0, 260, 21) != sign.copy(0, 0, 260, 21));
    QCOMPARE(japanese.copy(0, 21, 260, 259), sign.copy(0, 21, 260, 259));
}

// -20..100: 0 lies at 233.33, -10 at 254.17; -20 is the bottom line and carries nothing.
void TestGaugeDrawing::negativeRangeDrawsZeroAndNegativeNumbers()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.SetValueMin(-20);
    // The value has to follow the bottom down so that no liquid is drawn. Left at 0, it would put
    // the navy surface on row 233 and break the white check at column 88.
    cup.SetValue(-20);
    const QImage image = Render(cup);
    for (int row : { 233, 254 }) {
        QCOMPARE(image.pixel(89, row), kBlack);
        QCOMPARE(image.pixel(171, row), kBlack);
        QCOMPARE(image.pixel(88, row), kWhite);
    }
    // "-10" is wider than "0": both right-aligned in their boxes.
    const QRect zero = InkBounds(image, QRect(172, 222, 73, 20));
    const QRect minusTen = InkBounds(image, QRect(172, 243, 73, 20));
    QVERIFY(!zero.isEmpty() && !minusTen.isEmpty());
    QVERIFY(minusTen.width() > 2 * zero.width());
    QVERIFY(qAbs(minusTen.right() - zero.right()) <= 2);
    for (int x = 89; x <= 171; ++x)
        QVERIFY(image.pixel(x, 275) == kBlack); // only the bottom line at -20
    QCOMPARE(image.pixel(130, 274), kWhite);
}

void TestGaugeDrawing::rangeThatIsNotPositiveDrawsOutlineAndCaptionOnly_data()
{
    QTest::addColumn<qint32>("valueMin");
    QTest::newRow("bottom equal to the top") << 100;
    QTest::newRow("bottom above the top") << 150;
}

void TestGaugeDrawing::rangeThatIsNotPositiveDrawsOutlineAndCaptionOnly()
{
    QFETCH(qint32, valueMin);
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.SetValue(50);
    // This also lifts the value from 50 to the new bottom, so the value is never below the range
    // here.
    cup.SetValueMin(valueMin);
    const QImage image = Render(cup);
    for (int y = 22; y < 270; ++y)
        for (int x = 16; x <= 244; ++x)
            QCOMPARE(image.pixel(x, y), kWhite);
    QCOMPARE(image.pixel(15, 100), kBlack);
    QCOMPARE(image.pixel(130, 275), kBlack);
    QVERIFY(!InkBounds(image, QRect(16, 0, 229, 22)).isEmpty());
}

void TestGaugeDrawing::valueAboveTheRangeFillsToTheTopEdge()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.SetTypeBeakerCapacity(CupKinds::bc1000);
    cup.SetValue(700);
    // Going back to the small capacity sets ValueMax to 100 but leaves the value at 700. That maps
    // to row 275 - 1750 = -1475, so the liquid is cut off by the widget's top edge.
    cup.SetTypeBeakerCapacity(CupKinds::bc0100);
    const QImage image = Render(cup);
    QCOMPARE(image.pixel(16, 0), kAqua);
    QCOMPARE(image.pixel(244, 100), kAqua);
    QCOMPARE(image.pixel(10, 10), kBlack); // the rim over it
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestGaugeDrawing)
#include "tst_gaugedrawing.moc"
