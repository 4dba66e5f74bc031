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

QTEST_MAIN(tst_SheetView)
#include "tst_sheetview.moc"
