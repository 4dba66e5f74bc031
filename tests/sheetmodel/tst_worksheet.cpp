#include "SheetNumber.h"
#include "Worksheet.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(TProblemKind)

namespace {

constexpr int Seed = 4'321'000;

// The worksheet as the window starts it: 200 cc in steps of 20 cc from 20 cc, drawn.
TWorksheet DrawnCups()
{
    TWorksheet worksheet;
    worksheet.SetCapacity(CupKinds::bc0200);
    worksheet.SetStep(20);
    worksheet.SetRange(20, 200);
    worksheet.Draw(Seed);
    return worksheet;
}

// A change the teacher makes to a drawn sheet.
using TChange = void (*)(TWorksheet&);

} // namespace

Q_DECLARE_METATYPE(TChange)

// The window's rules, asked of the worksheet without any widget.
class tst_Worksheet : public QObject
{
    Q_OBJECT

private slots:
    void aRangeEndMovesAwayUntilTheRangeSpansFiveSteps_data();
    void aRangeEndMovesAwayUntilTheRangeSpansFiveSteps();
    void theSheetHasANumberWhileItsAmountsAreTheDrawOfTheSettingsShown_data();
    void theSheetHasANumberWhileItsAmountsAreTheDrawOfTheSettingsShown();
    void aFailedDrawKeepsTheAmountsAndLosesTheNumber();
    void eachKindKeepsItsSettingsDuringTheRun();
    void aKindStartsFromTheSettingsItWasGiven();
    void thePdfFileIsNamedAfterTheKindTheNumberAndTheKey_data();
    void thePdfFileIsNamedAfterTheKindTheNumberAndTheKey();
};

void tst_Worksheet::aRangeEndMovesAwayUntilTheRangeSpansFiveSteps_data()
{
    QTest::addColumn<qint64>("lower");
    QTest::addColumn<qint64>("upper");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("direction");
    QTest::addColumn<std::optional<qint64>>("moved");
    QTest::newRow("five steps of 20: stays")
        << qint64(20) << qint64(120) << 20 << +1 << std::optional<qint64>();
    QTest::newRow("four steps: the upper end goes up a step")
        << qint64(20) << qint64(100) << 20 << +1 << std::optional<qint64>(120);
    QTest::newRow("four steps: the lower end goes down a step")
        << qint64(20) << qint64(100) << 20 << -1 << std::optional<qint64>(0);
    QTest::newRow("ends crossed: the upper end goes up from where it is")
        << qint64(500) << qint64(100) << 100 << +1 << std::optional<qint64>(200);
    QTest::newRow("1 cc, four and a half steps short of nothing")
        << qint64(996) << qint64(1000) << 1 << -1 << std::optional<qint64>(995);
    QTest::newRow("beyond 32 bits, still a step") << qint64(0) << qint64(-3'000'000'000) << 100
                                                  << +1 << std::optional<qint64>(-2'999'999'900);
}

// Six different amounts need five steps between the ends: an end too close moves one step away
// from the other at a time, and not at all once the range spans enough.
void tst_Worksheet::aRangeEndMovesAwayUntilTheRangeSpansFiveSteps()
{
    QFETCH(qint64, lower);
    QFETCH(qint64, upper);
    QFETCH(int, step);
    QFETCH(int, direction);
    QFETCH(std::optional<qint64>, moved);
    QCOMPARE(TWorksheet::RangeEndMovedAway(lower, upper, step, direction), moved);
}

void tst_Worksheet::theSheetHasANumberWhileItsAmountsAreTheDrawOfTheSettingsShown_data()
{
    QTest::addColumn<TChange>("change");
    QTest::addColumn<bool>("keepsNumber");
    QTest::newRow("the density") << TChange([](TWorksheet& w) { w.SetDensity(CupKinds::scLot); })
                                 << true;
    QTest::newRow("the unit") << TChange([](TWorksheet& w) { w.SetUnit(CupKinds::ukSign); })
                              << true;
    QTest::newRow("the key") << TChange([](TWorksheet& w) { w.SetAnswerKey(true); }) << true;
    QTest::newRow("the upper end") << TChange([](TWorksheet& w) { w.SetRange(20, 180); }) << false;
    QTest::newRow("the capacity") << TChange([](TWorksheet& w) { w.SetCapacity(CupKinds::bc0500); })
                                  << false;
    QTest::newRow("the step") << TChange([](TWorksheet& w) { w.SetStep(10); }) << false;
    QTest::newRow("the range and back") << TChange([](TWorksheet& w) {
        w.SetRange(20, 180);
        w.SetRange(20, 200);
    }) << true;
}

// Density, unit and the key change how the sheet looks, not what its draw gives; everything the
// draw depends on takes the number away until the next draw, or until it is as drawn again.
void tst_Worksheet::theSheetHasANumberWhileItsAmountsAreTheDrawOfTheSettingsShown()
{
    QFETCH(TChange, change);
    QFETCH(bool, keepsNumber);
    TWorksheet worksheet = DrawnCups();
    QVERIFY(!SheetNumber(worksheet.Sheet()).isEmpty());
    const auto amounts = worksheet.Sheet().Amounts;
    change(worksheet);
    QCOMPARE(worksheet.Sheet().HasNumber, keepsNumber);
    QCOMPARE(SheetNumber(worksheet.Sheet()).isEmpty(), !keepsNumber);
    QCOMPARE(worksheet.Sheet().Amounts, amounts);
    worksheet.Draw(Seed + 1);
    QVERIFY(worksheet.Sheet().HasNumber);
}

// A range that cannot give six different amounts draws nothing: the sheet keeps what it showed,
// without a number, and the answer says how far the draw got.
void tst_Worksheet::aFailedDrawKeepsTheAmountsAndLosesTheNumber()
{
    TWorksheet worksheet = DrawnCups();
    const TSheet before = worksheet.Sheet();
    worksheet.SetRange(100, 180);
    const TAmountDraw draw = worksheet.Draw(Seed + 7);
    QVERIFY(!draw.Succeeded());
    QCOMPARE(draw.DrawnColumns, 5);
    QCOMPARE(worksheet.Sheet().Amounts, before.Amounts);
    QCOMPARE(worksheet.Sheet().Seed, before.Seed);
    QVERIFY(!worksheet.Sheet().HasNumber);
    worksheet.SetRange(20, 200);
    QVERIFY2(!worksheet.Sheet().HasNumber, "the amounts are no longer known to be a draw");
}

// Going to another kind and back, the cups come back as they were left and each kind with the
// settings last taken for it; the kind's settings outlast a visit to a third kind.
void tst_Worksheet::eachKindKeepsItsSettingsDuringTheRun()
{
    TWorksheet worksheet = DrawnCups();
    worksheet.SetRange(40, 200);
    const TSheetSettings cups = worksheet.Settings();

    worksheet.ChooseKind(TProblemKind::LitreMasu);
    QCOMPARE(worksheet.Settings(), KindRowOf(TProblemKind::LitreMasu).Defaults());
    TSheetSettings masu = worksheet.Settings();
    masu.UpperEnd = 25;
    masu.NumberedMarks = false;
    worksheet.TakeKindSettings(masu);
    worksheet.Draw(Seed);
    QVERIFY(worksheet.Sheet().HasNumber);

    worksheet.ChooseKind(TProblemKind::Conversion);
    QCOMPARE(worksheet.Settings().Kind, TProblemKind::Conversion);
    worksheet.Draw(Seed + 3);
    worksheet.ChooseKind(TProblemKind::MeasuringCupCc);
    QCOMPARE(worksheet.Settings(), cups);
    worksheet.ChooseKind(TProblemKind::LitreMasu);
    QCOMPARE(worksheet.Settings(), masu);
    QCOMPARE(worksheet.KindSettings(TProblemKind::LitreMasu), masu);
    QVERIFY2(!worksheet.Sheet().HasNumber, "another kind was drawn in between");
}

// Each kind starts from the settings the worksheet was given (those remembered from an earlier
// run), the cups from their own.
void tst_Worksheet::aKindStartsFromTheSettingsItWasGiven()
{
    TWorksheet::TKindSettings remembered = TWorksheet::DefaultKindSettings();
    TSheetSettings& cup = remembered[RowIndexOf(TProblemKind::LitreMeasuringCup)];
    cup.Step = 50;
    cup.UpperEnd = 900;
    TWorksheet worksheet(remembered);
    QCOMPARE(worksheet.Settings().Kind, TProblemKind::MeasuringCupCc);
    worksheet.ChooseKind(TProblemKind::LitreMeasuringCup);
    QCOMPARE(worksheet.Settings(), cup);
}

void tst_Worksheet::thePdfFileIsNamedAfterTheKindTheNumberAndTheKey_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("pattern");
    using K = TProblemKind;
    QTest::newRow("the cups, drawn") << K::MeasuringCupCc << true << false
                                     << QStringLiteral("^計量カップ200cc_[0-9A-Z-]{14}\\.pdf$");
    QTest::newRow("the cups' key")
        << K::MeasuringCupCc << true << true
        << QStringLiteral("^計量カップ200cc_[0-9A-Z-]{14}_こたえ\\.pdf$");
    QTest::newRow("the cups, without a number")
        << K::MeasuringCupCc << false << true << QStringLiteral("^計量カップ200cc_こたえ\\.pdf$");
    QTest::newRow("1Lます, drawn")
        << K::LitreMasu << true << false << QStringLiteral("^1Lます_[0-9A-Z-]{14}\\.pdf$");
    QTest::newRow("単位の換算, not drawn")
        << K::Conversion << false << false << QStringLiteral("^単位の換算\\.pdf$");
}

void tst_Worksheet::thePdfFileIsNamedAfterTheKindTheNumberAndTheKey()
{
    QFETCH(TProblemKind, kind);
    QFETCH(bool, drawn);
    QFETCH(bool, key);
    QFETCH(QString, pattern);
    TWorksheet worksheet = DrawnCups();
    worksheet.ChooseKind(kind);
    // Another kind has no number until it is drawn; the cups lose theirs with their range.
    if (drawn)
        worksheet.Draw(Seed);
    else if (worksheet.ShowsCupsInCc())
        worksheet.SetRange(20, 180);
    worksheet.SetAnswerKey(key);
    const QString name = worksheet.PdfFileName();
    QVERIFY2(QRegularExpression(pattern).match(name).hasMatch(), qPrintable(name));
}

QTEST_MAIN(tst_Worksheet)
#include "tst_worksheet.moc"
