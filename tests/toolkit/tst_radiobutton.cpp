/*
 * Checks how radio buttons of one parent behave as a set: at most one is checked, a handler runs
 * when its button becomes checked, arrow keys move the check, and Tab stops at one button. The
 * tests change state through SetChecked, setEnabled, mouse and keys, then compare the checked
 * index, the list of handler calls and the focus. The keyboard tests share TButtonColumn and keep
 * one order: check the starting button, clear the noted calls, show the window as active, set the
 * focus, press the key.
 */
#include "ControlInput.h"
#include "RadioButton.h"
#include "RadioGroup.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Padded with a leading space to six characters, the length of "1000cc".
const QStringList kCapacities { " 100cc", " 200cc", " 500cc", "1000cc" };

} // namespace

// Qt Test runs each slot once for every row of the slot with the same name plus _data, and once if
// there is no such slot.
class TestRadioButton : public QObject
{
    Q_OBJECT

private slots:
    void assignment_data();
    void assignment();
    void userInput_data();
    void userInput();
    void enabledLeavesChecked();
    void handlerChecksSibling();
    void announcedAsRadioButtons();
    void arrowKeys_data();
    void arrowKeys();
    void tabStopsAtTheCheckedButton_data();
    void tabStopsAtTheCheckedButton();
    void arrowKeysPassHiddenButtons_data();
    void arrowKeysPassHiddenButtons();
    void arrowKeysRightToLeft_data();
    void arrowKeysRightToLeft();
    void tabStopFollowsAnEnabledChangeElsewhere_data();
    void tabStopFollowsAnEnabledChangeElsewhere();
};

namespace {

// Four step buttons in a column, between two fields, in an active window; each button's
// handler notes its index.
struct TButtonColumn
{
    // Declared first because the initialiser of Before uses it, and members are initialised in
    // order of declaration. It owns the fields and buttons as their parent, so the plain pointers
    // below need no delete.
    QWidget Window;
    QLineEdit* Before = new QLineEdit(&Window);
    QList<TRadioButton*> Buttons;
    QLineEdit* After = nullptr;
    QList<int> Clicks;

    TButtonColumn()
    {
        Before->setGeometry(100, 8, 80, 24);
        for (int index = 0; index < 4; ++index) {
            auto* button = new TRadioButton(QString("%1cc").arg(index + 1), &Window);
            // The tops are 8, 32, 56 and 80, so index order is also the order from top to bottom.
            button->setGeometry(8, 8 + 24 * index, 60, 17);
            // The handler holds this, so the column must stay where it was built; its QWidget
            // member already rules out copying.
            button->SetOnClick([this, index](QObject*) { Clicks.append(index); });
            Buttons.append(button);
        }
        // Created after the buttons, because Qt's tab order follows the order of creation: Before,
        // the four buttons, After.
        After = new QLineEdit(&Window);
        After->setGeometry(100, 40, 80, 24);
    }

    // Gives the index of the first checked button, or -1 when none is, the same -1 that the data
    // tables use.
    int Checked() const
    {
        for (int index = 0; index < Buttons.size(); ++index) {
            if (Buttons.at(index)->Checked())
                return index;
        }
        return -1;
    }
};

} // namespace

void TestRadioButton::assignment_data()
{
    // In both checked columns -1 stands for no button checked.
    QTest::addColumn<int>("checkedBefore");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("checkedAfter");
    QTest::addColumn<bool>("notified");

    QTest::newRow("checking an unchecked button unchecks the other") << 0 << 2 << true << 2 << true;
    QTest::newRow("checking with none checked") << -1 << 1 << true << 1 << true;
    QTest::newRow("checking the checked button raises nothing") << 1 << 1 << true << 1 << false;
    // The set may end up with nothing checked: after 1 is unchecked, no neighbour takes over and
    // no handler runs.
    QTest::newRow("unchecking the checked button really unchecks it")
        << 1 << 1 << false << -1 << false;
    QTest::newRow("unchecking an unchecked button raises nothing") << 1 << 0 << false << 1 << false;
}

void TestRadioButton::assignment()
{
    QFETCH(int, checkedBefore);
    QFETCH(int, target);
    QFETCH(bool, value);
    QFETCH(int, checkedAfter);
    QFETCH(bool, notified);

    QWidget parent;
    QList<TRadioButton*> buttons;
    QList<int> clicks;
    for (const char* caption : { "1cc", "2cc", "5cc" })
        buttons.append(new TRadioButton(caption, &parent));
    // A plain radio button outside Qt's exclusivity is a sibling all the same.
    auto* plain = new QRadioButton("10cc", &parent);
    // Qt's own exclusivity would now leave this button alone, so if it ends up unchecked,
    // TRadioButton did it.
    plain->setAutoExclusive(false);
    if (checkedBefore >= 0)
        buttons.at(checkedBefore)->SetChecked(true);
    // Comes after SetChecked, which would uncheck it again. At the start of such a row this button
    // and the one at checkedBefore are both checked.
    plain->setChecked(checkedBefore >= 0);
    for (int index = 0; index < buttons.size(); ++index) {
        // Installed only now, so that checking the starting button is not noted as a call.
        buttons.at(index)->SetOnClick([&clicks, &buttons, index](QObject* sender) {
            // A failed check returns from the handler only, before the append, so the comparison
            // of clicks then fails as well. The second check demands that the button is already
            // checked when its handler runs.
            QCOMPARE(sender, static_cast<QObject*>(buttons.at(index)));
            QVERIFY(buttons.at(index)->Checked());
            clicks.append(index);
        });
    }

    buttons.at(target)->SetChecked(value);

    // With checkedAfter at -1 no index matches, so every button must be unchecked.
    for (int index = 0; index < buttons.size(); ++index)
        QCOMPARE(buttons.at(index)->Checked(), index == checkedAfter);
    QCOMPARE(clicks, notified ? QList<int> { target } : QList<int> {});
    // Only a button that becomes checked has to uncheck its siblings; the rows without a call say
    // nothing about the plain one.
    if (notified)
        QVERIFY(!plain->isChecked());
}

void TestRadioButton::userInput_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("checkedAfter");

    // Button 1 is checked at the start.
    QTest::newRow("click on an unchecked button") << "click" << 2 << true << 2;
    QTest::newRow("click on the checked button does nothing") << "click" << 1 << true << 1;
    // The target column also names the button that enabled applies to, here button 0, while button
    // 1 stays checked.
    QTest::newRow("click on a disabled button does nothing") << "click" << 0 << false << 1;
    QTest::newRow("space on an unchecked button") << "space" << 0 << true << 0;
    QTest::newRow("down arrow from the checked button") << "down" << 1 << true << 2;
}

void TestRadioButton::userInput()
{
    QFETCH(QString, action);
    QFETCH(int, target);
    QFETCH(bool, enabled);
    QFETCH(int, checkedAfter);

    QWidget window;
    QList<TRadioButton*> buttons;
    QList<int> clicks;
    for (int index = 0; index < 3; ++index) {
        auto* button = new TRadioButton(QString("%1cc").arg(index + 1), &window);
        button->setGeometry(8, 8 + 24 * index, 60, 17);
        button->SetOnClick([&clicks, index](QObject*) { clicks.append(index); });
        buttons.append(button);
    }
    // The handlers are already in place, so this notes a call for button 1, and the list is
    // cleared before the real input.
    buttons.at(1)->SetChecked(true);
    clicks.clear();
    buttons.at(target)->setEnabled(enabled);
    QVERIFY(ShowActive(window));

    TRadioButton* button = buttons.at(target);
    if (action == "click") {
        ClickIndicator(button);
    } else {
        button->setFocus();
        QTest::keyClick(button, action == "space" ? Qt::Key_Space : Qt::Key_Down);
    }

    for (int index = 0; index < buttons.size(); ++index)
        QCOMPARE(buttons.at(index)->Checked(), index == checkedAfter);
    // Button 1 was checked at the start, so a result of 1 means nothing changed and no handler may
    // have run. Any other result means one call, for example { 0 } for space on button 0.
    QCOMPARE(clicks, checkedAfter == 1 ? QList<int> {} : QList<int> { checkedAfter });
}

void TestRadioButton::enabledLeavesChecked()
{
    QWidget parent;
    auto* button = new TRadioButton("50cc", &parent);
    // Gives the button a sibling, so that disabling it has somewhere to move the check if it
    // wrongly did.
    new TRadioButton("100cc", &parent);
    int clicks = 0;
    button->SetOnClick([&](QObject*) { ++clicks; });
    button->SetChecked(true);

    button->setEnabled(false);
    QVERIFY(button->Checked());
    button->setEnabled(true);
    QVERIFY(button->Checked());
    // The one call comes from SetChecked; neither change of the enabled state adds another.
    QCOMPARE(clicks, 1);
}

void TestRadioButton::handlerChecksSibling()
{
    QWidget parent;
    auto* ten = new TRadioButton("10cc", &parent);
    auto* twenty = new TRadioButton("20cc", &parent);
    QStringList order;
    // The nested call runs in full inside this handler: "10 begins", then the handler of twenty,
    // and by the time SetChecked returns ten is already unchecked, which arg writes as 0.
    ten->SetOnClick([&](QObject*) {
        order.append("10 begins");
        twenty->SetChecked(true);
        order.append(QString("10 ends, 10 checked: %1").arg(ten->Checked()));
    });
    twenty->SetOnClick([&](QObject*) { order.append("20"); });

    ten->SetChecked(true);

    QCOMPARE(order, (QStringList { "10 begins", "20", "10 ends, 10 checked: 0" }));
    QVERIFY(!ten->Checked());
    QVERIFY(twenty->Checked());
}

void TestRadioButton::announcedAsRadioButtons()
{
    QWidget parent;
    auto* button = new TRadioButton("1cc", &parent);
    new TRadioButton("2cc", &parent);
    auto* group = new TRadioGroup(&parent);
    group->SetItems(kCapacities);
    // Checked and then unchecked, so that the role is read after the set has been through a change
    // and is left with none checked. The group goes through index 1 and then -1 for the same
    // reason.
    button->SetChecked(true);
    button->SetChecked(false);
    group->SetItemIndex(1);
    group->SetItemIndex(-1);

    QCOMPARE(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::RadioButton);
    for (int index = 0; index < kCapacities.size(); ++index) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(group->Button(index));
        QCOMPARE(item->role(), QAccessible::RadioButton);
    }
}

void TestRadioButton::arrowKeys_data()
{
    QTest::addColumn<int>("checked");
    // Separate from checked because a button can have the focus without being checked; the last
    // row depends on that.
    QTest::addColumn<int>("focused");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("checkedAfter");

    QTest::newRow("down checks the next") << 1 << 1 << QList<int> {} << int(Qt::Key_Down) << 2;
    QTest::newRow("right checks the next") << 1 << 1 << QList<int> {} << int(Qt::Key_Right) << 2;
    QTest::newRow("up checks the previous") << 1 << 1 << QList<int> {} << int(Qt::Key_Up) << 0;
    QTest::newRow("left checks the previous") << 2 << 2 << QList<int> {} << int(Qt::Key_Left) << 1;
    // Starting at 0 with 1 and 2 disabled, the next enabled button is 3.
    QTest::newRow("down passes two disabled buttons")
        << 0 << 0 << QList<int> { 1, 2 } << int(Qt::Key_Down) << 3;
    QTest::newRow("up passes a disabled button")
        << 3 << 3 << QList<int> { 2 } << int(Qt::Key_Up) << 1;
    // Nothing enabled lies below, so the check and the focus stay on 1 and no handler runs.
    QTest::newRow("down on the last enabled button does nothing")
        << 1 << 1 << QList<int> { 2, 3 } << int(Qt::Key_Down) << 1;
    QTest::newRow("up on the first button does nothing")
        << 0 << 0 << QList<int> {} << int(Qt::Key_Up) << 0;
    QTest::newRow("down on the last button does nothing, no wrap")
        << 3 << 3 << QList<int> {} << int(Qt::Key_Down) << 3;
    // The step counts from the focus, not from the check: focus on 2 gives 3, where counting from
    // the checked 0 would give 1.
    QTest::newRow("down from a focused button that is not checked checks the next")
        << 0 << 2 << QList<int> {} << int(Qt::Key_Down) << 3;
}

// An arrow key clicks the next enabled button: checked, its handler run as for a click, the
// focus on it.
void TestRadioButton::arrowKeys()
{
    QFETCH(int, checked);
    QFETCH(int, focused);
    QFETCH(QList<int>, disabled);
    QFETCH(int, key);
    QFETCH(int, checkedAfter);

    TButtonColumn column;
    column.Buttons.at(checked)->SetChecked(true);
    column.Clicks.clear();
    for (int index : disabled)
        column.Buttons.at(index)->setEnabled(false);
    QVERIFY(ShowActive(column.Window));
    column.Buttons.at(focused)->setFocus();
    // Focus is only granted in an active window, so this separates a failed setup from a failed
    // key.
    QVERIFY(column.Buttons.at(focused)->hasFocus());

    QTest::keyClick(column.Buttons.at(focused), Qt::Key(key));

    QCOMPARE(column.Checked(), checkedAfter);
    QCOMPARE(column.Clicks, checkedAfter == checked ? QList<int> {} : QList<int> { checkedAfter });
    // When the key did nothing, the focus must still be where it was; otherwise it must have moved
    // along with the check.
    QVERIFY(column.Buttons.at(checkedAfter == checked ? focused : checkedAfter)->hasFocus());
}

void TestRadioButton::tabStopsAtTheCheckedButton_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<int>("checkedInCode"); // once the focus has left; -1 for none
    QTest::addColumn<int>("stop");

    QTest::newRow("the checked button") << 2 << -1 << -1 << 2;
    QTest::newRow("the first button when none is checked") << -1 << -1 << -1 << 0;
    QTest::newRow("the first enabled button when none is checked") << -1 << 0 << -1 << 1;
    QTest::newRow("a button checked in code") << 1 << -1 << 3 << 3;
    // The check moves from 2 to 0 while the focus is on Before, and the stop must follow it to 0.
    QTest::newRow("a button checked in code after the focus was on another") << 2 << -1 << 0 << 0;
}

// The buttons of one parent are one stop of the tab order, on the checked one, both ways.
void TestRadioButton::tabStopsAtTheCheckedButton()
{
    QFETCH(int, checked);
    QFETCH(int, disabled);
    QFETCH(int, checkedInCode);
    QFETCH(int, stop);

    TButtonColumn column;
    if (checked >= 0)
        column.Buttons.at(checked)->SetChecked(true);
    if (disabled >= 0)
        column.Buttons.at(disabled)->setEnabled(false);
    QVERIFY(ShowActive(column.Window));
    // Focus another button first: Qt's own rule would make the one focused last the stop.
    column.Buttons.at(3)->setFocus();
    // Takes the focus out of the set, so that the check made in code next happens with no button
    // focused.
    column.Before->setFocus();
    if (checkedInCode >= 0)
        column.Buttons.at(checkedInCode)->SetChecked(true);
    // Read after the check made in code. With none checked it is -1, and it must still be -1 after
    // the focus has landed on button 0: tabbing onto a button does not check it.
    const int checkedBefore = column.Checked();
    column.Clicks.clear();

    TRadioButton* expected = column.Buttons.at(stop);
    QTest::keyClick(column.Before, Qt::Key_Tab);
    QVERIFY(expected->hasFocus());
    // One Tab must leave the whole set, whichever button was the stop, instead of going on to the
    // next button.
    QTest::keyClick(expected, Qt::Key_Tab);
    QVERIFY(column.After->hasFocus());
    // Shift and Tab together arrive in Qt as Key_Backtab with the Shift modifier. Coming from
    // behind, the stop must be the same button and not the last one.
    QTest::keyClick(column.After, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(expected->hasFocus());
    QTest::keyClick(expected, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(column.Before->hasFocus());
    QCOMPARE(column.Checked(), checkedBefore);
    QVERIFY(column.Clicks.isEmpty());
}

void TestRadioButton::arrowKeysPassHiddenButtons_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("checkedAfter");

    QTest::newRow("down passes a hidden button") << 0 << QList<int> { 1 } << int(Qt::Key_Down) << 2;
    // From 3 with 1 and 2 hidden, the previous button still shown is 0.
    QTest::newRow("up passes two hidden buttons")
        << 3 << QList<int> { 1, 2 } << int(Qt::Key_Up) << 0;
    QTest::newRow("right passes a hidden button")
        << 1 << QList<int> { 2 } << int(Qt::Key_Right) << 3;
    QTest::newRow("down before a hidden last button does nothing")
        << 2 << QList<int> { 3 } << int(Qt::Key_Down) << 2;
}

// A hidden button is not there for the keys: an arrow passes it as it passes a disabled one.
void TestRadioButton::arrowKeysPassHiddenButtons()
{
    QFETCH(int, checked);
    QFETCH(QList<int>, hidden);
    QFETCH(int, key);
    QFETCH(int, checkedAfter);

    TButtonColumn column;
    column.Buttons.at(checked)->SetChecked(true);
    column.Clicks.clear();
    // A child hidden explicitly stays hidden when its window is shown afterwards, so this can come
    // before ShowActive.
    for (int index : hidden)
        column.Buttons.at(index)->hide();
    QVERIFY(ShowActive(column.Window));
    column.Buttons.at(checked)->setFocus();
    QVERIFY(column.Buttons.at(checked)->hasFocus());

    QTest::keyClick(column.Buttons.at(checked), Qt::Key(key));

    QCOMPARE(column.Checked(), checkedAfter);
    QCOMPARE(column.Clicks, checkedAfter == checked ? QList<int> {} : QList<int> { checkedAfter });
    // The focus started on the checked button, so this also holds for the row where nothing moves.
    QVERIFY(column.Buttons.at(checkedAfter)->hasFocus());
}

void TestRadioButton::arrowKeysRightToLeft_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("checkedAfter");

    // From the second of four buttons.
    QTest::newRow("left checks the next") << int(Qt::Key_Left) << 2;
    QTest::newRow("right checks the previous") << int(Qt::Key_Right) << 0;
    // Only the horizontal keys are mirrored; up and down keep their meaning.
    QTest::newRow("down still checks the next") << int(Qt::Key_Down) << 2;
    QTest::newRow("up still checks the previous") << int(Qt::Key_Up) << 0;
}

// In a right-to-left layout the set runs leftwards: Left goes on, Right goes back.
void TestRadioButton::arrowKeysRightToLeft()
{
    QFETCH(int, key);
    QFETCH(int, checkedAfter);

    TButtonColumn column;
    // Set on the window alone; the buttons inherit it, which is confirmed before the key is
    // pressed.
    column.Window.setLayoutDirection(Qt::RightToLeft);
    column.Buttons.at(1)->SetChecked(true);
    column.Clicks.clear();
    QVERIFY(ShowActive(column.Window));
    column.Buttons.at(1)->setFocus();
    QCOMPARE(column.Buttons.at(1)->layoutDirection(), Qt::RightToLeft);

    QTest::keyClick(column.Buttons.at(1), Qt::Key(key));

    QCOMPARE(column.Checked(), checkedAfter);
    // Every row moves away from button 1, so there is always exactly one call.
    QCOMPARE(column.Clicks, QList<int> { checkedAfter });
    QVERIFY(column.Buttons.at(checkedAfter)->hasFocus());
}

void TestRadioButton::tabStopFollowsAnEnabledChangeElsewhere_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("disabled"); // once the focus is elsewhere
    QTest::addColumn<bool>("enabledAgain");
    QTest::addColumn<int>("stop");

    // The stop falls back to the first enabled button, 0, and not to a neighbour of button 2.
    QTest::newRow("the checked button disabled: the first") << 2 << 2 << false << 0;
    QTest::newRow("the first button disabled, none checked: the second") << -1 << 0 << false << 1;
    QTest::newRow("the checked button disabled and enabled again: itself") << 2 << 2 << true << 2;
}

// A button disabled or enabled while the focus is on another control moves the set's tab stop
// at once, not only when a button of the set next gets the focus.
void TestRadioButton::tabStopFollowsAnEnabledChangeElsewhere()
{
    QFETCH(int, checked);
    QFETCH(int, disabled);
    QFETCH(bool, enabledAgain);
    QFETCH(int, stop);

    TButtonColumn column;
    if (checked >= 0)
        column.Buttons.at(checked)->SetChecked(true);
    QVERIFY(ShowActive(column.Window));
    // Makes button 3 the last one focused. No row expects it as the stop, so a stop that merely
    // follows the last focus fails.
    column.Buttons.at(3)->setFocus();
    column.Before->setFocus();
    QVERIFY(column.Before->hasFocus());
    // From here until the Tab no button of the set gets the focus, so the change of the enabled
    // state itself has to move the stop.
    column.Buttons.at(disabled)->setEnabled(false);
    if (enabledAgain)
        column.Buttons.at(disabled)->setEnabled(true);

    QTest::keyClick(column.Before, Qt::Key_Tab);
    QVERIFY2(column.Buttons.at(stop)->hasFocus(), qPrintable(FocusName()));
    QTest::keyClick(column.Buttons.at(stop), Qt::Key_Tab);
    QVERIFY(column.After->hasFocus());
    // The stop must hold from behind too, after the focus has passed through the set once.
    QTest::keyClick(column.After, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY2(column.Buttons.at(stop)->hasFocus(), qPrintable(FocusName()));
}

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source and not in a header.
QTEST_MAIN(TestRadioButton)
#include "tst_radiobutton.moc"
