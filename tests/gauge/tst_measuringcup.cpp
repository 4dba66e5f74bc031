/*
 * Exercises the measuring cup widget through its setters, its Qt properties, its OnChange signal
 * and its accessible description. A counting subclass records repaint requests and paints, while a
 * signal spy records notifications, so the tests can tell storing, repainting and notifying apart.
 * Tests that depend on a parent, on resizing or on real painting put the cup on a sheet, and those
 * that need delivered events show that sheet first. The rest use a lone cup with its initial
 * values, from which the expected numbers in the tables follow.
 */
#include "MeasuringCup.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

namespace {

// Counts the repaints a gauge asks for and the paints it gets.
class TCountingCup : public TMeasuringCup
{
public:
    using TMeasuringCup::TMeasuringCup;

    // Starts at 0 for each cup: a virtual call made while the base class is being constructed does
    // not reach this override, so only later requests are counted.
    int Invalidations = 0;
    int Paints = 0;

    void Invalidate() override
    {
        ++Invalidations;
        TMeasuringCup::Invalidate();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++Paints;
        TMeasuringCup::paintEvent(event);
    }
};

// A white sheet holding one gauge, as on the worksheet.
struct TSheet
{
    TSheet()
    {
        QPalette palette = Sheet.palette();
        palette.setColor(QPalette::Window, Qt::white);
        Sheet.setPalette(palette);
        Sheet.resize(400, 300);
        Cup = new TCountingCup(&Sheet);
    }

    QWidget Sheet;
    TCountingCup* Cup;
};

} // namespace

// Qt Test runs every private slot as a test, except that a slot ending in _data supplies the rows
// for the slot named before that suffix. Renaming one of a pair without the other breaks the link.
// Each test builds its own cup, so no state passes from one to the next.
class TestMeasuringCup : public QObject
{
    Q_OBJECT

private slots:
    void constructionSetsInitialValues();
    void propertiesHaveTheirTypes_data();
    void propertiesHaveTheirTypes();
    void enumerationsCountFromZero_data();
    void enumerationsCountFromZero();
    void equalAssignmentDoesNothing_data();
    void equalAssignmentDoesNothing();
    void assignmentWithoutEqualityTestAlwaysNotifies_data();
    void assignmentWithoutEqualityTestAlwaysNotifies();
    void repaintIsAskedForBeforeTheNotification_data();
    void repaintIsAskedForBeforeTheNotification();
    void valueIsLimitedToItsRange_data();
    void valueIsLimitedToItsRange();
    void capacityWritesValueMaxOnly();
    void valueMaxKeepsValueMinBelowAndValueWithin_data();
    void valueMaxKeepsValueMinBelowAndValueWithin();
    void valueMinHasAFloorAndRaisesValue_data();
    void valueMinHasAFloorAndRaisesValue();
    void scaleLengthsFollowTheWidth();
    void assignedLengthLastsUntilTheNextResize();
    void severalAssignmentsGiveOnePaint();
    void colorFollowsTheParent();
    void screenReaderReadsAPictureWithItsAmount();
};

void TestMeasuringCup::constructionSetsInitialValues()
{
    // Many expected values in the other tests build on these, for example the range 0 to 100, the
    // value 0 and the width 260. A changed initial value therefore needs changes there too.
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
    // The lengths fit a width of 260 less 10: 250 / 5 = 50, 250 / 4 = 62.5 rounded to 63, and 250
    // / 3 = 83.3 rounded to 83.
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
    // Type ids are taken from the meta-type system at run time, so the table compares the exact
    // declared type. A property widened from quint8 to int would fail even though its values still
    // fit.
    const int byte = QMetaType::fromType<quint8>().id();
    const int int32 = QMetaType::fromType<qint32>().id();
    const int color = QMetaType::fromType<TColor>().id();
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
    // indexOfProperty gives -1 for an unknown name. Stopping here reports a renamed or removed
    // property as such instead of as a type mismatch.
    QVERIFY(index >= 0);
    QCOMPARE(meta.property(index).metaType().id(), type);
}

void TestMeasuringCup::enumerationsCountFromZero_data()
{
    QTest::addColumn<QByteArray>("enumeration");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("ordinal");
    // Only the first and last keys are pinned for each enumeration. With consecutive numbering,
    // that fixes the values between them as well.
    QTest::newRow("bc0100 is 0") << QByteArray("TTypeBeakerCapacity") << QByteArray("bc0100") << 0;
    QTest::newRow("bc1000 is 3") << QByteArray("TTypeBeakerCapacity") << QByteArray("bc1000") << 3;
    QTest::newRow("scFew is 0") << QByteArray("TTypeScaleCount") << QByteArray("scFew") << 0;
    QTest::newRow("scLot is 2") << QByteArray("TTypeScaleCount") << QByteArray("scLot") << 2;
    QTest::newRow("ukJapanese is 0")
        << QByteArray("TTypeUnitKind") << QByteArray("ukJapanese") << 0;
    QTest::newRow("ukSign is 1") << QByteArray("TTypeUnitKind") << QByteArray("ukSign") << 1;
}

void TestMeasuringCup::enumerationsCountFromZero()
{
    QFETCH(QByteArray, enumeration);
    QFETCH(QByteArray, key);
    QFETCH(int, ordinal);
    const QMetaObject& meta = CupKinds::staticMetaObject;
    const int index = meta.indexOfEnumerator(enumeration);
    QVERIFY(index >= 0);
    // keyToValue gives -1 for an unknown key, which matches none of the ordinals in the table, so
    // a renamed key fails too.
    QCOMPARE(meta.enumerator(index).keyToValue(key), ordinal);
}

void TestMeasuringCup::equalAssignmentDoesNothing_data()
{
    // Each new value must differ from the initial one and be storable unchanged, since the test
    // reads it back and expects exactly one notification. A Value of 50 qualifies because it lies
    // within 0 to 100.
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
    const QVariant current = cup.property(name);
    // setProperty reports whether the write was possible, not whether anything changed, so the
    // counters below have to show that the equal value was ignored.
    QVERIFY(cup.setProperty(name, current));
    QCOMPARE(cup.Invalidations, 0);
    QCOMPARE(changes.count(), 0);

    QVERIFY(cup.setProperty(name, other));
    QCOMPARE(cup.property(name), other);
    QCOMPARE(cup.Invalidations, 1);
    QCOMPARE(changes.count(), 1);
    // The signal's first argument is the cup that changed, which lets one handler serve several
    // cups.
    QCOMPARE(changes.at(0).at(0).value<TMeasuringCup*>(), &cup);
}

void TestMeasuringCup::assignmentWithoutEqualityTestAlwaysNotifies_data()
{
    // These four setters store, repaint and notify even when given the current value. A handler
    // that writes the same value back to one of them would therefore trigger itself again.
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("TypeUnitKind") << QByteArray("TypeUnitKind");
    QTest::newRow("TypeBeakerCapacity") << QByteArray("TypeBeakerCapacity");
    QTest::newRow("ValueMax") << QByteArray("ValueMax");
    QTest::newRow("ValueMin") << QByteArray("ValueMin");
}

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

void TestMeasuringCup::repaintIsAskedForBeforeTheNotification_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("LiquidColor") << QByteArray("LiquidColor") << QVariant::fromValue(clNavy);
    for (const char* name : { "FontSizecc", "Margin", "ROutside", "RInside", "BelowFromTop",
             "WidthOutline", "WidthScaleShort", "WidthScaleMedium", "WidthScaleLong",
             "LengthScaleShort", "LengthScaleMedium", "LengthScaleLong" })
        QTest::newRow(name) << QByteArray(name) << QVariant::fromValue(quint8(7));
    QTest::newRow("TypeScaleCount")
        << QByteArray("TypeScaleCount") << QVariant::fromValue(CupKinds::scFew);
    QTest::newRow("TypeUnitKind") << QByteArray("TypeUnitKind")
                                  << QVariant::fromValue(CupKinds::ukSign);
    QTest::newRow("TypeBeakerCapacity")
        << QByteArray("TypeBeakerCapacity") << QVariant::fromValue(CupKinds::bc0500);
    QTest::newRow("Value") << QByteArray("Value") << QVariant::fromValue(qint32(50));
    // The last two rows use values that keep the range valid. A ValueMin of 10 also raises Value
    // from 0 to 10, yet the test still expects a single repaint request and a single notification.
    QTest::newRow("ValueMax") << QByteArray("ValueMax") << QVariant::fromValue(qint32(300));
    QTest::newRow("ValueMin") << QByteArray("ValueMin") << QVariant::fromValue(qint32(10));
}

// Store, repaint, notify: a handler of the notification finds the repaint already asked for,
// so that whatever it draws from the gauge next comes after the gauge's own new paint.
void TestMeasuringCup::repaintIsAskedForBeforeTheNotification()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    TCountingCup cup;
    QList<int> repaintsAtNotification;
    QList<QVariant> valuesAtNotification;
    // The handler copies the state at the moment of the signal. Checking the counters after
    // setProperty returns could not show which of the two steps came first.
    connect(&cup, &TMeasuringCup::OnChange, this, [&] {
        repaintsAtNotification << cup.Invalidations;
        valuesAtNotification << cup.property(name);
    });

    QVERIFY(cup.setProperty(name, value));

    // A list holding exactly one 1 proves two things: the signal came once, and one repaint had
    // been requested by then. Notifying first would give 0.
    QCOMPARE(repaintsAtNotification, QList<int> { 1 });
    QCOMPARE(valuesAtNotification, QList<QVariant> { value });
    QCOMPARE(cup.Invalidations, 1);
}

void TestMeasuringCup::valueIsLimitedToItsRange_data()
{
    QTest::addColumn<qint32>("valueMin");
    QTest::addColumn<qint32>("start");
    QTest::addColumn<qint32>("request");
    QTest::addColumn<qint32>("stored");
    // The equality test looks at the requested number, not the limited one: 150 differs from the
    // stored 100, so it passes, is cut to 100 and still notifies.
    QTest::newRow("150 above the top stores 100, still notifying") << 0 << 100 << 150 << 100;
    QTest::newRow("-5 below the bottom stores 0") << 0 << 30 << -5 << 0;
    QTest::newRow("inside the range stores it") << 0 << 30 << 70 << 70;
    // The upper limit is applied first and the lower one last: 120 is cut to 100, then raised to
    // 150.
    QTest::newRow("bottom above top: the lower limit wins") << 150 << 150 << 120 << 150;
}

void TestMeasuringCup::valueIsLimitedToItsRange()
{
    QFETCH(qint32, valueMin);
    QFETCH(qint32, start);
    QFETCH(qint32, request);
    QFETCH(qint32, stored);
    TMeasuringCup cup;
    // The value goes in before the lower limit. In the last row 150 is first cut to 100, and
    // SetValueMin(150) then lifts it to 150, which the check on start confirms.
    cup.SetValue(start);
    cup.SetValueMin(valueMin);
    QCOMPARE(cup.Value(), start);
    QSignalSpy changes(&cup, &TMeasuringCup::OnChange);
    cup.SetValue(request);
    QCOMPARE(cup.Value(), stored);
    QCOMPARE(cup.ValueMax(), 100);
    QCOMPARE(changes.count(), 1);
}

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
    // 700 is accepted only because the capacity was raised to 1000 just before. Going back to 100
    // then leaves a stored value above the top, the state the next checks need.
    cup.SetValue(700);
    cup.SetTypeBeakerCapacity(CupKinds::bc0100);
    QCOMPARE(cup.ValueMax(), 100);
    QCOMPARE(cup.Value(), 700); // above ValueMax until Value is next assigned
    QCOMPARE(cup.ValueMin(), 0);

    changes.clear();
    cup.SetValue(700); // equal to the stored value: returns at once
    QCOMPARE(cup.Value(), 700);
    QCOMPARE(changes.count(), 0);
    // 699 differs from the stored 700, so this time the limits are applied and the value drops to
    // 100.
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
    // The bottom is kept at least 1 below the top: a top of 0 pushes it from 0 to -1, and the
    // value 80 comes down to 0.
    QTest::newRow("0 lowers the bottom to -1 and the value to 0") << 0 << 0 << -1 << 0;
    QTest::newRow("50 lowers the value to 50") << 50 << 50 << 0 << 50;
    QTest::newRow("150 changes nothing else") << 150 << 150 << 0 << 80;
    QTest::newRow("far above is held at 10000") << 2000000000 << 10000 << 0 << 80;
    // The top stops at -19 so that the bottom, one lower, still respects its own floor of -20.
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
    // Moving the bottom and the value along with the top still counts as one change, so listeners
    // hear of it once, with all three already settled.
    QCOMPARE(changes.count(), 1);
}

void TestMeasuringCup::valueMinHasAFloorAndRaisesValue_data()
{
    QTest::addColumn<qint32>("assigned");
    QTest::addColumn<qint32>("valueMin");
    QTest::addColumn<qint32>("value");
    QTest::newRow("-50 stores -20") << -50 << -20 << 10;
    QTest::newRow("30 raises the value 10 to 30") << 30 << 30 << 30;
    // Unlike SetValueMax, this setter leaves the other limit alone: the top stays at 100 while the
    // bottom and the value both become 150.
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
    QCOMPARE(cup.ValueMin(), valueMin);
    QCOMPARE(cup.Value(), value);
    QCOMPARE(cup.ValueMax(), 100);
    QCOMPARE(changes.count(), 1);
}

void TestMeasuringCup::scaleLengthsFollowTheWidth()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    // Qt holds back the resize event of a hidden widget, so the sheet has to be visible for the
    // resizes below to take effect at once.
    sheet.Sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.Sheet));
    QCOMPARE(cup.LengthScaleShort(), quint8(50));
    QCOMPARE(cup.LengthScaleMedium(), quint8(63));
    QCOMPARE(cup.LengthScaleLong(), quint8(83));

    QSignalSpy changes(&cup, &TMeasuringCup::OnChange);
    cup.resize(410, 280);
    // The width less 10 is divided by 5, 4 and 3: 400 gives 80, 100 and 133. All three lengths
    // change under one notification.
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
    // Only the height changes here, yet the length is worked out again from the unchanged width:
    // 250 / 5 = 50 replaces the assigned 40.
    cup.resize(260, 300);
    QCOMPARE(cup.LengthScaleShort(), quint8(50));
}

void TestMeasuringCup::severalAssignmentsGiveOnePaint()
{
    TSheet sheet;
    TCountingCup& cup = *sheet.Cup;
    sheet.Sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet.Sheet));
    // An exposed window may not have painted the cup yet. The first paint is awaited and leftover
    // events are processed before the counter is cleared, otherwise a late one would be counted
    // against the assignments.
    QTRY_VERIFY(cup.Paints > 0);
    QCoreApplication::processEvents();
    cup.Paints = 0;

    cup.SetValue(30);
    cup.SetTypeScaleCount(CupKinds::scFew);
    cup.SetTypeUnitKind(CupKinds::ukSign);
    QCOMPARE(cup.Paints, 0); // the paint comes later, from the event loop
    QTRY_COMPARE(cup.Paints, 1);
    // One more round of events would bring out a second paint, which the wait for the first could
    // have missed.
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
    // TColor holds blue in the high byte and red in the low one, so pure blue is 0xFF0000 here,
    // the reverse of the usual RGB notation.
    QCOMPARE(cup.Color(), TColor(0xFF0000));

    // Assigning a colour also switches ParentColor off. Switching it on again drops the green and
    // takes up the sheet's blue.
    cup.SetColor(0x00FF00);
    QVERIFY(!cup.ParentColor());
    QCOMPARE(cup.Color(), TColor(0x00FF00));
    cup.SetParentColor(true);
    QCOMPARE(cup.Color(), TColor(0xFF0000));
    cup.SetParentColor(false);
    QCOMPARE(cup.Color(), TColor(0xFF0000)); // keeps what it showed
    QCOMPARE(changes.count(), 0); // the toolkit's own properties raise no OnChange

    // Without a parent there is no colour to follow, and the cup falls back to clWindow.
    TMeasuringCup alone;
    QCOMPARE(alone.Color(), clWindow);
}

void TestMeasuringCup::screenReaderReadsAPictureWithItsAmount()
{
    TSheet sheet;
    TMeasuringCup& cup = *sheet.Cup;
    // Qt's accessibility cache owns the interface, so the test does not delete it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&cup);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::Graphic);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("計量カップ"));
    QCOMPARE(reader->text(QAccessible::Description),
        QStringLiteral("容量100ミリリットル、0ミリリットル入っています"));

    // Read afresh each time: the description follows every change.
    cup.SetTypeBeakerCapacity(CupKinds::bc0200);
    cup.SetValue(120);
    cup.SetTypeUnitKind(CupKinds::ukSign);
    QCOMPARE(
        reader->text(QAccessible::Description), QStringLiteral("容量200cc、120cc入っています"));
}

// The test class is defined in this source file, so the generated .moc code has to be included
// here, after the class, for its slots to be found.
QTEST_MAIN(TestMeasuringCup)
#include "tst_measuringcup.moc"
