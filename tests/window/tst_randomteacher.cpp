#include "ControlInput.h"
#include "CupKinds.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "FormPrint.h"
#include "MeasuringCup.h"
#include "Printer.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SettingsTables.h"
#include "SheetNumber.h"
#include "ShownWorksheet.h"
#include "SpinEdit.h"
#include "UnitZalvino.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <random>
#include <set>

// A teacher who does random things to the worksheet window with real clicks and keys, and after
// every action checks what must hold whatever was done. Each run prints its seed; give it back
// to replay a failure:
//
//   ZALVINO_SEED=<seed>        run that seed only
//   ZALVINO_ACTIONS=<n>        actions per seed (default below)
//   ZALVINO_RUNS=<k>           k seeds taken from the clock instead of the fixed ones
//   ZALVINO_REAL_PRINT=1       print through the system's printer when there is one; otherwise
//                              prints go to a PDF file of the test's own, since cups-pdf writes
//                              every job of the window into one file that other tests read

namespace {

constexpr std::array<quint32, 6> FixedSeeds { 1, 2, 3, 20240611, 77777, 4000000007u };
constexpr int DefaultActions = 200;

// A draw from fewer than six candidates fails at the pick from the empty list.
const QString DrawError = EListError(0).Message();
// What a print or the printer-setup dialog may report.
const QStringList PrinterErrors { NoDefaultPrinterMessage(), UnsupportedSettingMessage(),
    PrinterGoneMessage(), PrintNotStartedMessage() };

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What the summary line says, read back from its text.
struct TLine
{
    int Capacity = 0;
    int Step = 0;
    qint64 Min = 0;
    qint64 Max = 0;
    bool Valid = false;
};

TLine ParseLine(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^容量:(\\d+)cc, 目盛の間隔:.*, 刻み:(\\d+)cc, 範囲:(-?\\d+)cc ～ (-?\\d+)cc, 単位:.*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    TLine line;
    if (!match.hasMatch())
        return line;
    line.Capacity = match.captured(1).toInt();
    line.Step = match.captured(2).toInt();
    line.Min = match.captured(3).toLongLong();
    line.Max = match.captured(4).toLongLong();
    line.Valid = true;
    return line;
}

// Everything an action that must do nothing could change.
struct TSnapshot
{
    QString Line;
    QString MinText;
    QString MaxText;
    QList<int> Amounts;
    QStringList CheckedSteps;
    QWidget* Focus = nullptr;
    int Draws = 0;
    qsizetype Errors = 0;

    bool operator==(const TSnapshot& other) const
    {
        return Line == other.Line && MinText == other.MinText && MaxText == other.MaxText
            && Amounts == other.Amounts && CheckedSteps == other.CheckedSteps
            && Focus == other.Focus && Draws == other.Draws && Errors == other.Errors;
    }
};

// The system's printer when asked for, or when there is none (its error is a case too);
// otherwise a PDF file of the test's own.
QString PrintedFile(const QString& pdfPath)
{
    const bool systemPrinter = QPrinterInfo::defaultPrinter().isNull()
        || qEnvironmentVariableIsSet("ZALVINO_REAL_PRINT");
    return systemPrinter ? QString() : pdfPath;
}

class Teacher : public TShownWorksheet
{
public:
    // A clock that counts the draws and, like the seed, makes a run replay exactly.
    Teacher(quint32 seed, const QString& pdfPath)
        : TShownWorksheet(TTestClock(int(seed % MillisecondsPerDay), 7919), PrintedFile(pdfPath))
        , FSeed(seed)
        , FRandom(seed)
        , FPdfPath(pdfPath)
    { }

    // Runs `count` random actions; stops at the first broken invariant, with the actions that
    // led there in the log.
    void Run(int count)
    {
        CheckInvariants();
        for (FIndex = 1; FIndex <= count && !QTest::currentTestFailed(); ++FIndex) {
            FBefore = Snapshot();
            FErrorsBefore = Errors.size();
            FDrawsBefore = Draws;
            FAction.clear();
            ActRandomly();
            FHistory << QStringLiteral("%1: %2").arg(FIndex).arg(FAction);
            if (QTest::currentTestFailed())
                break;
            CheckInvariants();
        }
        const qsizetype failedDraws = Errors.count(DrawError);
        qInfo("%d draws, %lld failed; %d prints, %lld printer errors; %d disabled steps clicked",
            Draws, qlonglong(failedDraws), FPrints, qlonglong(Errors.size() - failedDraws),
            FDisabledClicks);
        QStringList kinds;
        for (auto kind = FKinds.cbegin(); kind != FKinds.cend(); ++kind)
            kinds << QStringLiteral("%1 %2").arg(kind.key()).arg(kind.value());
        qInfo().noquote() << "Actions by kind:" << kinds.join(", ");
        if (QTest::currentTestFailed())
            qInfo().noquote() << "Actions of seed" << FSeed << "up to the failure:\n  "
                              << FHistory.mid(FHistory.size() - 40).join("\n   ");
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
    bool Chance(int percent) { return Pick(100) < percent; }

    QString Where() const
    {
        return QStringLiteral("seed %1, action %2 (%3)").arg(FSeed).arg(FIndex).arg(FAction);
    }

    TSnapshot Snapshot() const
    {
        TSnapshot snapshot;
        snapshot.Line = Ui.LabelHyoudai1->text();
        snapshot.MinText = Ui.SpinEditMin->Text();
        snapshot.MaxText = Ui.SpinEditMax->Text();
        for (TMeasuringCup* cup : Ui.MeasuringCup)
            snapshot.Amounts << cup->Value();
        snapshot.CheckedSteps = Ui.CheckedSteps();
        snapshot.Focus = QApplication::focusWidget();
        snapshot.Draws = Draws;
        snapshot.Errors = Errors.size();
        return snapshot;
    }

    // The actions, each as a teacher does it: with the mouse on what the window shows, or with
    // keys into the widget that has the focus.

    // One kind of action and how often the teacher takes it against the others. The settings
    // panel's actions are taken only while it is open. A print is four times rarer than the
    // rest, for it is slow; changing the step and typing are twice as common.
    struct TAction
    {
        const char* Name;
        int Weight;
        bool OnPanel;
        void (Teacher::*Act)();
    };

    void ActRandomly()
    {
        static constexpr TAction actions[] = {
            { "capacity", 4, true, &Teacher::ChooseCapacity },
            { "density", 4, true, &Teacher::ChooseDensity },
            { "unit", 4, true, &Teacher::ChooseUnit },
            { "step", 8, true, &Teacher::ChooseStep },
            { "typing", 8, true, &Teacher::Type },
            { "deleting", 4, true, &Teacher::Delete },
            { "pasting", 4, true, &Teacher::Paste },
            { "step keys", 4, true, &Teacher::StepKeys },
            { "leaving the edits", 4, false, &Teacher::LeaveEdits },
            { "new draw", 4, false, &Teacher::PressNew },
            { "opening or closing the panel", 4, false, &Teacher::TogglePanel },
            { "printing", 1, false, &Teacher::Print },
            { "heading for a failing draw", 4, true, &Teacher::HeadForAFailure },
        };
        const bool panelOpen = !Ui.GroupBoxStart->isHidden();
        const auto available
            = [panelOpen](const TAction& action) { return panelOpen || !action.OnPanel; };
        int total = 0;
        for (const TAction& action : actions)
            total += available(action) ? action.Weight : 0;
        int pick = Pick(total);
        for (const TAction& action : actions) {
            if (!available(action))
                continue;
            if (pick < action.Weight) {
                ++FKinds[QString::fromUtf8(action.Name)];
                return (this->*action.Act)();
            }
            pick -= action.Weight;
        }
    }

    void Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

    void ChooseCapacity()
    {
        const int index = Pick(4);
        FAction = QStringLiteral("capacity %1 cc").arg(CapacitySettings[index].Capacity);
        const bool selected = Ui.RadioGroupCapacity->ItemIndex() == index;
        ClickIndicator(Ui.RadioGroupCapacity->Button(index));
        if (selected)
            QVERIFY2(Draws == FDrawsBefore, qPrintable(Where() + ": the chosen item drew again"));
    }

    void ChooseDensity()
    {
        const int index = Pick(3);
        FAction = QStringLiteral("density %1").arg(QString::fromUtf8(DensitySettings[index].Item));
        ClickIndicator(Ui.RadioGroupSparselyDensely->Button(index));
        QVERIFY2(Draws == FDrawsBefore, qPrintable(Where() + ": a density drew"));
    }

    void ChooseUnit()
    {
        const int index = Pick(2);
        FAction = QStringLiteral("unit %1").arg(
            QString::fromUtf8(CupKinds::UnitDescriptions[index].Item));
        ClickIndicator(Ui.RadioGroupUnit->Button(index));
        QVERIFY2(Draws == FDrawsBefore, qPrintable(Where() + ": a unit drew"));
    }

    void ChooseStep()
    {
        const int index = Pick(7);
        TRadioButton* button = Ui.StepButtons()[index];
        const bool enabled = button->isEnabled();
        const bool checked = button->Checked();
        FAction = QStringLiteral("step %1 cc%2")
                      .arg(StepSettings[index].Step)
                      .arg(enabled ? QString() : QStringLiteral(" (disabled)"));
        ClickIndicator(button);
        QCoreApplication::processEvents();
        FDisabledClicks += enabled ? 0 : 1;
        if (!enabled)
            QVERIFY2(Snapshot() == FBefore,
                qPrintable(Where() + ": a click on a disabled step button changed the window"));
        else if (checked)
            QVERIFY2(Draws == FDrawsBefore, qPrintable(Where() + ": the checked step drew again"));
    }

    TSpinEdit* AnyEdit() { return Pick(2) == 0 ? Ui.SpinEditMin : Ui.SpinEditMax; }
    static QString EditName(TSpinEdit* edit)
    {
        return edit->objectName() == QLatin1String("SpinEditMin") ? QStringLiteral("lower end")
                                                                  : QStringLiteral("upper end");
    }

    // Into the text of the edit, with the cursor at the end, the start, or all of it selected.
    QString FocusInto(TSpinEdit* edit)
    {
        auto* field = edit->findChild<QLineEdit*>();
        Click(field, QPoint(field->width() / 2, field->height() / 2));
        switch (Pick(3)) {
        case 0:
            Press(Qt::Key_A, Qt::ControlModifier);
            return QStringLiteral("selected");
        case 1:
            Press(Qt::Key_End);
            return QStringLiteral("at the end");
        default:
            Press(Qt::Key_Home);
            return QStringLiteral("at the start");
        }
    }

    QString Digits(int from, int to)
    {
        QString digits;
        const int count = from + Pick(to - from + 1);
        for (int i = 0; i < count; ++i)
            digits += QChar(u'0' + Pick(10));
        return digits;
    }

    // What a teacher might type or paste, sensible or not.
    QString AnyText()
    {
        switch (Pick(11)) {
        case 0:
        case 1:
            return Digits(1, 3);
        case 2:
            return Digits(1, 4);
        case 3:
            return QStringLiteral("-") + Digits(1, 3);
        case 4:
            return QStringLiteral("-");
        case 5:
            return QStringList { "abc", "1a2", "x", "1.5", " 10" }[Pick(5)];
        case 6:
            return Digits(10, 30);
        case 7:
            return QStringLiteral("-2147483648");
        case 8:
            return QStringList { "2147483647", "2147483648", "-2147483649" }[Pick(3)];
        case 9:
            return QString();
        default:
            return QStringLiteral("+") + Digits(1, 3);
        }
    }

    void Type()
    {
        TSpinEdit* edit = AnyEdit();
        const QString where = FocusInto(edit);
        const QString text = AnyText();
        FAction = QStringLiteral("type \"%1\" into the %2, %3").arg(text, EditName(edit), where);
        if (text.isEmpty()) {
            Press(Qt::Key_A, Qt::ControlModifier);
            Press(Qt::Key_Backspace);
        } else
            QTest::keyClicks(QApplication::focusWidget(), text);
    }

    void Delete()
    {
        TSpinEdit* edit = AnyEdit();
        const QString where = FocusInto(edit);
        const int key = Chance(50) ? Qt::Key_Backspace : Qt::Key_Delete;
        const int count = 1 + Pick(4);
        FAction = QStringLiteral("%1 × %2 in the %3, %4")
                      .arg(key == Qt::Key_Backspace ? "Backspace" : "Delete")
                      .arg(count)
                      .arg(EditName(edit), where);
        for (int i = 0; i < count; ++i)
            Press(Qt::Key(key));
    }

    void Paste()
    {
        TSpinEdit* edit = AnyEdit();
        const QString where = FocusInto(edit);
        // Pasted text may also come full-width, as from a Japanese document.
        QString text = AnyText();
        if (Chance(20)) {
            for (QChar& c : text) {
                if (c.isDigit() || c == u'-' || c == u'+')
                    c = QChar(char16_t(c.unicode() + 0xFEE0));
            }
        }
        FAction = QStringLiteral("paste \"%1\" into the %2, %3").arg(text, EditName(edit), where);
        QGuiApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
    }

    void StepKeys()
    {
        static constexpr std::array<int, 4> keys { Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
            Qt::Key_PageDown };
        static const QStringList names { "Up", "Down", "PgUp", "PgDn" };
        TSpinEdit* edit = AnyEdit();
        const int key = Pick(4);
        const int count = 1 + Pick(15);
        if (Chance(30)) {
            // The arrow buttons at the right end of the edit, upper half up, lower half down.
            const bool up = key % 2 == 0;
            FAction = QStringLiteral("%1 × %2 on the %3's arrow")
                          .arg(up ? "up" : "down")
                          .arg(count)
                          .arg(EditName(edit));
            const QPoint arrow(edit->width() - 5, up ? 4 : edit->height() - 4);
            for (int i = 0; i < count; ++i)
                Click(edit, arrow);
            return;
        }
        FAction
            = QStringLiteral("%1 × %2 in the %3").arg(names[key]).arg(count).arg(EditName(edit));
        Click(edit, QPoint(3, edit->height() / 2));
        for (int i = 0; i < count; ++i)
            Press(Qt::Key(keys[key]));
    }

    void LeaveEdits()
    {
        switch (Pick(3)) {
        case 0:
            FAction = QStringLiteral("Tab");
            Press(Qt::Key_Tab);
            break;
        case 1:
            FAction = QStringLiteral("Shift+Tab");
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        default:
            FAction = QStringLiteral("focus to the button row");
            if (Ui.PanelButtons->isVisible())
                Ui.ButtonNew->setFocus(Qt::TabFocusReason);
            else
                Form->setFocus(Qt::TabFocusReason);
            break;
        }
    }

    void PressNew()
    {
        if (Chance(50)) {
            FAction = QStringLiteral("click 更新(&N)");
            Click(Ui.ButtonNew, Ui.ButtonNew->rect().center());
        } else {
            // The access key presses the button a moment later, with the focus where it was.
            FAction = QStringLiteral("Alt+N");
            Press(Qt::Key_N, Qt::AltModifier);
            QTRY_VERIFY2(!Ui.ButtonNew->isDown(), qPrintable(Where()));
        }
        QVERIFY2(Draws > FDrawsBefore, qPrintable(Where() + ": 更新 did not draw"));
    }

    void TogglePanel()
    {
        if (Ui.GroupBoxStart->isHidden()) {
            FAction = QStringLiteral("open the settings panel");
            Click(Ui.ButtonStart, Ui.ButtonStart->rect().center());
        } else {
            FAction = QStringLiteral("close the settings panel");
            Click(Ui.ButtonRadioGroupStartClose, Ui.ButtonRadioGroupStartClose->rect().center());
        }
    }

    // Checks the state reached half-way through an action made of several, so that the draw
    // checked at its end is the one of its last part.
    void Checkpoint()
    {
        CheckInvariants();
        FErrorsBefore = Errors.size();
        FDrawsBefore = Draws;
    }

    // The two roads into a draw from fewer than six candidates, with random turns on the way, so
    // that the teacher also goes on from the states they leave: a lower end above 50 at 10 cc,
    // then 100 cc; or the upper end brought down at 10 cc, then a coarser step.
    void HeadForAFailure()
    {
        FAction = QStringLiteral("on the way to a failing draw");
        if (Ui.RadioGroupCapacity->ItemIndex() == 0) {
            ClickIndicator(Ui.RadioGroupCapacity->Button(1 + Pick(3)));
            Checkpoint();
        }
        ClickIndicator(Ui.RadioButtonDivision10cc);
        Checkpoint();
        if (Chance(50)) {
            const QString lower = QString::number(30 + Pick(200));
            FAction = QStringLiteral("via step 10 cc and lower end %1 to 100 cc").arg(lower);
            Click(Ui.SpinEditMin, QPoint(3, Ui.SpinEditMin->height() / 2));
            Press(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), lower);
            Press(Qt::Key_Tab);
            Checkpoint();
            ClickIndicator(Ui.RadioGroupCapacity->Button(0));
        } else {
            const int downs = 10 + Pick(40);
            const int coarser = 4 + Pick(3);
            FAction = QStringLiteral("via step 10 cc and %1 × Down in the upper end to step %2 cc")
                          .arg(downs)
                          .arg(StepSettings[coarser].Step);
            Click(Ui.SpinEditMax, QPoint(3, Ui.SpinEditMax->height() / 2));
            for (int i = 0; i < downs; ++i)
                Press(Qt::Key_Down);
            Checkpoint();
            ClickIndicator(Ui.StepButtons()[coarser]);
        }
    }

    void Print()
    {
        const bool systemPrinter = PrintedFile(FPdfPath).isEmpty();
        QFile::remove(FPdfPath);
        const bool panelOpen = !Ui.GroupBoxStart->isHidden();
        ++FPrints;
        if (Chance(50)) {
            FAction = QStringLiteral("click 印刷(&P)");
            Click(Ui.ButtonPrintOut, Ui.ButtonPrintOut->rect().center());
        } else {
            FAction = QStringLiteral("Alt+P");
            Press(Qt::Key_P, Qt::AltModifier);
            QTRY_VERIFY2(!Ui.ButtonPrintOut->isDown(), qPrintable(Where()));
        }
        if (systemPrinter)
            FAction += QStringLiteral(" through the system's printer");
        QVERIFY2(!Ui.GroupBoxStart->isHidden() == panelOpen && Ui.PanelButtons->isVisible(),
            qPrintable(Where() + ": the window did not come back as it was"));
        if (!systemPrinter && Errors.size() == FErrorsBefore) {
            QFile pdf(FPdfPath);
            QVERIFY2(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-",
                qPrintable(Where() + ": no PDF was written"));
        }
    }

    // The invariants.

    void CheckInvariants()
    {
        QCoreApplication::processEvents();
        CheckAliveAndErrors();
        if (QTest::currentTestFailed())
            return;
        CheckLineAgainstControls();
        if (QTest::currentTestFailed())
            return;
        const bool failed = Errors.size() > FErrorsBefore;
        if (Draws > FDrawsBefore && !failed)
            CheckDraw();
        if (QTest::currentTestFailed())
            return;
        CheckRangeRule(failed);
        if (QTest::currentTestFailed())
            return;
        CheckStepButtons();
        if (QTest::currentTestFailed())
            return;
        CheckNumberOpensTheSheet();
    }

    void CheckAliveAndErrors()
    {
        QVERIFY2(Form->isVisible(), qPrintable(Where() + ": the window is gone"));
        const bool open = !Ui.GroupBoxStart->isHidden();
        QVERIFY2(
            Ui.ButtonRadioGroupStartClose->isHidden() != open && Ui.ButtonStart->isHidden() == open,
            qPrintable(Where() + ": the settings panel is neither open nor closed"));
        for (const QString& message : Errors.mid(FErrorsBefore)) {
            QVERIFY2(message == DrawError || PrinterErrors.contains(message),
                qPrintable(Where() + ": unexpected error \"" + message + "\""));
        }
    }

    void CheckLineAgainstControls()
    {
        const int capacity = Ui.RadioGroupCapacity->ItemIndex();
        const int density = Ui.RadioGroupSparselyDensely->ItemIndex();
        const int unit = Ui.RadioGroupUnit->ItemIndex();
        QVERIFY2(capacity >= 0 && density >= 0 && unit >= 0,
            qPrintable(Where() + ": a setting has no item selected"));
        const CupKinds::TUnitDescription& unitDescription = CupKinds::UnitDescriptions[unit];
        int step = 0;
        for (std::size_t i = 0; i < StepSettings.size(); ++i) {
            if (Ui.StepButtons()[i]->Checked())
                step = StepSettings[i].Step;
        }
        const QString expected
            = QStringLiteral("容量:%1cc, 目盛の間隔:%2, 刻み:%3cc, 範囲:%4cc ～ %5cc, 単位:%6")
                  .arg(CapacitySettings[capacity].Capacity)
                  .arg(QString::fromUtf8(DensitySettings[density].Item))
                  .arg(step)
                  .arg(Ui.SpinEditMin->Value())
                  .arg(Ui.SpinEditMax->Value())
                  .arg(QString::fromUtf8(unitDescription.Item));
        const QString line = Ui.LabelHyoudai1->text();
        QVERIFY2(line == expected,
            qPrintable(Where() + ":\n   line     " + line + "\n   controls " + expected));
        QVERIFY2(Form->DivisionStep() == step,
            qPrintable(Where()
                + QStringLiteral(": DivisionStep %1, checked step %2")
                      .arg(Form->DivisionStep())
                      .arg(step)));
        for (QLabel* answer : Ui.LabelAnswer) {
            QVERIFY2(answer->text() == QString::fromUtf8(unitDescription.AnswerCaption),
                qPrintable(Where() + ": answer blank \"" + answer->text() + "\""));
        }
        for (TMeasuringCup* cup : Ui.MeasuringCup) {
            QVERIFY2(cup->TypeBeakerCapacity() == CapacitySettings[capacity].BeakerCapacity
                    && cup->TypeScaleCount() == DensitySettings[density].ScaleCount
                    && cup->TypeUnitKind() == unitDescription.Kind,
                qPrintable(Where() + ": a gauge disagrees with the settings"));
        }
    }

    // The number in the footer, whatever led to it, opens the very sheet shown.
    void CheckNumberOpensTheSheet()
    {
        const QString number = Form->CurrentSheetNumber();
        if (number.isEmpty())
            return;
        const std::optional<TSheet> opened = SheetFromNumber(number);
        QVERIFY2(opened && *opened == Form->CurrentSheet(),
            qPrintable(Where() + ": the footer's number " + number + " opens another sheet"));
    }

    // Six different amounts of the series the line states, in the grid; each gauge shows its
    // amount limited to 0 … capacity.
    void CheckDraw()
    {
        const TLine line = ParseLine(Ui.LabelHyoudai1->text());
        QVERIFY2(line.Valid && line.Step > 0, qPrintable(Where() + ": unreadable line"));
        std::set<qint64> drawn;
        for (int column = 1; column <= 6; ++column) {
            const QString cell = Form->StringGrid1Cell(column, 1);
            const qint64 amount = cell.toLongLong();
            const bool onSeries
                = amount >= line.Min && amount <= line.Max && (amount - line.Min) % line.Step == 0;
            QVERIFY2(onSeries && drawn.insert(amount).second,
                qPrintable(Where()
                    + QStringLiteral(": amount %1 in column %2 of the series %3, %4 … %5")
                          .arg(cell)
                          .arg(column)
                          .arg(line.Min)
                          .arg(line.Step)
                          .arg(line.Max)));
            const int shown = Ui.MeasuringCup[column - 1]->Value();
            QVERIFY2(shown == std::clamp<qint64>(amount, 0, line.Capacity),
                qPrintable(Where()
                    + QStringLiteral(": gauge %1 shows %2 for %3")
                          .arg(column)
                          .arg(shown)
                          .arg(cell)));
        }
    }

    // Once the edits have lost the focus, the range spans five steps, or an end stands at its
    // limit. The one state that breaks it comes from choosing 100 cc while 10 cc is the step and
    // the lower end lies above 50: nothing raises the upper end past 100. (The other failing
    // state, a step whose multiple below five steps is already the upper end, leaves the lower
    // end at 0, which the rule allows.)
    void CheckRangeRule(bool failed)
    {
        if (failed || Ui.SpinEditMin->hasFocus() || Ui.SpinEditMax->hasFocus())
            return;
        const qint64 min = Ui.SpinEditMin->Value();
        const qint64 max = Ui.SpinEditMax->Value();
        const int step = Form->DivisionStep();
        if (Ui.RadioGroupCapacity->ItemIndex() == 0 && step == 10 && min > 50)
            return;
        QVERIFY2(max - min >= 5 * step || min == 0 || max == Ui.SpinEditMax->MaxValue(),
            qPrintable(Where()
                + QStringLiteral(": range %1 … %2 in steps of %3").arg(min).arg(max).arg(step)));
    }

    void CheckStepButtons()
    {
        int checked = 0;
        for (TRadioButton* button : Ui.StepButtons()) {
            if (!button->Checked())
                continue;
            ++checked;
            QVERIFY2(button->isEnabled(),
                qPrintable(Where() + ": the checked step " + button->text() + " is disabled"));
        }
        QVERIFY2(
            checked == 1, qPrintable(Where() + QStringLiteral(": %1 steps checked").arg(checked)));
    }

    quint32 FSeed;
    std::mt19937 FRandom;
    TSnapshot FBefore; // the window before the action under way
    QString FPdfPath;
    int FIndex = 0;
    QString FAction;
    QStringList FHistory;
    qsizetype FErrorsBefore = 0;
    int FDrawsBefore = 0;
    int FPrints = 0;
    int FDisabledClicks = 0;
    QMap<QString, int> FKinds; // actions taken, by kind
};

} // namespace

class tst_RandomTeacher : public QObject
{
    Q_OBJECT

private slots:
    void randomTeacher_data();
    void randomTeacher();

private:
    QTemporaryDir FDir;
};

void tst_RandomTeacher::randomTeacher_data()
{
    QTest::addColumn<quint32>("seed");
    QList<quint32> seeds(FixedSeeds.begin(), FixedSeeds.end());
    if (qEnvironmentVariableIsSet("ZALVINO_SEED"))
        seeds = { quint32(qEnvironmentVariable("ZALVINO_SEED").toULong()) };
    else if (const int runs = EnvironmentNumber("ZALVINO_RUNS", 0); runs > 0) {
        std::mt19937 fresh(quint32(QDateTime::currentMSecsSinceEpoch()));
        seeds.clear();
        for (int i = 0; i < runs; ++i)
            seeds << quint32(fresh());
    }
    for (quint32 seed : seeds)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void tst_RandomTeacher::randomTeacher()
{
    QFETCH(quint32, seed);
    const int actions = EnvironmentNumber("ZALVINO_ACTIONS", DefaultActions);
    qInfo("seed %u, %d actions (replay: ZALVINO_SEED=%u ZALVINO_ACTIONS=%d)", seed, actions, seed,
        actions);
    Teacher teacher(seed, FDir.filePath(QStringLiteral("sheet.pdf")));
    QVERIFY(teacher.Exposed);
    QVERIFY2(teacher.Errors.isEmpty(), qPrintable(teacher.Errors.join('\n')));
    teacher.Run(actions);
}

QTEST_MAIN(tst_RandomTeacher)
#include "tst_randomteacher.moc"
