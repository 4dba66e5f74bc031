#include "GaugeFrame.h"
#include "MeasuringCup.h"
#include "PageScan.h"
#include "RoundHalfAway.h"
#include "ScaleRules.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// A white sheet holding one gauge, as on the worksheet.
struct TSheet
{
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
    image.fill(Qt::red);
    cup.render(&image);
    return image;
}

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kAqua = qRgb(0, 255, 255);
const QRgb kNavy = qRgb(0, 0, 128);

// The dark pixels of text, its faint smoothed edges left out.
bool IsTextInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// Any pixel that is not white, the faintest edge included.
bool IsPainted(QRgb pixel)
{
    return pixel != kWhite;
}

// The rows of `column` painted black around `row`, as one run.
int BlackRunAround(const QImage& image, int column, int row)
{
    if (image.pixel(column, row) != kBlack)
        return 0;
    int top = row;
    int bottom = row;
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

// The columns of `row` painted black through `column`, as one run.
int BlackRunAcross(const QImage& image, int column, int row)
{
    if (image.pixel(column, row) != kBlack)
        return 0;
    int left = column;
    int right = column;
    while (left > 0 && image.pixel(left - 1, row) == kBlack)
        --left;
    while (right + 1 < image.width() && image.pixel(right + 1, row) == kBlack)
        ++right;
    return right - left + 1;
}

QRect ToRect(const TRect& box)
{
    return QRect(QPoint(box.Left, box.Top), QPoint(box.Right - 1, box.Bottom - 1));
}

// `text` as the canvas alone draws it into `box` at `fontSize` points, on white paper the size
// of the gauge.
QImage CanvasText(
    QSize size, const QString& text, const TRect& box, int fontSize, TCanvas::TAlignment alignment)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas;
    canvas.Attach(painter);
    canvas.SetFontSize(fontSize);
    canvas.SetFontColor(clWindowText);
    canvas.DrawText(text, box, alignment);
    canvas.Detach();
    return image;
}

// Where the pixels of `area` differ between two pictures, or an empty text.
QString Difference(const QImage& actual, const QImage& expected, const QRect& area)
{
    const QRect inside = area & actual.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QString("(%1, %2) differs; ink %3 where %4 is expected")
                    .arg(x)
                    .arg(y)
                    .arg(Describe(BoundsOf(actual, inside, IsTextInk)),
                        Describe(BoundsOf(expected, inside, IsTextInk)));
    return QString();
}

const QString kMilliliter = QStringLiteral("ミリリットル");
const QString kCc = QStringLiteral("     cc     ");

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
    void linesOfTheRuleTable_data();
    void linesOfTheRuleTable();
    void captionsCentredInTheirBoxes_data();
    void captionsCentredInTheirBoxes();
    void captionsShowWhole_data();
    void captionsShowWhole();
    void numbersAtTheFontSizeOnTheirExactRow_data();
    void numbersAtTheFontSizeOnTheirExactRow();
    void paintsIntoTheRectangleItIsGiven();
    void aSmallerRectangleGivesASmallerCup();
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
    const QRect right = BoundsOf(image, QRect(172, 236, 73, 27), IsTextInk);
    const QRect left = BoundsOf(image, QRect(16, 236, 73, 27), IsTextInk);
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
    sheet.Cup->SetValueMax(95);
    for (auto kind : { CupKinds::ukJapanese, CupKinds::ukSign }) {
        sheet.Cup->SetTypeUnitKind(kind);
        const QImage image = Render(*sheet.Cup);
        const QRect right = BoundsOf(image, QRect(140, 0, 105, 25), IsTextInk);
        const QRect left = BoundsOf(image, QRect(16, 0, 124, 25), IsTextInk);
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
    cup.SetValue(-20);
    const QImage image = Render(cup);
    for (int row : { 233, 254 }) {
        QCOMPARE(image.pixel(89, row), kBlack);
        QCOMPARE(image.pixel(171, row), kBlack);
        QCOMPARE(image.pixel(88, row), kWhite);
    }
    // "-10" is wider than "0": both right-aligned in their boxes.
    const QRect zero = BoundsOf(image, QRect(172, 222, 73, 20), IsTextInk);
    const QRect minusTen = BoundsOf(image, QRect(172, 243, 73, 20), IsTextInk);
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
    cup.SetValueMin(valueMin);
    const QImage image = Render(cup);
    for (int y = 22; y < 270; ++y)
        for (int x = 16; x <= 244; ++x)
            QCOMPARE(image.pixel(x, y), kWhite);
    QCOMPARE(image.pixel(15, 100), kBlack);
    QCOMPARE(image.pixel(130, 275), kBlack);
    QVERIFY(!BoundsOf(image, QRect(16, 0, 229, 22), IsTextInk).isEmpty());
}

void TestGaugeDrawing::valueAboveTheRangeFillsToTheTopEdge()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.SetTypeBeakerCapacity(CupKinds::bc1000);
    cup.SetValue(700);
    cup.SetTypeBeakerCapacity(CupKinds::bc0100);
    const QImage image = Render(cup);
    QCOMPARE(image.pixel(16, 0), kAqua);
    QCOMPARE(image.pixel(244, 100), kAqua);
    QCOMPARE(image.pixel(10, 10), kBlack); // the rim over it
}

void TestGaugeDrawing::linesOfTheRuleTable_data()
{
    QTest::addColumn<CupKinds::TTypeBeakerCapacity>("capacity");
    QTest::addColumn<CupKinds::TTypeScaleCount>("density");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("length"); // 0: no line there
    QTest::addColumn<int>("width");

    // Short lines are 50 pixels long, medium ones 63, long ones 83; the short pen is 1 pixel
    // wide, the medium one 3, the long one 5. Only the dense scale draws its long lines with the
    // long pen; the others draw each line with the pen of their finest class.
    using namespace CupKinds;
    const auto row = [](const char* name, TTypeBeakerCapacity capacity, TTypeScaleCount density,
                         int value, int length, int width) {
        QTest::newRow(name) << capacity << density << value << length << width;
    };
    row("100 cc 疎: nothing at 2", bc0100, scFew, 2, 0, 0);
    row("100 cc 疎: medium line at 5, medium pen", bc0100, scFew, 5, 63, 3);
    row("100 cc 疎: long line at 10, medium pen", bc0100, scFew, 10, 83, 3);
    row("100 cc 中: short line at 2, short pen", bc0100, scMedium, 2, 50, 1);
    row("100 cc 中: nothing at 5", bc0100, scMedium, 5, 0, 0);
    row("100 cc 中: long line at 10, short pen", bc0100, scMedium, 10, 83, 1);
    row("100 cc 密: short line at 1, short pen", bc0100, scLot, 1, 50, 1);
    row("100 cc 密: medium line at 5, medium pen", bc0100, scLot, 5, 63, 3);
    row("100 cc 密: long line at 10, long pen", bc0100, scLot, 10, 83, 5);
    row("200 cc 疎: medium line at 10, medium pen", bc0200, scFew, 10, 63, 3);
    row("200 cc 疎: long line at 20, medium pen", bc0200, scFew, 20, 83, 3);
    row("200 cc 中: short line at 4, short pen", bc0200, scMedium, 4, 50, 1);
    row("200 cc 中: long line at 20, short pen", bc0200, scMedium, 20, 83, 1);
    row("200 cc 密: short line at 2, short pen", bc0200, scLot, 2, 50, 1);
    row("200 cc 密: medium line at 10, medium pen", bc0200, scLot, 10, 63, 3);
    row("200 cc 密: long line at 20, long pen", bc0200, scLot, 20, 83, 5);
    row("500 cc 疎: medium line at 50, medium pen", bc0500, scFew, 50, 63, 3);
    row("500 cc 疎: long line at 100, medium pen", bc0500, scFew, 100, 83, 3);
    row("500 cc 中: short line at 20, short pen", bc0500, scMedium, 20, 50, 1);
    row("500 cc 中: long line at 100, short pen", bc0500, scMedium, 100, 83, 1);
    row("500 cc 密: short line at 10, short pen", bc0500, scLot, 10, 50, 1);
    row("500 cc 密: long line at 50, long pen", bc0500, scLot, 50, 83, 5);
    row("1000 cc 疎: medium line at 50, medium pen", bc1000, scFew, 50, 63, 3);
    row("1000 cc 疎: long line at 100, medium pen", bc1000, scFew, 100, 83, 3);
    row("1000 cc 中: short line at 20, short pen", bc1000, scMedium, 20, 50, 1);
    row("1000 cc 中: long line at 100, short pen", bc1000, scMedium, 100, 83, 1);
    row("1000 cc 密: short line at 10, short pen", bc1000, scLot, 10, 50, 1);
    row("1000 cc 密: medium line at 50, medium pen", bc1000, scLot, 50, 63, 3);
    row("1000 cc 密: long line at 100, long pen", bc1000, scLot, 100, 83, 5);
}

// Each kind of line of each scale, as long and as thick as the rule table makes it. The gauge is
// made tall, so that even the thickest pen leaves room between neighbouring lines.
void TestGaugeDrawing::linesOfTheRuleTable()
{
    QFETCH(CupKinds::TTypeBeakerCapacity, capacity);
    QFETCH(CupKinds::TTypeScaleCount, density);
    QFETCH(int, value);
    QFETCH(int, length);
    QFETCH(int, width);

    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.resize(260, 2600);
    cup.SetLengthScaleShort(50);
    cup.SetLengthScaleMedium(63);
    cup.SetLengthScaleLong(83);
    cup.SetWidthScaleShort(1);
    cup.SetWidthScaleMedium(3);
    cup.SetWidthScaleLong(5);
    cup.SetTypeBeakerCapacity(capacity);
    cup.SetTypeScaleCount(density);
    cup.SetValue(0);
    const QImage image = Render(cup);

    const TGaugeFrame frame = ComputeGaugeFrame(
        cup.height(), cup.Margin(), cup.ROutside(), cup.BelowFromTop(), cup.FontSizecc());
    const int row = RoundHalfAway(ValueToY(value, cup.ValueMin(), cup.ValueMax(), frame));
    QCOMPARE(BlackRunAcross(image, 130, row), length);
    QCOMPARE(BlackRunAround(image, 130, row), width);
}

void TestGaugeDrawing::captionsCentredInTheirBoxes_data()
{
    QTest::addColumn<CupKinds::TTypeUnitKind>("unit");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("cc at 12 points") << CupKinds::ukSign << 12;
    QTest::newRow("ミリリットル at 12 points") << CupKinds::ukJapanese << 12;
    QTest::newRow("cc at 9 points") << CupKinds::ukSign << 9;
    QTest::newRow("ミリリットル at 9 points") << CupKinds::ukJapanese << 9;
    QTest::newRow("cc at 14 points") << CupKinds::ukSign << 14;
    QTest::newRow("ミリリットル at 14 points") << CupKinds::ukJapanese << 14;
}

// Both captions are the canvas's text at the gauge's font size, centred in their boxes: the
// same pixels as the canvas draws there, and "cc", blanks on either side, as far from the left
// edge of its box as from the right one. With ValueMax 95 no number reaches the caption rows.
void TestGaugeDrawing::captionsCentredInTheirBoxes()
{
    QFETCH(CupKinds::TTypeUnitKind, unit);
    QFETCH(int, fontSize);

    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.SetValueMax(95);
    cup.SetFontSizecc(quint8(fontSize));
    cup.SetTypeUnitKind(unit);
    const QImage image = Render(cup);
    const QString caption = unit == CupKinds::ukSign ? kCc : kMilliliter;

    const TGaugeFrame frame = ComputeGaugeFrame(
        cup.height(), cup.Margin(), cup.ROutside(), cup.BelowFromTop(), fontSize);
    for (const TRect& box : { RoundedToPixels(LeftCaptionBox(cup.width(), fontSize, frame)),
             RoundedToPixels(RightCaptionBox(cup.width(), fontSize, frame)) }) {
        const QImage expected = CanvasText(image.size(), caption, box, fontSize, TCanvas::taCenter);
        const QString difference = Difference(image, expected, ToRect(box));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        const QRect ink = BoundsOf(image, ToRect(box), IsTextInk);
        QVERIFY(!ink.isEmpty());
        if (unit == CupKinds::ukSign) {
            const int leftMargin = ink.left() - box.Left;
            const int rightMargin = box.Right - 1 - ink.right();
            QVERIFY2(qAbs(leftMargin - rightMargin) <= 1,
                qPrintable(QString("margins %1 and %2").arg(leftMargin).arg(rightMargin)));
        }
    }
}

void TestGaugeDrawing::captionsShowWhole_data()
{
    // Sizes whose pixel size is exactly 4/3 of them, so that the box is 4.5 em wide.
    QTest::addColumn<int>("fontSize");
    QTest::newRow("9 points") << 9;
    QTest::newRow("12 points, the sheet's") << 12;
    QTest::newRow("15 points") << 15;
}

void TestGaugeDrawing::captionsShowWhole()
{
    QFETCH(int, fontSize);
    const QSize size(260, 280);
    const TGaugeFrame frame = ComputeGaugeFrame(size.height(), 5, 10, 10, fontSize);
    for (const TRect& box : { RoundedToPixels(LeftCaptionBox(size.width(), fontSize, frame)),
             RoundedToPixels(RightCaptionBox(size.width(), fontSize, frame)) }) {
        const int spare = 2 * fontSize;
        const TRect wider { box.Left - spare, box.Top, box.Right + spare, box.Bottom };
        const QImage unclipped = CanvasText(size, kMilliliter, wider, fontSize, TCanvas::taCenter);
        const QRect ink = BoundsOf(unclipped, ToRect(wider), IsPainted);
        QVERIFY2(ToRect(box).contains(ink),
            qPrintable(Describe(ink) + " outside the box " + Describe(ToRect(box))));
    }
}

void TestGaugeDrawing::numbersAtTheFontSizeOnTheirExactRow_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("value");

    QTest::newRow("50 at 12 points, on row 150") << 280 << 12 << 50;
    QTest::newRow("50 at 9 points") << 280 << 9 << 50;
    QTest::newRow("50 at 14 points") << 280 << 14 << 50;
    // 281 pixels high: the rows are not whole, and at 10 points the boxes' half height of
    // 6 2/3 rows puts the top of a box on another row than the rounded row would.
    QTest::newRow("60 at 10 points on row 125.4, box from row 119") << 281 << 10 << 60;
    QTest::newRow("70 at 10 points on row 100.3, box from row 94") << 281 << 10 << 70;
}

// A number is the canvas's text at the gauge's font size, right-justified in the box about its
// exact row, on either side: the same pixels as the canvas draws there. Its digits are about
// three quarters of the font's pixel size high. The right box is compared right of the long line
// that reaches into it.
void TestGaugeDrawing::numbersAtTheFontSizeOnTheirExactRow()
{
    QFETCH(int, height);
    QFETCH(int, fontSize);
    QFETCH(int, value);

    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.resize(260, height);
    cup.SetFontSizecc(quint8(fontSize));
    const QImage image = Render(cup);

    const TGaugeFrame frame = ComputeGaugeFrame(
        cup.height(), cup.Margin(), cup.ROutside(), cup.BelowFromTop(), fontSize);
    const double row = ValueToY(value, cup.ValueMin(), cup.ValueMax(), frame);
    const TRect right = RoundedToPixels(RightNumberBox(cup.width(), fontSize, row));
    const TRect left = RoundedToPixels(LeftNumberBox(cup.width(), fontSize, row));
    if (row != std::round(row)) // the case needs a box the rounded row would place elsewhere
        QVERIFY(RoundedToPixels(RightNumberBox(cup.width(), fontSize, std::round(row))).Top
            != right.Top);
    const QString number = QString::number(value);
    const int pixels = qRound(fontSize * 4.0 / 3.0);
    for (const auto& [box, compared] : { std::pair { left, ToRect(left) },
             std::pair { right, ToRect(right).adjusted(172 - right.Left, 0, 0, 0) } }) {
        const QImage expected
            = CanvasText(image.size(), number, box, fontSize, TCanvas::taRightJustify);
        const QString difference = Difference(image, expected, compared);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        const QRect ink = BoundsOf(image, compared, IsTextInk);
        QVERIFY2(ink.height() >= pixels * 0.55 && ink.height() <= pixels * 0.85,
            qPrintable(QString("digits %1 high at %2 pixels").arg(ink.height()).arg(pixels)));
    }
}

// A cell of a sheet elsewhere on the same painter: the gauge's own picture, moved there, and
// nothing outside the cell.
void TestGaugeDrawing::paintsIntoTheRectangleItIsGiven()
{
    TSheet sheet;
    sheet.Cup->SetValue(63);
    const QImage own = Render(*sheet.Cup);
    const QImage white = [&] {
        QImage image(own.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }();

    const QRect cell(QPoint(37, 21), sheet.Cup->size());
    QImage canvas(cell.size() + QSize(80, 50), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        sheet.Cup->Paint(painter, cell);
    }
    QImage expected(own.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        sheet.Cup->Paint(painter, QRect(QPoint(), own.size()));
    }
    QCOMPARE(canvas.copy(cell), expected);
    QVERIFY(expected != white);
    QVERIFY(BoundsOf(canvas, canvas.rect(), IsPainted).intersected(cell)
        == BoundsOf(canvas, canvas.rect(), IsPainted));
}

// The beaker stands on the rectangle's bottom, and its level keeps its place in the frame of
// the rectangle's height.
void TestGaugeDrawing::aSmallerRectangleGivesASmallerCup()
{
    TSheet sheet;
    sheet.Cup->SetValue(50);
    const QSize small(sheet.Cup->width(), sheet.Cup->height() / 2);
    QImage image(small, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        sheet.Cup->Paint(painter, QRect(QPoint(), small));
    }
    const TGaugeFrame frame = ComputeGaugeFrame(small.height(), sheet.Cup->Margin(),
        sheet.Cup->ROutside(), sheet.Cup->BelowFromTop(), sheet.Cup->FontSizecc());
    const int level
        = RoundHalfAway(ValueToY(50, sheet.Cup->ValueMin(), sheet.Cup->ValueMax(), frame));
    const int column = sheet.Cup->Margin() + sheet.Cup->ROutside() + 3;
    QCOMPARE(image.pixel(column, level), kNavy);
    QCOMPARE(image.pixel(column, level + 1), kAqua);
    QCOMPARE(image.pixel(column, level - 1), kWhite);
    const int bottom = small.height() - sheet.Cup->Margin();
    QCOMPARE(BlackRunAcross(image, small.width() / 2, bottom) > small.width() / 2, true);
}

QTEST_MAIN(TestGaugeDrawing)
#include "tst_gaugedrawing.moc"
