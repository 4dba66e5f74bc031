/*
 * Checks that the marks of a measuring scale and the boxes of its numbers come out at known
 * values. One table-driven test counts the lines of each class for four capacities at three
 * densities; the others pass ScaleMarks awkward ranges and compare label rectangles with a worked
 * example. The cases share no state, so their order does not matter. ScaleMarks leaves out its
 * lower bound and includes its upper one, which the expected counts rely on.
 */
#include "GaugeFrame.h"
#include "ScaleRules.h"

#include <QTest>
#include <algorithm>

namespace {

int CountOf(const std::vector<TScaleMark>& marks, TLineClass line)
{
    // The cast gives QCOMPARE an int on both sides, as the expected counts are fetched as int.
    return int(std::count_if(
        marks.begin(), marks.end(), [line](const TScaleMark& m) { return m.Line == line; }));
}

} // namespace

class TestScaleRules : public QObject
{
    Q_OBJECT

private slots:
    void lineCountsAtFullScale_data();
    void lineCountsAtFullScale();
    void linesStayOnWholeMultiples();
    void labelBoxesOfTheWorkedExample();
};

// Qt Test pairs this with lineCountsAtFullScale by the _data suffix and runs that test once per
// row. Column names and types must match its QFETCH lines.
void TestScaleRules::lineCountsAtFullScale_data()
{
    namespace C = CupKinds;
    QTest::addColumn<C::TTypeBeakerCapacity>("capacity");
    QTest::addColumn<C::TTypeScaleCount>("density");
    QTest::addColumn<int>("valueMax");
    QTest::addColumn<int>("shortLines");
    QTest::addColumn<int>("mediumLines");
    QTest::addColumn<int>("longLines");
    QTest::newRow("100 cc few") << C::bc0100 << C::scFew << 100 << 0 << 10 << 10;
    QTest::newRow("100 cc medium") << C::bc0100 << C::scMedium << 100 << 40 << 0 << 10;
    // The three counts add up to the marks drawn: 80 + 10 + 10 is one per unit up to 100, where
    // the medium density above has 40 + 10, one every 2.
    QTest::newRow("100 cc lot") << C::bc0100 << C::scLot << 100 << 80 << 10 << 10;
    QTest::newRow("200 cc few") << C::bc0200 << C::scFew << 200 << 0 << 10 << 10;
    QTest::newRow("200 cc medium") << C::bc0200 << C::scMedium << 200 << 40 << 0 << 10;
    QTest::newRow("200 cc lot") << C::bc0200 << C::scLot << 200 << 80 << 10 << 10;
    // Ten medium lines are one every 50, so those at the hundreds share their value with a long
    // line.
    QTest::newRow("500 cc few, medium under long") << C::bc0500 << C::scFew << 500 << 0 << 10 << 5;
    QTest::newRow("500 cc medium") << C::bc0500 << C::scMedium << 500 << 20 << 0 << 5;
    QTest::newRow("500 cc lot, numbers every 50") << C::bc0500 << C::scLot << 500 << 40 << 0 << 10;
    QTest::newRow("1000 cc few") << C::bc1000 << C::scFew << 1000 << 0 << 10 << 10;
    QTest::newRow("1000 cc medium") << C::bc1000 << C::scMedium << 1000 << 40 << 0 << 10;
    QTest::newRow("1000 cc lot") << C::bc1000 << C::scLot << 1000 << 80 << 10 << 10;
}

// The marks are what the paint draws, one line each, numbers at every long line.
void TestScaleRules::lineCountsAtFullScale()
{
    QFETCH(CupKinds::TTypeBeakerCapacity, capacity);
    QFETCH(CupKinds::TTypeScaleCount, density);
    QFETCH(int, valueMax);
    QFETCH(int, shortLines);
    QFETCH(int, mediumLines);
    QFETCH(int, longLines);
    const std::vector<TScaleMark> marks = ScaleMarks(capacity, density, 0, valueMax);
    QCOMPARE(CountOf(marks, TLineClass::Short), shortLines);
    QCOMPARE(CountOf(marks, TLineClass::Medium), mediumLines);
    QCOMPARE(CountOf(marks, TLineClass::Long), longLines);
    // Equal neighbours pass this strict comparison, as a medium and a long mark at one value need.
    QVERIFY(std::is_sorted(marks.begin(), marks.end(),
        [](const TScaleMark& a, const TScaleMark& b) { return a.Value < b.Value; }));
    // Every row expects at least 5 long lines and a failed QCOMPARE ends the test, so back() has
    // an element here.
    QCOMPARE(marks.back().Value, valueMax);
    QCOMPARE(marks.back().Line, TLineClass::Long);
    // Only the lot density paints the long lines with their own width.
    const TLineClass longPen = density == CupKinds::scLot ? TLineClass::Long
        : density == CupKinds::scFew                      ? TLineClass::Medium
                                                          : TLineClass::Short;
    QCOMPARE(marks.back().Pen, longPen);
}

void TestScaleRules::linesStayOnWholeMultiples()
{
    namespace C = CupKinds;
    // Marks ascend, so the first match is the lowest value of its class.
    const auto first = [](const std::vector<TScaleMark>& marks, TLineClass line) {
        return std::find_if(marks.begin(), marks.end(), [line](const TScaleMark& m) {
            return m.Line == line;
        })->Value;
    };

    const std::vector<TScaleMark> negative = ScaleMarks(C::bc0100, C::scLot, -20, 100);
    QCOMPARE(negative.front().Value, -19); // -20 itself gets nothing
    QCOMPARE(first(negative, TLineClass::Medium), -15);
    QCOMPARE(first(negative, TLineClass::Long), -10);
    const auto zero = std::find_if(
        negative.begin(), negative.end(), [](const TScaleMark& m) { return m.Value == 0; });
    QCOMPARE(zero->Line, TLineClass::Long);

    // Lines keep to multiples counted from zero, not from the lower bound: from 3, the first
    // medium is 5 and the first long 10, not 8 and 13.
    const std::vector<TScaleMark> offGrid = ScaleMarks(C::bc0100, C::scLot, 3, 95);
    QCOMPARE(offGrid.front().Value, 4);
    QCOMPARE(offGrid.front().Line, TLineClass::Short);
    QCOMPARE(first(offGrid, TLineClass::Medium), 5);
    QCOMPARE(first(offGrid, TLineClass::Long), 10);
    QCOMPARE(offGrid.back().Value, 95);
    QCOMPARE(offGrid.back().Line, TLineClass::Medium);

    // The spacing comes from the capacity, not the range: a 100 cc scale run to 1000 still has a
    // mark per unit.
    const std::vector<TScaleMark> crowded = ScaleMarks(C::bc0100, C::scLot, 0, 1000);
    QCOMPARE(int(crowded.size()), 1000);
    QCOMPARE(CountOf(crowded, TLineClass::Long), 100);

    // The 200 cc lot scale steps by 2, giving the 100 marks of its table row.
    const std::vector<TScaleMark> odd = ScaleMarks(C::bc0200, C::scLot, 0, 200);
    QVERIFY(
        std::all_of(odd.begin(), odd.end(), [](const TScaleMark& m) { return m.Value % 2 == 0; }));

    // An empty or reversed range yields no marks.
    QVERIFY(ScaleMarks(C::bc0100, C::scLot, 100, 100).empty());
    QVERIFY(ScaleMarks(C::bc0100, C::scLot, 150, 100).empty());
}

void TestScaleRules::labelBoxesOfTheWorkedExample()
{
    // In this frame 0 lies at row 275 and the maximum at 25, so 10 of 100 is at 275 - 25 = 250 and
    // its box spans 242 to 258. Each left box is the right one moved 134 pixels left.
    const TGaugeFrame frame = ComputeGaugeFrame(280, 5, 10, 10, 12);
    const double y10 = ValueToY(10, 0, 100, frame);
    QCOMPARE(RoundedToPixels(RightNumberBox(260, 12, y10)), (TRect { 161, 242, 209, 258 }));
    QCOMPARE(RoundedToPixels(LeftNumberBox(260, 12, y10)), (TRect { 27, 242, 75, 258 }));
    const double y100 = ValueToY(100, 0, 100, frame);
    QCOMPARE(RoundedToPixels(RightNumberBox(260, 12, y100)), (TRect { 161, 17, 209, 33 }));
    QCOMPARE(RoundedToPixels(LeftNumberBox(260, 12, y100)), (TRect { 27, 17, 75, 33 }));
    QCOMPARE(RoundedToPixels(RightCaptionBox(260, 12, frame)), (TRect { 164, 3, 236, 21 }));
    QCOMPARE(RoundedToPixels(LeftCaptionBox(260, 12, frame)), (TRect { 30, 3, 102, 21 }));
    // From the exact row, not the rounded one: 1 of 1000 lies at 274.75, its box at 267..283.
    const TRect y1Box = RoundedToPixels(RightNumberBox(260, 12, ValueToY(1, 0, 1000, frame)));
    QCOMPARE(y1Box.Top, 267);
    QCOMPARE(y1Box.Bottom, 283);
}

QTEST_MAIN(TestScaleRules)
#include "tst_scalerules.moc"
