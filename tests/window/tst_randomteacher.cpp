#include "ControlInput.h"
#include "CupKinds.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "FormPrint.h"
#include "KindTable.h"
#include "LimitedSpinBox.h"
#include "MeasuringCup.h"
#include "ModalDialogs.h"
#include "Printer.h"
#include "ProblemKinds.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SchoolSheetLayout.h"
#include "SettingsTables.h"
#include "SheetNumber.h"
#include "SheetTexts.h"
#include "ShownWorksheet.h"
#include "SpinEdit.h"
#include "SummaryLine.h"
#include "UnitZalvino.h"
#include "Water.h"
#include "WrittenProblems.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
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

// What the settings panel shows of the cups' settings, kept while a school kind is shown.
struct TPanel
{
    int Capacity = -1;
    int Density = -1;
    int Unit = -1;
    QString MinText;
    QString MaxText;
    QStringList CheckedSteps;
    QStringList EnabledSteps; // as they are once the panel is enabled again

    bool operator==(const TPanel& other) const
    {
        return Capacity == other.Capacity && Density == other.Density && Unit == other.Unit
            && MinText == other.MinText && MaxText == other.MaxText
            && CheckedSteps == other.CheckedSteps && EnabledSteps == other.EnabledSteps;
    }

    QString Describe() const
    {
        return QStringLiteral("capacity %1, density %2, unit %3, range \"%4\" … \"%5\", step %6, "
                              "enabled %7")
            .arg(Capacity)
            .arg(Density)
            .arg(Unit)
            .arg(MinText, MaxText, CheckedSteps.join('/'), EnabledSteps.join('/'));
    }
};

// The menu item of each kind of problem.
QString MenuItemOf(TProblemKind kind)
{
    return QString::fromUtf8(KindRowOf(kind).MenuItem);
}

bool ShowsSchoolContainers(TProblemKind kind)
{
    return KindRowOf(kind).School != nullptr;
}

bool WritesItsProblems(TProblemKind kind)
{
    return WritesProblems(KindRowOf(kind).Layout);
}

// The directions of a conversion as the teacher sees them, in the order of their check boxes,
// with the amounts each can ask about, worked out here from what a pupil writes: an amount of
// two units needs both parts ("1L3dL", not "2L" or "3dL"), a decimal of litres a tenth ("1.5L",
// not "2L"), an amount of whole litres whole litres ("3L ＝ □mL").
enum class TAsked { Any, TwoUnits, Tenths };
struct TDirection
{
    const char* Caption;
    int Step; // mL between two amounts it can ask about
    TAsked Asked;
    int Grade; // the school year whose textbooks teach it, which 問題の設定 writes after it
};
constexpr std::array<TDirection, 11> Directions { {
    { "L と dL → dL", 100, TAsked::TwoUnits, 2 },
    { "dL → L と dL", 100, TAsked::TwoUnits, 2 },
    { "L → mL", 1000, TAsked::Any, 2 },
    { "dL → mL", 100, TAsked::Any, 2 },
    { "mL → dL", 100, TAsked::Any, 2 },
    { "mL → L と dL", 100, TAsked::TwoUnits, 2 },
    { "L と dL → mL", 100, TAsked::TwoUnits, 2 },
    { "L（小数）→ dL", 100, TAsked::Tenths, 3 },
    { "dL → L（小数）", 100, TAsked::Tenths, 3 },
    { "L と mL → mL", 50, TAsked::TwoUnits, 3 },
    { "mL → L と mL", 50, TAsked::TwoUnits, 3 },
} };
constexpr int ConversionProblemsOnASheet = 12;

// How many different amounts from `lower` to `upper` mL a direction can ask about.
int AmountsAsked(const TDirection& direction, int lower, int upper)
{
    int count = 0;
    for (int amount = direction.Step; amount <= upper; amount += direction.Step) {
        const bool wholeLitres = amount % 1000 == 0;
        const bool asked = direction.Asked == TAsked::Any
            || (direction.Asked == TAsked::TwoUnits && amount > 1000 && !wholeLitres)
            || (direction.Asked == TAsked::Tenths && !wholeLitres);
        count += amount >= lower && asked ? 1 : 0;
    }
    return count;
}

// Whether written problems of these choices fill a sheet. A conversion deals its twelve
// problems to the ticked directions in turn, the first ones taking one more when twelve does not
// share out evenly, each problem of a direction with an amount of its own; every other choice of
// the other kinds gives a sheet.
// Whether a calculation can end in a zero part (4L, 6dL) with the forms and operations chosen:
// not adding without carrying where both addends have both parts, nor in the smaller unit alone,
// where a difference that borrows stays below one of the larger unit.
bool CanEndInAZeroPart(const TDrillChoices& c)
{
    const bool adding = c.Operations != TOperations::Subtraction;
    const bool takingAway = c.Operations != TOperations::Addition;
    const bool carrying = c.Carrying != TCarrying::Without;
    const bool notCarrying = c.Carrying != TCarrying::With;
    switch (c.Forms) {
    case TOperandForm::BothParts:
        return takingAway || carrying;
    case TOperandForm::SomeOnePart:
        return true;
    case TOperandForm::SmallerUnitOnly:
        return (adding && carrying) || (takingAway && notCarrying);
    }
    return false;
}

// 時こくと時間 is a lesson of grades 2 and 3.
bool CanGiveASheet(const TSheetSettings& settings)
{
    if (settings.Kind == TProblemKind::ElapsedTime)
        return settings.Choices.Clock.Grade >= 2;
    if (KindRowOf(settings).Offers & OffersZeroParts)
        return !settings.Choices.ZeroParts || CanEndInAZeroPart(settings.Choices);
    if (!(KindRowOf(settings).Offers & OffersDirections))
        return true;
    std::vector<const TDirection*> ticked;
    for (std::size_t i = 0; i < Directions.size(); ++i) {
        if (settings.Choices.Directions & (1u << i))
            ticked.push_back(&Directions[i]);
    }
    if (ticked.empty() || settings.LowerEnd > settings.UpperEnd)
        return false;
    const int n = int(ticked.size());
    for (int i = 0; i < n; ++i) {
        const int needed
            = ConversionProblemsOnASheet / n + (i < ConversionProblemsOnASheet % n ? 1 : 0);
        if (AmountsAsked(*ticked[std::size_t(i)], settings.LowerEnd, settings.UpperEnd) < needed)
            return false;
    }
    return true;
}

// How many mL each unit of an answer holds.
int MillilitresOf(const QString& unit)
{
    if (unit == QLatin1String("L"))
        return 1000;
    return unit == QLatin1String("dL") ? 100 : 1;
}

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
            FSheetBefore = Form->CurrentSheet();
            FAction.clear();
            ActRandomly();
            FHistory << QStringLiteral("%1: %2").arg(FIndex).arg(FAction);
            if (QTest::currentTestFailed())
                break;
            CheckInvariants();
        }
        const qsizetype failedDraws = Errors.count(DrawError);
        qInfo("%d draws, %lld failed; %d prints, %lld printer errors; %d disabled steps clicked; "
              "%d problem settings taken, %d refused (of written kinds %d and %d)",
            Draws, qlonglong(failedDraws), FPrints, qlonglong(Errors.size() - failedDraws),
            FDisabledClicks, FSettingsTaken, FSettingsRefused, FWrittenTaken, FWrittenRefused);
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
    // panel's actions are taken only while it is open and shows the cups (its cup settings are
    // disabled while another kind is shown); a kind's 問題の設定 only while one of its family is
    // shown. A print is four times rarer than the rest, for it is slow; changing the step and
    // typing are twice as common.
    enum class TWhere { Anywhere, OnPanel, OnSchoolKind, OnWrittenKind, AfterWrittenSheets };
    struct TAction
    {
        const char* Name;
        int Weight;
        TWhere Where;
        void (Teacher::*Act)();
    };

    bool ShowsCups() const { return FShownKind == TProblemKind::MeasuringCupCc; }

    void ActRandomly()
    {
        static constexpr TAction actions[] = {
            { "capacity", 4, TWhere::OnPanel, &Teacher::ChooseCapacity },
            { "density", 4, TWhere::OnPanel, &Teacher::ChooseDensity },
            { "unit", 4, TWhere::OnPanel, &Teacher::ChooseUnit },
            { "step", 8, TWhere::OnPanel, &Teacher::ChooseStep },
            { "typing", 8, TWhere::OnPanel, &Teacher::Type },
            { "deleting", 4, TWhere::OnPanel, &Teacher::Delete },
            { "pasting", 4, TWhere::OnPanel, &Teacher::Paste },
            { "step keys", 4, TWhere::OnPanel, &Teacher::StepKeys },
            { "leaving the edits", 4, TWhere::Anywhere, &Teacher::LeaveEdits },
            { "new draw", 4, TWhere::Anywhere, &Teacher::PressNew },
            { "opening or closing the panel", 4, TWhere::Anywhere, &Teacher::TogglePanel },
            { "printing", 1, TWhere::Anywhere, &Teacher::Print },
            { "heading for a failing draw", 4, TWhere::OnPanel, &Teacher::HeadForAFailure },
            { "kind of problem", 3, TWhere::Anywhere, &Teacher::ChooseProblemKind },
            { "problem settings", 2, TWhere::OnSchoolKind, &Teacher::SetUpSchoolKind },
            { "written problem settings", 4, TWhere::OnWrittenKind, &Teacher::SetUpWrittenKind },
            { "opening a written sheet's number", 1, TWhere::AfterWrittenSheets,
                &Teacher::OpenWrittenNumber },
            { "answers", 2, TWhere::Anywhere, &Teacher::ToggleAnswers },
            { "black and white", 1, TWhere::Anywhere, &Teacher::ToggleBlackAndWhite },
        };
        const bool panelOpen = !Ui.GroupBoxStart->isHidden();
        const bool cups = ShowsCups();
        const bool school = ShowsSchoolContainers(FShownKind);
        const bool written = WritesItsProblems(FShownKind);
        const bool numbers = !FWrittenNumbers.empty();
        const auto available = [panelOpen, cups, school, written, numbers](const TAction& action) {
            switch (action.Where) {
            case TWhere::AfterWrittenSheets:
                return numbers;
            case TWhere::OnPanel:
                return panelOpen && cups;
            case TWhere::OnSchoolKind:
                return school;
            case TWhere::OnWrittenKind:
                return written;
            default:
                return true;
            }
        };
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

    // The kinds of problem, from the menu 問題: the cups as often as the eight other kinds
    // together. Every choice draws, the kind shown too.
    void ChooseProblemKind()
    {
        const TProblemKind kind = Chance(50)
            ? TProblemKind::MeasuringCupCc
            : KindRows[std::size_t(1 + Pick(int(KindRows.size()) - 1))].Kind;
        const QString item = MenuItemOf(kind);
        FAction = QStringLiteral("問題 → %1").arg(item);
        const bool leaving = ShowsCups() && kind != TProblemKind::MeasuringCupCc;
        const bool returning = !ShowsCups() && kind == TProblemKind::MeasuringCupCc;
        const bool typing = Ui.SpinEditMin->hasFocus() || Ui.SpinEditMax->hasFocus();
        const TPanel before = Panel();
        QAction* command = MenuCommand(item);
        QVERIFY2(command && command->isEnabled(), qPrintable(Where() + ": no such menu item"));
        command->trigger();
        QCoreApplication::processEvents();
        FShownKind = kind;
        QVERIFY2(Draws > FDrawsBefore, qPrintable(Where() + ": the kind chosen did not draw"));
        if (leaving) {
            // A range end being typed is taken as typed; anything else stays as it was.
            FLeftPanel = Panel();
            FLeftAmounts = CupAmounts();
            QVERIFY2(typing || *FLeftPanel == before,
                qPrintable(Where() + ": leaving the cups changed the panel\n   before "
                    + before.Describe() + "\n   after  " + FLeftPanel->Describe()));
        }
        if (returning) {
            QVERIFY2(FLeftPanel && Panel() == *FLeftPanel,
                qPrintable(Where() + ": the panel came back other than it was left\n   left "
                    + (FLeftPanel ? FLeftPanel->Describe() : QString()) + "\n   now  "
                    + Panel().Describe()));
        }
    }

    // 問題の設定 of the school kind shown: a random step, range and marks, taken or refused. A
    // range the kind cannot draw six amounts from is refused by the dialog itself.
    void SetUpSchoolKind()
    {
        const TSchoolKind& kind = *SchoolKindOf(FShownKind);
        TSheetSettings chosen = ExpectedSettings();
        std::vector<int> steps;
        for (int step : kind.Steps) {
            if (step != 0 && TSchoolSheetLayout::StepIsLegible(kind, step))
                steps.push_back(step);
        }
        if (Chance(50))
            chosen.Step = steps[std::size_t(Pick(int(steps.size())))];
        int lower = Pick(kind.Maximum + 1);
        int upper = Pick(kind.Maximum + 1);
        if (lower > upper && Chance(80))
            std::swap(lower, upper);
        if (Chance(70)) {
            lower = (lower + chosen.Step - 1) / chosen.Step * chosen.Step;
            upper = upper / chosen.Step * chosen.Step;
        }
        chosen.LowerEnd = lower;
        chosen.UpperEnd = upper;
        if (kind.MarksCanBeNumbered && Chance(30))
            chosen.NumberedMarks = !chosen.NumberedMarks;
        const bool takeable = lower >= kind.Minimum && upper <= kind.Maximum
            && lower % chosen.Step == 0 && upper % chosen.Step == 0 && lower <= upper
            && (upper - lower) / chosen.Step + 1 >= SheetCups;
        const bool pressOk = Chance(75);
        FAction = QStringLiteral("問題の設定: step %1, range %2 … %3, marks %4, %5")
                      .arg(chosen.Step)
                      .arg(lower)
                      .arg(upper)
                      .arg(chosen.NumberedMarks ? "numbered" : "bare")
                      .arg(pressOk ? (takeable ? "OK" : "OK refused") : "キャンセル");

        bool answered = false;
        bool closedByOk = false;
        TModalDialogs dialogs({ [&](QDialog& dialog) {
            answered = true;
            AnswerSettings(dialog, kind, chosen);
            if (QTest::currentTestFailed())
                return;
            if (pressOk) {
                Click(DialogButton(dialog, QStringLiteral("OK")),
                    DialogButton(dialog, QStringLiteral("OK"))->rect().center());
                closedByOk = !dialog.isVisible();
            }
            if (dialog.isVisible()) {
                QPushButton* cancel = DialogButton(dialog, QStringLiteral("キャンセル"));
                Click(cancel, cancel->rect().center());
            }
        } });
        QAction* command = MenuCommand(QStringLiteral("問題の設定(&E)..."));
        QVERIFY2(command && command->isEnabled(), qPrintable(Where() + ": 問題の設定 is disabled"));
        command->trigger();
        QVERIFY2(dialogs.WaitUntilClosed(), qPrintable(Where() + ": a dialog is still open"));
        QCoreApplication::processEvents();
        // The window manager gives the activation back to the window once the dialog is gone;
        // the offscreen platform leaves no window active.
        if (!Form->isActiveWindow()) {
            Form->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(Form.get()),
                qPrintable(Where() + ": the window is not active again"));
        }
        QVERIFY2(answered && dialogs.Seen == QStringList { "ProblemSettingsDialog" },
            qPrintable(Where() + ": dialogs seen: " + dialogs.Seen.join(", ")));
        QVERIFY2(closedByOk == (pressOk && takeable),
            qPrintable(Where()
                + (closedByOk ? ": OK took a range that cannot be drawn from"
                              : ": OK did not take the choices")));
        if (closedByOk) {
            ++FSettingsTaken;
            FKindSettings[RowIndexOf(FShownKind)] = chosen;
            QVERIFY2(Draws > FDrawsBefore, qPrintable(Where() + ": the new settings did not draw"));
        } else {
            ++FSettingsRefused;
            QVERIFY2(Draws == FDrawsBefore && Form->CurrentSheet() == FSheetBefore,
                qPrintable(Where() + ": refused settings changed the sheet"));
        }
    }

    static QPushButton* DialogButton(const QDialog& dialog, const QString& caption)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == caption)
                return button;
        }
        return nullptr;
    }

    // The boxes of one end of the range, larger unit first.
    static QList<QAbstractSpinBox*> EndBoxes(const QDialog& dialog, const QString& end)
    {
        QList<QAbstractSpinBox*> boxes;
        for (QAbstractSpinBox* box : dialog.findChildren<QAbstractSpinBox*>()) {
            if (box->accessibleName().startsWith(end))
                boxes << box;
        }
        return boxes;
    }

    // The amount the boxes of one end show, in the kind's amount units.
    static int EndAmount(const TSchoolKind& kind, const QList<QAbstractSpinBox*>& boxes)
    {
        // A decimal box counts in its unit: L, or dL for the 1dLます read in tenths.
        const int decimalUnit = Volume::UnitsOf(kind.AnswerForm).Millilitres.constFirst();
        if (auto* decimal = qobject_cast<QDoubleSpinBox*>(boxes.value(0)))
            return qRound(decimal->value() * decimalUnit / kind.Unit);
        const QStringList units = AnswerUnits(kind);
        int millilitres = 0;
        for (int i = 0; i < boxes.size(); ++i)
            millilitres += static_cast<QSpinBox*>(boxes[i])->value() * MillilitresOf(units[i]);
        return millilitres / kind.Unit;
    }

    static void SetEndAmount(
        const TSchoolKind& kind, const QList<QAbstractSpinBox*>& boxes, int amount)
    {
        const int millilitres = amount * kind.Unit;
        const int decimalUnit = Volume::UnitsOf(kind.AnswerForm).Millilitres.constFirst();
        if (auto* decimal = qobject_cast<QDoubleSpinBox*>(boxes.value(0))) {
            decimal->setValue(double(millilitres) / decimalUnit);
            return;
        }
        const QStringList units = AnswerUnits(kind);
        int left = millilitres;
        for (int i = 0; i < boxes.size(); ++i) {
            static_cast<QSpinBox*>(boxes[i])->setValue(left / MillilitresOf(units[i]));
            left %= MillilitresOf(units[i]);
        }
    }

    // The dialog opens with the kind's settings as they are; the teacher sets `chosen`.
    void AnswerSettings(QDialog& dialog, const TSchoolKind& kind, const TSheetSettings& chosen)
    {
        const TSheetSettings shown = ExpectedSettings();
        const QList<QAbstractSpinBox*> lower = EndBoxes(dialog, QStringLiteral("範囲の下限"));
        const QList<QAbstractSpinBox*> upper = EndBoxes(dialog, QStringLiteral("範囲の上限"));
        const qsizetype parts = AnswerUnits(kind).size();
        QVERIFY2(dialog.objectName() == QLatin1String("ProblemSettingsDialog")
                && lower.size() == parts && upper.size() == parts,
            qPrintable(Where() + ": not the problem settings dialog of the kind shown"));
        QVERIFY2(
            EndAmount(kind, lower) == shown.LowerEnd && EndAmount(kind, upper) == shown.UpperEnd,
            qPrintable(Where()
                + QStringLiteral(": the dialog opens with %1 … %2 instead of %3 … %4")
                      .arg(EndAmount(kind, lower))
                      .arg(EndAmount(kind, upper))
                      .arg(shown.LowerEnd)
                      .arg(shown.UpperEnd)));
        for (QRadioButton* step : dialog.findChildren<QRadioButton*>()) {
            if (step->text() == AmountText(kind, chosen.Step) && !step->isChecked())
                Click(step, step->rect().center());
        }
        if (auto* marks = dialog.findChild<QCheckBox*>();
            marks && marks->isChecked() != chosen.NumberedMarks)
            Click(marks, marks->rect().center());
        SetEndAmount(kind, lower, chosen.LowerEnd);
        SetEndAmount(kind, upper, chosen.UpperEnd);
    }

    // 問題の設定 of the written kind shown: random choices among what its row offers, taken with
    // OK or left with キャンセル. OK closes the dialog exactly when the choices give a sheet, as
    // CanGiveASheet judges them; refused choices change nothing.
    void SetUpWrittenKind()
    {
        const TKindRow& row = KindRowOf(FShownKind);
        const TSheetSettings shown = ExpectedSettings();
        TSheetSettings chosen = shown;
        TDrillChoices& choices = chosen.Choices;
        QStringList said;
        if (row.Offers & OffersDirections) {
            switch (Pick(5)) {
            case 0:
                choices.Directions = 0;
                break;
            case 1:
                break;
            default:
                choices.Directions = 0;
                for (std::size_t i = 0; i < Directions.size(); ++i)
                    choices.Directions |= Chance(30) ? 1u << i : 0;
                break;
            }
            said << QStringLiteral("directions %1").arg(choices.Directions, 0, 2);
        }
        if (row.Offers & OffersRange) {
            // In whole decilitres, as the boxes take them: sometimes reversed, sometimes too
            // narrow for the directions ticked.
            int lower = 1 + Pick(100);
            int upper = 1 + Pick(100);
            if (lower > upper && Chance(70))
                std::swap(lower, upper);
            if (Chance(20))
                upper = std::min(100, lower + Pick(4));
            chosen.LowerEnd = lower * 100;
            chosen.UpperEnd = upper * 100;
            said << QStringLiteral("range %1 … %2 dL").arg(lower).arg(upper);
        }
        if ((row.Offers & OffersPlaceTable) && Chance(30))
            choices.PlaceTable = !choices.PlaceTable;
        if (row.Offers & OffersPlaceTable)
            said << (choices.PlaceTable ? QStringLiteral("place table")
                                        : QStringLiteral("no place table"));
        if ((row.Offers & OffersDecimals) && Chance(50)) {
            const TUnitsChoice& units
                = CalculationUnits[std::size_t(Pick(int(CalculationUnits.size())))];
            choices.Units = units.Units;
            choices.Decimals = units.Decimals;
        } else if (!(row.Offers & OffersDecimals) && (row.Offers & OffersUnits) && Chance(50)) {
            // A kind with decimals takes its units from its own list, above.
            choices.Units = TUnitPair(Pick(int(UnitPairNames.size())));
        }
        if ((row.Offers & OffersForms) && Chance(40))
            choices.Forms = TOperandForm(Pick(int(OperandFormNames.size())));
        if ((row.Offers & OffersZeroParts) && Chance(30))
            choices.ZeroParts = !choices.ZeroParts;
        if ((row.Offers & OffersOperations) && Chance(50))
            choices.Operations = TOperations(Pick(int(OperationNames.size())));
        if ((row.Offers & OffersCarrying) && Chance(50))
            choices.Carrying = TCarrying(Pick(int(CarryingNames.size())));
        if (row.Offers & OffersDecimals)
            said << QString::fromUtf8(
                CalculationUnits[std::size_t(CalculationUnitsRow(choices))].Name);
        else if (row.Offers & OffersUnits)
            said << QString::fromUtf8(UnitPairNames[std::size_t(choices.Units)]);
        if (row.Offers & OffersOperations)
            said << QString::fromUtf8(OperationNames[std::size_t(choices.Operations)]);
        if (row.Offers & OffersCarrying)
            said << QString::fromUtf8(CarryingNames[std::size_t(choices.Carrying)]);
        if (row.Offers & OffersForms)
            said << QString::fromUtf8(OperandFormNames[std::size_t(choices.Forms)]);
        if ((row.Offers & OffersZeroParts) && choices.ZeroParts)
            said << QStringLiteral("zero parts");
        TClockChoices& clock = choices.Clock;
        if ((row.Offers & OffersClockLevel) && Chance(60))
            clock.Level = TClockLevel(Pick(int(ClockLevelNames.size())));
        if ((row.Offers & OffersGrade) && Chance(50))
            clock.Grade = row.FirstGrade + Pick(LastClockGrade - row.FirstGrade + 1);
        if ((row.Offers & OffersTimeUnits) && Chance(50))
            clock.TimeUnits = TTimeUnits(Pick(int(TimeUnitsNames.size())));
        if ((row.Offers & OffersHelperNumbers) && Chance(30))
            clock.HelperNumbers = !clock.HelperNumbers;
        if ((row.Offers & OffersShortHand) && Chance(30))
            clock.ShortHandDrawn = !clock.ShortHandDrawn;
        if (row.Offers & OffersClockLevel)
            said << QString::fromUtf8(ClockLevelNames[std::size_t(clock.Level)]);
        if (row.Offers & OffersGrade)
            said << QStringLiteral("grade %1").arg(clock.Grade);
        if (row.Offers & OffersTimeUnits)
            said << QString::fromUtf8(TimeUnitsNames[std::size_t(clock.TimeUnits)]);
        if ((row.Offers & OffersHelperNumbers) && clock.HelperNumbers)
            said << QStringLiteral("helper numbers");
        if ((row.Offers & OffersShortHand) && clock.ShortHandDrawn)
            said << QStringLiteral("short hand drawn");
        const bool takeable = CanGiveASheet(chosen);
        const bool pressOk = Chance(75);
        FAction = QStringLiteral("問題の設定 of %1: %2, %3")
                      .arg(QString::fromUtf8(row.Name), said.join(QStringLiteral(", ")),
                          pressOk ? (takeable ? "OK" : "OK refused") : "キャンセル");

        bool answered = false;
        bool closedByOk = false;
        TModalDialogs dialogs({ [&](QDialog& dialog) {
            answered = true;
            AnswerDrillSettings(dialog, row, shown, chosen);
            if (QTest::currentTestFailed())
                return;
            // The dialog's own word on the choices, checked against the judgement above.
            const auto* problem = dialog.findChild<QLabel*>(QStringLiteral("LabelProblem"));
            QPushButton* ok = DialogButton(dialog, QStringLiteral("OK"));
            QVERIFY2(problem && ok && problem->text().isEmpty() == takeable
                    && problem->text() == row.SettingsProblem(chosen)
                    && ok->isEnabled() == takeable,
                qPrintable(Where() + ": the dialog says \"" + (problem ? problem->text() : "")
                    + (ok && ok->isEnabled() ? "\" and offers OK" : "\" and offers no OK")));
            if (pressOk) {
                Click(ok, ok->rect().center());
                closedByOk = !dialog.isVisible();
            }
            if (dialog.isVisible()) {
                QPushButton* cancel = DialogButton(dialog, QStringLiteral("キャンセル"));
                Click(cancel, cancel->rect().center());
            }
        } });
        QAction* command = MenuCommand(QStringLiteral("問題の設定(&E)..."));
        QVERIFY2(command && command->isEnabled(), qPrintable(Where() + ": 問題の設定 is disabled"));
        command->trigger();
        QVERIFY2(dialogs.WaitUntilClosed(), qPrintable(Where() + ": a dialog is still open"));
        QCoreApplication::processEvents();
        if (!Form->isActiveWindow()) {
            Form->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(Form.get()),
                qPrintable(Where() + ": the window is not active again"));
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(answered && dialogs.Seen == QStringList { "DrillSettingsDialog" },
            qPrintable(Where() + ": dialogs seen: " + dialogs.Seen.join(", ")));
        QVERIFY2(closedByOk == (pressOk && takeable),
            qPrintable(Where()
                + (closedByOk ? ": OK took choices that give no sheet"
                              : ": OK did not take the choices")));
        if (closedByOk) {
            ++FSettingsTaken;
            ++FWrittenTaken;
            FKindSettings[RowIndexOf(FShownKind)] = chosen;
            QVERIFY2(Draws > FDrawsBefore, qPrintable(Where() + ": the new settings did not draw"));
        } else {
            ++FSettingsRefused;
            ++FWrittenRefused;
            QVERIFY2(Draws == FDrawsBefore && Form->CurrentSheet() == FSheetBefore,
                qPrintable(Where() + ": refused settings changed the sheet"));
        }
    }

    // ファイル → シート番号から開く with the number of a written sheet seen earlier in the run,
    // typed as it is printed or in lower case: that sheet comes back, its kind and settings
    // those the teacher has for the kind from then on, whichever kind was shown.
    void OpenWrittenNumber()
    {
        QString number = *std::next(FWrittenNumbers.begin(), Pick(int(FWrittenNumbers.size())));
        const std::optional<TSheet> expected = SheetFromNumber(number);
        if (Chance(30))
            number = number.toLower();
        FAction = QStringLiteral("ファイル → シート番号から開く %1").arg(number);
        QVERIFY2(expected, qPrintable(Where() + ": a number seen on a sheet opens nothing"));
        const bool leaving = ShowsCups();
        const bool typing = Ui.SpinEditMin->hasFocus() || Ui.SpinEditMax->hasFocus();
        const TPanel before = Panel();
        TModalDialogs dialogs({ [&](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("EditSheetNumber"));
            QVERIFY2(edit, qPrintable(Where() + ": no box for the number"));
            Click(edit, edit->rect().center());
            QTest::keyClicks(edit, number);
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY2(!dialog.isVisible(), qPrintable(Where() + ": the dialog refused the number"));
        } });
        QAction* command = MenuCommand(QStringLiteral("シート番号から開く(&O)..."));
        QVERIFY2(command && command->isEnabled(), qPrintable(Where() + ": no such menu item"));
        command->trigger();
        QVERIFY2(dialogs.WaitUntilClosed(), qPrintable(Where() + ": a dialog is still open"));
        QCoreApplication::processEvents();
        if (!Form->isActiveWindow()) {
            Form->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(Form.get()),
                qPrintable(Where() + ": the window is not active again"));
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(dialogs.Seen == QStringList { "SheetNumberDialog" },
            qPrintable(Where() + ": dialogs seen: " + dialogs.Seen.join(", ")));
        FShownKind = expected->Settings.Kind;
        FKindSettings[RowIndexOf(FShownKind)] = expected->Settings;
        QVERIFY2(Form->CurrentSheet() == *expected,
            qPrintable(Where() + ": the number opened another sheet"));
        if (leaving) {
            FLeftPanel = Panel();
            FLeftAmounts = CupAmounts();
            QVERIFY2(typing || *FLeftPanel == before,
                qPrintable(Where() + ": leaving the cups changed the panel\n   before "
                    + before.Describe() + "\n   after  " + FLeftPanel->Describe()));
        }
    }

    // The group box of `title` (its caption without the access key) in the dialog, or null.
    static QGroupBox* ChoiceBox(const QDialog& dialog, const QString& title)
    {
        for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
            if (box->accessibleName() == title)
                return box;
        }
        return nullptr;
    }

    // One radio group of the dialog: it is there exactly when the row offers it, with the items
    // of `names` and `shown` checked; the teacher clicks `chosen`.
    static QString NameText(const char* name) { return QString::fromUtf8(name); }
    static QString NameText(const QString& name) { return name; }

    template <typename TNames>
    void AnswerChoice(const QDialog& dialog, bool offered, const QString& title,
        const TNames& names, int shown, int chosen)
    {
        const int N = int(names.size());
        QGroupBox* box = ChoiceBox(dialog, title);
        QVERIFY2((box != nullptr) == offered,
            qPrintable(Where() + ": the dialog " + (offered ? "lacks " : "offers ") + title));
        if (!box)
            return;
        const QList<QRadioButton*> items = box->findChildren<QRadioButton*>();
        QVERIFY2(items.size() == qsizetype(N),
            qPrintable(Where() + QStringLiteral(": %1 items of %2").arg(items.size()).arg(title)));
        for (int i = 0; i < N; ++i) {
            QRadioButton* item = items[i];
            QVERIFY2(item->text() == NameText(names[i]) && item->isChecked() == (i == shown),
                qPrintable(Where() + ": " + title + " opens at \"" + item->text() + "\" "
                    + (item->isChecked() ? "checked" : "unchecked")));
        }
        if (!items[chosen]->isChecked())
            Click(items[chosen], items[chosen]->rect().center());
        QVERIFY2(items[chosen]->isChecked(),
            qPrintable(Where() + ": " + title + " \"" + items[chosen]->text() + "\" not taken, "
                + QString::number(items[chosen]->width()) + " wide"));
    }

    // The dialog opens with the kind's settings as they are and offers what its row offers; the
    // teacher sets `chosen` with clicks, and the range in its boxes.
    void AnswerDrillSettings(QDialog& dialog, const TKindRow& row, const TSheetSettings& shown,
        const TSheetSettings& chosen)
    {
        QVERIFY2(dialog.objectName() == QLatin1String("DrillSettingsDialog"),
            qPrintable(Where() + ": not the settings of a written kind: " + dialog.objectName()));
        const bool directions = row.Offers & OffersDirections;
        QVERIFY2((ChoiceBox(dialog, QStringLiteral("換算の向き")) != nullptr) == directions,
            qPrintable(Where() + ": the directions are offered or not against the row"));
        for (std::size_t i = 0; directions && i < Directions.size(); ++i) {
            auto* box
                = dialog.findChild<QCheckBox*>(QStringLiteral("CheckBoxDirection%1").arg(i + 1));
            QVERIFY2(box
                    && box->text()
                        == QStringLiteral("%1（%2年）")
                               .arg(QString::fromUtf8(Directions[i].Caption))
                               .arg(Directions[i].Grade)
                    && box->isChecked() == bool(shown.Choices.Directions & (1u << i)),
                qPrintable(Where()
                    + QStringLiteral(": direction %1 opens as \"%2\" %3")
                          .arg(i + 1)
                          .arg(box ? box->text() : QString())
                          .arg(box && box->isChecked() ? "ticked" : "unticked")));
            if (box->isChecked() != bool(chosen.Choices.Directions & (1u << i)))
                Click(box, QPoint(8, box->height() / 2));
        }
        const QList<QAbstractSpinBox*> lower = EndBoxes(dialog, QStringLiteral("範囲の下限"));
        const QList<QAbstractSpinBox*> upper = EndBoxes(dialog, QStringLiteral("範囲の上限"));
        const bool range = row.Offers & OffersRange;
        QVERIFY2(lower.size() == (range ? 1 : 0) && upper.size() == (range ? 1 : 0),
            qPrintable(Where() + ": the range is offered or not against the row"));
        if (range) {
            auto* from = dynamic_cast<TLimitedSpinBox<QSpinBox>*>(lower.front());
            auto* to = dynamic_cast<TLimitedSpinBox<QSpinBox>*>(upper.front());
            // From 1 dL to 10 L, in whole decilitres.
            QVERIFY2(from && to && from->Least() == 1 && from->Limit() == 100 && to->Least() == 1
                    && to->Limit() == 100 && from->value() * 100 == shown.LowerEnd
                    && to->value() * 100 == shown.UpperEnd,
                qPrintable(Where()
                    + QStringLiteral(": the range opens at %1 … %2 dL instead of %3 … %4 mL")
                          .arg(from ? from->value() : -1)
                          .arg(to ? to->value() : -1)
                          .arg(shown.LowerEnd)
                          .arg(shown.UpperEnd)));
            from->setValue(chosen.LowerEnd / 100);
            to->setValue(chosen.UpperEnd / 100);
        }
        QCheckBox* placeTable = nullptr;
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (box->objectName() == QLatin1String("CheckBoxPlaceTable"))
                placeTable = box;
        }
        QVERIFY2((placeTable != nullptr) == bool(row.Offers & OffersPlaceTable)
                && (!placeTable || placeTable->isChecked() == shown.Choices.PlaceTable),
            qPrintable(Where() + ": the place table is offered or shown against the row"));
        if (placeTable && placeTable->isChecked() != chosen.Choices.PlaceTable)
            Click(placeTable, QPoint(8, placeTable->height() / 2));
        if (row.Offers & OffersDecimals) {
            std::array<const char*, CalculationUnits.size()> names {};
            for (std::size_t i = 0; i < names.size(); ++i)
                names[i] = CalculationUnits[i].Name;
            AnswerChoice(dialog, true, QStringLiteral("単位"), names,
                CalculationUnitsRow(shown.Choices), CalculationUnitsRow(chosen.Choices));
        } else {
            AnswerChoice(dialog, row.Offers & OffersUnits, QStringLiteral("単位"), UnitPairNames,
                int(shown.Choices.Units), int(chosen.Choices.Units));
        }
        if (QTest::currentTestFailed())
            return;
        AnswerChoice(dialog, row.Offers & OffersOperations, QStringLiteral("計算"), OperationNames,
            int(shown.Choices.Operations), int(chosen.Choices.Operations));
        if (QTest::currentTestFailed())
            return;
        AnswerChoice(dialog, row.Offers & OffersCarrying, QStringLiteral("くり上がり・くり下がり"),
            CarryingNames, int(shown.Choices.Carrying), int(chosen.Choices.Carrying));
        if (QTest::currentTestFailed())
            return;
        AnswerForms(dialog, row, shown.Choices, chosen.Choices);
        if (QTest::currentTestFailed())
            return;
        AnswerClockChoices(dialog, row, shown.Choices.Clock, chosen.Choices.Clock);
    }

    // The level, the grade and the units of the clock kinds, one radio group each, and the
    // helper numbers and the short hand, a box each: there exactly when the row offers them.
    void AnswerClockChoices(const QDialog& dialog, const TKindRow& row, const TClockChoices& shown,
        const TClockChoices& chosen)
    {
        AnswerChoice(dialog, row.Offers & OffersClockLevel, QStringLiteral("段階"), ClockLevelNames,
            int(shown.Level), int(chosen.Level));
        if (QTest::currentTestFailed())
            return;
        // The grades whose lessons teach the kind.
        QStringList grades;
        for (int grade = row.FirstGrade; grade <= LastClockGrade; ++grade)
            grades << (grade == 1 ? QStringLiteral("1年（ひらがな）")
                                  : QStringLiteral("%1年").arg(grade));
        AnswerChoice(dialog, row.Offers & OffersGrade, QStringLiteral("学年"), grades,
            shown.Grade - row.FirstGrade, chosen.Grade - row.FirstGrade);
        if (QTest::currentTestFailed())
            return;
        AnswerChoice(dialog, row.Offers & OffersTimeUnits, QStringLiteral("時間の単位"),
            TimeUnitsNames, int(shown.TimeUnits), int(chosen.TimeUnits));
        if (QTest::currentTestFailed())
            return;
        const auto answerBox = [&](const char* name, TSettingOffer offer, bool was, bool wanted) {
            auto* box = dialog.findChild<QCheckBox*>(QLatin1String(name));
            QVERIFY2(
                (box != nullptr) == bool(row.Offers & offer) && (!box || box->isChecked() == was),
                qPrintable(Where() + ": " + name + " is offered or shown against the row"));
            if (box && box->isChecked() != wanted)
                Click(box, QPoint(8, box->height() / 2));
        };
        answerBox("CheckBoxHelperNumbers", OffersHelperNumbers, shown.HelperNumbers,
            chosen.HelperNumbers);
        if (QTest::currentTestFailed())
            return;
        answerBox(
            "CheckBoxShortHand", OffersShortHand, shown.ShortHandDrawn, chosen.ShortHandDrawn);
    }

    // The operand forms, one radio button each, and the zero parts: they open as shown and are
    // set with clicks.
    void AnswerForms(const QDialog& dialog, const TKindRow& row, const TDrillChoices& shown,
        const TDrillChoices& chosen)
    {
        QGroupBox* box = ChoiceBox(dialog, QStringLiteral("式の形"));
        QVERIFY2((box != nullptr) == bool(row.Offers & OffersForms),
            qPrintable(Where() + ": the operand forms are offered or not against the row"));
        if (!box)
            return;
        for (int i = 0; i < int(OperandFormNames.size()); ++i) {
            auto* form
                = box->findChild<QRadioButton*>(QStringLiteral("RadioButtonForm%1").arg(i + 1));
            QVERIFY2(form && form->isChecked() == (i == int(shown.Forms)),
                qPrintable(Where() + QStringLiteral(": form %1 opens wrong").arg(i + 1)));
        }
        auto* chosenForm = box->findChild<QRadioButton*>(
            QStringLiteral("RadioButtonForm%1").arg(int(chosen.Forms) + 1));
        // On its indicator: a radio button takes a click only on its indicator and text, which
        // can end short of the middle of a wide button.
        if (!chosenForm->isChecked())
            Click(chosenForm, QPoint(8, chosenForm->height() / 2));
        auto* zeroParts = box->findChild<QCheckBox*>(QStringLiteral("CheckBoxZeroParts"));
        QVERIFY2((zeroParts != nullptr) == bool(row.Offers & OffersZeroParts)
                && (!zeroParts || zeroParts->isChecked() == shown.ZeroParts),
            qPrintable(Where() + ": the zero parts are offered or shown against the row"));
        if (zeroParts && zeroParts->isChecked() != chosen.ZeroParts)
            Click(zeroParts, QPoint(8, zeroParts->height() / 2));
    }

    void ToggleAnswers()
    {
        FAnswersShown = !FAnswersShown;
        if (Chance(50)) {
            FAction = QStringLiteral("Ctrl+K");
            Press(Qt::Key_K, Qt::ControlModifier);
        } else {
            FAction = QStringLiteral("表示 → 答えを表示");
            MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
        }
        FAction += FAnswersShown ? QStringLiteral(" (on)") : QStringLiteral(" (off)");
        CheckLookOnly();
    }

    void ToggleBlackAndWhite()
    {
        FWaterGrey = !FWaterGrey;
        FAction = QStringLiteral("表示 → 白黒印刷向け (%1)").arg(FWaterGrey ? "on" : "off");
        MenuCommand(QStringLiteral("白黒印刷向け(&B)"))->trigger();
        CheckLookOnly();
    }

    // The answers and the water's colour change how the sheet looks, not what it is.
    void CheckLookOnly()
    {
        QCoreApplication::processEvents();
        QVERIFY2(Draws == FDrawsBefore && Form->CurrentSheet() == FSheetBefore,
            qPrintable(Where() + ": the sheet changed"));
        QVERIFY2(Ui.LabelHyoudai1->text() == FBefore.Line,
            qPrintable(Where() + ": the summary line changed"));
    }

    // The invariants.

    void CheckInvariants()
    {
        QCoreApplication::processEvents();
        CheckAliveAndErrors();
        if (QTest::currentTestFailed())
            return;
        CheckKindAndLook();
        if (QTest::currentTestFailed())
            return;
        if (!ShowsCups()) {
            if (WritesItsProblems(FShownKind))
                CheckWrittenKind();
            else
                CheckSchoolKind();
            if (QTest::currentTestFailed())
                return;
            CheckNumberOpensTheSheet();
            return;
        }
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

    // The kind chosen last is shown, with the menu and the panel set for it; the answers and
    // the water's colour as last toggled.
    void CheckKindAndLook()
    {
        const TSheet& sheet = Form->CurrentSheet();
        QVERIFY2(sheet.Settings.Kind == FShownKind,
            qPrintable(Where() + ": another kind of problem is shown"));
        const bool cups = ShowsCups();
        QVERIFY2(MenuCommand(MenuItemOf(FShownKind))->isChecked()
                && MenuCommand(QStringLiteral("問題の設定(&E)..."))->isEnabled() == !cups,
            qPrintable(Where() + ": the menu 問題 disagrees with the kind shown"));
        for (QWidget* settings : std::initializer_list<QWidget*> {
                 Ui.GroupBox1, Ui.GroupBoxRandom, Ui.RadioGroupUnit }) {
            QVERIFY2(settings->isEnabled() == cups,
                qPrintable(Where() + ": " + settings->objectName()
                    + (cups ? " is disabled with the cups" : " is enabled with a school kind")));
        }
        const bool school = ShowsSchoolContainers(FShownKind);
        const bool written = WritesItsProblems(FShownKind);
        for (int i = 0; i < SheetCups; ++i) {
            const QWidget* cell
                = Form->findChild<QWidget*>(QStringLiteral("SchoolCell%1").arg(i + 1));
            QVERIFY2(cell && cell->isHidden() == !school && Ui.MeasuringCup[i]->isHidden() == !cups
                    && Ui.LabelAnswer[i]->isHidden() == written,
                qPrintable(
                    Where() + QStringLiteral(": place %1 shows the wrong problem").arg(i + 1)));
            if (cups) {
                QVERIFY2(Ui.MeasuringCup[i]->LiquidColor() == WaterColor(FWaterGrey),
                    qPrintable(Where() + QStringLiteral(": cup %1's water").arg(i + 1)));
            }
        }
        const auto* keyLabel = Form->findChild<QLabel*>(QStringLiteral("LabelAnswerKey"));
        QVERIFY2(Form->AnswerKey() == FAnswersShown
                && MenuCommand(QStringLiteral("答えを表示(&A)"))->isChecked() == FAnswersShown
                && keyLabel && keyLabel->isHidden() == !FAnswersShown,
            qPrintable(Where() + (FAnswersShown ? ": the answers are hidden" : ": answers shown")));
        QVERIFY2(Form->BlackAndWhite() == FWaterGrey
                && MenuCommand(QStringLiteral("白黒印刷向け(&B)"))->isChecked() == FWaterGrey,
            qPrintable(Where() + ": the look for black-and-white printers is not as chosen"));
    }

    // A school kind: its settings as the teacher last took them, six different amounts drawn
    // from them, its own summary line and blanks.
    void CheckSchoolKind()
    {
        const TSchoolKind& kind = *SchoolKindOf(FShownKind);
        const TSheet& sheet = Form->CurrentSheet();
        const TSheetSettings expected = ExpectedSettings();
        const TSheetSettings& settings = sheet.Settings;
        QVERIFY2(settings.Step == expected.Step && settings.LowerEnd == expected.LowerEnd
                && settings.UpperEnd == expected.UpperEnd
                && settings.NumberedMarks == expected.NumberedMarks,
            qPrintable(Where()
                + QStringLiteral(": %1 shows step %2, range %3 … %4, expected step %5, %6 … %7")
                      .arg(QString::fromUtf8(kind.Name))
                      .arg(settings.Step)
                      .arg(settings.LowerEnd)
                      .arg(settings.UpperEnd)
                      .arg(expected.Step)
                      .arg(expected.LowerEnd)
                      .arg(expected.UpperEnd)));
        QVERIFY2(sheet.HasNumber, qPrintable(Where() + ": a school sheet without its draw"));
        std::set<int> drawn;
        for (int i = 0; i < SheetCups; ++i) {
            const int amount = sheet.Amounts[std::size_t(i)];
            QVERIFY2(amount >= settings.LowerEnd && amount <= settings.UpperEnd
                    && (amount - settings.LowerEnd) % settings.Step == 0
                    && drawn.insert(amount).second
                    && Form->StringGrid1Cell(i + 1, 1) == QString::number(amount),
                qPrintable(Where()
                    + QStringLiteral(": amount %1 of problem %2, range %3 … %4 in steps of %5")
                          .arg(amount)
                          .arg(i + 1)
                          .arg(settings.LowerEnd)
                          .arg(settings.UpperEnd)
                          .arg(settings.Step)));
        }
        const QString line = Ui.LabelHyoudai1->text();
        QVERIFY2(line == SummaryLineOf(settings) && !line.contains(QStringLiteral("cc")),
            qPrintable(Where() + ": summary line " + line));
        // The blank asks for the larger unit only when the range or an amount shown reaches it.
        QStringList units = AnswerUnits(kind);
        const qint32 most = std::max(settings.UpperEnd,
                                *std::max_element(sheet.Amounts.begin(), sheet.Amounts.end()))
            * kind.Unit;
        if (units.size() == 2 && most < (units.first() == QStringLiteral("L") ? 1000 : 100))
            units.removeFirst();
        for (QLabel* answer : Ui.LabelAnswer) {
            QVERIFY2(answer->text() == BlankCaption(units),
                qPrintable(Where() + ": answer blank \"" + answer->text() + "\""));
        }
        CheckLeftCups();
    }

    // While another kind is shown, the disabled panel and the hidden cups keep what the teacher
    // left, for the way back.
    void CheckLeftCups()
    {
        QVERIFY2(FLeftPanel && Panel() == *FLeftPanel,
            qPrintable(Where() + ": the disabled panel changed"));
        QVERIFY2(CupAmounts() == FLeftAmounts,
            qPrintable(Where() + ": the hidden cups' amounts changed"));
    }

    // A kind whose problems are written: its settings as the teacher last took them, its
    // problems written in place of the containers, all different, as the key or not, and its
    // number opening the same problems.
    void CheckWrittenKind()
    {
        const TKindRow& row = KindRowOf(FShownKind);
        const TSheet& sheet = Form->CurrentSheet();
        const TSheetSettings expected = ExpectedSettings();
        QVERIFY2(sheet.Settings == expected,
            qPrintable(Where() + ": " + QString::fromUtf8(row.Name) + " shows \""
                + SummaryLineOf(sheet.Settings) + "\", expected \"" + SummaryLineOf(expected)
                + "\""));
        const auto* shown = Form->findChild<TWrittenProblems*>();
        QVERIFY2(shown && !shown->isHidden(),
            qPrintable(Where() + ": the written problems are not shown"));
        const std::vector<TProblem>& problems = shown->Problems();
        QVERIFY2(int(problems.size()) == row.Problems,
            qPrintable(Where()
                + QStringLiteral(": %1 problems shown of %2")
                      .arg(problems.size())
                      .arg(row.Problems)));
        std::set<QString> texts;
        for (const TProblem& problem : problems) {
            QVERIFY2(!problem.Text.isEmpty() && !problem.Answer.isEmpty()
                    && texts.insert(problem.Text).second,
                qPrintable(Where() + ": problem \"" + problem.Text + "\" (answer \""
                    + problem.Answer + "\") is empty or shown twice"));
        }
        QVERIFY2(shown->AnswerKey() == FAnswersShown,
            qPrintable(Where()
                + (FAnswersShown ? ": the problems show no key" : ": the problems show the key")));
        const QString line = Ui.LabelHyoudai1->text();
        QVERIFY2(line == SummaryLineOf(sheet.Settings) && !line.contains(QStringLiteral("cc")),
            qPrintable(Where() + ": summary line " + line));
        const QString number = Form->CurrentSheetNumber();
        // Version 3 numbers the written kinds' first choices, version 4 those added since,
        // version 5 the clock kinds.
        const bool versionOfItsKind = row.MenuGroup == ClockKindsGroup
            ? number.startsWith(u'5')
            : number.startsWith(u'3') || number.startsWith(u'4');
        QVERIFY2(sheet.HasNumber && versionOfItsKind,
            qPrintable(Where() + ": the sheet's number is \"" + number + "\""));
        const std::optional<TSheet> opened = SheetFromNumber(number);
        QVERIFY2(opened, qPrintable(Where() + ": the number " + number + " opens nothing"));
        const std::vector<TProblem> reopened = SheetTextsOf(*opened).Problems;
        bool same = reopened.size() == problems.size();
        for (std::size_t i = 0; same && i < problems.size(); ++i) {
            same = reopened[i].Text == problems[i].Text
                && reopened[i].AnswerParts == problems[i].AnswerParts
                && reopened[i].Expression == problems[i].Expression
                && reopened[i].Answer == problems[i].Answer;
        }
        QVERIFY2(same, qPrintable(Where() + ": the number " + number + " opens other problems"));
        FWrittenNumbers.insert(number);
        CheckLeftCups();
    }

    // The kind's settings as the teacher took them last. Before that, as first shown: each
    // kind's 問題の設定 is remembered from earlier runs, and what is remembered gives a sheet.
    TSheetSettings ExpectedSettings()
    {
        std::optional<TSheetSettings>& expected = FKindSettings[RowIndexOf(FShownKind)];
        if (!expected) {
            expected = Form->CurrentSheet().Settings;
            [&] {
                QVERIFY2(PanelCanShow(*expected),
                    qPrintable(Where() + ": the remembered settings give no sheet"));
            }();
        }
        return *expected;
    }

    QList<int> CupAmounts() const
    {
        QList<int> amounts;
        for (TMeasuringCup* cup : Ui.MeasuringCup)
            amounts << cup->Value();
        return amounts;
    }

    TPanel Panel() const
    {
        TPanel panel;
        panel.Capacity = Ui.RadioGroupCapacity->ItemIndex();
        panel.Density = Ui.RadioGroupSparselyDensely->ItemIndex();
        panel.Unit = Ui.RadioGroupUnit->ItemIndex();
        panel.MinText = Ui.SpinEditMin->Text();
        panel.MaxText = Ui.SpinEditMax->Text();
        panel.CheckedSteps = Ui.CheckedSteps();
        for (TRadioButton* step : Ui.StepButtons()) {
            if (step->isEnabledTo(Ui.GroupBoxRandom))
                panel.EnabledSteps << step->text();
        }
        return panel;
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
    TSheet FSheetBefore;
    TProblemKind FShownKind = TProblemKind::MeasuringCupCc; // as last chosen
    // Each kind's settings as the teacher last took them, by its row (the cups' are the panel's).
    std::array<std::optional<TSheetSettings>, KindRows.size()> FKindSettings;
    std::optional<TPanel> FLeftPanel; // as the teacher left it for another kind
    QList<int> FLeftAmounts; // the cups', kept for the way back
    std::set<QString> FWrittenNumbers; // of the written sheets shown
    bool FAnswersShown = false;
    bool FWaterGrey = false;
    int FSettingsTaken = 0;
    int FSettingsRefused = 0;
    int FWrittenTaken = 0;
    int FWrittenRefused = 0;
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
