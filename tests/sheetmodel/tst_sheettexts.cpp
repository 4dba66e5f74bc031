/*
 * Checks what SheetTextsOf gives for a sheet: its question, its problems with their blanks, keys
 * and answers, and the order they stand in. The first test is driven by a table, where each row
 * gives a kind, a range and six amounts, SchoolSheet turns them into a sheet, and the texts are
 * compared with ones written out by hand. The other two tests loop over kinds themselves. Only the
 * last one draws its amounts from a seed; the others set them directly, so their expected texts do
 * not depend on the draw.
 */
#include "KindTable.h"
#include "SheetTexts.h"

#include <QtTest>

using Amounts = std::array<qint32, SheetCups>;

// QTest columns carry their values as QVariant, which needs both types declared here. Amounts has
// to be an alias, because the comma in std::array<qint32, SheetCups> would split the macro's
// argument in two.
Q_DECLARE_METATYPE(TProblemKind)
Q_DECLARE_METATYPE(Amounts)

namespace {

// Starts from the kind's own defaults and overrides only the range, so every other setting is the
// one the kind begins with. The amounts are not checked against the range; one row relies on that
// to show an amount above it.
TSheet SchoolSheet(TProblemKind kind, int lowerEnd, int upperEnd, const Amounts& amounts)
{
    TSheet sheet;
    sheet.Settings = KindRowOf(kind).Defaults();
    sheet.Settings.LowerEnd = lowerEnd;
    sheet.Settings.UpperEnd = upperEnd;
    sheet.Amounts = amounts;
    return sheet;
}

} // namespace

// What a sheet writes, as the model gives it in one call: the question, the problems in reading
// order, their blanks and what the key writes in them.
class tst_SheetTexts : public QObject
{
    Q_OBJECT

private slots:
    void schoolSheetsAskWhatTheirBlanksHold_data();
    void schoolSheetsAskWhatTheirBlanksHold();
    void problemsAreNumberedAcrossTheRows();
    void everyKindsSheetHasItsProblems();
};

void tst_SheetTexts::schoolSheetsAskWhatTheirBlanksHold_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<Amounts>("amounts");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("blankUnits");
    // The key's parts of the first problem (the amount in the top-left place) and its answer.
    QTest::addColumn<QStringList>("keyParts");
    QTest::addColumn<QString>("answer");

    using K = TProblemKind;
    // Amounts of this kind count decilitres, so 24 is 2 L and 4 dL. Only the first amount decides
    // keyParts and answer; the other five matter for the blanks, which the whole sheet shares.
    QTest::newRow("1Lます, 2L4dL") << K::LitreMasu << 11 << 39 << Amounts { 24, 11, 12, 13, 14, 15 }
                                   << "水のかさは 何L何dL ですか。" << QStringList { "L", "dL" }
                                   << QStringList { "2", "4" } << "2L4dL";
    // 20 is 2 L and 0 dL. The blank stays on the sheet, but its key part is an empty string and
    // not "0", so keyParts still has one entry for each blank.
    QTest::newRow("1Lます, whole litres leave the dL blank empty")
        << K::LitreMasu << 11 << 39 << Amounts { 20, 11, 12, 13, 14, 15 }
        << "水のかさは 何L何dL ですか。" << QStringList { "L", "dL" } << QStringList { "2", "" }
        << "2L";
    QTest::newRow("1Lます, under a litre on a sheet that reaches one: no 0 L")
        << K::LitreMasu << 1 << 39 << Amounts { 7, 11, 12, 13, 14, 15 }
        << "水のかさは 何L何dL ですか。" << QStringList { "L", "dL" } << QStringList { "", "7" }
        << "7dL";
    // Neither the upper end nor an amount reaches 10 dL, so no problem could fill an L blank and
    // the question drops it.
    QTest::newRow("1Lます, a range under 1 L asks in dL alone")
        << K::LitreMasu << 1 << 9 << Amounts { 7, 1, 2, 3, 4, 5 } << "水のかさは 何dL ですか。"
        << QStringList { "dL" } << QStringList { "7" } << "7dL";
    // The boundary against the row before: with the upper end at 10 instead of 9, an amount can be
    // a whole litre, so both blanks return.
    QTest::newRow("1Lます, a range ending at exactly 1 L keeps the L blank for 1 L")
        << K::LitreMasu << 1 << 10 << Amounts { 10, 1, 2, 3, 4, 5 } << "水のかさは 何L何dL ですか。"
        << QStringList { "L", "dL" } << QStringList { "1", "" } << "1L";
    QTest::newRow("1Lますと1dLます, a range ending at exactly 1 L keeps the L blank for 1 L")
        << K::LitreAndDecilitreMasu << 1 << 10 << Amounts { 10, 1, 2, 3, 4, 5 }
        << "水のかさは 何L何dL ですか。" << QStringList { "L", "dL" } << QStringList { "1", "" }
        << "1L";
    // Here an amount counts steps of 10 mL, so 10 is 100 mL, which is 1 dL with nothing left for
    // the mL blank.
    QTest::newRow("1dLます, a range ending at exactly 1 dL keeps the dL blank for 1 dL")
        << K::DecilitreMasu << 1 << 10 << Amounts { 10, 1, 2, 3, 4, 5 }
        << "水のかさは 何dL何mL ですか。" << QStringList { "dL", "mL" } << QStringList { "1", "" }
        << "1dL";
    // The range alone would ask in dL, but the second amount, 12, is 1 L 2 dL. One such amount
    // brings the L blank to all six problems, and the first, 7 dL, leaves it empty.
    QTest::newRow("1Lます, an amount shown above the range keeps the L blank")
        << K::LitreMasu << 1 << 9 << Amounts { 7, 12, 2, 3, 4, 5 } << "水のかさは 何L何dL ですか。"
        << QStringList { "L", "dL" } << QStringList { "", "7" } << "7dL";
    QTest::newRow("1dLます, under 1 dL asks in mL alone")
        << K::DecilitreMasu << 1 << 9 << Amounts { 3, 1, 2, 4, 5, 6 } << "水のかさは 何mL ですか。"
        << QStringList { "mL" } << QStringList { "30" } << "30mL";
    // This kind's amounts are already in mL, so 700 is written as it stands.
    QTest::newRow("1Lの計量カップ")
        << K::LitreMeasuringCup << 100 << 900 << Amounts { 700, 100, 200, 300, 400, 500 }
        << "水のかさは 何mL ですか。" << QStringList { "mL" } << QStringList { "700" } << "700mL";
    // An amount is a tenth of a litre: 20 is 2.0 L, and the key writes it without the ".0".
    QTest::newRow("decimals, whole litres as 2L")
        << K::LitreMasuDecimal << 1 << 39 << Amounts { 20, 1, 2, 3, 4, 5 }
        << "水のかさは 何L ですか。" << QStringList { "L" } << QStringList { "2" } << "2L";
    QTest::newRow("1Lますと1dLます, 2L3dL")
        << K::LitreAndDecilitreMasu << 11 << 25 << Amounts { 23, 11, 12, 13, 14, 15 }
        << "水のかさは 何L何dL ですか。" << QStringList { "L", "dL" } << QStringList { "2", "3" }
        << "2L3dL";
    QTest::newRow("1Lますと1dLます, a range under 1 L asks in dL alone")
        << K::LitreAndDecilitreMasu << 1 << 9 << Amounts { 7, 1, 2, 3, 4, 5 }
        << "水のかさは 何dL ですか。" << QStringList { "dL" } << QStringList { "7" } << "7dL";
    // Tenths of a decilitre this time, so 33 becomes 3.3 in a single blank.
    QTest::newRow("1dLます, decimals: 3.3dL")
        << K::DecilitreMasuDecimal << 11 << 39 << Amounts { 33, 11, 12, 13, 14, 15 }
        << "水のかさは 何dL ですか。" << QStringList { "dL" } << QStringList { "3.3" } << "3.3dL";
    QTest::newRow("1dLます, decimals: whole decilitres as 2dL")
        << K::DecilitreMasuDecimal << 11 << 39 << Amounts { 20, 11, 12, 13, 14, 15 }
        << "水のかさは 何dL ですか。" << QStringList { "dL" } << QStringList { "2" } << "2dL";
}

void tst_SheetTexts::schoolSheetsAskWhatTheirBlanksHold()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(Amounts, amounts);
    QFETCH(QString, question);
    QFETCH(QStringList, blankUnits);
    QFETCH(QStringList, keyParts);
    QFETCH(QString, answer);

    const TSheetTexts texts = SheetTextsOf(SchoolSheet(kind, lowerEnd, upperEnd, amounts));
    QCOMPARE(texts.Question, question);
    // QCOMPARE leaves the function when it fails, so front() below is not reached with an empty
    // list.
    QCOMPARE(int(texts.Problems.size()), SheetCups);
    // The blanks are one choice for the sheet, so each problem must have the same ones, whatever
    // its own amount.
    for (const TProblem& problem : texts.Problems)
        QCOMPARE(problem.BlankUnits, blankUnits);
    const TProblem& first = texts.Problems.front();
    QCOMPARE(first.Place, 0);
    QCOMPARE(first.AnswerParts, keyParts);
    QCOMPARE(first.Answer, answer);
    QCOMPARE(SpokenAnswer(first), QStringLiteral("こたえ ") + answer);
}

// The cups stand in three columns of two, their amounts in the order of the draw down each
// column; the problems are numbered across the top row, then the bottom one. The school
// containers stand in reading order.
void tst_SheetTexts::problemsAreNumberedAcrossTheRows()
{
    // Each list gives, in the order of the problems, the index into Amounts that the problem
    // shows. For columns of two, the top row is 0, 2, 4 and the bottom row 1, 3, 5.
    const std::pair<TProblemKind, QList<int>> kinds[] = {
        { TProblemKind::MeasuringCupCc, { 0, 2, 4, 1, 3, 5 } },
        { TProblemKind::LitreMeasuringCup, { 0, 1, 2, 3, 4, 5 } },
    };
    for (const auto& [kind, order] : kinds) {
        TSheet sheet = SchoolSheet(kind, 100, 900, { 100, 200, 300, 400, 500, 600 });
        // Replaces the school defaults and the range of 100 to 900 as well. The amounts stay, as
        // they belong to the sheet and not to its settings.
        if (kind == TProblemKind::MeasuringCupCc)
            sheet.Settings = TSheetSettings {};
        QStringList answers;
        QList<int> places;
        for (const TProblem& problem : SheetTextsOf(sheet).Problems) {
            answers << problem.AnswerParts.join(QString());
            places << problem.Place;
        }
        QCOMPARE(places, order);
        QStringList expected;
        // Place p holds 100 * (p + 1), so place 2 must answer "300". This ties Place to the amount
        // shown, which comparing the places alone would not do.
        for (int place : order)
            expected << QString::number(100 * (place + 1));
        QCOMPARE(answers, expected);
    }
}

// Every kind's default sheet has as many problems as its row says, each with an answer, and
// different problems; its summary line names it, and it has a number.
void tst_SheetTexts::everyKindsSheetHasItsProblems()
{
    for (const TKindRow& row : KindRows) {
        TSheet sheet;
        sheet.Settings = row.Defaults();
        // A fixed seed gives the same draw on each run, so a failure can be repeated.
        sheet.Seed = 12'345'678;
        const TAmountDraw draw = DrawAmounts(sheet.Settings, sheet.Seed);
        // The amounts are used only once the draw has succeeded; row.Name tells which kind failed.
        QVERIFY2(draw.Succeeded(), row.Name);
        sheet.Amounts = draw.Amounts;
        const TSheetTexts texts = SheetTextsOf(sheet);
        QCOMPARE(int(texts.Problems.size()), row.Problems);
        QVERIFY2(!texts.Number.isEmpty(), row.Name);
        // A "%1" left in the question would mean its placeholder was never filled in.
        QVERIFY(!texts.Question.isEmpty() && !texts.Question.contains(QStringLiteral("%1")));
        QStringList seen;
        for (const TProblem& problem : texts.Problems) {
            QVERIFY2(!problem.Answer.isEmpty(), row.Name);
            // Texts are compared only for layouts that write their problems out. The list starts
            // afresh for each kind, so two kinds may share a text.
            if (WritesProblems(row.Layout)) {
                QVERIFY2(!seen.contains(problem.Text), qPrintable(problem.Text));
                seen << problem.Text;
            }
        }
    }
}

QTEST_MAIN(tst_SheetTexts)
#include "tst_sheettexts.moc"
