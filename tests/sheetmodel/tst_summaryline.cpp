/*
 * Checks the line SummaryLineOf writes for a sheet's settings against whole lines spelled out in
 * the rows, so wording, order and separators all count. One test builds cup settings from six
 * plain numbers; the other takes a clock kind's defaults and puts a set of clock choices in them.
 * Each _data function fills the table, and the function it is named after runs once for each row.
 */
#include "KindTable.h"
#include "Sheet.h"
#include "SummaryLine.h"

#include <QtTest>

class tst_SummaryLine : public QObject
{
    Q_OBJECT

private slots:
    void lineOfASheet_data();
    void lineOfASheet();
    void lineOfAClockSheet_data();
    void lineOfAClockSheet();
};

// A sheet's line is written with the pieces of the settings tables; the wave is the full-width
// tilde between two ASCII spaces.
void tst_SummaryLine::lineOfASheet_data()
{
    // The columns are plain int, so a row can hold a density or step that no table has;
    // lineOfASheet casts them back.
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("line");

    using namespace CupKinds;
    QTest::newRow("start-up")
        << int(bc0200) << int(scMedium) << 20 << 20 << 200 << int(ukJapanese)
        << "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 200cc, 単位:ミリリットル";
    QTest::newRow("1000 cc sparse in cc")
        << int(bc1000) << int(scFew) << 100 << 100 << 1000 << int(ukSign)
        << "容量:1000cc, 目盛の間隔:疎, 刻み:100cc, 範囲:100cc ～ 1000cc, 単位:cc";
    QTest::newRow("100 cc dense, negative lower end")
        << int(bc0100) << int(scLot) << 1 << -30 << 100 << int(ukSign)
        << "容量:100cc, 目盛の間隔:密, 刻み:1cc, 範囲:-30cc ～ 100cc, 単位:cc";
    // The piece goes together with its comma, so 範囲 follows 目盛の間隔 directly.
    QTest::newRow("a step no button has writes no step")
        << int(bc0500) << int(scMedium) << 3 << 0 << 500 << int(ukJapanese)
        << "容量:500cc, 目盛の間隔:中, 範囲:0cc ～ 500cc, 単位:ミリリットル";
    QTest::newRow("a density and a step outside their tables write no piece")
        << int(bc0200) << 3 << 3 << 100 << 200 << int(ukJapanese)
        << "容量:200cc, 範囲:100cc ～ 200cc, 単位:ミリリットル";
}

void tst_SummaryLine::lineOfASheet()
{
    QFETCH(int, capacity);
    QFETCH(int, density);
    QFETCH(int, step);
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(int, unit);
    QFETCH(QString, line);

    // The values go by position. The step and both ends are all int, so swapping them would still
    // compile.
    const TSheetSettings settings { CupKinds::TTypeBeakerCapacity(capacity),
        CupKinds::TTypeScaleCount(density), step, lowerEnd, upperEnd,
        CupKinds::TTypeUnitKind(unit) };
    const QString written = SummaryLineOf(settings);
    QCOMPARE(written, line);
    // Written as an escape because the wave dash U+301C looks almost the same; a row typed with
    // the wrong character would fail here.
    QVERIFY(written.contains(QStringLiteral("cc \uFF5E ")));
}

Q_DECLARE_METATYPE(TClockChoices)

// A clock sheet's line names the kind and the choices its dialog offers; the helper numbers and
// the short hand only when they are drawn.
void tst_SummaryLine::lineOfAClockSheet_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<TClockChoices>("clock");
    QTest::addColumn<QString>("line");
    // One object is changed from row to row and each row stores a copy of it as it then stands, so
    // the order of these statements matters.
    TClockChoices clock;
    QTest::newRow("とけいの よみかた as it starts") << int(
        TProblemKind::ClockReading) << clock << "問題:とけいの よみかた, 段階:なんじ, 学年:1年";
    clock.Level = TClockLevel::Minutes;
    clock.HelperNumbers = true;
    QTest::newRow("とけいの よみかた by the minute with helper numbers")
        << int(TProblemKind::ClockReading) << clock
        << "問題:とけいの よみかた, 段階:1分ごと, 学年:1年, たすけの数字:あり";
    // The level and the helper numbers carry over from the row above, which is why 1分ごと and たすけの数字
    // appear again.
    clock.ShortHandDrawn = true;
    clock.Grade = 2;
    QTest::newRow("とけいの はりを かこう with its short hand drawn")
        << int(TProblemKind::ClockDrawing) << clock
        << "問題:とけいの はりを かこう, 段階:1分ごと, 学年:2年, みじかい はり:あり, "
           "たすけの数字:あり";
    // Starts over, so the choices of the drawing row do not reach the next ones.
    clock = TClockChoices {};
    clock.Grade = 3;
    QTest::newRow("時こくと時間 in grade 3")
        << int(TProblemKind::ElapsedTime) << clock << "問題:時こくと時間, 学年:3年";
    // The grade is still 3 here, yet the expected line has no 学年.
    clock.TimeUnits = TTimeUnits::Both;
    QTest::newRow("時間の たんい in both pairs")
        << int(TProblemKind::TimeUnits) << clock << "問題:時間の たんい, 単位:りょうほう";
}

void tst_SummaryLine::lineOfAClockSheet()
{
    QFETCH(int, kind);
    QFETCH(TClockChoices, clock);
    QFETCH(QString, line);
    // The defaults bring the kind; only the clock choices are replaced.
    TSheetSettings settings = KindRowOf(TProblemKind(kind)).Defaults();
    settings.Choices.Clock = clock;
    QCOMPARE(SummaryLineOf(settings), line);
}

QTEST_APPLESS_MAIN(tst_SummaryLine)
#include "tst_summaryline.moc"
