/*
 * Drives the worksheet window through its settings panel and compares what the controls, the six
 * cups, the summary line and the number grid then show. Sheet wraps one shown window and reads the
 * cups and the grid back as plain lists. The table-driven tests feed it short command strings: a
 * setup brings the window to a state, an action is what is measured. Draws counts from the
 * window's start-up, so a test either notes it before acting or expects the start-up's 5.
 * AllDifferentOnSeries judges the result of a draw wherever exact amounts cannot be foretold.
 */
#include "ControlInput.h"
#include "ErrorBox.h"
#include "MeasuringCup.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "ShownWorksheet.h"
#include "SpinEdit.h"
#include "UnitZalvino.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <set>

namespace {

// Counted in half-width cells, a full-width character being two: 2 for the ideographic space, 5
// spaces and 6 × 2 for the katakana make 19.
const QString MilliliterAnswer = QStringLiteral("\u3000     ミリリットル");
// Padded to the same 19 cells: 2 + 5 + 2 + 8 spaces and signs, then 2 for the letters. Change one
// blank and the other has to follow, or unitChangesOnlyTheWords fails.
const QString CcAnswer = QStringLiteral("\u3000     \u3000        cc");

// The window as a teacher meets it, with a clock that moves on a second with every draw.
class Sheet : public TSteppingWorksheet
{
public:
    // Copies the values out in the order of the cups, so a list taken earlier can be held against
    // the window after it has changed.
    QList<int> Amounts() const
    {
        QList<int> amounts;
        for (TMeasuringCup* cup : Ui.MeasuringCup)
            amounts << cup->Value();
        return amounts;
    }
    QString Line() const { return Ui.LabelHyoudai1->text(); }
    // Column 0 of the row holds its heading, so the amounts start at column 1. The cells are
    // filled while a draw is running and the cups after it, which is why failedDraw reads both.
    QStringList GridRow1() const
    {
        QStringList row;
        for (int column = 1; column <= 6; ++column)
            row << Form->StringGrid1Cell(column, 1);
        return row;
    }
};

// True when no amount occurs twice and each one is first plus a whole number of steps, up to last.
// With 20, 20, 200 an amount of 60 passes, and 50 fails because 30 % 20 leaves 10. The upper end
// need not lie on the series itself. An empty list passes.
bool AllDifferentOnSeries(const QList<int>& amounts, int first, int step, int last)
{
    // The set drops duplicates, so a smaller size than the list's means that two cups show the
    // same amount.
    const std::set<int> distinct(amounts.begin(), amounts.end());
    if (distinct.size() != std::size_t(amounts.size()))
        return false;
    for (int amount : amounts) {
        // The bounds are needed beside the remainder: for a series from 20 in steps of 20, an
        // amount of 0 gives -20 % 20, which is 0 as well.
        if (amount < first || amount > last || (amount - first) % step != 0)
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a slot with the one of
// the same name ending in _data. The tests build their own Sheet, so none depends on what an
// earlier one left behind.
class tst_UnitZalvino : public QObject
{
    Q_OBJECT

private slots:
    void startUpState();
    void startUpIsTheSameForTheSameClock();
    void settings_data();
    void settings();
    void failedDraw_data();
    void failedDraw();
    void newDrawsSixAndKeepsTheLine();
    void unitChangesOnlyTheWords();
    void densityRedrawsScalesNotAmounts();
    void deepestCorrectionEndsAtTheEdge();
    void lowerEndFarBelowZeroDrawsAsLeft();
    void settingsPanelOpensAndCloses();
    void rangeChangedWithoutADrawHasNoNumber_data();
    void rangeChangedWithoutADrawHasNoNumber();
};

void tst_UnitZalvino::startUpState()
{
    Sheet sheet;
    TFormZalvino& form = *sheet.Form;
    const TWorksheetControls& ui = sheet.Ui;

    QCOMPARE(form.windowTitle(), QStringLiteral("Zalvino"));
    // Index 1 stands for 200 cc in the capacity group, 中 in the density group and ミリリットル in the
    // unit group, as the summary line below spells out.
    QCOMPARE(ui.RadioGroupCapacity->ItemIndex(), 1);
    QCOMPARE(ui.RadioGroupSparselyDensely->ItemIndex(), 1);
    QCOMPARE(ui.RadioGroupUnit->ItemIndex(), 1);
    for (TMeasuringCup* cup : ui.MeasuringCup) {
        QCOMPARE(cup->TypeBeakerCapacity(), CupKinds::bc0200);
        QCOMPARE(cup->ValueMax(), 200);
        QCOMPARE(cup->TypeScaleCount(), CupKinds::scMedium);
        QCOMPARE(cup->TypeUnitKind(), CupKinds::ukJapanese);
    }

    QCOMPARE(form.DivisionStep(), 20);
    QCOMPARE(ui.CheckedSteps(), QStringList { "20cc" });
    // The largest step on offer is a tenth of the capacity, so 200 cc stops at 20cc.
    QCOMPARE(ui.EnabledSteps(), (QStringList { "1cc", "2cc", "5cc", "10cc", "20cc" }));

    QCOMPARE(ui.SpinEditMin->Value(), 20);
    // Both edits are bounded by 0 and the capacity, not by each other; the distance between the
    // two ends is kept by a correction that settings() covers.
    QCOMPARE(ui.SpinEditMin->MinValue(), 0);
    QCOMPARE(ui.SpinEditMin->MaxValue(), 200);
    QCOMPARE(ui.SpinEditMin->Increment(), 20);
    QCOMPARE(ui.SpinEditMax->Value(), 200);
    QCOMPARE(ui.SpinEditMax->MinValue(), 0);
    QCOMPARE(ui.SpinEditMax->MaxValue(), 200);
    QCOMPARE(ui.SpinEditMax->Increment(), 20);

    for (QLabel* answer : ui.LabelAnswer)
        QCOMPARE(answer->text(), MilliliterAnswer);
    QCOMPARE(sheet.Line(),
        QStringLiteral(
            "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 200cc, 単位:ミリリットル"));
    QCOMPARE(ui.LabelProjectName->text(), QStringLiteral("Zalvino"));

    // Three draws in the capacity's cascade, then one directly and one through New.
    QCOMPARE(sheet.Draws, 5);
    const QList<int> amounts = sheet.Amounts();
    QVERIFY2(AllDifferentOnSeries(amounts, 20, 20, 200), qPrintable(sheet.GridRow1().join(' ')));
    QStringList amountTexts;
    for (int amount : amounts)
        amountTexts << QString::number(amount);
    QCOMPARE(sheet.GridRow1(), amountTexts);
    // A draw takes the amounts it uses out of the candidate list. The range 20 to 200 in steps of
    // 20 offers ten, six go to the cups, and the four left over must still be listed in rising
    // order.
    QStringList leftOver;
    for (int amount = 20; amount <= 200; amount += 20) {
        if (!amounts.contains(amount))
            leftOver << QString::number(amount);
    }
    QCOMPARE(form.ListBoxCapacity().Items(), leftOver);

    QCOMPARE(form.StringGrid1Cell(0, 0), QStringLiteral("乱数"));
    for (int column = 1; column <= 6; ++column)
        QCOMPARE(form.StringGrid1Cell(column, 0), QStringLiteral("問%1").arg(column));
    QCOMPARE(form.StringGrid1Cell(0, 1), QStringLiteral("容量"));

    // The panel starts open. isVisible() also needs the parents to be shown, while isHidden() asks
    // about the widget's own state, so the pair tells an open panel from a window that was not
    // shown.
    QVERIFY(ui.GroupBoxStart->isVisible());
    QVERIFY(ui.ButtonRadioGroupStartClose->isVisible());
    QVERIFY(ui.ButtonStart->isHidden());
    QVERIFY(ui.PanelButtons->isVisible());
    QVERIFY(sheet.Errors.isEmpty());
}

// Two windows made one after the other must agree on all six amounts, so a draw may depend on the
// clock it is given but not on state carried over from another window.
void tst_UnitZalvino::startUpIsTheSameForTheSameClock()
{
    Sheet first;
    Sheet second;
    QCOMPARE(first.Amounts(), second.Amounts());
}

// The columns setup and action hold commands separated by semicolons. A capacity or density is
// given by its index in the radio group (capacity 0 to 3 is 100, 200, 500 and 1000 cc), a step by
// its cc, and maxdown by the number of presses. Without "leave" the edit is not left, and an empty
// setup keeps the start-up state. The other columns describe the window after the action, and
// draws counts the action's draws alone.
void tst_UnitZalvino::settings_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("increment");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("line");
    // A new capacity draws on its way through 10cc (unless checked), again through its own step
    // (unless 10cc), then once more; a new step draws once.
    QTest::addColumn<int>("draws");

    // The lists follow the rule of a tenth of the capacity: 100 cc ends at 10cc, 200 cc at 20cc,
    // 500 cc at 50cc and 1000 cc at 100cc.
    const QStringList upTo10 { "1cc", "2cc", "5cc", "10cc" };
    const QStringList upTo20 = upTo10 + QStringList { "20cc" };
    const QStringList all = upTo20 + QStringList { "50cc", "100cc" };
    const QString ml = QStringLiteral("単位:ミリリットル");

    QTest::newRow("100 cc from start-up")
        << ""
        << "capacity 0" << 10 << 100 << 10 << upTo10 << "10cc"
        << "容量:100cc, 目盛の間隔:中, 刻み:10cc, 範囲:10cc ～ 100cc, " + ml << 2;
    QTest::newRow("1000 cc from start-up")
        << ""
        << "capacity 3" << 100 << 1000 << 100 << all << "100cc"
        << "容量:1000cc, 目盛の間隔:中, 刻み:100cc, 範囲:100cc ～ 1000cc, " + ml << 3;
    QTest::newRow("500 cc after a denser scale resets the density")
        << "density 2"
        << "capacity 2" << 50 << 500 << 50 << upTo20 + QStringList { "50cc" } << "50cc"
        << "容量:500cc, 目盛の間隔:中, 刻み:50cc, 範囲:50cc ～ 500cc, " + ml << 3;
    // The capacity's way through 10cc changes nothing here, and 10cc is also its own step, so just
    // the closing draw remains.
    QTest::newRow("100 cc with 10cc already checked draws once")
        << "step 10"
        << "capacity 0" << 10 << 100 << 10 << upTo10 << "10cc"
        << "容量:100cc, 目盛の間隔:中, 刻み:10cc, 範囲:10cc ～ 100cc, " + ml << 1;
    QTest::newRow("the selected capacity again changes nothing")
        << ""
        << "capacity 1" << 20 << 200 << 20 << upTo20 << "20cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 200cc, " + ml << 0;
    QTest::newRow("5 cc from start-up")
        << ""
        << "step 5" << 5 << 200 << 5 << upTo20 << "5cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:5cc, 範囲:5cc ～ 200cc, " + ml << 1;
    QTest::newRow("1 cc from start-up takes the lower end to 0")
        << ""
        << "step 1" << 0 << 200 << 1 << upTo20 << "1cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:1cc, 範囲:0cc ～ 200cc, " + ml << 1;
    // Against the row before it, where a lower end of 20 goes to 0 for the same step: a lower end
    // already at 1 must not be moved.
    QTest::newRow("a lower end of 1 stays 1 for 1 cc")
        << "step 2; min 1; leave"
        << "step 1" << 1 << 200 << 1 << upTo20 << "1cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:1cc, 範囲:1cc ～ 200cc, " + ml << 1;
    QTest::newRow("lower end 55 falls to 5 for 5 cc")
        << "step 10; min 55; leave"
        << "step 5" << 5 << 200 << 5 << upTo20 << "5cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:5cc, 範囲:5cc ～ 200cc, " + ml << 1;
    QTest::newRow("the checked step again changes nothing")
        << ""
        << "step 20" << 20 << 200 << 20 << upTo20 << "20cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 200cc, " + ml << 0;
    // The ends must stay five steps apart, so that the series has six amounts for six cups. At
    // 20cc that is 100: 150, 130 and 110 are too close to 200, and 90 is the first that fits. The
    // correction moves by whole steps from the typed value, so it does not return to the series
    // from 20.
    QTest::newRow("lower end 150 falls to 90")
        << ""
        << "min 150" << 90 << 200 << 20 << upTo20 << "20cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:90cc ～ 200cc, " + ml << 0;
    QTest::newRow("lower end 250 is limited to 200, then falls to 100")
        << ""
        << "min 250" << 100 << 200 << 20 << upTo20 << "20cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:100cc ～ 200cc, " + ml << 0;
    // The upper end is corrected upwards from what was typed: 1, 21, 41 and so on. It needs at
    // least 20 + 100 = 120, so 101 is too low and 121 is the first that fits.
    QTest::newRow("upper end typed as 1 rises to 121")
        << ""
        << "max 1" << 20 << 121 << 20 << upTo20 << "20cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 121cc, " + ml << 0;
    QTest::newRow("pasted upper end 300 is limited to 200")
        << ""
        << "maxpaste 300" << 20 << 200 << 20 << upTo20 << "20cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 200cc, " + ml << 0;
    QTest::newRow("emptied upper end reads 0 and rises to 120")
        << ""
        << "max " << 20 << 120 << 20 << upTo20 << "20cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 120cc, " + ml << 0;
    // Twenty presses of 10 would lead from 200 to 0, but with the lower end at 10 the last value
    // five steps away is 60.
    QTest::newRow("the down arrow stops five steps above the lower end")
        << "step 10"
        << "maxdown 20" << 10 << 60 << 10 << upTo20 << "10cc"
        << "容量:200cc, 目盛の間隔:中, 刻み:10cc, 範囲:10cc ～ 60cc, " + ml << 0;
    // 23 presses of 10 bring 500 down to 270. The new step takes the lower end from 10 to 0 and
    // the upper end to the multiple of 50 below it, 250. From 0 to 250 there are exactly six
    // amounts, the fewest a draw can work with.
    QTest::newRow("upper end 270 falls to 250 for 50 cc, six candidates")
        << "capacity 2; step 10; maxdown 23"
        << "step 50" << 0 << 250 << 50 << upTo20 + QStringList { "50cc" } << "50cc"
        << "容量:500cc, 目盛の間隔:中, 刻み:50cc, 範囲:0cc ～ 250cc, " + ml << 1;
}

void tst_UnitZalvino::settings()
{
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, increment);
    QFETCH(QStringList, enabled);
    QFETCH(QString, checked);
    QFETCH(QString, line);
    QFETCH(int, draws);

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    sheet.Run(setup);
    // Counted after the setup, whose own steps and capacities may draw too.
    const int drawsBefore = sheet.Draws;
    sheet.Run(action);

    TFormZalvino& form = *sheet.Form;

    const TWorksheetControls& ui = sheet.Ui;
    QCOMPARE(ui.SpinEditMin->Value(), min);
    QCOMPARE(ui.SpinEditMax->Value(), max);
    QCOMPARE(ui.SpinEditMin->Increment(), increment);
    QCOMPARE(ui.SpinEditMax->Increment(), increment);
    QCOMPARE(form.DivisionStep(), increment);
    QCOMPARE(ui.EnabledSteps(), enabled);
    QCOMPARE(ui.CheckedSteps(), QStringList { checked });
    QCOMPARE(sheet.Line(), line);
    QCOMPARE(sheet.Draws - drawsBefore, draws);
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
    // Without a draw the cups still show amounts from the earlier range, so they are compared with
    // the new one just where the action drew.
    if (draws)
        QVERIFY(AllDifferentOnSeries(sheet.Amounts(), min, increment, max));
}

// Rows whose action leaves a range with fewer than six amounts. The draw takes the candidates one
// by one without putting them back, so it fails at the column after the last candidate: one
// candidate fails at column 2, four at 5, five at 6.
void tst_UnitZalvino::failedDraw_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<int>("failingColumn");

    // 150 is allowed at 200 cc, being five steps of 10 below the top. As 10cc is checked already,
    // the new capacity does not reset the lower end, which then stands above the upper end of 100.
    // The series still yields its first amount, 150.
    QTest::newRow("100 cc with step 10 and lower end 150")
        << "step 10; min 150; leave"
        << "capacity 0"
        << "容量:100cc, 目盛の間隔:中, 刻み:10cc, 範囲:150cc ～ 100cc, 単位:ミリリットル"
        << QStringList { "150" } << 2;
    // 14 presses of 10 lead from 200 to 60, which is enough for six amounts from 10. In steps of
    // 20 the same range has four.
    QTest::newRow("20 cc with the upper end brought down to 60")
        << "step 10; maxdown 14"
        << "step 20"
        << "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:0cc ～ 60cc, 単位:ミリリットル"
        << QStringList { "0", "20", "40", "60" } << 5;
    // 30 presses of 10 lead from 500 to 200, and steps of 50 from 0 then give five amounts.
    QTest::newRow("50 cc at 500 cc with the upper end at 200")
        << "capacity 2; step 10; maxdown 30"
        << "step 50"
        << "容量:500cc, 目盛の間隔:中, 刻み:50cc, 範囲:0cc ～ 200cc, 単位:ミリリットル"
        << QStringList { "0", "50", "100", "150", "200" } << 6;
}

// A draw that runs out of candidates reports one error and stops half way. The summary line and
// the first grid columns are then new, while the cups and the remaining columns still belong to
// the draw before.
void tst_UnitZalvino::failedDraw()
{
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(QString, line);
    QFETCH(QStringList, candidates);
    QFETCH(int, failingColumn);

    Sheet sheet;
    sheet.Run(setup);
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
    // Both are taken after the setup, since the setup draws as well.
    const QList<int> amountsBefore = sheet.Amounts();
    const QStringList gridBefore = sheet.GridRow1();

    sheet.Run(action);

    QCOMPARE(sheet.Errors,
        QStringList { QStringLiteral("リストのインデックスが範囲を超えています (0)") });
    QCOMPARE(sheet.Line(), line);
    QCOMPARE(sheet.Amounts(), amountsBefore);
    // An empty list shows that the failure came from using up the candidates and not from an
    // earlier stage.
    QCOMPARE(sheet.Form->ListBoxCapacity().Count(), 0);
    const QStringList grid = sheet.GridRow1();
    // Columns count from 1 and the list from 0, so for a failing column 5 the first four entries
    // are the new ones. Held in a set, they must also number four, which rules out repeats.
    const std::set<QString> drawn(grid.begin(), grid.begin() + failingColumn - 1);
    QCOMPARE(int(drawn.size()), failingColumn - 1);
    for (const QString& amount : drawn)
        QVERIFY2(candidates.contains(amount), qPrintable(amount));
    // From the failing column on, the cells must be untouched.
    QCOMPARE(grid.mid(failingColumn - 1), gridBefore.mid(failingColumn - 1));

    // The window goes on working: a new capacity resets the range and draws again.
    sheet.Errors.clear();
    sheet.Run("capacity 3");
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
    QVERIFY(AllDifferentOnSeries(sheet.Amounts(), 100, 100, 1000));
}

void tst_UnitZalvino::newDrawsSixAndKeepsTheLine()
{
    Sheet sheet;
    const QString line = sheet.Line();
    const int drawsBefore = sheet.Draws;
    // The access key presses the button as a click does, a moment later.
    QTest::keyClick(sheet.Form.get(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(sheet.Draws, drawsBefore + 1);
    // New draws with the settings as they are, so the words for range, step and unit must not
    // move.
    QCOMPARE(sheet.Line(), line);
    QVERIFY(AllDifferentOnSeries(sheet.Amounts(), 20, 20, 200));
}

// The unit is a matter of labels: switching it to cc and back must alter the blanks, the cups'
// unit and the line, but neither the amounts nor the count of draws.
void tst_UnitZalvino::unitChangesOnlyTheWords()
{
    Sheet sheet;
    const QList<int> amounts = sheet.Amounts();
    sheet.Run("unit 0");
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(sheet.Ui.LabelAnswer[i]->text(), CcAnswer);
        QCOMPARE(sheet.Ui.MeasuringCup[i]->TypeUnitKind(), CupKinds::ukSign);
    }
    QVERIFY(sheet.Line().endsWith(QStringLiteral("単位:cc")));
    sheet.Run("unit 1");
    for (QLabel* answer : sheet.Ui.LabelAnswer)
        QCOMPARE(answer->text(), MilliliterAnswer);
    QVERIFY(sheet.Line().endsWith(QStringLiteral("単位:ミリリットル")));
    QCOMPARE(sheet.Amounts(), amounts);
    // Still the five draws of start-up.
    QCOMPARE(sheet.Draws, 5);

    // Both blanks are 19 half-width cells wide in the sheet's face, so the line under the
    // pupil's answer keeps its length whatever the unit.
    const QFontMetrics metrics(sheet.Ui.LabelAnswer[0]->font());
    QCOMPARE(metrics.horizontalAdvance(CcAnswer), metrics.horizontalAdvance(MilliliterAnswer));
    QCOMPARE(metrics.horizontalAdvance(CcAnswer), 19 * metrics.horizontalAdvance(' '));
}

void tst_UnitZalvino::densityRedrawsScalesNotAmounts()
{
    Sheet sheet;
    const QList<int> amounts = sheet.Amounts();
    // Index 0 is the sparse scale, scFew on the cups and 疎 in the line.
    sheet.Run("density 0");
    for (TMeasuringCup* cup : sheet.Ui.MeasuringCup)
        QCOMPARE(cup->TypeScaleCount(), CupKinds::scFew);
    QVERIFY(sheet.Line().contains(QStringLiteral("目盛の間隔:疎, ")));
    QCOMPARE(sheet.Amounts(), amounts);
    QCOMPARE(sheet.Draws, 5);
}

void tst_UnitZalvino::deepestCorrectionEndsAtTheEdge()
{
    // 1000 cc in steps of 1 cc: an upper end typed as 0 climbs one step at a time past a lower
    // end of 995 to the top, a thousand corrections, without a draw.
    Sheet sheet;
    // 995 is the highest lower end that 1000 cc allows in steps of 1, as it leaves just five steps
    // above it. It therefore survives leaving the edit, and the upper end has a single value left
    // to climb to.
    sheet.Run("capacity 3; step 1; min 995; leave");
    QCOMPARE(sheet.Ui.SpinEditMin->Value(), 995);
    const int drawsBefore = sheet.Draws;
    sheet.Run("max 0");
    QCOMPARE(sheet.Ui.SpinEditMax->Value(), 1000);
    QCOMPARE(sheet.Ui.SpinEditMin->Value(), 995);
    QCOMPARE(sheet.Line(),
        QStringLiteral(
            "容量:1000cc, 目盛の間隔:中, 刻み:1cc, 範囲:995cc ～ 1000cc, 単位:ミリリットル"));
    QCOMPARE(sheet.Draws, drawsBefore);
}

void tst_UnitZalvino::lowerEndFarBelowZeroDrawsAsLeft()
{
    // Drawn with the accelerator before the edit loses the focus: the line shows the lower end
    // as typed until then, but the draw takes it as leaving the edit will leave it, 0, and not
    // a series of over two thousand million amounts that the panel never shows.
    Sheet sheet;
    // The smallest int, typed and not yet left. Taking a step or a capacity from it would
    // overflow, which makes it the hardest value for the code that counts the series.
    sheet.Run("min -2147483648");
    QCOMPARE(sheet.Ui.SpinEditMin->Value(), std::numeric_limits<int>::min());
    QVERIFY(sheet.Line().contains(QStringLiteral("範囲:-2147483648cc ～ 200cc")));
    const int drawsBefore = sheet.Draws;
    // The key goes to the edit itself, so the shortcut fires without moving the focus; the check
    // of hasFocus() below holds the test to that case.
    QTest::keyClick(sheet.Ui.SpinEditMin, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(sheet.Draws, drawsBefore + 1);
    QVERIFY(sheet.Ui.SpinEditMin->hasFocus());
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
    QCOMPARE(sheet.Ui.SpinEditMin->Text(), QStringLiteral("0"));
    QVERIFY(sheet.Line().contains(QStringLiteral("範囲:0cc ～ 200cc")));
    // The series of the corrected range, 0 to 200 in steps of 20, has eleven amounts.
    QVERIFY(AllDifferentOnSeries(sheet.Amounts(), 0, 20, 200));
    QVERIFY(!sheet.Form->CurrentSheetNumber().isEmpty());
    // Leaving the edit then changes nothing.
    const QString number = sheet.Form->CurrentSheetNumber();
    // The draw has already corrected the value, so losing the focus must not count as another
    // change of range, which would take the number away.
    sheet.Run("leave");
    QCOMPARE(sheet.Ui.SpinEditMin->Value(), 0);
    QCOMPARE(sheet.Form->CurrentSheetNumber(), number);
}

// The panel and its closing button show together, and the start button shows just while they are
// hidden.
void tst_UnitZalvino::settingsPanelOpensAndCloses()
{
    Sheet sheet;
    TFormZalvino& form = *sheet.Form;
    const TWorksheetControls& ui = sheet.Ui;
    // Called while the panel is open already, which must leave it open and not toggle it.
    form.ButtonStartClick(nullptr);
    QVERIFY(ui.GroupBoxStart->isVisible());
    QVERIFY(ui.ButtonStart->isHidden());

    QTest::mouseClick(ui.ButtonRadioGroupStartClose, Qt::LeftButton);
    QVERIFY(ui.GroupBoxStart->isHidden());
    QVERIFY(ui.ButtonRadioGroupStartClose->isHidden());
    QVERIFY(ui.ButtonStart->isVisible());

    QTest::mouseClick(ui.ButtonStart, Qt::LeftButton);
    QVERIFY(ui.GroupBoxStart->isVisible());
    QVERIFY(ui.ButtonRadioGroupStartClose->isVisible());
    QVERIFY(ui.ButtonStart->isHidden());
}

void tst_UnitZalvino::rangeChangedWithoutADrawHasNoNumber_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");

    // Up to three steps keep the ends at least five steps apart, so no correction interferes: the
    // lower end reaches 80 at most, where 100 is the limit, and the upper end 140, where 120 is.
    // The opposite key therefore leads back to exactly the old range.
    QTest::newRow("lower end raised one step") << "SpinEditMin" << int(Qt::Key_Up) << 1;
    QTest::newRow("lower end raised three steps") << "SpinEditMin" << int(Qt::Key_Up) << 3;
    QTest::newRow("upper end lowered three steps") << "SpinEditMax" << int(Qt::Key_Down) << 3;
}

// The cups keep the amounts of the last draw while the range moves: the footer's number, which
// would open another sheet, goes at the first step and stays away at every further one. Back
// at the range of the draw, the number is the sheet's again; a draw gives a new one.
void tst_UnitZalvino::rangeChangedWithoutADrawHasNoNumber()
{
    QFETCH(QString, edit);
    QFETCH(int, key);
    QFETCH(int, presses);

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    auto* footer = sheet.Form->findChild<QLabel*>(QStringLiteral("LabelSheetNumber"));
    QVERIFY(footer);
    const QString number = sheet.Form->CurrentSheetNumber();
    QVERIFY(!number.isEmpty());
    QVERIFY(footer->isVisible());
    QVERIFY(footer->text().contains(number));
    const QList<int> amounts = sheet.Amounts();
    const int drawsBefore = sheet.Draws;

    // Looked up by object name, so that one test body serves both edits.
    auto* end = sheet.Form->findChild<TSpinEdit*>(edit);
    end->setFocus();
    // Checked after each press and not just at the end, as a number that came back on the second
    // step would otherwise go unnoticed.
    for (int i = 1; i <= presses; ++i) {
        QTest::keyClick(end, Qt::Key(key));
        QCOMPARE(sheet.Form->CurrentSheetNumber(), QString());
        QVERIFY2(footer->isHidden(), qPrintable(QStringLiteral("after step %1").arg(i)));
    }
    QCOMPARE(sheet.Amounts(), amounts);
    QCOMPARE(sheet.Draws, drawsBefore);

    // As many presses the other way undo the move without a draw in between.
    const Qt::Key back = key == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up;
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(end, back);
    QCOMPARE(sheet.Form->CurrentSheetNumber(), number);
    QVERIFY(footer->isVisible());

    // The range is moved once more first, so New draws while no number is shown and has to bring
    // one back.
    QTest::keyClick(end, Qt::Key(key));
    QTest::mouseClick(sheet.Ui.ButtonNew, Qt::LeftButton);
    const QString drawn = sheet.Form->CurrentSheetNumber();
    QVERIFY(!drawn.isEmpty() && drawn != number);
    QVERIFY(footer->isVisible());
    QVERIFY(footer->text().contains(drawn));
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
}

// Supplies main(). As the class with Q_OBJECT stands in a .cpp file, the generated .moc has to be
// included after it.
QTEST_MAIN(tst_UnitZalvino)
#include "tst_unitzalvino.moc"
