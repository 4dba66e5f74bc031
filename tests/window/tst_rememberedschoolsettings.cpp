/*
 * Checks that the settings of the school kinds survive a trip through an INI file. One test writes
 * through Write() and another puts raw text under the kind's group; both sync and then read
 * through a second QSettings on the same path. A refused value falls back to its default by
 * itself, except that the two ends stand or fall together and are judged against the step as read,
 * not as stored.
 */
#include "RememberedSchoolSettings.h"

#include "SettingsFile.h"

#include <QSettings>
#include <QtTest>

// Needed for the "kind" column, whose values are carried in a QVariant.
Q_DECLARE_METATYPE(TProblemKind)

// Each school kind's 問題の設定 read back as written, and what cannot be read, or could not have
// been taken, read as the kind's default, value by value.

namespace {

// The ends are in the kind's own smallest unit: 20 to 35 is 2L to 3L5dL for LitreMasu, 1 to 10 is
// 10mL to 1dL for DecilitreMasu, and the measuring cup counts in mL. The kind has to be a school
// kind, since the result of SchoolKindOf is dereferenced.
TSheetSettings Changed(TProblemKind kind, int step, int lowerEnd, int upperEnd, bool numbered)
{
    TSheetSettings settings = DefaultSchoolSettings(*SchoolKindOf(kind));
    settings.Step = step;
    settings.LowerEnd = lowerEnd;
    settings.UpperEnd = upperEnd;
    settings.NumberedMarks = numbered;
    return settings;
}

} // namespace

class tst_RememberedSchoolSettings : public QObject
{
    Q_OBJECT

private slots:
    void nothingRememberedReadsAsTheDefaults();
    void eachKindReadsBackAsWritten_data();
    void eachKindReadsBackAsWritten();
    void aValueThatIsNotGoodReadsAsItsDefault_data();
    void aValueThatIsNotGoodReadsAsItsDefault();
};

void tst_RememberedSchoolSettings::nothingRememberedReadsAsTheDefaults()
{
    TSettingsFile store;
    const TRememberedSchoolSettings remembered(store.Settings);
    for (const TSchoolKind& kind : SchoolKinds) {
        const TSheetSettings read = remembered.Read(kind);
        QCOMPARE(read.Kind, kind.Kind);
        // The first step in a kind's list is its default, so reordering Steps changes what an
        // empty store reads as.
        QCOMPARE(read.Step, kind.Steps[0]);
        QCOMPARE(read.LowerEnd, kind.DefaultLowerEnd);
        QCOMPARE(read.UpperEnd, kind.DefaultUpperEnd);
        QCOMPARE(read.NumberedMarks, kind.MarksNumberedByDefault);
        // Catches a field that the comparisons above do not name.
        QCOMPARE(read, DefaultSchoolSettings(kind));
    }
}

void tst_RememberedSchoolSettings::eachKindReadsBackAsWritten_data()
{
    QTest::addColumn<TSheetSettings>("written");
    using K = TProblemKind;
    QTest::newRow("1Lます 2L to 3L5dL, bare marks") << Changed(K::LitreMasu, 1, 20, 35, false);
    QTest::newRow("1dLます 10mL to 1dL") << Changed(K::DecilitreMasu, 1, 1, 10, true);
    // Both ends are multiples of the step of 50, as a range has to be in order to read back.
    QTest::newRow("1 L cup by 50 mL, 150 to 600")
        << Changed(K::LitreMeasuringCup, 50, 150, 600, true);
    QTest::newRow("decimals 0.5L to 4L, numbered") << Changed(K::LitreMasuDecimal, 1, 5, 40, true);
}

// In a new store object too, as in a new run, and one kind's values never another's.
void tst_RememberedSchoolSettings::eachKindReadsBackAsWritten()
{
    QFETCH(TSheetSettings, written);
    TSettingsFile store;
    TRememberedSchoolSettings(store.Settings).Write(written);
    store.Settings.sync();

    QSettings again(store.Settings.fileName(), QSettings::IniFormat);
    const TRememberedSchoolSettings remembered(again);
    // Goes through all school kinds, so that a value written under the wrong group is noticed in
    // the kind it reached.
    for (const TSchoolKind& kind : SchoolKinds) {
        if (kind.Kind == written.Kind)
            QCOMPARE(remembered.Read(kind), written);
        else
            QCOMPARE(remembered.Read(kind), DefaultSchoolSettings(kind));
    }
}

void tst_RememberedSchoolSettings::aValueThatIsNotGoodReadsAsItsDefault_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<QStringList>("stored"); // key=value, under the kind's group
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<bool>("numbered");

    using K = TProblemKind;
    // All four values differ from the fallbacks in the rows below except the step, which is 1 in
    // both.
    const QStringList good { "Step=1", "LowerEnd=20", "UpperEnd=35", "NumberedMarks=false" };
    QTest::newRow("all good") << K::LitreMasu << good << 1 << 20 << 35 << false;
    // 11 to 39, that is 1L1dL to 3L9dL, is the default range of this kind. The good upper end of
    // 35 goes with the unreadable lower one.
    QTest::newRow("a word for the lower end: the default range")
        << K::LitreMasu << QStringList { "Step=1", "LowerEnd=abc", "UpperEnd=35" } << 1 << 11 << 39
        << true;
    QTest::newRow("a fraction for the upper end: the default range")
        << K::LitreMasu << QStringList { "LowerEnd=20", "UpperEnd=3.5" } << 1 << 11 << 39 << true;
    // 41 is 4L1dL, the first value past the limit.
    QTest::newRow("an upper end beyond 4 L: the default range")
        << K::LitreMasu << QStringList { "LowerEnd=20", "UpperEnd=41" } << 1 << 11 << 39 << true;
    QTest::newRow("ends the wrong way round: the default range")
        << K::LitreMasu << QStringList { "LowerEnd=35", "UpperEnd=30" } << 1 << 11 << 39 << true;
    // 20, 21, 22, 23 and 24 are one amount short of the six different ones a sheet needs.
    QTest::newRow("five amounts: the default range")
        << K::LitreMasu << QStringList { "LowerEnd=20", "UpperEnd=24" } << 1 << 11 << 39 << true;
    // The text "1x" would count as true in QVariant::toBool(), which is also the expected value
    // here, so this row shows mainly that bad marks leave the range alone.
    QTest::newRow("marks neither true nor false: numbered, the range kept")
        << K::LitreMasu << QStringList { "LowerEnd=20", "UpperEnd=35", "NumberedMarks=1x" } << 1
        << 20 << 35 << true;
    // The step falls back to 100, and 200 and 800 are kept because they are multiples of that step
    // too.
    QTest::newRow("1 L cup, a step it does not offer: 100 mL, the range kept")
        << K::LitreMeasuringCup << QStringList { "Step=20", "LowerEnd=200", "UpperEnd=800" } << 100
        << 200 << 800 << true;
    // Sheets numbered earlier by 10 mL still open, while 問題の設定 no longer offers that step.
    QTest::newRow("1 L cup by 10 mL, as numbered earlier: 100 mL, the range kept")
        << K::LitreMeasuringCup << QStringList { "Step=10", "LowerEnd=200", "UpperEnd=800" } << 100
        << 200 << 800 << true;
    // 110 and 990 fit the stored step of 10 but not the 100 that replaces it. The step therefore
    // has to be settled before the range is judged.
    QTest::newRow("1 L cup by 10 mL, ends off 100 mL: the default step and range")
        << K::LitreMeasuringCup << QStringList { "Step=10", "LowerEnd=110", "UpperEnd=990" } << 100
        << 100 << 900 << true;
    // The step of 50 is offered and stays; 120 is not a multiple of it, so both ends go back to
    // 100 and 900.
    QTest::newRow("1 L cup by 50 mL, ends off the step: the default range")
        << K::LitreMeasuringCup << QStringList { "Step=50", "LowerEnd=120", "UpperEnd=800" } << 50
        << 100 << 900 << true;
    // The stored text is a readable false, yet it is refused because this kind's marks have to
    // stay numbered.
    QTest::newRow("1 L cup, marks off where they cannot be: numbered")
        << K::LitreMeasuringCup << QStringList { "NumberedMarks=false" } << 100 << 100 << 900
        << true;
    // With no ends stored, the range is the default 1 to 39, here 0.1L to 3.9L.
    QTest::newRow("decimals, marks numbered: kept")
        << K::LitreMasuDecimal << QStringList { "NumberedMarks=true" } << 1 << 1 << 39 << true;
}

void tst_RememberedSchoolSettings::aValueThatIsNotGoodReadsAsItsDefault()
{
    QFETCH(TProblemKind, kind);
    QFETCH(QStringList, stored);
    QFETCH(int, step);
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(bool, numbered);

    // Texts in the file, as another version of the program or a hand might leave them.
    static const QHash<TProblemKind, QString> groups { { TProblemKind::LitreMasu, "LitreMasu" },
        { TProblemKind::LitreMeasuringCup, "LitreMeasuringCup" },
        { TProblemKind::LitreMasuDecimal, "LitreMasuDecimal" } };
    TSettingsFile store;
    for (const QString& line : stored) {
        // The key is built as School/LitreMasu/Step, with everything after the first "=" as its
        // text. Only the kinds used in the rows have an entry in groups; a row for another kind
        // needs one added, or its text is stored under an empty name and never read.
        store.Settings.setValue(
            QStringLiteral("School/%1/%2").arg(groups[kind], line.section('=', 0, 0)),
            line.section('=', 1));
    }
    // Writes the texts out before the file is opened again under its own name.
    store.Settings.sync();
    QSettings written(store.Settings.fileName(), QSettings::IniFormat);
    const TSheetSettings read = TRememberedSchoolSettings(written).Read(*SchoolKindOf(kind));
    // The kind comes from the row asked for, not from the file, and has to be right whatever was
    // stored.
    QCOMPARE(read.Kind, kind);
    QCOMPARE(read.Step, step);
    QCOMPARE(read.LowerEnd, lowerEnd);
    QCOMPARE(read.UpperEnd, upperEnd);
    QCOMPARE(read.NumberedMarks, numbered);
}

// The steps 問題の設定 offers are measured on the sheet, with its fonts.
QTEST_MAIN(tst_RememberedSchoolSettings)
#include "tst_rememberedschoolsettings.moc"
