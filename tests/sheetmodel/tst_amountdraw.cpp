/*
 * Draws amounts with DrawAmounts and checks them against the series they must come from: the lower
 * end, then steps up to the upper end. With six or more candidates the draw must succeed, giving
 * different amounts and keeping the rest in LeftOver; with fewer it must stop at the first column
 * left without one. The same seed and pick must repeat a draw, and another seed or pick must
 * change it. Tests with a _data partner take their cases from its table, which Qt Test fills
 * before running them.
 */
#include "AmountDraw.h"

#include <QtTest>
#include <set>

// Makes TPick a type that the test table can store, as addColumn and QFETCH need.
Q_DECLARE_METATYPE(TPick)

class tst_AmountDraw : public QObject
{
    Q_OBJECT

private slots:
    void drawsSixDifferentFromTheSeries_data();
    void drawsSixDifferentFromTheSeries();
    void sameSeedSameAmounts();
    void otherSeedsOtherOrders();
    void thePickIsTheOneAskedFor();
    void tooFewCandidatesStopAtTheFirstEmptyColumn_data();
    void tooFewCandidatesStopAtTheFirstEmptyColumn();
};

void tst_AmountDraw::drawsSixDifferentFromTheSeries_data()
{
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("seed");
    QTest::addColumn<TPick>("pick");

    const std::pair<const char*, TPick> picks[]
        = { { "version 1", TPick::Version1 }, { "version 2", TPick::Version2 } };
    // Runs each range under both picks, ten rows in all; the pick's name in the row title keeps
    // the titles apart.
    for (const auto& [name, pick] : picks) {
        QTest::addRow("start-up range 20 to 200 by 20, %s", name)
            << 20 << 200 << 20 << 43'200'000 << pick;
        // 20, 40, 60, 80, 100 and 120 are all drawn, so LeftOver must end up empty.
        QTest::addRow("exactly six candidates, %s", name) << 20 << 120 << 20 << 1 << pick;
        // The series is 90, 110, 130, 150, 170, 190: again six, and 200 must not turn up.
        QTest::addRow("upper end off the series, %s", name) << 90 << 200 << 20 << 7 << pick;
        QTest::addRow("0 to 1000 by 1, %s", name) << 0 << 1000 << 1 << 86'399'999 << pick;
        QTest::addRow("negative lower end, %s", name) << -30 << 100 << 10 << 0 << pick;
    }
}

void tst_AmountDraw::drawsSixDifferentFromTheSeries()
{
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(int, step);
    QFETCH(int, seed);
    QFETCH(TPick, pick);

    const TAmountDraw draw = DrawAmounts(lowerEnd, upperEnd, step, seed, pick);
    QVERIFY(draw.Succeeded());
    QCOMPARE(draw.FailingColumn(), 0);
    // A set drops repeats, so it reaches SheetCups entries only when no amount was drawn twice.
    const std::set<qint32> distinct(draw.Amounts.begin(), draw.Amounts.end());
    QCOMPARE(int(distinct.size()), SheetCups);
    for (qint32 amount : draw.Amounts) {
        QVERIFY2(amount >= lowerEnd && amount <= upperEnd && (amount - lowerEnd) % step == 0,
            qPrintable(QString::number(amount)));
    }
    // The left-over candidates are the series less the six drawn.
    const qint64 seriesLength = (upperEnd - lowerEnd) / step + 1;
    QCOMPARE(draw.LeftOver.Count(), seriesLength - SheetCups);
    for (qint64 i = 0; i < draw.LeftOver.Count(); ++i)
        QVERIFY(!distinct.count(draw.LeftOver.At(i)));
}

void tst_AmountDraw::sameSeedSameAmounts()
{
    const TAmountDraw first = DrawAmounts(10, 1000, 10, 12'345'678);
    const TAmountDraw second = DrawAmounts(10, 1000, 10, 12'345'678);
    QCOMPARE(first.Amounts, second.Amounts);
    QCOMPARE(first.LeftOver.Items(), second.LeftOver.Items());
}

// Six of 100 candidates: two seeds giving the same six in the same order would be a fault of
// the seeding, not chance.
void tst_AmountDraw::otherSeedsOtherOrders()
{
    std::set<std::array<qint32, SheetCups>> draws;
    // The arrays compare column by column, so the same amounts in another order count as another
    // draw.
    for (int seed = 0; seed < 20; ++seed)
        draws.insert(DrawAmounts(10, 1000, 10, seed).Amounts);
    QCOMPARE(int(draws.size()), 20);
}

// Each pick draws with its own rule: from the same seeds, version 2 gives other sheets than
// version 1, which is the one drawn when none is named.
void tst_AmountDraw::thePickIsTheOneAskedFor()
{
    for (int seed = 0; seed < 20; ++seed) {
        const TAmountDraw byDefault = DrawAmounts(10, 1000, 10, seed);
        QCOMPARE(byDefault.Amounts, DrawAmounts(10, 1000, 10, seed, TPick::Version1).Amounts);
        QVERIFY2(byDefault.Amounts != DrawAmounts(10, 1000, 10, seed, TPick::Version2).Amounts,
            qPrintable(QString::number(seed)));
    }
}

void tst_AmountDraw::tooFewCandidatesStopAtTheFirstEmptyColumn_data()
{
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("failingColumn");

    // The lower end is a candidate even here: 150 fills column 1 and column 2 finds nothing.
    QTest::newRow("lower end above upper end: one candidate") << 150 << 100 << 10 << 2;
    QTest::newRow("0 to 60 by 20: four candidates") << 0 << 60 << 20 << 5;
    QTest::newRow("0 to 200 by 50: five candidates") << 0 << 200 << 50 << 6;
}

void tst_AmountDraw::tooFewCandidatesStopAtTheFirstEmptyColumn()
{
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(int, step);
    QFETCH(int, failingColumn);

    const TAmountDraw draw = DrawAmounts(lowerEnd, upperEnd, step, 36'000'000);
    QVERIFY(!draw.Succeeded());
    QCOMPARE(draw.FailingColumn(), failingColumn);
    // Columns count from 1, so failing at column 5 means four were drawn; a failing column of 0
    // stands for success.
    QCOMPARE(draw.DrawnColumns, failingColumn - 1);
    QCOMPARE(draw.LeftOver.Count(), 0);
    // Every candidate was drawn once, in some order.
    std::set<qint32> drawn(draw.Amounts.begin(), draw.Amounts.begin() + draw.DrawnColumns);
    std::set<qint32> series;
    // For 150 to 100 the maximum is 150, so the loop runs once and the expected series is just the
    // lower end.
    for (qint32 v = lowerEnd; v <= std::max(lowerEnd, upperEnd); v += step)
        series.insert(v);
    QCOMPARE(drawn, series);
}

QTEST_APPLESS_MAIN(tst_AmountDraw)
#include "tst_amountdraw.moc"
