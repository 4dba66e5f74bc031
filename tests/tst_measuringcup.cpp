/*
 * Checks the gauge at three levels: its properties and notifications, the functions that turn
 * sizes and values into rows, marks and label boxes, and the pixels it paints. The model tests
 * call setters and watch an OnChange spy, in places with the counters of TCountingCup. The
 * geometry tests call free functions with plain numbers and need no widget, and the drawing tests
 * render a gauge from a white sheet into an image. The last two groups share one worked example,
 * 260 by 280 with row 275 for the lowest value and row 25 for the highest. Table-driven tests get
 * their rows from the slot of the same name ending in _data, which runs first.
 */
#include "GaugeFrame.h"
#include "MeasuringCup.h"
#include "RoundHalfAway.h"
#include "ScaleRules.h"

#include <QAccessible>
#include <QImage>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// Counts the repaints a gauge asks for and the paints it gets.
class TCountingCup : public TMeasuringCup
{
public:
    using TMeasuringCup::TMeasuringCup;

    // These are set after the base constructor has finished, and virtual calls made during it do
    // not reach this class, so requests made while constructing are not counted.
    int Invalidations = 0;
    int Paints = 0;

    // The setters reach this override through the virtual call. The request has to be passed on to
    // the base, because severalAssignmentsGiveOnePaint waits for the paint that follows from it.
    void Invalidate() override
    {
        ++Invalidations;
        TMeasuringCup::Invalidate();
    }

protected:
    // Paints can be fewer than the requests, because Qt merges updates that are still pending into
    // one paint event.
    void paintEvent(QPaintEvent* event) override
    {
        ++Paints;
        TMeasuringCup::paintEvent(event);
    }
};

// A white sheet holding one gauge, as on the worksheet.
struct TSheet
{
    // The white must be on the sheet and not on the gauge: a gauge that follows its parent shows
    // the sheet's colour, and the pixel tests expect that colour as background. Setting it on the
    // gauge itself would detach it from the sheet and spoil colorFollowsTheParent.
    TSheet()
    {
        QPalette palette = Sheet.palette();
        palette.setColor(QPalette::Window, Qt::white);
        Sheet.setPalette(palette);
        Sheet.resize(400, 300);
        Cup = new TCountingCup(&Sheet);
    }

    QWidget Sheet;
    // Owned by Sheet as its child and deleted with it, so this pointer is valid as long as the
    // struct is.
    TCountingCup* Cup;
};

// Paints the gauge without showing it. The image has the gauge's own size, so pixel coordinates in
// the tests are widget coordinates.
QImage Render(TMeasuringCup& cup)
{
    QImage image(cup.size(), QImage::Format_RGB32);
    // A colour that no test expects: a pixel left unpainted stays red and cannot pass for white
    // background.
    image.fill(Qt::red);
    cup.render(&image);
    return image;
}

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kAqua = qRgb(0, 255, 255);
const QRgb kNavy = qRgb(0, 0, 128);

// Finds text by darkness, because its exact pixels depend on the font. The result has inclusive
// edges and is empty when nothing dark lies in `area`. The limit lies just under aqua, whose qGray
// is 167, so liquid is not taken for ink; the navy surface, at 20, is.
QRect InkBounds(const QImage& image, const QRect& area)
{
    // A default QRect is null, and uniting a null rectangle with a pixel gives just that pixel, so
    // the first hit needs no special case.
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
    // Neither loop looks at the image's edges, so callers choose a column where the black ends
    // before them.
    while (image.pixel(column, top - 1) == kBlack)
        --top;
    while (image.pixel(column, bottom + 1) == kBlack)
        ++bottom;
    return bottom - top + 1;
}

// Gives the inclusive edges in the order left, top, right, bottom, so that a failed containment
// check prints numbers that can be compared with the expected corners.
QString Describe(const QRect& r)
{
    return QString("(%1, %2, %3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// Counts by the class of the line and not by its pen, since a long line can be drawn with another
// class's width. The result is cast to int so that it has the same type as the expected counts in
// QCOMPARE.
int CountOf(const std::vector<TScaleMark>& marks, TLineClass line)
{
    return int(std::count_if(
        marks.begin(), marks.end(), [line](const TScaleMark& m) { return m.Line == line; }));
}

} // namespace

class TestMeasuringCup : public QObject
{
    Q_OBJECT

private slots:
    // The model
    void constructionSetsInitialValues();
    void propertiesHaveTheirTypes_data();
    void propertiesHaveTheirTypes();
    void enumerationsCountFromZero();
    void equalAssignmentDoesNothing_data();
    void equalAssignmentDoesNothing();
    void assignmentWithoutEqualityTestAlwaysNotifies_data();
    void assignmentWithoutEqualityTestAlwaysNotifies();
    void valueIsLimitedToItsRange_data();
    void valueIsLimitedToItsRange();
    void capacityWritesValueMaxOnly();
    void valueMaxKeepsValueMinBelowAndValueWithin_data();
    void valueMaxKeepsValueMinBelowAndValueWithin();
    void valueMinHasAFloorAndRaisesValue_data();
    void valueMinHasAFloorAndRaisesValue();
    void roundHalfAway_data();
    void roundHalfAway();
    void scaleLengthsFollowTheWidth();
    void assignedLengthLastsUntilTheNextResize();
    void severalAssignmentsGiveOnePaint();
    void colorFollowsTheParent();

    // Frame, value-to-row mapping, rule table and label boxes
    void frameValues_data();
    void frameValues();
    void valueToY_data();
    void valueToY();
    void lineCountsAtFullScale_data();
    void lineCountsAtFullScale();
    void linesStayOnWholeMultiples();
    void labelBoxesOfTheWorkedExample();

    // What is drawn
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

    void screenReaderReadsAPictureWithItsAmount();
};

void TestMeasuringCup::constructionSetsInitialValues()
{
    TMeasuringCup cup;
    QCOMPARE(cup.size(), QSize(260, 280));
    QCOMPARE(cup.LiquidColor(), clAqua);
    QCOMPARE(cup.FontSizecc(), quint8(12));
    QCOMPARE(cup.Margin(), quint8(5));
    QCOMPARE(cup.ROutside(), quint8(10));
    QCOMPARE(cup.RInside(), quint8(5));
    QCOMPARE(cup.BelowFromTop(), quint8(10));
    QCOMPARE(cup.TypeScaleCount(), CupKinds::scLot);
    QCOMPARE(cup.TypeUnitKind(), CupKinds::ukJapanese);
    QCOMPARE(cup.TypeBeakerCapacity(), CupKinds::bc0100);
    QCOMPARE(cup.Value(), 0);
    QCOMPARE(cup.ValueMax(), 100);
    QCOMPARE(cup.ValueMin(), 0);
    QCOMPARE(cup.WidthOutline(), quint8(1));
    // The lengths fit the initial width of 260 less 10: 250 / 5 = 50, 250 / 4 = 62.5 rounded to
    // 63, and 250 / 3 = 83.33 rounded to 83.
    QCOMPARE(cup.LengthScaleShort(), quint8(50));
    QCOMPARE(cup.LengthScaleMedium(), quint8(63));
    QCOMPARE(cup.LengthScaleLong(), quint8(83));
    QCOMPARE(cup.WidthScaleShort(), quint8(1));
    QCOMPARE(cup.WidthScaleMedium(), quint8(1));
    QCOMPARE(cup.WidthScaleLong(), quint8(1));
    QVERIFY(cup.ParentColor());
    QCOMPARE(cup.accessibleName(), QStringLiteral("計量カップ"));
}

void TestMeasuringCup::propertiesHaveTheirTypes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("type");
    const int byte = QMetaType::fromType<quint8>().id();
    const int int32 = QMetaType::fromType<qint32>().id();
    const int color = QMetaType::fromType<TColor>().id();
    // The sizes are 8-bit properties, which limits them to 255 and makes larger results wrap, as
    // scaleLengthsFollowTheWidth shows. The three values need 32 bits, since they go up to 10000
    // and below zero.
    for (const char* name : { "FontSizecc", "Margin", "ROutside", "RInside", "BelowFromTop",
             "WidthOutline", "LengthScaleShort", "LengthScaleMedium", "LengthScaleLong",
             "WidthScaleShort", "WidthScaleMedium", "WidthScaleLong" })
        QTest::newRow(name) << QByteArray(name) << byte;
    for (const char* name : { "Value", "ValueMax", "ValueMin" })
        QTest::newRow(name) << QByteArray(name) << int32;
    QTest::newRow("LiquidColor") << QByteArray("LiquidColor") << color;
    QTest::newRow("Color") << QByteArray("Color") << color;
    QTest::newRow("TypeScaleCount")
        << QByteArray("TypeScaleCount") << QMetaType::fromType<CupKinds::TTypeScaleCount>().id();
}

void TestMeasuringCup::propertiesHaveTheirTypes()
{
    QFETCH(QByteArray, name);
    QFETCH(int, type);
    const QMetaObject& meta = TMeasuringCup::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    // An unknown name gives -1. Stopping here reports the missing property itself instead of a
    // type mismatch on an invalid one.
    QVERIFY(index >= 0);
    QCOMPARE(meta.property(index).metaType().id(), type);
}

void TestMeasuringCup::enumerationsCountFromZero()
{
    // Looks the key up by its text in the meta-object, so the enumerations have to stay registered
    // there. An unknown key gives -1, which no comparison below accepts. Checking the last key as
    // well as the first shows when a key is added or removed between them.
    const auto ordinal = [](const char* enumName, const char* key) {
        const QMetaObject& meta = CupKinds::staticMetaObject;
        return meta.enumerator(meta.indexOfEnumerator(enumName)).keyToValue(key);
    };
    QCOMPARE(ordinal("TTypeBeakerCapacity", "bc0100"), 0);
    QCOMPARE(ordinal("TTypeBeakerCapacity", "bc1000"), 3);
    QCOMPARE(ordinal("TTypeScaleCount", "scFew"), 0);
    QCOMPARE(ordinal("TTypeScaleCount", "scLot"), 2);
    QCOMPARE(ordinal("TTypeUnitKind", "ukJapanese"), 0);
    QCOMPARE(ordinal("TTypeUnitKind", "ukSign"), 1);
}

// The value in `other` has to differ from the initial one and lie inside the permitted range, or
// the second half of the test would see no change or a limited value. Properties that notify even
// on an equal assignment are not listed here; they have the next table.
void TestMeasuringCup::equalAssignmentDoesNothing_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("other");
    QTest::newRow("LiquidColor") << QByteArray("LiquidColor") << QVariant::fromValue(clNavy);
    QTest::newRow("FontSizecc") << QByteArray("FontSizecc") << QVariant::fromValue(quint8(8));
    QTest::newRow("Margin") << QByteArray("Margin") << QVariant::fromValue(quint8(6));
    QTest::newRow("ROutside") << QByteArray("ROutside") << QVariant::fromValue(quint8(11));
    QTest::newRow("RInside") << QByteArray("RInside") << QVariant::fromValue(quint8(15));
    QTest::newRow("BelowFromTop") << QByteArray("BelowFromTop") << QVariant::fromValue(quint8(9));
    QTest::newRow("TypeScaleCount")
        << QByteArray("TypeScaleCount") << QVariant::fromValue(CupKinds::scFew);
    QTest::newRow("WidthOutline") << QByteArray("WidthOutline") << QVariant::fromValue(quint8(2));
    for (const char* name : { "WidthScaleShort", "WidthScaleMedium", "WidthScaleLong" })
        QTest::newRow(name) << QByteArray(name) << QVariant::fromValue(quint8(5));
    for (const char* name : { "LengthScaleShort", "LengthScaleMedium", "LengthScaleLong" })
        QTest::newRow(name) << QByteArray(name) << QVariant::fromValue(quint8(40));
    QTest::newRow("Value") << QByteArray("Value") << QVariant::fromValue(qint32(50));
}

// The current value once more: no repaint asked for, no notification. A new one: one of each.
void TestMeasuringCup::equalAssignmentDoesNothing()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, other);
    TCountingCup cup;
    QSignalSpy changes(&cup, &TMeasuringCup::OnChange);
    // Reading and writing by name lets one body serve setters of different types. setProperty
    // returns false when the name is unknown or the variant does not convert, so its result is
    // checked as well.
    const QVariant current = cup.property(name);
    QVERIFY(cup.setProperty(name, current));
    QCOMPARE(cup.Invalidations, 0);
    QCOMPARE(changes.count(), 0);

    QVERIFY(cup.setProperty(name, other));
    QCOMPARE(cup.property(name), other);
    QCOMPARE(cup.Invalidations, 1);
    QCOMPARE(changes.count(), 1);
    // The signal carries the gauge that changed as its argument, so a receiver connected to
    // several gauges can tell them apart.
    QCOMPARE(changes.at(0).at(0).value<TMeasuringCup*>(), &cup);
}

void TestMeasuringCup::assignmentWithoutEqualityTestAlwaysNotifies_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("TypeUnitKind") << QByteArray("TypeUnitKind");
    QTest::newRow("TypeBeakerCapacity") << QByteArray("TypeBeakerCapacity");
    QTest::newRow("ValueMax") << QByteArray("ValueMax");
    QTest::newRow("ValueMin") << QByteArray("ValueMin");
}

// The counterpart of equalAssignmentDoesNothing: storing the current value leaves the property as
// it was but still asks for one repaint and raises OnChange once. An early return added to one of
// these setters would fail here.
void TestMeasuringCup::assignmentWithoutEqualityTestAlwaysNotifies()
{
    QFETCH(QByteArray, name);
    TCountingCup cup;
    QSignalSpy changes(&cup, &TMeasuringCup::OnChange);
    const QVariant current = cup.property(name);
    QVERIFY(cup.setProperty(name, current));
    QCOMPARE(cup.property(name), current);
    QCOMPARE(cup.Invalidations, 1);
    QCOMPARE(changes.count(), 1);
}

void TestMeasuringCup::valueIsLimitedToItsRange_data()
{
    QTest::addColumn<qint32>("valueMin");
    QTest::addColumn<qint32>("start");
    QTest::addColumn<qint32>("request");
    QTest::addColumn<qint32>("stored");
    QTest::newRow("150 above the top stores 100, still notifying") << 0 << 100 << 150 << 100;
    QTest::newRow("-5 below the bottom stores 0") << 0 << 30 << -5 << 0;
    QTest::newRow("inside the range stores it") << 0 << 30 << 70 << 70;
    // The start of 150 is reached in two steps: SetValue(150) stores 100, then the bottom of 150
    // lifts it. The request of 120 is cut to 100 by the top and then raised to 150 by the bottom,
    // so the order of the two limits matters.
    QTest::newRow("bottom above top: the lower limit wins") << 150 << 150 << 120 << 150;
}

void TestMeasuringCup::valueIsLimitedToItsRange()
{
    QFETCH(qint32, valueMin);
    QFETCH(qint32, start);
    QFETCH(qint32, request);
    QFETCH(qint32, stored);
    TMeasuringCup cup;
    // The value goes first, while the bottom is still 0. SetValueMin then raises it where needed,
    // and the check below confirms that the case really begins at `start`.
    cup.SetValue(start);
    cup.SetValueMin(valueMin);
    QCOMPARE(cup.Value(), start);
    // Created after the preparation, so it counts just the assignment under test. One notification
    // is expected even when the stored number stays the same: 150 differs from the current 100, so
    // the setter goes on, and only then is it limited back to 100.
    QSignalSpy changes(&cup, &TMeasuringCup::OnChange);
    cup.SetValue(request);
    QCOMPARE(cup.Value(), stored);
    QCOMPARE(cup.ValueMax(), 100);
    QCOMPARE(changes.count(), 1);
}

// A capacity is a shortcut for ValueMax, not a full reset. Value and ValueMin stay as they are, so
// a value can end up above the top after changing to a smaller beaker.
void TestMeasuringCup::capacityWritesValueMaxOnly()
{
    TMeasuringCup cup;
    cup.SetValue(60);
    QSignalSpy changes(&cup, &TMeasuringCup::OnChange);
    cup.SetTypeBeakerCapacity(CupKinds::bc0500);
    QCOMPARE(cup.ValueMax(), 500);
    QCOMPARE(cup.Value(), 60);
    QCOMPARE(changes.count(), 1);

    cup.SetTypeBeakerCapacity(CupKinds::bc1000);
    cup.SetValue(700);
    cup.SetTypeBeakerCapacity(CupKinds::bc0100);
    QCOMPARE(cup.ValueMax(), 100);
    QCOMPARE(cup.Value(), 700); // above ValueMax until Value is next assigned
    QCOMPARE(cup.ValueMin(), 0);

    changes.clear();
    cup.SetValue(700); // equal to the stored value: returns at once
    QCOMPARE(cup.Value(), 700);
    QCOMPARE(changes.count(), 0);
    // 699 differs from the stored 700, so it passes the equality test and is then limited to the
    // current top of 100.
    cup.SetValue(699);
    QCOMPARE(cup.Value(), 100);
    QCOMPARE(changes.count(), 1);

    cup.SetTypeBeakerCapacity(CupKinds::bc0200);
    QCOMPARE(cup.ValueMax(), 200);
}

void TestMeasuringCup::valueMaxKeepsValueMinBelowAndValueWithin_data()
{
    QTest::addColumn<qint32>("assigned");
    QTest::addColumn<qint32>("valueMax");
    QTest::addColumn<qint32>("valueMin");
    QTest::addColumn<qint32>("value");
    // ValueMin is kept at least one below ValueMax, so that this setter does not leave an empty
    // range: a top of 0 pushes the bottom from 0 to -1. The value of 80 is then cut down to the
    // new top.
    QTest::newRow("0 lowers the bottom to -1 and the value to 0") << 0 << 0 << -1 << 0;
    QTest::newRow("50 lowers the value to 50") << 50 << 50 << 0 << 50;
    QTest::newRow("150 changes nothing else") << 150 << 150 << 0 << 80;
    QTest::newRow("far above is held at 10000") << 2000000000 << 10000 << 0 << 80;
    // The top's lowest value of -19 leaves exactly one step above the bottom's floor of -20, so
    // both rules can hold together.
    QTest::newRow("far below is held at -19, the bottom at -20")
        << -2000000000 << -19 << -20 << -19;
}

void TestMeasuringCup::valueMaxKeepsValueMinBelowAndValueWithin()
{
    QFETCH(qint32, assigned);
    QFETCH(qint32, valueMax);
    QFETCH(qint32, valueMin);
    QFETCH(qint32, value);
    TMeasuringCup cup;
    cup.SetValue(80);
    QSignalSpy changes(&cup, &TMeasuringCup::OnChange);
    cup.SetValueMax(assigned);
    QCOMPARE(cup.ValueMax(), valueMax);
    QCOMPARE(cup.ValueMin(), valueMin);
    QCOMPARE(cup.Value(), value);
    // One assignment, one notification, even when three numbers change. Assigning 0 alters
    // ValueMax from 100, ValueMin from 0 and Value from 80.
    QCOMPARE(changes.count(), 1);
}

void TestMeasuringCup::valueMinHasAFloorAndRaisesValue_data()
{
    QTest::addColumn<qint32>("assigned");
    QTest::addColumn<qint32>("valueMin");
    QTest::addColumn<qint32>("value");
    QTest::newRow("-50 stores -20") << -50 << -20 << 10;
    QTest::newRow("30 raises the value 10 to 30") << 30 << 30 << 30;
    // Unlike SetValueMax, this setter does not move the other limit: the bottom may reach or pass
    // the top. The drawing and the geometry functions therefore have to cope with an empty or
    // reversed range, which later tests cover.
    QTest::newRow("150 is not compared with the top") << 150 << 150 << 150;
}

void TestMeasuringCup::valueMinHasAFloorAndRaisesValue()
{
    QFETCH(qint32, assigned);
    QFETCH(qint32, valueMin);
    QFETCH(qint32, value);
    TMeasuringCup cup;
    cup.SetValue(10);
    QSignalSpy changes(&cup, &TMeasuringCup::OnChange);
    cup.SetValueMin(assigned);
    // The value follows the bottom upwards but not downwards: 30 lifts 10 to 30, while lowering
    // the bottom to -20 leaves 10 alone.
    QCOMPARE(cup.ValueMin(), valueMin);
    QCOMPARE(cup.Value(), value);
    QCOMPARE(cup.ValueMax(), 100);
    QCOMPARE(changes.count(), 1);
}

void TestMeasuringCup::roundHalfAway_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("rounded");
    // The halves tell this rule apart from its neighbours. Rounding half to even would turn 62.5
    // into 62 and 272.5 into 272, and floor(x + 0.5) would turn -62.5 into -62 and -0.5 into 0.
    QTest::newRow("62.5 -> 63") << 62.5 << 63;
    QTest::newRow("-62.5 -> -63") << -62.5 << -63;
    QTest::newRow("83.333 -> 83") << 83.333 << 83;
    QTest::newRow("0.4999 -> 0") << 0.4999 << 0;
    QTest::newRow("-0.5 -> -1") << -0.5 << -1;
    QTest::newRow("0 -> 0") << 0.0 << 0;
    QTest::newRow("272.5 -> 273") << 272.5 << 273;
    QTest::newRow("-7 stays") << -7.0 << -7;
}

void TestMeasuringCup::roundHalfAway()
{
    QFETCH(double, x);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfAway(x), rounded);
}

void TestMeasuringCup::scaleLengthsFollowTheWidth()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    // Qt holds back the resize event of a hidden widget until it is shown. The sheet is made
    // visible first so that each resize below updates the lengths before they are read.
    sheet.Sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.Sheet));
    QCOMPARE(cup.LengthScaleShort(), quint8(50));
    QCOMPARE(cup.LengthScaleMedium(), quint8(63));
    QCOMPARE(cup.LengthScaleLong(), quint8(83));

    QSignalSpy changes(&cup, &TMeasuringCup::OnChange);
    cup.resize(410, 280);
    // With the width at 410 the base is 400: 400 / 5 = 80, 400 / 4 = 100 and 400 / 3 = 133.33,
    // rounded to 133. The three new lengths together raise a single notification.
    QCOMPARE(cup.LengthScaleShort(), quint8(80));
    QCOMPARE(cup.LengthScaleMedium(), quint8(100));
    QCOMPARE(cup.LengthScaleLong(), quint8(133));
    QCOMPARE(changes.count(), 1);

    // 990 / 3 is 330, of which the 8-bit length keeps 74.
    cup.resize(1000, 280);
    QCOMPARE(cup.LengthScaleLong(), quint8(330 - 256));
}

void TestMeasuringCup::assignedLengthLastsUntilTheNextResize()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.SetLengthScaleShort(40);
    sheet.Sheet.show(); // showing delivers no change of size
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.Sheet));
    QCOMPARE(cup.LengthScaleShort(), quint8(40));
    // Just the height changes here, yet the length is derived again from the width, 250 / 5 = 50,
    // and replaces the assigned 40.
    cup.resize(260, 300);
    QCOMPARE(cup.LengthScaleShort(), quint8(50));
}

void TestMeasuringCup::severalAssignmentsGiveOnePaint()
{
    TSheet sheet;
    TCountingCup& cup = *sheet.Cup;
    sheet.Sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.Sheet));
    QTRY_VERIFY(cup.Paints > 0);
    // Handles paints still waiting from the first showing before the counter is cleared; otherwise
    // they would be added to the one expected below.
    QCoreApplication::processEvents();
    cup.Paints = 0;

    cup.SetValue(30);
    cup.SetTypeScaleCount(CupKinds::scFew);
    cup.SetTypeUnitKind(CupKinds::ukSign);
    QCOMPARE(cup.Paints, 0); // the paint comes later, from the event loop
    QTRY_COMPARE(cup.Paints, 1);
    // QTRY_COMPARE stops as soon as the count is 1. Running the event loop once more brings out a
    // second paint if one was queued.
    QCoreApplication::processEvents();
    QCOMPARE(cup.Paints, 1);
}

void TestMeasuringCup::colorFollowsTheParent()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    QSignalSpy changes(&cup, &TMeasuringCup::OnChange);
    QCOMPARE(cup.Color(), clWhite);

    QPalette palette = sheet.Sheet.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    sheet.Sheet.setPalette(palette);
    // TColor holds red in its lowest byte and blue in the third, so pure blue reads as 0xFF0000.
    // The new palette reaches the gauge although the sheet is not shown.
    QCOMPARE(cup.Color(), TColor(0xFF0000));

    // Setting a colour of its own detaches the gauge from the sheet. SetParentColor(true) attaches
    // it again, which drops the green and brings back the sheet's blue.
    cup.SetColor(0x00FF00);
    QVERIFY(!cup.ParentColor());
    QCOMPARE(cup.Color(), TColor(0x00FF00));
    cup.SetParentColor(true);
    QCOMPARE(cup.Color(), TColor(0xFF0000));
    cup.SetParentColor(false);
    QCOMPARE(cup.Color(), TColor(0xFF0000)); // keeps what it showed
    QCOMPARE(changes.count(), 0); // the toolkit's own properties raise no OnChange

    // With no parent there is nothing to follow, and the colour reads as clWindow even though
    // ParentColor is on from the start.
    TMeasuringCup alone;
    QCOMPARE(alone.Color(), clWindow);
}

void TestMeasuringCup::frameValues_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("captionTop");
    QTest::addColumn<int>("captionBottom");
    // In these rows the box begins at 15 less the font size and is one and a half times the font
    // size high, rounded. For 12 points that is 3 and 18, ending at 21; for 20 points it is -5 and
    // 30, so a large font starts above the widget.
    QTest::newRow("worksheet, 12 points: 3..21") << 12 << 3 << 21;
    QTest::newRow("11 points: box 17 high (16.5)") << 11 << 4 << 21;
    QTest::newRow("20 points: top -5") << 20 << -5 << 25;
}

void TestMeasuringCup::frameValues()
{
    QFETCH(int, fontSize);
    QFETCH(int, captionTop);
    QFETCH(int, captionBottom);
    const TGaugeFrame frame = ComputeGaugeFrame(280, 5, 10, 10, fontSize);
    QCOMPARE(frame.CaptionTopY, captionTop);
    QCOMPARE(frame.CaptionBottomY, captionBottom);
    // The scale must not move with the font: it ends at 280 - 5 = 275 and begins at 25 in each row
    // of the table.
    QCOMPARE(frame.ScaleBottomY, 275);
    QCOMPARE(frame.ScaleTopY, 25);
}

void TestMeasuringCup::valueToY_data()
{
    QTest::addColumn<int>("valueMin");
    QTest::addColumn<int>("valueMax");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("row");
    // The rows fit 275 - (value - min) * 250 / (max - min), rounded with halves away from zero.
    // For 0 in -20..100 that is 275 - 20 * 250 / 120 = 233.33, so row 233.
    QTest::newRow("0 of 100 on the bottom line") << 0 << 100 << 0 << 275;
    QTest::newRow("50 of 100 at 150") << 0 << 100 << 50 << 150;
    QTest::newRow("100 of 100 on the top graduation") << 0 << 100 << 100 << 25;
    QTest::newRow("1 of 100 at 273 (272.5)") << 0 << 100 << 1 << 273;
    QTest::newRow("999 of 1000 at 25 (25.25)") << 0 << 1000 << 999 << 25;
    QTest::newRow("2 of 1000 at 275 (274.5)") << 0 << 1000 << 2 << 275;
    QTest::newRow("0 of -20..100 at 233 (233.33)") << -20 << 100 << 0 << 233;
    // Values outside the range are not limited: 275 - 700 * 2.5 = -1475. The caller has to cope
    // with rows outside the widget.
    QTest::newRow("700 above 100 far above the top") << 0 << 100 << 700 << -1475;
    // A range of zero would mean a division by zero and a reversed one would turn the scale over,
    // so both give the bottom row whatever the value is.
    QTest::newRow("empty range: the bottom line") << 100 << 100 << 100 << 275;
    QTest::newRow("reversed range: the bottom line") << 150 << 100 << 120 << 275;
}

void TestMeasuringCup::valueToY()
{
    QFETCH(int, valueMin);
    QFETCH(int, valueMax);
    QFETCH(int, value);
    QFETCH(int, row);
    const TGaugeFrame frame = ComputeGaugeFrame(280, 5, 10, 10, 12);
    QCOMPARE(ValueToY(value, valueMin, valueMax, frame), row);
}

void TestMeasuringCup::lineCountsAtFullScale_data()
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
    // Where multiples coincide, the longer class takes the place. With steps of 1, 5 and 10 the
    // 100 values split into 10 long lines, 20 - 10 = 10 medium ones and 100 - 20 = 80 short ones.
    QTest::newRow("100 cc lot") << C::bc0100 << C::scLot << 100 << 80 << 10 << 10;
    QTest::newRow("200 cc few") << C::bc0200 << C::scFew << 200 << 0 << 10 << 10;
    QTest::newRow("200 cc medium") << C::bc0200 << C::scMedium << 200 << 40 << 0 << 10;
    QTest::newRow("200 cc lot") << C::bc0200 << C::scLot << 200 << 80 << 10 << 10;
    // An exception to one mark per value: with medium lines every 50 and long ones every 100, all
    // 10 medium lines are kept and the 5 long ones are added on values that already have a medium
    // line.
    QTest::newRow("500 cc few, medium under long") << C::bc0500 << C::scFew << 500 << 0 << 10 << 5;
    QTest::newRow("500 cc medium") << C::bc0500 << C::scMedium << 500 << 20 << 0 << 5;
    QTest::newRow("500 cc lot, numbers every 50") << C::bc0500 << C::scLot << 500 << 40 << 0 << 10;
    QTest::newRow("1000 cc few") << C::bc1000 << C::scFew << 1000 << 0 << 10 << 10;
    QTest::newRow("1000 cc medium") << C::bc1000 << C::scMedium << 1000 << 40 << 0 << 10;
    QTest::newRow("1000 cc lot") << C::bc1000 << C::scLot << 1000 << 80 << 10 << 10;
}

// The marks are what the paint draws, one line each, numbers at every long line.
void TestMeasuringCup::lineCountsAtFullScale()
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
    // Compares by value alone, so two marks on one value still count as sorted. For 500 cc few the
    // medium mark has to come before the long one on 500, since the checks on back() expect the
    // long one.
    QVERIFY(std::is_sorted(marks.begin(), marks.end(),
        [](const TScaleMark& a, const TScaleMark& b) { return a.Value < b.Value; }));
    QCOMPARE(marks.back().Value, valueMax);
    QCOMPARE(marks.back().Line, TLineClass::Long);
    // Only the lot density paints the long lines with their own width.
    const TLineClass longPen = density == CupKinds::scLot ? TLineClass::Long
        : density == CupKinds::scFew                      ? TLineClass::Medium
                                                          : TLineClass::Short;
    QCOMPARE(marks.back().Pen, longPen);
}

void TestMeasuringCup::linesStayOnWholeMultiples()
{
    namespace C = CupKinds;
    // Follows the search result without testing for the end, so it may be asked just for classes
    // that the given scale contains.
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
    // Zero is a multiple of ten like any other once it lies above the bottom, so it gets a long
    // line.
    QCOMPARE(zero->Line, TLineClass::Long);

    // Shows that multiples count from zero and not from the bottom. Counted from 3, the first
    // medium line would be at 8 and the first long one at 13; they are at 5 and 10. The bottom of
    // 3 has no mark, while the top of 95 has one.
    const std::vector<TScaleMark> offGrid = ScaleMarks(C::bc0100, C::scLot, 3, 95);
    QCOMPARE(offGrid.front().Value, 4);
    QCOMPARE(offGrid.front().Line, TLineClass::Short);
    QCOMPARE(first(offGrid, TLineClass::Medium), 5);
    QCOMPARE(first(offGrid, TLineClass::Long), 10);
    QCOMPARE(offGrid.back().Value, 95);
    QCOMPARE(offGrid.back().Line, TLineClass::Medium);

    // The spacing depends on the capacity and not on ValueMax: the 100 cc steps stretched over
    // 1000 units give 1000 marks, with every tenth one long.
    const std::vector<TScaleMark> crowded = ScaleMarks(C::bc0100, C::scLot, 0, 1000);
    QCOMPARE(int(crowded.size()), 1000);
    QCOMPARE(CountOf(crowded, TLineClass::Long), 100);

    const std::vector<TScaleMark> odd = ScaleMarks(C::bc0200, C::scLot, 0, 200);
    QVERIFY(
        std::all_of(odd.begin(), odd.end(), [](const TScaleMark& m) { return m.Value % 2 == 0; }));

    // An empty or reversed range yields no marks, so code that takes front() or back() has to
    // check the range first.
    QVERIFY(ScaleMarks(C::bc0100, C::scLot, 100, 100).empty());
    QVERIFY(ScaleMarks(C::bc0100, C::scLot, 150, 100).empty());
}

void TestMeasuringCup::labelBoxesOfTheWorkedExample()
{
    const TGaugeFrame frame = ComputeGaugeFrame(280, 5, 10, 10, 12);
    const double y10 = ValueToYExact(10, 0, 100, frame);
    // The number boxes are 48 wide and 16 high, centred on the line's row: 250 - 8 = 242 and 250 +
    // 8 = 258. The parentheses around the TRect are needed, because the macro would otherwise
    // split its arguments at the commas between the braces.
    QCOMPARE(RightNumberBox(260, 12, y10), (TRect { 161, 242, 209, 258 }));
    QCOMPARE(LeftNumberBox(260, 12, y10), (TRect { 27, 242, 75, 258 }));
    const double y100 = ValueToYExact(100, 0, 100, frame);
    QCOMPARE(RightNumberBox(260, 12, y100), (TRect { 161, 17, 209, 33 }));
    QCOMPARE(LeftNumberBox(260, 12, y100), (TRect { 27, 17, 75, 33 }));
    // The caption rows come from the frame, not from a value. Left and right boxes are 134 columns
    // apart, 164 - 30, just as the number boxes are, 161 - 27.
    QCOMPARE(RightCaptionBox(260, 12, frame), (TRect { 164, 3, 236, 21 }));
    QCOMPARE(LeftCaptionBox(260, 12, frame), (TRect { 30, 3, 102, 21 }));
    // From the exact row, not the rounded one: 1 of 1000 lies at 274.75, its box at 267..283.
    const double y1 = ValueToYExact(1, 0, 1000, frame);
    QCOMPARE(RightNumberBox(260, 12, y1).Top, 267);
    QCOMPARE(RightNumberBox(260, 12, y1).Bottom, 283);
}

// Value 47 lies at 157.5, so the liquid's top row is 158.
void TestMeasuringCup::beakerAndLiquidAreDrawnWhereTheFrameSays()
{
    TSheet sheet;
    sheet.Cup->SetValue(47);
    const QImage image = Render(*sheet.Cup);

    // Columns 16 and 244 are the liquid's outermost ones, next to the walls at 15 and 245 and
    // clear of the graduation lines. The loop ends at 269 because the corners are cut from row 270
    // on.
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
    // Row 101 is free of graduation lines: 70 lies on row 100 and 69 on row 103, from 102.5.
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
        // The right cut mirrors the left one about column 130: the pixel at 16 in row 271 has its
        // partner at 260 - 16 = 244.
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

void TestMeasuringCup::graduationLinesOfTheWorkedExample()
{
    TSheet sheet;
    const QImage image = Render(*sheet.Cup);
    // The expected ends come from lengths of 50, 63 and 83 laid around column 130: 105 to 154, 99
    // to 161 and 89 to 171, both ends included.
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
        // The neighbouring marks are at least two rows away, so the rows next to a line must be
        // blank. Around 10 on row 250, the lines for 11 and 9 lie on 248 and 253.
        QCOMPARE(image.pixel(130, line.Row - 1), kWhite);
        QCOMPARE(image.pixel(130, line.Row + 1), kWhite);
    }
    // One row in a hundred values lies between lines; none are at the bottom line's value.
    int lines = 0;
    // Column 130 crosses the lines but none of the number or caption boxes, so black here means a
    // graduation. Row 275 is left out because the beaker's bottom is black there.
    for (int y = 16; y < 275; ++y)
        lines += image.pixel(130, y) == kBlack;
    QCOMPARE(lines, 100);
}

void TestMeasuringCup::longLinePenWidthFollowsTheDensity_data()
{
    QTest::addColumn<CupKinds::TTypeScaleCount>("density");
    QTest::addColumn<int>("rows");
    QTest::newRow("few: medium width 3") << CupKinds::scFew << 3;
    QTest::newRow("medium: short width 1") << CupKinds::scMedium << 1;
    QTest::newRow("lot: long width 5") << CupKinds::scLot << 5;
}

void TestMeasuringCup::longLinePenWidthFollowsTheDensity()
{
    QFETCH(CupKinds::TTypeScaleCount, density);
    QFETCH(int, rows);
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    // The widths differ from one another, so the thickness of a long line shows which property
    // supplied it. With equal widths a wrong choice would go unnoticed.
    cup.SetWidthScaleShort(1);
    cup.SetWidthScaleMedium(3);
    cup.SetWidthScaleLong(5);
    cup.SetTypeScaleCount(density);
    const QImage image = Render(cup);
    // Column 92 is reached by long lines only: the one at 10 lies on row 250.
    QCOMPARE(BlackRunAround(image, 92, 250), rows);
    // The same check at the top of the scale. Five rows thick, this line covers 23 to 27 and stays
    // clear of the caption, which ends at row 20.
    QCOMPARE(BlackRunAround(image, 92, 25), rows);
}

void TestMeasuringCup::numbersStandInTheirBoxes()
{
    TSheet sheet;
    const QImage image = Render(*sheet.Cup);
    // Beside the long line at 10, away from every line: the number "10" in each box.
    const QRect right = InkBounds(image, QRect(172, 236, 73, 27));
    // The searched areas leave out everything but the number: columns 16 to 88 lie between the
    // wall at 15 and the line's start at 89, and rows 236 to 262 begin below the box of the 20,
    // which ends at row 232.
    const QRect left = InkBounds(image, QRect(16, 236, 73, 27));
    QVERIFY2(
        QRect(QPoint(161, 242), QPoint(208, 257)).contains(right), qPrintable(Describe(right)));
    QVERIFY2(QRect(QPoint(27, 242), QPoint(74, 257)).contains(left), qPrintable(Describe(left)));
    QVERIFY(right.width() >= 12); // two digits
    // The last column inside the box is 208, so the text may end up to three columns short of it.
    // That leaves room for the blank edge of a digit in different fonts; the left box has the same
    // allowance, 71 against 74.
    QVERIFY2(right.right() >= 205, qPrintable(Describe(right))); // aligned right
    QVERIFY2(left.right() >= 71, qPrintable(Describe(left)));
}

// With ValueMax 95 no number reaches the caption rows.
void TestMeasuringCup::captionsStandInTheirBoxes()
{
    TSheet sheet;
    // The number 100 would have its box at rows 17 to 32 and overlap the caption. The highest
    // number is now 90, near row 38, with its box starting at row 30.
    sheet.Cup->SetValueMax(95);
    for (auto kind : { CupKinds::ukJapanese, CupKinds::ukSign }) {
        sheet.Cup->SetTypeUnitKind(kind);
        const QImage image = Render(*sheet.Cup);
        // The area ends at row 24, just above the line for 95 on row 25, which would otherwise
        // count as ink.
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

void TestMeasuringCup::unitKindChangesOnlyTheCaption()
{
    TSheet sheet;
    sheet.Cup->SetValue(40);
    const QImage japanese = Render(*sheet.Cup);
    sheet.Cup->SetTypeUnitKind(CupKinds::ukSign);
    const QImage sign = Render(*sheet.Cup);
    QVERIFY(japanese.copy(0, 0, 260, 21) != sign.copy(0, 0, 260, 21));
    // The second part starts right below the caption box and runs to the last row, 21 + 259 = 280.
    // Liquid, lines and numbers there must not depend on the unit.
    QCOMPARE(japanese.copy(0, 21, 260, 259), sign.copy(0, 21, 260, 259));
}

// -20..100: 0 lies at 233.33, -10 at 254.17; -20 is the bottom line and carries nothing.
void TestMeasuringCup::negativeRangeDrawsZeroAndNegativeNumbers()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.SetValueMin(-20);
    // Without this the value would stay at 0 and the liquid would fill up to row 233, where its
    // navy surface would spoil the white check at column 88.
    cup.SetValue(-20);
    const QImage image = Render(cup);
    for (int row : { 233, 254 }) {
        QCOMPARE(image.pixel(89, row), kBlack);
        QCOMPARE(image.pixel(171, row), kBlack);
        QCOMPARE(image.pixel(88, row), kWhite);
    }
    // "-10" is wider than "0": both right-aligned in their boxes.
    const QRect zero = InkBounds(image, QRect(172, 222, 73, 20));
    // The two search areas follow the boxes, which lie at rows 225 to 240 for 0 and 246 to 261 for
    // -10. They begin at column 172, past the ends of the lines.
    const QRect minusTen = InkBounds(image, QRect(172, 243, 73, 20));
    QVERIFY(!zero.isEmpty() && !minusTen.isEmpty());
    QVERIFY(minusTen.width() > 2 * zero.width());
    // The last digit is 0 in both texts, so right alignment puts their right edges at nearly the
    // same column.
    QVERIFY(qAbs(minusTen.right() - zero.right()) <= 2);
    for (int x = 89; x <= 171; ++x)
        QVERIFY(image.pixel(x, 275) == kBlack); // only the bottom line at -20
    QCOMPARE(image.pixel(130, 274), kWhite);
}

void TestMeasuringCup::rangeThatIsNotPositiveDrawsOutlineAndCaptionOnly_data()
{
    QTest::addColumn<qint32>("valueMin");
    QTest::newRow("bottom equal to the top") << 100;
    QTest::newRow("bottom above the top") << 150;
}

void TestMeasuringCup::rangeThatIsNotPositiveDrawsOutlineAndCaptionOnly()
{
    QFETCH(qint32, valueMin);
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.SetValue(50);
    // The bottom also pulls the value up from 50 to 100 or 150. A full beaker would be drawn if
    // the range were not tested before painting the liquid.
    cup.SetValueMin(valueMin);
    const QImage image = Render(cup);
    // Covers the inside of the beaker from below the caption to above the cut corners, so a stray
    // line, number or patch of liquid is found wherever it falls.
    for (int y = 22; y < 270; ++y)
        for (int x = 16; x <= 244; ++x)
            QCOMPARE(image.pixel(x, y), kWhite);
    QCOMPARE(image.pixel(15, 100), kBlack);
    QCOMPARE(image.pixel(130, 275), kBlack);
    QVERIFY(!InkBounds(image, QRect(16, 0, 229, 22)).isEmpty());
}

void TestMeasuringCup::valueAboveTheRangeFillsToTheTopEdge()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    cup.SetTypeBeakerCapacity(CupKinds::bc1000);
    cup.SetValue(700);
    // The order matters: 700 can be stored only while the top is 1000, and changing back to 100
    // does not limit it. The liquid's top then maps to row -1475.
    cup.SetTypeBeakerCapacity(CupKinds::bc0100);
    const QImage image = Render(cup);
    // Row 0 is above both the highest graduation and the rim, so the liquid is cut off by the
    // widget and not by the beaker.
    QCOMPARE(image.pixel(16, 0), kAqua);
    QCOMPARE(image.pixel(244, 100), kAqua);
    QCOMPARE(image.pixel(10, 10), kBlack); // the rim over it
}

void TestMeasuringCup::screenReaderReadsAPictureWithItsAmount()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&cup);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::Graphic);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("計量カップ"));
    QCOMPARE(reader->text(QAccessible::Description),
        QStringLiteral("容量100ミリリットル、0ミリリットル入っています"));

    // Read afresh each time: the description follows every change.
    cup.SetTypeBeakerCapacity(CupKinds::bc0200);
    // The capacity has to be raised first: with ValueMax still at 100, a request of 120 would be
    // stored as 100. The same interface pointer is then read again, which shows that the text is
    // not kept from the first reading.
    cup.SetValue(120);
    cup.SetTypeUnitKind(CupKinds::ukSign);
    QCOMPARE(
        reader->text(QAccessible::Description), QStringLiteral("容量200cc、120cc入っています"));
}

// Supplies main() with an application object, which must exist before a widget is made. The moc
// output is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMeasuringCup)
#include "tst_measuringcup.moc"
