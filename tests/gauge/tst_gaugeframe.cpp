/*
 * Checks the arithmetic that places a gauge's caption and scale, without needing a widget. Each
 * data slot fills a table that Qt Test feeds row by row to the slot it is named after, which
 * computes a frame from fixed dimensions and compares the rounded results.
 */
#include "GaugeFrame.h"
#include "RoundHalfAway.h"

#include <QTest>

class TestGaugeFrame : public QObject
{
    Q_OBJECT

private slots:
    void frameValues_data();
    void frameValues();
    void valueToY_data();
    void valueToY();
};

void TestGaugeFrame::frameValues_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("captionTop");
    QTest::addColumn<int>("captionBottom");
    QTest::newRow("worksheet, 12 points: 3..21") << 12 << 3 << 21;
    // In these rows the top is 15 minus the font size and the bottom lies 1.5 font sizes lower: 4
    // + 16.5 = 20.5, which rounds to 21.
    QTest::newRow("11 points: box 17 high (16.5)") << 11 << 4 << 21;
    QTest::newRow("20 points: top -5") << 20 << -5 << 25;
}

void TestGaugeFrame::frameValues()
{
    QFETCH(int, fontSize);
    QFETCH(int, captionTop);
    QFETCH(int, captionBottom);
    const TGaugeFrame frame = ComputeGaugeFrame(280, 5, 10, 10, fontSize);
    QCOMPARE(RoundHalfAway(frame.CaptionTopY), captionTop);
    QCOMPARE(RoundHalfAway(frame.CaptionBottomY), captionBottom);
    QCOMPARE(frame.ScaleBottomY, 275.0);
    QCOMPARE(frame.ScaleTopY, 25.0);
}

void TestGaugeFrame::valueToY_data()
{
    QTest::addColumn<int>("valueMin");
    QTest::addColumn<int>("valueMax");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("row");
    QTest::newRow("0 of 100 on the bottom line") << 0 << 100 << 0 << 275;
    QTest::newRow("50 of 100 at 150") << 0 << 100 << 50 << 150;
    QTest::newRow("100 of 100 on the top graduation") << 0 << 100 << 100 << 25;
    // Y falls as the value grows: 275 - 250 * 1 / 100 = 272.5, and the half rounds to 273.
    QTest::newRow("1 of 100 at 273 (272.5)") << 0 << 100 << 1 << 273;
    QTest::newRow("999 of 1000 at 25 (25.25)") << 0 << 1000 << 999 << 25;
    QTest::newRow("2 of 1000 at 275 (274.5)") << 0 << 1000 << 2 << 275;
    QTest::newRow("0 of -20..100 at 233 (233.33)") << -20 << 100 << 0 << 233;
    // Values are not limited here: 275 - 250 * 7 = -1475.
    QTest::newRow("700 above 100 far above the top") << 0 << 100 << 700 << -1475;
    // With no positive span to divide by, the bottom line is the answer.
    QTest::newRow("empty range: the bottom line") << 100 << 100 << 100 << 275;
    QTest::newRow("reversed range: the bottom line") << 150 << 100 << 120 << 275;
}

void TestGaugeFrame::valueToY()
{
    QFETCH(int, valueMin);
    QFETCH(int, valueMax);
    QFETCH(int, value);
    QFETCH(int, row);
    const TGaugeFrame frame = ComputeGaugeFrame(280, 5, 10, 10, 12);
    QCOMPARE(RoundHalfAway(ValueToY(value, valueMin, valueMax, frame)), row);
}

QTEST_MAIN(TestGaugeFrame)
#include "tst_gaugeframe.moc"
