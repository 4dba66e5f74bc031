/*
 * Checks the rules for school kinds of volume problem: how an amount is split into answer parts
 * and text, which containers it fills, the summary line of a sheet, and which ranges are refused.
 * Table-driven tests take their rows from a function of the same name ending in _data, which
 * QtTest runs first; the two plain tests instead walk SchoolKinds, one of them through each amount
 * from Minimum to Maximum. Amounts are bare integers whose unit depends on the kind, so the same
 * 39 can be 3L9dL, 3dL90mL or 3.9L. The tests share no state, and a failed check leaves the
 * running test function at once.
 */
#include "ProblemKinds.h"
#include "Sheet.h"
#include "SummaryLine.h"

#include <QtTest>
#include <algorithm>

// Lets the enum be stored in a test table column and fetched back by type. It has to stand at
// global scope, after the enum is defined.
Q_DECLARE_METATYPE(TProblemKind)

class tst_ProblemKinds : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these slots by name through the meta-object, so a test and its _data partner
    // must be renamed together or the test loses its rows.
    void amountsAreWrittenAsTheTextbooksWriteThem_data();
    void amountsAreWrittenAsTheTextbooksWriteThem();
    void fullContainersThenOnePartlyFilled_data();
    void fullContainersThenOnePartlyFilled();
    void countedContainersGiveTheAnswer();
    void everyKindIsDescribedOnce();
    void summaryLineOfASchoolSheet_data();
    void summaryLineOfASchoolSheet();
    void rangesThatCannotGiveSixAmountsAreRefused_data();
    void rangesThatCannotGiveSixAmountsAreRefused();
};

void tst_ProblemKinds::amountsAreWrittenAsTheTextbooksWriteThem_data()
{
    // Column names and types must match the QFETCH lines of the test exactly, and each row must
    // stream its values in this order; a mismatch shows up only at run time.
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("text");

    using K = TProblemKind;
    QTest::newRow("2L4dL") << K::LitreMasu << 24 << QStringList { "2", "4" } << "2L4dL";
    // The parts keep a zero that the text drops: 20 gives "2" and "0" for the two blanks, but is
    // written 2L. The next row does the same with a leading zero.
    QTest::newRow("2 L writes its zero dL")
        << K::LitreMasu << 20 << QStringList { "2", "0" } << "2L";
    QTest::newRow("below a litre") << K::LitreMasu << 7 << QStringList { "0", "7" } << "7dL";
    // This kind counts in steps of 10 mL: 39 is 3 full tens, so 3 dL, and 9 left over, written as
    // 90 mL.
    QTest::newRow("3dL90mL") << K::DecilitreMasu << 39 << QStringList { "3", "90" } << "3dL90mL";
    QTest::newRow("10mL") << K::DecilitreMasu << 1 << QStringList { "0", "10" } << "10mL";
    QTest::newRow("4dL") << K::DecilitreMasu << 40 << QStringList { "4", "0" } << "4dL";
    QTest::newRow("370mL") << K::LitreMeasuringCup << 370 << QStringList { "370" } << "370mL";
    QTest::newRow("1.8L") << K::LitreMasuDecimal << 18 << QStringList { "1.8" } << "1.8L";
    // Zero still has to be written with its unit, not as an empty text.
    QTest::newRow("nothing") << K::LitreMeasuringCup << 0 << QStringList { "0" } << "0mL";
    QTest::newRow("0.1L") << K::LitreMasuDecimal << 1 << QStringList { "0.1" } << "0.1L";
    // 40 tenths come out as "4", not "4.0"; a decimal point appears only when there are tenths to
    // show.
    QTest::newRow("4L, whole litres without a decimal")
        << K::LitreMasuDecimal << 40 << QStringList { "4" } << "4L";
    QTest::newRow("2L3dL counted by full containers")
        << K::LitreAndDecilitreMasu << 23 << QStringList { "2", "3" } << "2L3dL";
    QTest::newRow("3dL counted by full 1dLます")
        << K::LitreAndDecilitreMasu << 3 << QStringList { "0", "3" } << "3dL";
    QTest::newRow("3.3dL") << K::DecilitreMasuDecimal << 33 << QStringList { "3.3" } << "3.3dL";
    QTest::newRow("0.1dL") << K::DecilitreMasuDecimal << 1 << QStringList { "0.1" } << "0.1dL";
    QTest::newRow("2dL, whole decilitres without a decimal")
        << K::DecilitreMasuDecimal << 20 << QStringList { "2" } << "2dL";
}

void tst_ProblemKinds::amountsAreWrittenAsTheTextbooksWriteThem()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, amount);
    QFETCH(QStringList, parts);
    QFETCH(QString, text);

    const TSchoolKind* school = SchoolKindOf(kind);
    // The lookup can return null, so this must pass before the pointer is dereferenced below.
    QVERIFY(school);
    QCOMPARE(AnswerParts(*school, amount), parts);
    // One part per unit, zeros included, so that each blank of the caption gets a value.
    QCOMPARE(AnswerParts(*school, amount).size(), AnswerUnits(*school).size());
    QCOMPARE(AmountText(*school, amount), text);
    // Every unit of the answer stands in its blank, in order.
    const QString caption = BlankCaption(AnswerUnits(*school));
    // Each search starts where the previous unit was found, so a unit standing only before its
    // predecessor gives -1 and fails.
    qsizetype from = 0;
    for (const QString& unit : AnswerUnits(*school)) {
        from = caption.indexOf(unit, from);
        QVERIFY2(from >= 0, qPrintable(unit));
    }
    // U+2113 is the script small l; litres must be written with a plain L.
    QVERIFY(!text.contains(QStringLiteral("cc")) && !text.contains(QChar(0x2113)));
}

void tst_ProblemKinds::fullContainersThenOnePartlyFilled_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QList<int>>("fills");
    QTest::addColumn<QString>("description");

    using K = TProblemKind;
    // %1 takes the number of containers, and a partly filled one counts too: 24 fills two and part
    // of a third, so the text says 3.
    const QString litres = QStringLiteral("1Lます %1こ");
    const QString decilitres = QStringLiteral("1dLます %1こ");
    QTest::newRow("2L4dL: two full, one to 4")
        << K::LitreMasu << 24 << QList<int> { 10, 10, 4 } << litres.arg(3);
    QTest::newRow("3 L: three full")
        << K::LitreMasu << 30 << QList<int> { 10, 10, 10 } << litres.arg(3);
    QTest::newRow("4 L: the most, four full")
        << K::LitreMasu << 40 << QList<int> { 10, 10, 10, 10 } << litres.arg(4);
    QTest::newRow("1 dL: one to 1") << K::LitreMasu << 1 << QList<int> { 1 } << litres.arg(1);
    QTest::newRow("3dL90mL") << K::DecilitreMasu << 39 << QList<int> { 10, 10, 10, 9 }
                             << decilitres.arg(4);
    // Fills are in the unit of the amount, here mL, so one cup takes 370 rather than a count of
    // tenths.
    QTest::newRow("the 1 L cup holds it all") << K::LitreMeasuringCup << 370 << QList<int> { 370 }
                                              << QStringLiteral("1Lの計量カップ 1こ");
    QTest::newRow("1.8L") << K::LitreMasuDecimal << 18 << QList<int> { 10, 8 } << litres.arg(2);
    // A 1Lます holds 10 and a 1dLます holds 1 in the amount's unit, so 23 becomes two tens and three
    // ones. No container is left partly filled, and the description joins both counts.
    QTest::newRow("2L3dL: two 1Lます, then three 1dLます")
        << K::LitreAndDecilitreMasu << 23 << QList<int> { 10, 10, 1, 1, 1 }
        << litres.arg(2) + QStringLiteral("、") + decilitres.arg(3);
    // A size that isn't used is left out of the description, along with the separator.
    QTest::newRow("2L: two 1Lます alone")
        << K::LitreAndDecilitreMasu << 20 << QList<int> { 10, 10 } << litres.arg(2);
    QTest::newRow("7dL: seven 1dLます alone")
        << K::LitreAndDecilitreMasu << 7 << QList<int> { 1, 1, 1, 1, 1, 1, 1 } << decilitres.arg(7);
    QTest::newRow("1L9dL: the most, ten containers")
        << K::LitreAndDecilitreMasu << 19 << QList<int> { 10, 1, 1, 1, 1, 1, 1, 1, 1, 1 }
        << litres.arg(1) + QStringLiteral("、") + decilitres.arg(9);
    QTest::newRow("3.3dL: three full, one to 3 tenths")
        << K::DecilitreMasuDecimal << 33 << QList<int> { 10, 10, 10, 3 } << decilitres.arg(4);
}

void tst_ProblemKinds::fullContainersThenOnePartlyFilled()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, amount);
    QFETCH(QList<int>, fills);
    QFETCH(QString, description);

    // Dereferenced without a check, so rows may use only kinds that have an entry in SchoolKinds;
    // MeasuringCupCc has none.
    const TSchoolKind& school = *SchoolKindOf(kind);
    const std::vector<int> made = ContainerFills(school, amount);
    // Copied into a QList to match the type of the expected column.
    QCOMPARE(QList<int>(made.begin(), made.end()), fills);
    QVERIFY(int(made.size()) <= school.MaxContainers);
    QCOMPARE(ProblemDescription(school, amount), description);
}

// What a pupil counts is the answer: the fills add up to the amount, and where every container
// is full, L is the number of 1Lます and dL the number of 1dLます.
void tst_ProblemKinds::countedContainersGiveTheAnswer()
{
    for (const TSchoolKind& school : SchoolKinds) {
        for (int amount = school.Minimum; amount <= school.Maximum; ++amount) {
            // MaxContainers is not checked in this loop, because single amounts may exceed it: 29
            // as 2L9dL takes eleven containers.
            const std::vector<TContainerFill> containers = ContainersOf(school, amount);
            int sum = 0;
            int larger = 0;
            int smaller = 0;
            for (const TContainerFill& container : containers) {
                sum += container.Fill;
                QVERIFY(container.Fill <= container.Holds);
                (container.Container == school.Container ? larger : smaller) += 1;
            }
            QCOMPARE(sum, amount);
            // With a partly filled container the count is not the answer: 24 shows three 1Lます,
            // while its parts are 2 and 4. Such kinds are held only to the sum and capacity checks
            // above.
            if (school.RestAmount == 0)
                continue;
            for (const TContainerFill& container : containers)
                QVERIFY(container.Full());
            // The larger ones stand first.
            QVERIFY(std::is_sorted(containers.begin(), containers.end(),
                [](const TContainerFill& a, const TContainerFill& b) {
                    // Must stay a strict comparison: with >=, two neighbours of equal size would
                    // count as unsorted.
                    return a.Holds > b.Holds;
                }));
            // For 7 this compares "0" and "7", so a size that is absent still has to give a zero
            // part. The parentheses around the list keep its comma from splitting the macro's
            // arguments.
            QCOMPARE(AnswerParts(school, amount),
                (QStringList { QString::number(larger), QString::number(smaller) }));
        }
    }
}

// The limits hold the defaults, the defaults give six different amounts, and the largest amount
// fits the containers a problem may show.
void tst_ProblemKinds::everyKindIsDescribedOnce()
{
    QVERIFY(!SchoolKindOf(TProblemKind::MeasuringCupCc));
    for (const TSchoolKind& school : SchoolKinds) {
        // Compares addresses, not contents: the lookup must return the table's own entry, and a
        // second entry for the same kind would fail here.
        QCOMPARE(SchoolKindOf(school.Kind), &school);
        QVERIFY(school.Minimum <= school.DefaultLowerEnd);
        QVERIFY(school.DefaultUpperEnd <= school.Maximum);
        // Both ends count, so six amounts need five steps between them: 100 to 600 by 100 gives 5
        // and passes, 100 to 500 gives 4.
        QVERIFY((school.DefaultUpperEnd - school.DefaultLowerEnd) / school.Steps[0] >= 5);
        // The largest amount need not take the most containers: with full containers only, 30
        // takes three but 29 takes eleven. The refusal rows further down cover that case.
        QVERIFY(int(ContainerFills(school, school.Maximum).size()) <= school.MaxContainers);
        QCOMPARE(SchoolRangeProblem(
                     school, school.Steps[0], school.DefaultLowerEnd, school.DefaultUpperEnd),
            QString());
    }
}

void tst_ProblemKinds::summaryLineOfASchoolSheet_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<QString>("line");

    using K = TProblemKind;
    // Step and ends are in the kind's own unit. The next row passes the same 1, 11 and 39 and
    // expects 10mL, 1dL10mL and 3dL90mL.
    QTest::newRow("1Lます") << K::LitreMasu << 1 << 11 << 39
                            << "問題:1Lます, 刻み:1dL, 範囲:1L1dL ～ 3L9dL, 単位:L・dL";
    QTest::newRow("1dLます") << K::DecilitreMasu << 1 << 11 << 39
                             << "問題:1dLます, 刻み:10mL, 範囲:1dL10mL ～ 3dL90mL, 単位:dL・mL";
    QTest::newRow("1 L cup by 50 mL")
        << K::LitreMeasuringCup << 50 << 100 << 900
        << "問題:1Lの計量カップ, 刻み:50mL, 範囲:100mL ～ 900mL, 単位:mL";
    QTest::newRow("decimals") << K::LitreMasuDecimal << 1 << 1 << 39
                              << "問題:1Lます, 刻み:0.1L, 範囲:0.1L ～ 3.9L, 単位:L";
    QTest::newRow("1Lますと1dLます")
        << K::LitreAndDecilitreMasu << 1 << 11 << 25
        << "問題:1Lますと1dLます, 刻み:1dL, 範囲:1L1dL ～ 2L5dL, 単位:L・dL";
    QTest::newRow("1dLます, decimals") << K::DecilitreMasuDecimal << 1 << 11 << 39
                                       << "問題:1dLます, 刻み:0.1dL, 範囲:1.1dL ～ 3.9dL, 単位:dL";
}

void tst_ProblemKinds::summaryLineOfASchoolSheet()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, step);
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(QString, line);

    TSheetSettings settings;
    settings.Kind = kind;
    settings.Step = step;
    settings.LowerEnd = lowerEnd;
    settings.UpperEnd = upperEnd;
    const QString written = SummaryLineOf(settings);
    QCOMPARE(written, line);
    // Also guards the table itself: a row that expected one of these spellings would pass the
    // comparison above but fail here.
    QVERIFY(!written.contains(QStringLiteral("cc")) && !written.contains(QStringLiteral("ミリ")));
}

void tst_ProblemKinds::rangesThatCannotGiveSixAmountsAreRefused_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<QString>("problem"); // a piece of the message; empty: accepted

    using K = TProblemKind;
    QTest::newRow("the default range") << K::LitreMasu << 1 << 11 << 39 << "";
    // 20 to 25 by 1 is the smallest span accepted; the next row stops at 24 and has only five
    // amounts.
    QTest::newRow("six amounts exactly") << K::LitreMasu << 1 << 20 << 25 << "";
    QTest::newRow("five amounts") << K::LitreMasu << 1 << 20 << 24 << "6つのちがう量";
    // Swapped ends must be reported as such, not as too few amounts. Equal ends, two rows down,
    // are in order and give one amount, so they get the message about six amounts.
    QTest::newRow("ends swapped: the wrong way round")
        << K::DecilitreMasu << 1 << 30 << 10 << "下限と上限が逆";
    QTest::newRow("3L5dL to 3L0dL: the wrong way round")
        << K::LitreMasu << 1 << 35 << 30 << "下限と上限が逆";
    QTest::newRow("ends equal: six amounts") << K::LitreMasu << 1 << 30 << 30 << "6つのちがう量";
    QTest::newRow("above 4 L") << K::LitreMasu << 1 << 11 << 41 << "1dLから4Lまで";
    QTest::newRow("below 10 mL") << K::DecilitreMasu << 1 << 0 << 39 << "10mLから4dLまで";
    QTest::newRow("1 L cup by 100 mL, 100 to 500")
        << K::LitreMeasuringCup << 100 << 100 << 500 << "6つのちがう量";
    QTest::newRow("1 L cup by 100 mL, 100 to 600")
        << K::LitreMeasuringCup << 100 << 100 << 600 << "";
    QTest::newRow("an end off the step") << K::LitreMeasuringCup << 50 << 120 << 900 << "倍数";
    // 100 and 900 are both multiples of 20, so the step itself is the only thing to refuse.
    QTest::newRow("a step the kind has not") << K::LitreMeasuringCup << 20 << 100 << 900 << "刻み";
    QTest::newRow("decimals to 4.0 L") << K::LitreMasuDecimal << 1 << 1 << 40 << "";
    QTest::newRow("1L to 2L8dL: ten containers at most")
        << K::LitreAndDecilitreMasu << 1 << 10 << 28 << "";
    // 29 needs two 1Lます and nine 1dLます, eleven in all; 28 in the row before needs ten and is
    // accepted.
    QTest::newRow("1L to 2L9dL: eleven containers for 2L9dL")
        << K::LitreAndDecilitreMasu << 1 << 10 << 29 << "10こより多い";
    // The upper end 30 takes just three containers, yet the range is refused because 29 lies
    // inside it. Checking the ends alone would miss this.
    QTest::newRow("1dL to 3L, over 2L9dL")
        << K::LitreAndDecilitreMasu << 1 << 1 << 30 << "10こより多い";
    // This range contains 29 as well, but the message about the limits is the one expected.
    QTest::newRow("above 3 L in full containers")
        << K::LitreAndDecilitreMasu << 1 << 20 << 31 << "1dLから3Lまで";
    QTest::newRow("decimal dL to 4 dL") << K::DecilitreMasuDecimal << 1 << 1 << 40 << "";
}

void tst_ProblemKinds::rangesThatCannotGiveSixAmountsAreRefused()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, step);
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(QString, problem);

    const QString said = SchoolRangeProblem(*SchoolKindOf(kind), step, lowerEnd, upperEnd);
    // The empty case needs its own branch: every string contains the empty string, so contains()
    // would let any refusal pass as accepted.
    if (problem.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.contains(problem), qPrintable(said));
}

QTEST_APPLESS_MAIN(tst_ProblemKinds)
#include "tst_problemkinds.moc"
