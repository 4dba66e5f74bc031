#include "ControlInput.h"
#include "MeasuringCup.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "ShownWorksheet.h"
#include "ShrinkToFit.h"
#include "SpinEdit.h"
#include "UnitZalvino.h"
#include "WindowSnapshot.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTestAccessibility>
#include <QtTest>

// The window as a teacher meets it with the keyboard, the mouse wheel and a screen reader. Run
// offscreen and, through on_xvfb.sh, on an X display.

namespace {

// The accessibility events noted so far, gone: the list owns them, but does not delete them.
void ForgetAccessibilityEvents()
{
    qDeleteAll(QTestAccessibility::events());
    QTestAccessibility::clearEvents();
}

// The window with its controls found by their names.
class Sheet : public TSteppingWorksheet
{
public:
    QAbstractButton* Item(const QString& name)
    {
        if (auto* button = qobject_cast<QAbstractButton*>(ControlNamed(*Form, name)))
            return button;
        qFatal("no item %s", qPrintable(name));
    }
};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabStopsFollowTheChecks_data();
    void tabStopsFollowTheChecks();
    void spaceOnAStopChangesNothing();
    void arrowKeysAreClicks_data();
    void arrowKeysAreClicks();
    void wheelOverARangeEnd_data();
    void wheelOverARangeEnd();
    void answerBlanksTellTheirUnit_data();
    void answerBlanksTellTheirUnit();
    void schoolProblemsAreHeardAsTheyShow();
    void theRestIsAnnouncedAsBefore();
    void theMenuBarIsNoExitFromAnEdit();
    void aDrawWhileTypingTakesTheEndsAsLeft();
    void escapeClosesThePanel_data();
    void escapeClosesThePanel();
    void controlKTurnsTheAnswersOnAndOff();
    void anotherKindTakesTheFocusOutOfThePanel();
    void focusFrameIsSeenAtAGlance_data();
    void focusFrameIsSeenAtAGlance();
    void theMenuBarShowsWhereItsFocusIs();
};

// On the X display Qt talks to the accessibility bus once it has found it.
void TestKeyboard::initTestCase()
{
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        QWidget probe;
        probe.show();
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
}

void TestKeyboard::tabStopsFollowTheChecks_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("stops"); // after the upper end, Tab by Tab

    QTest::newRow("start-up: 20cc, ミリリットル, 200cc, 中")
        << ""
        << QStringList { "RadioButtonDivision20cc", "RadioGroupUnit:ミリリットル",
               "RadioGroupCapacity: 200cc", "RadioGroupSparselyDensely:中", "ButtonNew" };
    QTest::newRow("1000 cc chosen: its step 100cc")
        << "click RadioGroupCapacity:1000cc"
        << QStringList { "RadioButtonDivision100cc", "RadioGroupUnit:ミリリットル",
               "RadioGroupCapacity:1000cc", "RadioGroupSparselyDensely:中", "ButtonNew" };
    QTest::newRow("cc, 密 and 5cc chosen")
        << "click RadioGroupUnit:cc; click RadioGroupSparselyDensely:密; "
           "click RadioButtonDivision5cc"
        << QStringList { "RadioButtonDivision5cc", "RadioGroupUnit:cc", "RadioGroupCapacity: 200cc",
               "RadioGroupSparselyDensely:密", "ButtonNew" };
    QTest::newRow("100 cc chosen after 1cc: the step goes back to 10cc")
        << "click RadioButtonDivision1cc; click RadioGroupCapacity: 100cc"
        << QStringList { "RadioButtonDivision10cc", "RadioGroupUnit:ミリリットル",
               "RadioGroupCapacity: 100cc", "RadioGroupSparselyDensely:中", "ButtonNew" };
    QTest::newRow("the steps left by the arrow keys")
        << "focus RadioButtonDivision20cc; press Up; press Up; focus ButtonNew"
        << QStringList { "RadioButtonDivision5cc", "RadioGroupUnit:ミリリットル",
               "RadioGroupCapacity: 200cc", "RadioGroupSparselyDensely:中", "ButtonNew" };
}

// Each radio group and the step buttons are one stop of the tab order, on the checked item,
// however it came to be checked; Shift+Tab goes back through the same stops.
void TestKeyboard::tabStopsFollowTheChecks()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, stops);

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    sheet.Run(setup);
    sheet.Ui.SpinEditMax->setFocus(Qt::TabFocusReason);
    const TWindowSnapshot before(sheet);
    const int draws = sheet.Draws;

    QStringList forward;
    for (int i = 0; i < stops.size(); ++i) {
        sheet.Press(Qt::Key_Tab);
        forward << FocusName();
    }
    QCOMPARE(forward, stops);

    QStringList backward;
    for (int i = 0; i < stops.size(); ++i) {
        sheet.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(FocusName());
    }
    QCOMPARE(backward, QStringList { "SpinEditMax" } + stops.mid(0, stops.size() - 1));

    QVERIFY(TWindowSnapshot(sheet) == before);
    QCOMPARE(sheet.Draws, draws);
    QVERIFY2(sheet.Errors.isEmpty(), qPrintable(sheet.Errors.join('\n')));
}

// Tab lands on what is checked, so Space there has nothing to check: no draw, no change.
void TestKeyboard::spaceOnAStopChangesNothing()
{
    Sheet sheet;
    QVERIFY(sheet.Exposed);
    sheet.Ui.SpinEditMax->setFocus(Qt::TabFocusReason);
    const TWindowSnapshot before(sheet);
    const int draws = sheet.Draws;
    for (int stop = 0; stop < 4; ++stop) {
        sheet.Press(Qt::Key_Tab);
        const QString focused = FocusName();
        sheet.Press(Qt::Key_Space);
        QCOMPARE(FocusName(), focused);
        QVERIFY2(TWindowSnapshot(sheet) == before, qPrintable("Space on " + focused));
        QCOMPARE(sheet.Draws, draws);
    }
}

void TestKeyboard::arrowKeysAreClicks_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("clicked"); // what a click would choose; empty: nothing moves
    QTest::addColumn<int>("draws");

    QTest::newRow("Down in the capacities: 500 cc, three draws")
        << ""
        << "RadioGroupCapacity: 200cc"
        << "Down"
        << "RadioGroupCapacity: 500cc" << 3;
    QTest::newRow("Up in the capacities: 100 cc, two draws") << ""
                                                             << "RadioGroupCapacity: 200cc"
                                                             << "Up"
                                                             << "RadioGroupCapacity: 100cc" << 2;
    QTest::newRow("Right in the capacities at 1000 cc: nothing")
        << "click RadioGroupCapacity:1000cc"
        << "RadioGroupCapacity:1000cc"
        << "Right"
        << "" << 0;
    QTest::newRow("Right in the densities: 密, no draw") << ""
                                                         << "RadioGroupSparselyDensely:中"
                                                         << "Right"
                                                         << "RadioGroupSparselyDensely:密" << 0;
    QTest::newRow("Left in the densities: 疎") << ""
                                               << "RadioGroupSparselyDensely:中"
                                               << "Left"
                                               << "RadioGroupSparselyDensely:疎" << 0;
    QTest::newRow("Up in the units: cc") << ""
                                         << "RadioGroupUnit:ミリリットル"
                                         << "Up"
                                         << "RadioGroupUnit:cc" << 0;
    QTest::newRow("Down in the units at the last: nothing") << ""
                                                            << "RadioGroupUnit:ミリリットル"
                                                            << "Down"
                                                            << "" << 0;
    QTest::newRow("Up in the steps: 10cc, one draw") << ""
                                                     << "RadioButtonDivision20cc"
                                                     << "Up"
                                                     << "RadioButtonDivision10cc" << 1;
    QTest::newRow("Left in the steps at 1000 cc: 50cc") << "click RadioGroupCapacity:1000cc"
                                                        << "RadioButtonDivision100cc"
                                                        << "Left"
                                                        << "RadioButtonDivision50cc" << 1;
    QTest::newRow("Down in the steps at 200 cc: 50cc and 100cc are disabled, nothing")
        << ""
        << "RadioButtonDivision20cc"
        << "Down"
        << "" << 0;
    QTest::newRow("Right in the steps at 100 cc from 2cc: 5cc")
        << "click RadioGroupCapacity: 100cc; click RadioButtonDivision2cc"
        << "RadioButtonDivision2cc"
        << "Right"
        << "RadioButtonDivision5cc" << 1;
    QTest::newRow("Up in the steps from 1cc: nothing") << "click RadioButtonDivision1cc"
                                                       << "RadioButtonDivision1cc"
                                                       << "Up"
                                                       << "" << 0;
}

// An arrow key moves the check to the next enabled item and runs that item's handler exactly as
// a click on it does: the same window afterwards, the same number of draws.
void TestKeyboard::arrowKeysAreClicks()
{
    QFETCH(QString, setup);
    QFETCH(QString, focus);
    QFETCH(QString, key);
    QFETCH(QString, clicked);
    QFETCH(int, draws);

    Sheet byKey;
    QVERIFY(byKey.Exposed);
    byKey.Run(setup);
    byKey.Item(focus)->setFocus(Qt::TabFocusReason);
    const TWindowSnapshot before(byKey);
    const int drawsBefore = byKey.Draws;
    byKey.Run("press " + key);
    QCOMPARE(byKey.Draws - drawsBefore, draws);
    QCOMPARE(FocusName(), clicked.isEmpty() ? focus : clicked);
    QVERIFY2(byKey.Errors.isEmpty(), qPrintable(byKey.Errors.join('\n')));
    if (clicked.isEmpty()) {
        QVERIFY(TWindowSnapshot(byKey) == before);
        return;
    }
    QVERIFY(byKey.Item(clicked)->isChecked());
    const TWindowSnapshot afterKey(byKey);
    const QStringList enabled = byKey.Ui.EnabledSteps();
    const int drawn = byKey.Draws;
    byKey.Form->hide();

    Sheet byClick;
    QVERIFY(byClick.Exposed);
    byClick.Run(setup);
    byClick.Run("click " + clicked);
    QVERIFY(TWindowSnapshot(byClick) == afterKey);
    QCOMPARE(byClick.Ui.EnabledSteps(), enabled);
    QCOMPARE(byClick.Draws, drawn);
}

void TestKeyboard::wheelOverARangeEnd_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("small"); // a window smaller than its sheet: the sheet shrinks
    QTest::addColumn<int>("max");

    QTest::newRow("without the focus on the shrunk sheet: 200 stays") << false << true << 200;
    QTest::newRow("without the focus in a full window: 200 stays") << false << false << 200;
    QTest::newRow("with the focus on the shrunk sheet: 180") << true << true << 180;
    QTest::newRow("with the focus in a full window: 180") << true << false << 180;
}

// A notch towards the user over the upper end, where the teacher sees it: on a sheet that
// shrinks to a small window, over the edit as drawn; nothing scrolls.
void TestKeyboard::wheelOverARangeEnd()
{
    QFETCH(bool, focused);
    QFETCH(bool, small);
    QFETCH(int, max);

    Sheet sheet;
    QVERIFY(sheet.Exposed);
    if (small)
        sheet.Form->resize(640, 420);
    QVERIFY(QTest::qWaitForWindowExposed(sheet.Form.get()));
    auto* fit = sheet.Form->findChild<TShrinkToFit*>();
    QVERIFY(fit);
    QTRY_COMPARE(fit->Scale() < 1, small);
    QWidget* focus = focused ? static_cast<QWidget*>(sheet.Ui.SpinEditMax) : sheet.Ui.ButtonNew;
    focus->setFocus(Qt::TabFocusReason);
    const QString line = sheet.Ui.LabelHyoudai1->text();
    const int draws = sheet.Draws;
    // Just inside the edit's text, where the pointer of a teacher scrolling down may pass.
    const QPoint over(sheet.Ui.SpinEditMax->width() / 3, sheet.Ui.SpinEditMax->height() / 2);
    if (small) {
        auto* picture = fit->findChild<QWidget*>(QStringLiteral("ShrunkPicture"));
        QVERIFY(picture && picture->isVisible());
        TurnWheel(
            picture, fit->Shown(sheet.Ui.SpinEditMax->mapTo(fit->Widget(), over)).toPoint(), -1);
    } else {
        QVERIFY(sheet.Ui.SpinEditMax->visibleRegion().contains(over));
        TurnWheel(sheet.Ui.SpinEditMax, over, -1);
    }

    QCOMPARE(sheet.Ui.SpinEditMax->Value(), max);
    for (const QScrollBar* bar : sheet.Form->findChildren<QScrollBar*>())
        QVERIFY(!bar->isVisible());
    QCOMPARE(FocusName(), NameOf(focus));
    QCOMPARE(sheet.Draws, draws);
    QCOMPARE(sheet.Ui.LabelHyoudai1->text() == line, max == 200);
}

void TestKeyboard::answerBlanksTellTheirUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("answerKey");
    QTest::addColumn<QString>("description"); // %1: the cup's amount

    QTest::newRow("ミリリットル") << "RadioGroupUnit:ミリリットル" << false
                                  << QStringLiteral("単位 ミリリットル");
    QTest::newRow("cc") << "RadioGroupUnit:cc" << false << QStringLiteral("単位 cc");
    QTest::newRow("ミリリットル with the answers shown")
        << "RadioGroupUnit:ミリリットル" << true << QStringLiteral("こたえ %1ミリリットル");
    QTest::newRow("cc with the answers shown")
        << "RadioGroupUnit:cc" << true << QStringLiteral("こたえ %1cc");
}

// A screen reader hears each blank by its number, with its unit.
void TestKeyboard::answerBlanksTellTheirUnit()
{
    QFETCH(QString, unit);
    QFETCH(bool, answerKey);
    QFETCH(QString, description);

    Sheet sheet;
    sheet.Run("click " + unit);
    if (answerKey) {
        QAction* key = sheet.MenuCommand(QStringLiteral("答えを表示(&A)"));
        QVERIFY(key);
        key->trigger();
        QVERIFY(sheet.Form->AnswerKey());
    }
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface* blank
            = QAccessible::queryAccessibleInterface(sheet.Ui.LabelAnswer[i]);
        QVERIFY(blank);
        QCOMPARE(blank->text(QAccessible::Name), QStringLiteral("解答欄%1").arg(i + 1));
        QCOMPARE(blank->text(QAccessible::Description),
            description.contains("%1") ? description.arg(sheet.Ui.MeasuringCup[i]->Value())
                                       : description);
    }
}

// A school kind's problem is heard by its number with what it shows ("1Lます 3こ"), its blank
// with its units, and with the key on, with the answer; a new draw is told as a change.
void TestKeyboard::schoolProblemsAreHeardAsTheyShow()
{
    Sheet sheet;
    QAction* kind = sheet.MenuCommand(QStringLiteral("1Lます（L・dL）(&L)"));
    QVERIFY(kind);
    kind->trigger();
    const TSheet shown = sheet.Form->CurrentSheet();
    const TSchoolKind& school = *SchoolKindOf(shown.Settings.Kind);
    sheet.MenuCommand(QStringLiteral("答えを表示(&A)"))->trigger();
    for (int i = 0; i < 6; ++i) {
        QWidget* cell = sheet.Form->findChild<QWidget*>(QStringLiteral("SchoolCell%1").arg(i + 1));
        QVERIFY(cell);
        QAccessibleInterface* problem = QAccessible::queryAccessibleInterface(cell);
        QVERIFY(problem);
        QCOMPARE(problem->text(QAccessible::Name), QStringLiteral("問題%1").arg(i + 1));
        QCOMPARE(problem->text(QAccessible::Description),
            QStringLiteral("1Lます %1こ").arg(ContainerFills(school, shown.Amounts[i]).size()));
        QVERIFY(!problem->state().invisible);
        QAccessibleInterface* blank
            = QAccessible::queryAccessibleInterface(sheet.Ui.LabelAnswer[i]);
        QCOMPARE(blank->text(QAccessible::Description),
            QStringLiteral("こたえ %1").arg(AmountText(school, shown.Amounts[i])));
        QVERIFY(QAccessible::queryAccessibleInterface(sheet.Ui.MeasuringCup[i])->state().invisible);
    }
    if (!QAccessible::isActive())
        return; // the changes are told only where a screen reader may listen, as below
    QTestAccessibility::initialize();
    ForgetAccessibilityEvents();
    sheet.Run("click ButtonNew");
    const QAccessibleEvent changed(sheet.Ui.LabelAnswer[0], QAccessible::DescriptionChanged);
    QVERIFY(sheet.Form->CurrentSheet().Amounts == shown.Amounts
        || QTestAccessibility::containsEvent(const_cast<QAccessibleEvent*>(&changed)));
}

// What is told to a screen reader as it changes. Qt tells only while a screen reader may listen:
// on the X display with its accessibility bus, where tst_keyboard_on_x11 runs these; the run on
// the offscreen platform, which has no such bus, leaves them out rather than skip them.
class TestScreenReaderAnnouncements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aNewUnitIsAnnouncedAgain();
};

// Qt talks to the accessibility bus once it has found it.
void TestScreenReaderAnnouncements::initTestCase()
{
    QWidget probe;
    probe.show();
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        QSKIP("No accessibility bus here: Qt tells no screen reader.");
}

// A new unit is told to the screen reader as a change of each blank's description.
void TestScreenReaderAnnouncements::aNewUnitIsAnnouncedAgain()
{
    if (!QAccessible::isActive())
        QSKIP("No accessibility bus here; tst_keyboard_on_x11 runs this with one.");
    Sheet sheet;
    QTestAccessibility::initialize();
    const auto announced = [](QLabel* blank) {
        QAccessibleEvent changed(blank, QAccessible::DescriptionChanged);
        return QTestAccessibility::containsEvent(&changed);
    };
    ForgetAccessibilityEvents();
    sheet.Run("click RadioGroupUnit:cc");
    for (QLabel* blank : sheet.Ui.LabelAnswer) {
        QVERIFY2(announced(blank), qPrintable(blank->objectName()));
        QCOMPARE(blank->accessibleDescription(), QStringLiteral("単位 cc"));
    }
    ForgetAccessibilityEvents();
    sheet.Run("click RadioGroupUnit:ミリリットル");
    for (QLabel* blank : sheet.Ui.LabelAnswer) {
        QVERIFY2(announced(blank), qPrintable(blank->objectName()));
        QCOMPARE(blank->accessibleDescription(), QStringLiteral("単位 ミリリットル"));
    }
    // A new draw keeps the unit: nothing to tell.
    ForgetAccessibilityEvents();
    sheet.Form->New(nullptr);
    QVERIFY(!announced(sheet.Ui.LabelAnswer[0]));
    ForgetAccessibilityEvents();
    QTestAccessibility::cleanup();
}

// The cups are pictures with their capacity and amount, the boxes are named after their
// captions, the items are radio buttons and the range ends spin buttons with their names.
void TestKeyboard::theRestIsAnnouncedAsBefore()
{
    Sheet sheet;
    const auto read = [](QWidget* widget) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        return std::make_tuple(reader->role(), reader->text(QAccessible::Name));
    };
    for (int i = 0; i < 6; ++i) {
        TMeasuringCup* cup = sheet.Ui.MeasuringCup[i];
        QCOMPARE(read(cup),
            std::make_tuple(QAccessible::Graphic, QStringLiteral("計量カップ%1").arg(i + 1)));
        QCOMPARE(QAccessible::queryAccessibleInterface(cup)->text(QAccessible::Description),
            QStringLiteral("容量200ミリリットル、%1ミリリットル入っています").arg(cup->Value()));
    }
    const QList<std::pair<QWidget*, QString>> boxes { { sheet.Ui.GroupBoxStart, "初期設定(S)" },
        { sheet.Ui.GroupBoxRandom, "液体の量" }, { sheet.Ui.GroupBoxRange, "範囲(R)" },
        { sheet.Ui.GroupBoxInterval, "刻み(T)" }, { sheet.Ui.RadioGroupUnit, "解答欄の単位(A)" },
        { sheet.Ui.GroupBox1, "計量カップ" }, { sheet.Ui.RadioGroupCapacity, "容量(Y)" },
        { sheet.Ui.RadioGroupSparselyDensely, "目盛の間隔(I)" } };
    for (const auto& [box, name] : boxes)
        QCOMPARE(read(box), std::make_tuple(QAccessible::Grouping, name));
    for (TRadioButton* step : sheet.Ui.StepButtons())
        QCOMPARE(read(step), std::make_tuple(QAccessible::RadioButton, step->text()));
    for (TRadioGroup* group : { sheet.Ui.RadioGroupUnit, sheet.Ui.RadioGroupCapacity,
             sheet.Ui.RadioGroupSparselyDensely }) {
        for (int i = 0; i < group->Items().size(); ++i)
            QCOMPARE(read(group->Button(i)),
                std::make_tuple(QAccessible::RadioButton, group->Items().at(i)));
    }
    QCOMPARE(read(sheet.Ui.SpinEditMin),
        std::make_tuple(QAccessible::SpinBox, QStringLiteral("範囲の下限 (cc)")));
    QCOMPARE(read(sheet.Ui.SpinEditMax),
        std::make_tuple(QAccessible::SpinBox, QStringLiteral("範囲の上限 (cc)")));
}

// A bare Alt press gives the menu bar the keyboard; the edit gets it back with the next one.
// Neither is leaving the edit: a lower end typed below 0 stays as typed until Tab leaves it.
void TestKeyboard::theMenuBarIsNoExitFromAnEdit()
{
    Sheet sheet;
    QVERIFY(sheet.Exposed);
    TSpinEdit* lower = sheet.Ui.SpinEditMin;
    lower->setFocus(Qt::TabFocusReason);
    lower->selectAll();
    QTest::keyClicks(lower, QStringLiteral("-30"));
    const QString line = sheet.Ui.LabelHyoudai1->text();
    QVERIFY2(line.contains(QStringLiteral("範囲:-30cc")), qPrintable(line));

    sheet.Press(Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sheet.Form->menuBar()));
    QCOMPARE(lower->Text(), QStringLiteral("-30"));
    sheet.Press(Qt::Key_Alt);
    QCOMPARE(FocusName(), NameOf(lower));
    QCOMPARE(lower->Text(), QStringLiteral("-30"));
    QCOMPARE(sheet.Ui.LabelHyoudai1->text(), line);

    sheet.Press(Qt::Key_Tab);
    QCOMPARE(lower->Text(), QStringLiteral("0"));
}

// 500 cc, 疎, step 50: a lower end typed as -30, and 更新 by its access key while the edit keeps
// the focus. The draw takes the lower end the edit shows once left, 0, so that the sheet's
// number opens the very sheet: the same panel, amounts and number, after Tab too.
void TestKeyboard::aDrawWhileTypingTakesTheEndsAsLeft()
{
    Sheet made;
    QVERIFY(made.Exposed);
    ClickIndicator(made.Ui.RadioGroupCapacity->Button(2));
    ClickIndicator(made.Ui.RadioGroupSparselyDensely->Button(0));
    QCOMPARE(made.Ui.CheckedSteps(), QStringList { "50cc" });
    TSpinEdit* lower = made.Ui.SpinEditMin;
    lower->setFocus(Qt::TabFocusReason);
    lower->selectAll();
    QTest::keyClicks(lower, QStringLiteral("-30"));
    const int draws = made.Draws;

    made.Press(Qt::Key_N, Qt::AltModifier);
    // An access key clicks its button once the button has shown itself pressed.
    QTRY_COMPARE(made.Draws, draws + 1);
    QCOMPARE(FocusName(), NameOf(lower));
    QCOMPARE(lower->Text(), QStringLiteral("0"));
    const TWindowSnapshot drawn(made);
    QVERIFY(!drawn.Number.isEmpty());
    QCOMPARE(drawn.Sheet.Settings.LowerEnd, 0);
    made.Press(Qt::Key_Tab);
    QVERIFY(TWindowSnapshot(made) == drawn);

    Sheet opening;
    QVERIFY(opening.Exposed);
    opening.Form->OpenSheetNumber(drawn.Number);
    const TWindowSnapshot opened(opening);
    QCOMPARE(opened.Sheet, drawn.Sheet);
    QCOMPARE(opened.Number, drawn.Number);
    QCOMPARE(opened.Texts, drawn.Texts);
    QCOMPARE(opened.Checked, drawn.Checked);
    QCOMPARE(opened.Items, drawn.Items);
    QVERIFY(made.Errors.isEmpty() && opening.Errors.isEmpty());
}

void TestKeyboard::escapeClosesThePanel_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("from the upper end") << "SpinEditMax";
    QTest::newRow("from the checked step") << "RadioButtonDivision20cc";
    QTest::newRow("from the checked unit") << "RadioGroupUnit:ミリリットル";
    QTest::newRow("from 閉じる") << "ButtonRadioGroupStartClose";
    QTest::newRow("from 更新, outside the panel") << "ButtonNew";
}

// Esc closes the settings panel as 閉じる does, from wherever the focus is, and leaves the focus
// on 初期設定, which opens it again; the sheet stays as it was. With the panel closed Esc does
// nothing.
void TestKeyboard::escapeClosesThePanel()
{
    QFETCH(QString, focused);

    Sheet sheet;
    if (focused.contains(':'))
        sheet.Item(focused)->setFocus(Qt::TabFocusReason);
    else
        sheet.Run("focus " + focused);
    const TWindowSnapshot before(sheet);
    QVERIFY(before.PanelOpen);
    sheet.Press(Qt::Key_Escape);
    QVERIFY(sheet.Ui.GroupBoxStart->isHidden());
    QVERIFY(sheet.Ui.ButtonRadioGroupStartClose->isHidden());
    QVERIFY(sheet.Ui.ButtonStart->isVisible());
    QCOMPARE(QApplication::focusWidget(), sheet.Ui.ButtonStart);
    TWindowSnapshot after(sheet);
    QVERIFY(!after.PanelOpen);
    after.PanelOpen = true;
    QVERIFY(after == before);

    sheet.Press(Qt::Key_Escape);
    QVERIFY(sheet.Ui.GroupBoxStart->isHidden());
    QCOMPARE(QApplication::focusWidget(), sheet.Ui.ButtonStart);
    sheet.Press(Qt::Key_Space);
    QVERIFY(sheet.Ui.GroupBoxStart->isVisible());
    QVERIFY(sheet.Errors.isEmpty());
}

// Another kind closes the panel: the focus that was in it goes to 初期設定, as Esc leaves it, and
// comes back to the panel with the cups only by the teacher's own keys.
void TestKeyboard::anotherKindTakesTheFocusOutOfThePanel()
{
    Sheet sheet;
    sheet.Run("focus SpinEditMin");
    QCOMPARE(QApplication::focusWidget(), sheet.Ui.SpinEditMin);
    sheet.MenuCommand(QStringLiteral("単位の換算(&T)"))->trigger();
    QVERIFY(sheet.Ui.GroupBoxStart->isHidden());
    QCOMPARE(QApplication::focusWidget(), sheet.Ui.ButtonStart);
    sheet.Press(Qt::Key_Space);
    QVERIFY(sheet.Ui.GroupBoxStart->isVisible());
    QVERIFY(sheet.Errors.isEmpty());
}

// Ctrl+K does what 答えを表示 does, from wherever the focus is.
void TestKeyboard::controlKTurnsTheAnswersOnAndOff()
{
    Sheet sheet;
    QAction* key = sheet.MenuCommand(QStringLiteral("答えを表示(&A)"));
    QVERIFY(key);
    sheet.Run("focus SpinEditMax");
    sheet.Press(Qt::Key_K, Qt::ControlModifier);
    QVERIFY(sheet.Form->AnswerKey());
    QVERIFY(key->isChecked());
    QVERIFY(sheet.Form->findChild<QLabel*>(QStringLiteral("LabelAnswerKey"))->isVisible());
    sheet.Run("focus ButtonNew");
    sheet.Press(Qt::Key_K, Qt::ControlModifier);
    QVERIFY(!sheet.Form->AnswerKey());
    QVERIFY(!key->isChecked());
    QVERIFY(!sheet.Form->findChild<QLabel*>(QStringLiteral("LabelAnswerKey"))->isVisible());
    QCOMPARE(QApplication::focusWidget(), sheet.Ui.ButtonNew);
}

void TestKeyboard::focusFrameIsSeenAtAGlance_data()
{
    QTest::addColumn<QString>("control");
    for (const char* control : { "ButtonNew", "ButtonPrintOut", "ButtonPrinterSetup",
             "ButtonRadioGroupStartClose", "SpinEditMin", "SpinEditMax", "RadioButtonDivision20cc",
             "RadioButtonDivision1cc", "RadioGroupUnit:ミリリットル", "RadioGroupCapacity: 200cc",
             "RadioGroupSparselyDensely:中" })
        QTest::newRow(control) << QString::fromUtf8(control);
}

// A control of the panel with the focus is framed: the pixels that turn dark when it takes the
// focus run along its four edges, a band at least two pixels wide all round, whether the focus
// came by Tab or by a click.
void TestKeyboard::focusFrameIsSeenAtAGlance()
{
    QFETCH(QString, control);
    constexpr int Band = 2;
    constexpr double Closed = 0.9; // of each band's pixels
    constexpr int Dark = 100; // grey, of 255

    Sheet sheet;
    QWidget* widget
        = control.contains(':') ? sheet.Item(control) : sheet.Form->findChild<QWidget*>(control);
    QVERIFY(widget && widget->isVisible());
    QWidget* elsewhere
        = widget == sheet.Ui.ButtonPrintOut ? sheet.Ui.ButtonNew : sheet.Ui.ButtonPrintOut;
    for (Qt::FocusReason reason : { Qt::TabFocusReason, Qt::MouseFocusReason }) {
        elsewhere->setFocus(reason);
        const QImage without = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        widget->setFocus(reason);
        QVERIFY(widget->hasFocus());
        const QImage with = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(with.size(), without.size());

        QImage darkened(with.size(), QImage::Format_Mono);
        QRect frame;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                const bool turned
                    = with.pixel(x, y) != without.pixel(x, y) && qGray(with.pixel(x, y)) <= Dark;
                darkened.setPixel(x, y, turned);
                if (turned)
                    frame |= QRect(x, y, 1, 1);
            }
        }
        const QString where = QStringLiteral("%1, focused by %2: ")
                                  .arg(control, reason == Qt::TabFocusReason ? "Tab" : "a click");
        QVERIFY2(frame.width() >= with.width() * 0.9 && frame.height() >= with.height() * 0.9,
            qPrintable(where
                + QStringLiteral("darkened %1 × %2 of %3 × %4 pixels")
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(with.width())
                      .arg(with.height())));
        const QRect bands[] = { QRect(frame.left(), frame.top(), frame.width(), Band),
            QRect(frame.left(), frame.bottom() - Band + 1, frame.width(), Band),
            QRect(frame.left(), frame.top(), Band, frame.height()),
            QRect(frame.right() - Band + 1, frame.top(), Band, frame.height()) };
        for (const QRect& band : bands) {
            int dark = 0;
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x)
                    dark += darkened.pixelIndex(x, y) == 1;
            QVERIFY2(dark >= Closed * band.width() * band.height(),
                qPrintable(where
                    + QStringLiteral("%1 of %2 pixels dark along an edge")
                          .arg(dark)
                          .arg(band.width() * band.height())));
        }
    }
}

// Alt gives the menu bar the keyboard without opening a menu: the title that has it is framed
// as a focused control is, and the frame follows the arrow keys.
void TestKeyboard::theMenuBarShowsWhereItsFocusIs()
{
    constexpr int Dark = 100; // grey, of 255
    constexpr double Framed = 0.9; // of the title's width and height

    Sheet sheet;
    QMenuBar* bar = sheet.Form->menuBar();
    const QList<QAction*> titles = bar->actions();
    QVERIFY(titles.size() >= 2);
    const QImage before = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The box of the pixels of `title` that turned dark since `before`.
    const auto darkened = [&](const QImage& now, QAction* title) {
        QRect turned;
        const QRect place = bar->actionGeometry(title);
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                if (now.pixel(x, y) != before.pixel(x, y) && qGray(now.pixel(x, y)) <= Dark)
                    turned |= QRect(x, y, 1, 1);
            }
        }
        return turned;
    };
    const auto framed = [&](const QRect& turned, QAction* title) {
        const QRect place = bar->actionGeometry(title);
        return turned.width() >= Framed * place.width()
            && turned.height() >= Framed * place.height();
    };

    sheet.Press(Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar));
    QImage now = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(framed(darkened(now, titles[0]), titles[0]), qPrintable(titles[0]->text()));
    QVERIFY(darkened(now, titles[1]).isEmpty());

    sheet.Press(Qt::Key_Right);
    now = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(darkened(now, titles[0]).isEmpty());
    QVERIFY2(framed(darkened(now, titles[1]), titles[1]), qPrintable(titles[1]->text()));
    sheet.Press(Qt::Key_Escape);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestKeyboard keyboard;
    int failed = QTest::qExec(&keyboard, argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        TestScreenReaderAnnouncements announcements;
        failed += QTest::qExec(&announcements, argc, argv);
    }
    return failed;
}
#include "tst_keyboard.moc"
