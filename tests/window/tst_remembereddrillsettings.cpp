/*
 * Checks that the settings of the drill kinds survive a trip through an INI file. Values go in
 * either through Write() or as raw text under the kind's group, are synced, and are then read
 * through a second QSettings opened on the same path. The helpers build expected settings by
 * taking a kind's defaults and changing a few values, so whatever a row leaves out is expected
 * back as the default. Kinds whose row has School set are skipped.
 */
#include "RememberedDrillSettings.h"

#include "CalculationProblems.h"
#include "ConversionProblems.h"

#include "SettingsFile.h"

#include <QSettings>
#include <QtTest>

// Lets the enum travel in a QVariant, which the "kind" column and its QFETCH need.
Q_DECLARE_METATYPE(TProblemKind)

// The 問題の設定 of each kind whose problems are written, read back as written, and what cannot
// be read, or could not have been taken, read as the kind's default, value by value.

namespace {

TSheetSettings DefaultsOf(TProblemKind kind)
{
    return KindRowOf(kind).Defaults();
}

// Both ends are in millilitres: 2 dL to 80 dL is passed as 200 and 8000. The directions are a bit
// set, one bit for each direction chosen.
TSheetSettings Conversion(quint32 directions, int lowerEnd, int upperEnd, bool placeTable)
{
    TSheetSettings settings = ConversionDefaults();
    settings.Choices.Directions = directions;
    settings.LowerEnd = lowerEnd;
    settings.UpperEnd = upperEnd;
    settings.Choices.PlaceTable = placeTable;
    return settings;
}

// Decimals, ZeroParts and Forms stay at the kind's defaults, and a row that needs others sets them
// afterwards. Carrying is overwritten even when the argument is left out: it then becomes Without,
// whatever the default is.
TSheetSettings WithChoices(TProblemKind kind, TUnitPair units, TOperations operations,
    TCarrying carrying = TCarrying::Without)
{
    TSheetSettings settings = DefaultsOf(kind);
    settings.Choices.Units = units;
    settings.Choices.Operations = operations;
    settings.Choices.Carrying = carrying;
    return settings;
}

} // namespace

// Qt Test pairs each _data slot with the test slot of the same name, so the two have to be renamed
// together.
class tst_RememberedDrillSettings : public QObject
{
    Q_OBJECT

private slots:
    void nothingRememberedReadsAsTheDefaults();
    void eachKindReadsBackAsWritten_data();
    void eachKindReadsBackAsWritten();
    void aValueThatIsNotGoodReadsAsItsDefault_data();
    void aValueThatIsNotGoodReadsAsItsDefault();
};

void tst_RememberedDrillSettings::nothingRememberedReadsAsTheDefaults()
{
    TSettingsFile store;
    const TRememberedDrillSettings remembered(store.Settings);
    for (const TKindRow& row : KindRows) {
        if (!row.School)
            QCOMPARE(remembered.Read(row), row.Defaults());
    }
}

void tst_RememberedDrillSettings::eachKindReadsBackAsWritten_data()
{
    QTest::addColumn<TSheetSettings>("written");
    using K = TProblemKind;
    // 0b100100 sets bits 2 and 5, one for each of the two directions in the row's name.
    QTest::newRow("単位の換算: L → mL and mL → L と dL, 2 dL to 80 dL, place table")
        << Conversion(0b100100, 200, 8000, true);
    QTest::newRow("かさの計算: dL・mL, －, mixed borrowing") << WithChoices(K::Calculation,
        TUnitPair::DecilitresMillilitres, TOperations::Subtraction, TCarrying::Mixed);
    TSheetSettings decimals = WithChoices(
        K::Calculation, TUnitPair::DecilitresMillilitres, TOperations::Addition, TCarrying::With);
    decimals.Choices.Decimals = true;
    decimals.Choices.ZeroParts = true;
    QTest::newRow("かさの計算: dL（小数）, ＋, carrying, zero parts") << decimals;
    TSheetSettings smallerUnit
        = WithChoices(K::Calculation, TUnitPair::LitresDecilitres, TOperations::Both);
    smallerUnit.Choices.Forms = TOperandForm::SmallerUnitOnly;
    QTest::newRow("かさの計算: the smaller unit alone") << smallerUnit;
    QTest::newRow("文章題: L・mL, ＋")
        << WithChoices(K::WordProblems, TUnitPair::LitresMillilitres, TOperations::Addition);
    QTest::newRow("かさくらべ: dL・mL")
        << WithChoices(K::Comparison, TUnitPair::DecilitresMillilitres, TOperations::Both);
}

// In a new store object too, as in a new run, and one kind's values never another's.
void tst_RememberedDrillSettings::eachKindReadsBackAsWritten()
{
    QFETCH(TSheetSettings, written);
    // A row the panel could not show would be refused on reading and come back as defaults, so
    // such a row is a mistake in the table.
    QVERIFY(PanelCanShow(written));
    // Settings equal to the defaults would pass even if Write() stored nothing.
    QVERIFY(written != DefaultsOf(written.Kind));
    TSettingsFile store;
    TRememberedDrillSettings(store.Settings).Write(written);
    // Puts the pending values into the file before a second object is opened on its path.
    store.Settings.sync();

    QSettings again(store.Settings.fileName(), QSettings::IniFormat);
    const TRememberedDrillSettings remembered(again);
    for (const TKindRow& row : KindRows) {
        if (row.School)
            continue;
        // Every drill kind is read, not just the one written: a key shared between two kinds would
        // show up as a changed default in the other.
        if (row.Kind == written.Kind)
            QCOMPARE(remembered.Read(row), written);
        else
            QCOMPARE(remembered.Read(row), row.Defaults());
    }
}

void tst_RememberedDrillSettings::aValueThatIsNotGoodReadsAsItsDefault_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<QStringList>("stored"); // key=value, under the kind's group
    QTest::addColumn<TSheetSettings>("read");

    using K = TProblemKind;
    const TSheetSettings conversion = ConversionDefaults();
    // Stands in the expected column wherever the stored directions are refused.
    const quint32 usual = conversion.Choices.Directions;
    QTest::newRow("単位の換算, all good")
        << K::Conversion
        << QStringList { "Directions=3", "LowerEnd=200", "UpperEnd=8000", "PlaceTable=true" }
        << Conversion(3, 200, 8000, true);
    // Values are judged one by one: the empty direction set is replaced, while the good range
    // stays. PlaceTable is not stored and reads as false.
    QTest::newRow("no direction: the default directions, the range kept")
        << K::Conversion << QStringList { "Directions=0", "LowerEnd=200", "UpperEnd=8000" }
        << Conversion(usual, 200, 8000, false);
    // Units=2 is L・mL, which does not go with decimals, so Decimals=true is dropped. Forms=1 is
    // good by itself and has to survive as SomeOnePart.
    QTest::newRow("かさの計算, decimals of L・mL: the decimals left out")
        << K::Calculation << QStringList { "Units=2", "Decimals=true", "Forms=1" } << [] {
               TSheetSettings read
                   = WithChoices(K::Calculation, TUnitPair::LitresMillilitres, TOperations::Both);
               read.Choices.Forms = TOperandForm::SomeOnePart;
               return read;
           }();
    QTest::newRow("かさの計算, a form beyond the table: the default form")
        << K::Calculation << QStringList { "Forms=7", "ZeroParts=maybe" }
        << DefaultsOf(K::Calculation);
    // 4096 is bit 12 alone, a direction that does not exist. The place table stored beside it is
    // still taken.
    QTest::newRow("a direction beyond the table: the default directions")
        << K::Conversion << QStringList { "Directions=4096", "PlaceTable=true" }
        << Conversion(usual, conversion.LowerEnd, conversion.UpperEnd, true);
    QTest::newRow("a word for the directions: the default directions")
        << K::Conversion << QStringList { "Directions=L", "LowerEnd=200", "UpperEnd=8000" }
        << Conversion(usual, 200, 8000, false);
    // The two ends count as one value: the good upper end of 8000 is dropped as well when its
    // partner is absent.
    QTest::newRow("one end alone: the default range")
        << K::Conversion << QStringList { "Directions=3", "UpperEnd=8000" }
        << Conversion(3, conversion.LowerEnd, conversion.UpperEnd, false);
    QTest::newRow("a fraction for the lower end: the default range")
        << K::Conversion << QStringList { "Directions=3", "LowerEnd=1.5", "UpperEnd=8000" }
        << Conversion(3, conversion.LowerEnd, conversion.UpperEnd, false);
    // 250 mL is 2.5 dL.
    QTest::newRow("an end off whole decilitres: the default range")
        << K::Conversion << QStringList { "LowerEnd=250", "UpperEnd=8000" } << conversion;
    // 10100 mL is a whole 101 dL, so it is the 10 L limit alone that refuses it.
    QTest::newRow("an upper end beyond 10 L: the default range")
        << K::Conversion << QStringList { "LowerEnd=200", "UpperEnd=10100" } << conversion;
    QTest::newRow("ends the wrong way round: the default range")
        << K::Conversion << QStringList { "LowerEnd=8000", "UpperEnd=200" } << conversion;
    // From 100 to 200 there are just two whole decilitres, 1 dL and 2 dL. The directions and the
    // place table are kept.
    QTest::newRow("a range too narrow for the directions: the default range")
        << K::Conversion
        << QStringList { "Directions=3", "LowerEnd=100", "UpperEnd=200", "PlaceTable=true" }
        << Conversion(3, conversion.LowerEnd, conversion.UpperEnd, true);
    // QVariant::toBool() would turn the text "1" into true, so this row fails if the reader relies
    // on that conversion. The text "maybe" for ZeroParts above tests the same.
    QTest::newRow("a place table neither true nor false: none")
        << K::Conversion << QStringList { "PlaceTable=1" } << conversion;
    // One past the last unit pair. Operations=2 and Carrying=1 are good and come back as
    // Subtraction and With.
    QTest::newRow("かさの計算, units beyond the table: the default units")
        << K::Calculation << QStringList { "Units=3", "Operations=2", "Carrying=1" }
        << WithChoices(K::Calculation, TUnitPair::LitresDecilitres, TOperations::Subtraction,
               TCarrying::With);
    QTest::newRow("かさの計算, operations below the table, carrying a word: their defaults")
        << K::Calculation << QStringList { "Units=2", "Operations=-1", "Carrying=あり" }
        << WithChoices(K::Calculation, TUnitPair::LitresMillilitres, TOperations::Both);
    // Carrying=1 means With for かさの計算 above, but here it has to be ignored, leaving Without.
    QTest::newRow("文章題, a carrying it does not offer: not read")
        << K::WordProblems << QStringList { "Units=1", "Carrying=1" }
        << WithChoices(K::WordProblems, TUnitPair::DecilitresMillilitres, TOperations::Both);
    QTest::newRow("かさくらべ, operations it does not offer: not read")
        << K::Comparison << QStringList { "Units=2", "Operations=1" }
        << WithChoices(K::Comparison, TUnitPair::LitresMillilitres, TOperations::Both);
}

void tst_RememberedDrillSettings::aValueThatIsNotGoodReadsAsItsDefault()
{
    QFETCH(TProblemKind, kind);
    QFETCH(QStringList, stored);
    QFETCH(TSheetSettings, read);

    // Texts in the file, as another version of the program or a hand might leave them.
    static const QHash<TProblemKind, QString> groups {
        { TProblemKind::Conversion, "Conversion" },
        { TProblemKind::Calculation, "Calculation" },
        { TProblemKind::WordProblems, "WordProblems" },
        { TProblemKind::Comparison, "Comparison" },
    };
    TSettingsFile store;
    for (const QString& line : stored) {
        // "Directions=3" for Conversion becomes the key Written/Conversion/Directions with the
        // text "3"; everything after the first "=" is the value. A kind used in a new row needs an
        // entry in groups: without one the lookup gives an empty name, the text lands under no
        // kind's group, and a row expecting defaults would pass without testing anything.
        store.Settings.setValue(
            QStringLiteral("Written/%1/%2").arg(groups[kind], line.section('=', 0, 0)),
            line.section('=', 1));
    }
    store.Settings.sync();
    QSettings written(store.Settings.fileName(), QSettings::IniFormat);
    const TSheetSettings remembered = TRememberedDrillSettings(written).Read(KindRowOf(kind));
    // Whatever the file holds, the result has to be something the panel can show.
    QVERIFY(PanelCanShow(remembered));
    // Compared value by value first, so that a failure names the value that differs; the casts let
    // it print the enums as numbers. The last comparison covers the rest, such as Decimals,
    // ZeroParts and Forms.
    QCOMPARE(remembered.Choices.Directions, read.Choices.Directions);
    QCOMPARE(remembered.LowerEnd, read.LowerEnd);
    QCOMPARE(remembered.UpperEnd, read.UpperEnd);
    QCOMPARE(remembered.Choices.PlaceTable, read.Choices.PlaceTable);
    QCOMPARE(int(remembered.Choices.Units), int(read.Choices.Units));
    QCOMPARE(int(remembered.Choices.Operations), int(read.Choices.Operations));
    QCOMPARE(int(remembered.Choices.Carrying), int(read.Choices.Carrying));
    QCOMPARE(remembered, read);
}

// No application object is created, so nothing these tests reach may need one, as fonts and
// widgets do.
QTEST_APPLESS_MAIN(tst_RememberedDrillSettings)
#include "tst_remembereddrillsettings.moc"
