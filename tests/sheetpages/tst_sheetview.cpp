#include "AmountDraw.h"
#include "KindTable.h"
#include "MeasuringCup.h"
#include "SheetView.h"

#include <QLabel>
#include <QtTest>

Q_DECLARE_METATYPE(TSheet)

// The sheet view's cups and school cells in one place.
class tst_SheetView : public QObject
{
    Q_OBJECT

private slots:
    void cupsComingBackShowTheirNewAmounts();
    void theSummaryNeverRunsIntoTheNumber_data();
    void theSummaryNeverRunsIntoTheNumber();
    void theKeysMarkStandsClearOfTheDateLine_data();
    void theKeysMarkStandsClearOfTheDateLine();
};

// The cups keep what they showed while a school kind stands in their place; coming back, each
// shows the amount of its own sheet, also one that the school sheet between held in that place.
void tst_SheetView::cupsComingBackShowTheirNewAmounts()
{
    TSheetView view;
    TSheet cups;
    cups.Settings.Capacity = CupKinds::bc1000;
    cups.Amounts = { 300, 100, 200, 400, 500, 600 };
    view.Display(cups, false, false);

    TSheet school;
    school.Settings.Kind = TProblemKind::LitreMeasuringCup;
    school.Settings.Capacity = CupKinds::bc1000;
    school.Settings.Step = 100;
    school.Settings.LowerEnd = 100;
    school.Settings.UpperEnd = 900;
    school.Amounts = { 800, 700, 900, 400, 100, 200 };
    view.Display(school, false, false);

    cups.Amounts = { 800, 700, 900, 400, 100, 200 };
    view.Display(cups, false, false);
    for (int i = 0; i < SheetCups; ++i)
        QCOMPARE(view.Cups()[std::size_t(i)]->Value(), cups.Amounts[std::size_t(i)]);
}

void tst_SheetView::theSummaryNeverRunsIntoTheNumber_data()
{
    QTest::addColumn<TSheet>("sheet");
    QTest::addColumn<bool>("inItsPlace"); // where the footer has always put it
    TSheet cups;
    cups.Amounts = { 20, 40, 60, 80, 100, 120 };
    QTest::newRow("the measuring cup in cc") << cups << true;
    TSheet calculation;
    calculation.Settings = KindRowOf(TProblemKind::Calculation).Defaults();
    calculation.Seed = 1234;
    QTest::newRow("かさの計算 as at first") << calculation << true;
    TDrillChoices& choices = calculation.Settings.Choices;
    choices.Units = TUnitPair::DecilitresMillilitres;
    choices.Decimals = true;
    choices.Forms = TOperandForm::SmallerUnitOnly;
    choices.ZeroParts = true;
    choices.Carrying = TCarrying::Mixed;
    QTest::newRow("かさの計算, dL（小数）, 小さい単位だけ, 0の位, まぜる") << calculation << false;
}

// However long the summary line, it ends before the sheet number and starts after the program's
// name; one that fits stays where it always stood.
void tst_SheetView::theSummaryNeverRunsIntoTheNumber()
{
    QFETCH(TSheet, sheet);
    QFETCH(bool, inItsPlace);
    TSheetView view;
    view.Display(sheet, false, false);
    const auto* summary = view.findChild<QLabel*>(QStringLiteral("LabelHyoudai1"));
    const auto* number = view.findChild<QLabel*>(QStringLiteral("LabelSheetNumber"));
    const auto* name = view.findChild<QLabel*>(QStringLiteral("LabelProjectName"));
    QVERIFY(summary && number && name);
    QVERIFY(!number->text().isEmpty());
    QVERIFY2(summary->geometry().right() < number->geometry().left(),
        qPrintable(QStringLiteral("%1 ends at %2, the number starts at %3")
                       .arg(summary->text())
                       .arg(summary->geometry().right())
                       .arg(number->geometry().left())));
    QVERIFY(summary->geometry().left() > name->geometry().right());
    QCOMPARE(summary->x() == 240, inItsPlace);
}

void tst_SheetView::theKeysMarkStandsClearOfTheDateLine_data()
{
    QTest::addColumn<TSheet>("sheet");
    for (const TKindRow& row : KindRows) {
        TSheet sheet;
        sheet.Settings = row.Defaults();
        sheet.Seed = 1234;
        const TAmountDraw draw = DrawAmounts(sheet.Settings, sheet.Seed);
        std::copy(draw.Amounts.begin(), draw.Amounts.end(), sheet.Amounts.begin());
        QTest::newRow(row.MenuItem) << sheet;
    }
}

// 「こたえ」 beside every kind's question, however long, ends before the date-and-name line
// begins, and stays large enough to tell the key from a pupil's sheet at a glance.
void tst_SheetView::theKeysMarkStandsClearOfTheDateLine()
{
    QFETCH(TSheet, sheet);
    TSheetView view;
    view.Display(sheet, true, false);
    const auto* mark = view.findChild<QLabel*>(QStringLiteral("LabelAnswerKey"));
    const auto* question = view.findChild<QLabel*>(QStringLiteral("LabelMondai"));
    const auto* dateLine = view.findChild<QLabel*>(QStringLiteral("LabelGappiNamae"));
    QVERIFY(mark && question && dateLine);
    QVERIFY(!mark->isHidden());
    const QFontMetrics metrics(mark->font());
    const int inked = mark->x() + metrics.horizontalAdvance(mark->text());
    QVERIFY2(inked + 8 <= dateLine->x(),
        qPrintable(QStringLiteral("「こたえ」 ends at %1, the date line starts at %2")
                       .arg(inked)
                       .arg(dateLine->x())));
    QVERIFY(mark->x() > question->geometry().right());
    QVERIFY(mark->font().pixelSize() >= 16);
}

QTEST_MAIN(tst_SheetView)
#include "tst_sheetview.moc"
