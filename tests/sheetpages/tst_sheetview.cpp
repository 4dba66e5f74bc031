#include "MeasuringCup.h"
#include "SheetView.h"

#include <QtTest>

// The sheet view's cups and school cells in one place.
class tst_SheetView : public QObject
{
    Q_OBJECT

private slots:
    void cupsComingBackShowTheirNewAmounts();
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

QTEST_MAIN(tst_SheetView)
#include "tst_sheetview.moc"
