/*
 * Feeds ComposeSummaryLine three pieces, a unit piece and two range ends, row by row, and compares
 * the whole line it returns with the text expected.
 */
#include "SummaryLine.h"

#include <QtTest>

class tst_SummaryLine : public QObject
{
    Q_OBJECT

private slots:
    void compose_data();
    void compose();
};

void tst_SummaryLine::compose_data()
{
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("division");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<QString>("line");

    QTest::newRow("start-up")
        << "容量:200cc, "
        << "目盛の間隔:中, "
        << "刻み:20cc, "
        << "単位:ミリリットル" << 20 << 200
        << "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 200cc, 単位:ミリリットル";
    // A negative end keeps its sign: -30 has to come out as "範囲:-30cc".
    QTest::newRow("negative lower end")
        << "容量:100cc, "
        << "目盛の間隔:密, "
        << "刻み:10cc, "
        << "単位:cc" << -30 << 100
        << "容量:100cc, 目盛の間隔:密, 刻み:10cc, 範囲:-30cc ～ 100cc, 単位:cc";
    // With all four pieces empty only the range is left, and it still ends in a comma and a space.
    // The first three pieces bring their own in the same way, so joining adds no separators.
    QTest::newRow("pieces not yet written add nothing")
        << ""
        << ""
        << ""
        << "" << 100 << 200 << "範囲:100cc ～ 200cc, ";
}

void tst_SummaryLine::compose()
{
    QFETCH(QString, capacity);
    QFETCH(QString, density);
    QFETCH(QString, division);
    QFETCH(QString, unit);
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(QString, line);

    const QString composed
        = ComposeSummaryLine({ capacity, density, division, unit }, lowerEnd, upperEnd);
    QCOMPARE(composed, line);
    // The wave is the full-width tilde between two ASCII spaces.
    QVERIFY(composed.contains(QStringLiteral("cc \uFF5E ")));
}

QTEST_APPLESS_MAIN(tst_SummaryLine)
#include "tst_summaryline.moc"
