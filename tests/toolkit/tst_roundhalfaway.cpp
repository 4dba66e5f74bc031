/*
 * Checks RoundHalfAway against a table: halves go away from zero on both sides, other fractions to
 * the nearer integer, and whole numbers stay.
 */
#include "RoundHalfAway.h"

#include <QTest>

class TestRoundHalfAway : public QObject
{
    Q_OBJECT

private slots:
    void roundHalfAway_data();
    void roundHalfAway();
};

void TestRoundHalfAway::roundHalfAway_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("rounded");
    QTest::newRow("62.5 -> 63") << 62.5 << 63;
    // Rounding halves upwards would give -62 here and 0 for the -0.5 below.
    QTest::newRow("-62.5 -> -63") << -62.5 << -63;
    QTest::newRow("83.333 -> 83") << 83.333 << 83;
    QTest::newRow("0.4999 -> 0") << 0.4999 << 0;
    QTest::newRow("-0.5 -> -1") << -0.5 << -1;
    QTest::newRow("0 -> 0") << 0.0 << 0;
    QTest::newRow("272.5 -> 273") << 272.5 << 273;
    QTest::newRow("-7 stays") << -7.0 << -7;
}

void TestRoundHalfAway::roundHalfAway()
{
    QFETCH(double, x);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfAway(x), rounded);
}

QTEST_MAIN(TestRoundHalfAway)
#include "tst_roundhalfaway.moc"
