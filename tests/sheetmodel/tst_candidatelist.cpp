/*
 * Checks the list of candidates that amounts are picked from. Fill sets up the series from a lower
 * end, a step and an upper end; Count, At and Items read it, and Delete takes one candidate out
 * and moves the later ones up. The tests cover the series itself, the limits of 32-bit ends, the
 * order after deletions, and the EListError raised for a position outside the list.
 */
#include "CandidateList.h"
#include "Errors.h"

#include <QtTest>
#include <limits>
#include <set>

class tst_CandidateList : public QObject
{
    Q_OBJECT

private slots:
    void series_data();
    void series();
    void longSeriesIsCountedNotListed();
    void deletingKeepsTheOthersInOrder();
    void indexOutsideRaisesListError();
    void pickingFromEveryPositionGivesEachCandidateOnce();
};

void tst_CandidateList::series_data()
{
    // The columns follow the argument order of Fill, with the step between the two ends.
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("20 to 200 by 20 includes both ends")
        << 20 << 20 << 200
        << QStringList { "20", "40", "60", "80", "100", "120", "140", "160", "180", "200" };
    QTest::newRow("20 to 120 by 20 gives exactly six")
        << 20 << 20 << 120 << QStringList { "20", "40", "60", "80", "100", "120" };
    // After 190 the next step would be 210, past the upper end, so the series stops below 200.
    QTest::newRow("upper end off the series is no candidate")
        << 90 << 20 << 200 << QStringList { "90", "110", "130", "150", "170", "190" };
    QTest::newRow("lower end above upper end is the only candidate")
        << 150 << 10 << 100 << QStringList { "150" };
    QTest::newRow("0 to 60 by 20 gives four")
        << 0 << 20 << 60 << QStringList { "0", "20", "40", "60" };
    // Steps count from the lower end, not from zero: -30, -10, 10, 30.
    QTest::newRow("negative lower end starts the series")
        << -30 << 20 << 30 << QStringList { "-30", "-10", "10", "30" };
}

void tst_CandidateList::series()
{
    QFETCH(int, lowerEnd);
    QFETCH(int, step);
    QFETCH(int, upperEnd);
    QFETCH(QStringList, items);

    TCandidateList list;
    list.Fill(lowerEnd, step, upperEnd);
    QCOMPARE(list.Count(), items.size());
    QCOMPARE(list.Items(), items);
}

void tst_CandidateList::longSeriesIsCountedNotListed()
{
    TCandidateList list;
    list.Fill(0, 1, 1000);
    QCOMPARE(list.Count(), 1001);
    QCOMPARE(list.At(0), 0);
    QCOMPARE(list.At(1000), 1000);

    // The whole 32-bit range in steps of one: counted without a list, nothing overflows.
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    list.Fill(lowest, 1, highest);
    // Widening to qint64 comes before the subtraction, because the count, 4294967296, does not fit
    // in 32 bits.
    QCOMPARE(list.Count(), qint64(highest) - lowest + 1);
    QCOMPARE(list.At(list.Count() - 1), highest);
    // One step from here would pass the largest int, so the lower end must remain the only
    // candidate. Filling again also replaces the earlier series.
    list.Fill(highest - 5, 100, highest);
    QCOMPARE(list.Items(), QStringList { QString::number(highest - 5) });
}

void tst_CandidateList::deletingKeepsTheOthersInOrder()
{
    TCandidateList list;
    list.Fill(10, 10, 100);
    list.Delete(3); // 40
    list.Delete(0); // 10
    list.Delete(6); // 90 (positions have moved up twice)
    QCOMPARE(list.Items(), (QStringList { "20", "30", "50", "60", "70", "80", "100" }));
    // Seven candidates are left, so this is position 6, which holds 100.
    list.Delete(list.Count() - 1);
    QCOMPARE(list.Items(), (QStringList { "20", "30", "50", "60", "70", "80" }));
}

void tst_CandidateList::indexOutsideRaisesListError()
{
    TCandidateList list;
    // Gives a single candidate, 150; once it is deleted even position 0 is outside.
    list.Fill(150, 10, 100);
    list.Delete(0);
    QCOMPARE(list.Count(), 0);
    try {
        list.At(0);
        QFAIL("picking from an empty list must fail");
    } catch (const EListError& error) {
        // The message ends with the position that was asked for.
        QCOMPARE(error.Message(), QStringLiteral("リストのインデックスが範囲を超えています (0)"));
    }
    QVERIFY_THROWS_EXCEPTION(EListError, list.Delete(-1));
}

void tst_CandidateList::pickingFromEveryPositionGivesEachCandidateOnce()
{
    // Picks at scattered positions must hand out every candidate exactly once.
    TCandidateList list;
    list.Fill(5, 5, 100);
    std::set<int> seen;
    int position = 7;
    while (list.Count() > 0) {
        // The remainder keeps the position inside the shrinking list. From 7 with 20 candidates it
        // is 38 % 20 = 18, which picks 95; then 93 % 19 = 17, which picks 90.
        position = (position * 5 + 3) % int(list.Count());
        QVERIFY(seen.insert(list.At(position)).second);
        list.Delete(position);
    }
    // 5 to 100 by 5 is 20 candidates; the count and both ends together show that none was lost.
    QCOMPARE(int(seen.size()), 20);
    QCOMPARE(*seen.begin(), 5);
    QCOMPARE(*seen.rbegin(), 100);
}

QTEST_APPLESS_MAIN(tst_CandidateList)
#include "tst_candidatelist.moc"
