/*
 * Drives a radio group, a radio button and a spin edit through assignments from code and through
 * real mouse, key, clipboard and accessibility input, and compares the resulting state with the
 * notifications raised. Most tests follow one path: build the controls, bring them to a starting
 * state, attach or reset a recording handler, act once, then check both the final state and what
 * the handler saw. Errors thrown by a handler have two expected routes: out to the caller when
 * code made the assignment, and to the installed error reporter when a user action did. Tests with
 * real input need an active window first, which the helpers at the top provide together with click
 * positions and a ready spin edit.
 */
#include "ErrorBox.h"
#include "Errors.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QTest>

namespace {

// Four items, so the valid indexes are 0 to 3. The data rows rely on this count, for instance
// where assigning 9 must end at 3, and so does the division by 4 in the layout test.
const QStringList kCapacities { " 100cc", " 200cc", " 500cc", "1000cc" };

// A point on the round indicator, which a click always hits, however wide the button.
QPoint IndicatorCenter(QRadioButton* button)
{
    QStyleOptionButton option;
    // Copies the button's rectangle and state into the option, so the style answers in the
    // button's own coordinates, which are the ones QTest::mouseClick expects.
    option.initFrom(button);
    return button->style()
        ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
        .center();
}

// Asks the style where an arrow button lies, so that a test can click it under any style. The
// option is filled by hand because Qt's own initStyleOption is protected. Button symbols and frame
// must match the live control, as both move the arrows.
QPoint SpinButtonCenter(TSpinEdit* edit, QStyle::SubControl control)
{
    QStyleOptionSpinBox option;
    option.initFrom(edit);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = edit->buttonSymbols();
    option.frame = edit->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return edit->style()->subControlRect(QStyle::CC_SpinBox, &option, control, edit).center();
}

// A shown, active window, as real input needs one.
bool ShowActive(QWidget& window)
{
    window.resize(320, 240);
    window.show();
    window.activateWindow();
    // Waits for the window system to activate the window and gives false on a timeout. Without
    // activation hasFocus() stays false for every child, so callers must check the result before
    // sending keys.
    return QTest::qWaitForWindowActive(&window);
}

// Collects what the error box would show.
class ErrorCatcher
{
public:
    ErrorCatcher()
    {
        // The reporter holds a bare pointer to this object, so the catcher must stay alive while
        // errors can arrive. The destructor puts an empty reporter in its place before Messages
        // goes away.
        SetErrorReporter([this](const QString& message) { Messages.append(message); });
    }
    ~ErrorCatcher() { SetErrorReporter({}); }

    // Messages in the order of arrival; an empty list means that nothing was reported.
    QStringList Messages;
};

// A spin edit and a second field to take the focus away from it, in an active window.
struct SpinFixture
{
    // Window must stay the first member: the two fields below are created with it as parent during
    // member initialization, and it deletes them when the fixture ends.
    QWidget Window;
    TSpinEdit* Edit = new TSpinEdit(&Window);
    QLineEdit* Other = new QLineEdit(&Window);
    // Counts each notification since construction, including those from a test's own SetValue
    // calls. Tests therefore reset it, or remember it, just before the action they measure.
    int Changes = 0;

    SpinFixture()
    {
        Edit->setGeometry(8, 8, 80, 24);
        Other->setGeometry(8, 40, 80, 24);
        // A failed QCOMPARE returns from this lambda only: the test is marked as failed and the
        // change is not counted, but the test function runs on. A test that sets its own handler
        // replaces this one, and Changes then stands still unless that handler counts too.
        Edit->SetOnChange([this](QObject* sender) {
            QCOMPARE(sender, static_cast<QObject*>(Edit));
            ++Changes;
        });
    }

    // Returns whether the edit really holds the focus, so one QVERIFY in the test covers both the
    // activation of the window and the focus.
    bool Focus()
    {
        if (!ShowActive(Window))
            return false;
        Edit->setFocus();
        return Edit->hasFocus();
    }

    // Replaces the whole text as a user would: select everything, then type.
    void TypeOver(const QString& text)
    {
        // The first typed character replaces the selection and the rest follow it, so "150" passes
        // through "1" and "15" and can notify three times. An input method commit arrives as one
        // event instead. The empty case must be tested first, since at(0) needs at least one
        // character, and the first character alone picks between keys and commit.
        Edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(Edit, Qt::Key_Backspace);
        } else if (text.at(0).unicode() > 0x7F) {
            // Text beyond ASCII comes from an input method, committed in one piece.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(Edit, &commit);
        } else {
            QTest::keyClicks(Edit, text);
        }
    }
};

} // namespace

// Qt Test runs the private slots as tests, in the order of declaration. A slot ending in _data is
// not a test itself: it fills a table, and the slot of the same name without the ending runs once
// for each row. QFETCH finds a column by its name, so names and types must agree with addColumn.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void radioGroupAssignment_data();
    void radioGroupAssignment();
    void radioGroupUserInput_data();
    void radioGroupUserInput();
    void radioGroupLoneItemStaysSelected();
    void radioGroupHandlerReassigns();
    void radioGroupHandlerErrorReachesCaller();
    void radioGroupUserErrorIsReported();
    void radioGroupAccessKeyFocusesSelection_data();
    void radioGroupAccessKeyFocusesSelection();
    void radioGroupSpreadsItems();
    void radioGroupNewItemsKeepValidIndex();

    void radioButtonAssignment_data();
    void radioButtonAssignment();
    void radioButtonUserInput_data();
    void radioButtonUserInput();
    void radioButtonEnabledLeavesChecked();
    void radioButtonHandlerChecksSibling();
    void radioButtonsAnnouncedAsRadioButtons();

    void spinEditAssignment_data();
    void spinEditAssignment();
    void spinEditBoundsChangeNothing();
    void spinEditReading_data();
    void spinEditReading();
    void spinEditTyping();
    void spinEditRejectsLetters();
    void spinEditPasteKeptUntilExit();
    void spinEditExit_data();
    void spinEditExit();
    void spinEditStepKeys_data();
    void spinEditStepKeys();
    void spinEditStepButtons();
    void spinEditHandlerReassigns();
    void spinEditTypedValueCorrectedAtOnce();
    void spinEditDeepNesting();
    void spinEditHandlerErrorReachesCaller();
    void spinEditUserErrorIsReported();
    void spinEditAccessibility();
};

void TestControls::radioGroupAssignment_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<int>("expected");
    // The number of notifications expected, each of which must already see the expected index.
    QTest::addColumn<int>("clicks");

    QTest::newRow("none to 1 selects and notifies") << -1 << 1 << 1 << 1;
    QTest::newRow("1 to 3 moves the selection") << 1 << 3 << 3 << 1;
    QTest::newRow("equal index raises nothing") << 2 << 2 << 2 << 0;
    QTest::newRow("index past the items is limited to the last") << 0 << 9 << 3 << 1;
    // The limit comes before the comparison: 4 becomes 3, which equals the current index, so no
    // notification is due.
    QTest::newRow("limited index equal to the current raises nothing") << 3 << 4 << 3 << 0;
    QTest::newRow("-1 unchecks all and notifies") << 2 << -1 << -1 << 1;
    QTest::newRow("below -1 is limited to -1") << 2 << -7 << -1 << 1;
    QTest::newRow("-1 with nothing selected raises nothing") << -1 << -1 << -1 << 0;
}

void TestControls::radioGroupAssignment()
{
    QFETCH(int, start);
    QFETCH(int, assigned);
    QFETCH(int, expected);
    QFETCH(int, clicks);

    TRadioGroup group;
    group.SetItems(kCapacities);
    // Assigned before the handler is attached, so that reaching the starting state is not
    // recorded.
    group.SetItemIndex(start);
    QList<int> seen;
    group.SetOnClick([&](QObject* sender) {
        QCOMPARE(sender, static_cast<QObject*>(&group));
        // Records the index as read inside the handler, which proves that the group updates its
        // index before it notifies.
        seen.append(group.ItemIndex());
    });

    group.SetItemIndex(assigned);

    QCOMPARE(group.ItemIndex(), expected);
    // The list constructor repeats one value: clicks 1 and expected 3 give { 3 }, while clicks 0
    // gives an empty list whatever the index is.
    QCOMPARE(seen, QList<int>(clicks, expected));
    // With expected at -1 no index matches, so the loop then demands that every button is
    // unchecked.
    for (int index = 0; index < kCapacities.size(); ++index)
        QCOMPARE(group.Button(index)->isChecked(), index == expected);
}

// The target is the item clicked, or the one given the focus before a key is pressed. A disabled
// column of -1 leaves all items enabled.
void TestControls::radioGroupUserInput_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("clicks");

    QTest::newRow("click on another item selects it") << "click" << 0 << 2 << -1 << 2 << 1;
    QTest::newRow("click with nothing selected") << "click" << -1 << 1 << -1 << 1 << 1;
    QTest::newRow("click on the selected item does nothing") << "click" << 1 << 1 << -1 << 1 << 0;
    QTest::newRow("click on a disabled item does nothing") << "click" << 0 << 2 << 2 << 0 << 0;
    QTest::newRow("space on another item selects it") << "space" << 0 << 3 << -1 << 3 << 1;
    QTest::newRow("space on the selected item does nothing") << "space" << 3 << 3 << -1 << 3 << 0;
    QTest::newRow("down arrow moves the selection") << "down" << 0 << 0 << -1 << 1 << 1;
    QTest::newRow("up arrow moves the selection") << "up" << 2 << 2 << -1 << 1 << 1;
    // Item 1 is disabled, so the arrow goes from 0 straight to 2 and still notifies just once,
    // with no stop in between.
    QTest::newRow("down arrow passes a disabled item") << "down" << 0 << 0 << 1 << 2 << 1;
    QTest::newRow("up arrow on the first item does nothing") << "up" << 0 << 0 << -1 << 0 << 0;
}

void TestControls::radioGroupUserInput()
{
    QFETCH(QString, action);
    QFETCH(int, start);
    QFETCH(int, target);
    QFETCH(int, disabled);
    QFETCH(int, expected);
    QFETCH(int, clicks);

    QWidget window;
    auto* group = new TRadioGroup(&window);
    group->setTitle("容量(&Y)");
    group->SetItems(kCapacities);
    group->setGeometry(8, 16, 97, 105);
    group->SetItemIndex(start);
    if (disabled >= 0)
        group->Button(disabled)->setEnabled(false);
    QVERIFY(ShowActive(window));
    QList<int> seen;
    // Attached after the starting index is set and the window is active, so only the user action
    // below is recorded.
    group->SetOnClick([&](QObject*) { seen.append(group->ItemIndex()); });

    QRadioButton* button = group->Button(target);
    if (action == "click") {
        QTest::mouseClick(button, Qt::LeftButton, {}, IndicatorCenter(button));
    } else {
        // Arrow keys move on from the focused button, so the target has to hold the focus before
        // the key is sent.
        button->setFocus();
        QVERIFY(button->hasFocus());
        // Any action other than "click", "space" and "down" is sent as the up arrow, so a new kind
        // of action needs its own branch here.
        const Qt::Key key = action == "space" ? Qt::Key_Space
            : action == "down"                ? Qt::Key_Down
                                              : Qt::Key_Up;
        QTest::keyClick(button, key);
    }

    QCOMPARE(group->ItemIndex(), expected);
    QCOMPARE(seen, QList<int>(clicks, expected));
    for (int index = 0; index < kCapacities.size(); ++index)
        QCOMPARE(group->Button(index)->isChecked(), index == expected);
}

// Qt applies automatic exclusivity only among several buttons, so a plain radio button alone in
// its parent is unchecked by a second click. The group has to keep its single item selected, and
// silently.
void TestControls::radioGroupLoneItemStaysSelected()
{
    QWidget window;
    auto* group = new TRadioGroup(&window);
    group->SetItems({ "cc" });
    group->setGeometry(8, 8, 120, 60);
    group->SetItemIndex(0);
    QVERIFY(ShowActive(window));
    int clicks = 0;
    group->SetOnClick([&](QObject*) { ++clicks; });

    QTest::mouseClick(group->Button(0), Qt::LeftButton, {}, IndicatorCenter(group->Button(0)));

    QCOMPARE(group->ItemIndex(), 0);
    QVERIFY(group->Button(0)->isChecked());
    QCOMPARE(clicks, 0);
}

// The handler's own assignment notifies again before the outer one has finished: index 0 is seen,
// SetItemIndex(3) runs inside, index 3 is seen, and then both calls return. The outer call must
// not put 0 back afterwards, whether it began in code or with a click.
void TestControls::radioGroupHandlerReassigns()
{
    QWidget window;
    auto* group = new TRadioGroup(&window);
    group->SetItems(kCapacities);
    group->setGeometry(8, 16, 97, 105);
    QVERIFY(ShowActive(window));
    QList<int> seen;
    // Item 0 is not allowed: the handler moves on to item 3 inside its own notification.
    group->SetOnClick([&](QObject*) {
        seen.append(group->ItemIndex());
        if (group->ItemIndex() == 0)
            group->SetItemIndex(3);
    });

    group->SetItemIndex(0);
    QCOMPARE(group->ItemIndex(), 3);
    QCOMPARE(seen, (QList<int> { 0, 3 }));

    // The record is emptied but the selection stays at 3, so the click on item 0 is a real change
    // and starts the same chain again.
    seen.clear();
    QTest::mouseClick(group->Button(0), Qt::LeftButton, {}, IndicatorCenter(group->Button(0)));
    QCOMPARE(group->ItemIndex(), 3);
    QCOMPARE(seen, (QList<int> { 0, 3 }));
    for (int index = 0; index < kCapacities.size(); ++index)
        QCOMPARE(group->Button(index)->isChecked(), index == 3);

    // The group still knows item 3 as its checked one: a click on it changes nothing.
    seen.clear();
    QTest::mouseClick(group->Button(3), Qt::LeftButton, {}, IndicatorCenter(group->Button(3)));
    QVERIFY(seen.isEmpty());
    QVERIFY(group->Button(3)->isChecked());
}

// An exception from the handler must pass through SetItemIndex to the code that called it. The new
// selection is made before the handler runs and is not rolled back, so index 1 stays.
void TestControls::radioGroupHandlerErrorReachesCaller()
{
    TRadioGroup group;
    group.SetItems(kCapacities);
    group.SetOnClick([](QObject*) { throw EListError(0); });

    QVERIFY_THROWS_EXCEPTION(EListError, group.SetItemIndex(1));
    QCOMPARE(group.ItemIndex(), 1);
    QVERIFY(group.Button(1)->isChecked());
}

// A click reaches the handler through Qt's event dispatch, which exceptions must not cross. The
// group therefore has to catch the error and hand its text to the reporter, keeping the selection
// the user made.
void TestControls::radioGroupUserErrorIsReported()
{
    // Declared before the window so that it is destroyed after it, which keeps the reporter in
    // place for as long as the controls live.
    ErrorCatcher errors;
    QWidget window;
    auto* group = new TRadioGroup(&window);
    group->SetItems(kCapacities);
    group->setGeometry(8, 16, 97, 105);
    QVERIFY(ShowActive(window));
    int clicks = 0;
    group->SetOnClick([&](QObject*) {
        ++clicks;
        if (group->ItemIndex() == 2)
            throw EToolkitError("候補がありません");
    });

    QTest::mouseClick(group->Button(2), Qt::LeftButton, {}, IndicatorCenter(group->Button(2)));
    QCOMPARE(errors.Messages, QStringList { "候補がありません" });
    QCOMPARE(group->ItemIndex(), 2);

    // A second click shows that the group still works after a failed handler. Index 1 does not
    // throw, so the count of clicks rises to 2 while the list of messages stays at one.
    QTest::mouseClick(group->Button(1), Qt::LeftButton, {}, IndicatorCenter(group->Button(1)));
    QCOMPARE(group->ItemIndex(), 1);
    QCOMPARE(clicks, 2);
    QCOMPARE(errors.Messages.size(), 1);
}

void TestControls::radioGroupAccessKeyFocusesSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("focused");

    QTest::newRow("the selected item") << 2 << 2;
    QTest::newRow("the first item when nothing is selected") << -1 << 0;
}

// Alt+Y comes from the "&Y" in the title. The access key must move the focus alone: with nothing
// selected, item 0 receives the focus but the index stays at -1 and no notification is raised.
void TestControls::radioGroupAccessKeyFocusesSelection()
{
    QFETCH(int, selected);
    QFETCH(int, focused);

    QWidget window;
    auto* other = new QLineEdit(&window);
    other->setGeometry(150, 8, 80, 24);
    auto* group = new TRadioGroup(&window);
    group->setTitle("容量(&Y)");
    group->SetItems(kCapacities);
    group->setGeometry(8, 16, 97, 105);
    group->SetItemIndex(selected);
    QVERIFY(ShowActive(window));
    // Focus an item first, so that Qt's memory of the last focused child cannot pass the test.
    group->Button(3)->setFocus();
    other->setFocus();
    QVERIFY(other->hasFocus());
    int clicks = 0;
    group->SetOnClick([&](QObject*) { ++clicks; });

    // The key goes to the line edit, which holds the focus outside the group, as it would when a
    // user presses it there.
    QTest::keyClick(other, Qt::Key_Y, Qt::AltModifier);

    QVERIFY(group->Button(focused)->hasFocus());
    QCOMPARE(group->ItemIndex(), selected);
    QCOMPARE(clicks, 0);
}

void TestControls::radioGroupSpreadsItems()
{
    QWidget window;
    auto* group = new TRadioGroup(&window);
    group->setTitle("容量(&Y)");
    group->SetItems(kCapacities);
    group->setGeometry(8, 16, 97, 105);
    window.show();
    // Positions are read only once the window is exposed, when the layout has been applied. No
    // input is sent, so the window need not be active.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect area = group->contentsRect();
    const int pitch = group->Button(1)->y() - group->Button(0)->y();
    // Integer division and the subtracted pixel allow for rounding. In an area 84 pixels high the
    // pitch must be at least 20, and since four buttons of that height have to fit inside the
    // area, it cannot be above 21.
    QVERIFY(pitch >= area.height() / 4 - 1);
    QVERIFY(group->Button(0)->y() >= area.top());
    for (int index = 0; index < kCapacities.size(); ++index) {
        QRadioButton* button = group->Button(index);
        QCOMPARE(button->text(), kCapacities.at(index));
        // Equal steps together with a height equal to the pitch mean that the buttons follow each
        // other without gaps or overlaps.
        QCOMPARE(button->y(), group->Button(0)->y() + index * pitch);
        QCOMPARE(button->height(), pitch);
        QVERIFY(button->geometry().bottom() <= area.bottom());
    }
}

// Replacing the items keeps the index while it is still valid: 1 survives a list of two. With a
// list of one it falls to -1, not to the last item as an assignment past the end would. Neither
// case notifies, since the handler is for changes of selection by assignment or by the user.
void TestControls::radioGroupNewItemsKeepValidIndex()
{
    TRadioGroup group;
    group.SetItems(kCapacities);
    group.SetItemIndex(1);
    int clicks = 0;
    group.SetOnClick([&](QObject*) { ++clicks; });

    group.SetItems({ "cc", "ミリリットル" });
    QCOMPARE(group.Items(), (QStringList { "cc", "ミリリットル" }));
    QCOMPARE(group.ItemIndex(), 1);
    QVERIFY(group.Button(1)->isChecked());
    // An index past the last item gives a null pointer, so callers can test for it.
    QCOMPARE(group.Button(2), nullptr);

    group.SetItems({ "疎" });
    QCOMPARE(group.ItemIndex(), -1);
    QVERIFY(!group.Button(0)->isChecked());
    QCOMPARE(clicks, 0);
}

// An index of -1 stands for no checked button, before or after the assignment. Only a change from
// unchecked to checked notifies.
void TestControls::radioButtonAssignment_data()
{
    QTest::addColumn<int>("checkedBefore");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("checkedAfter");
    QTest::addColumn<bool>("notified");

    QTest::newRow("checking an unchecked button unchecks the other") << 0 << 2 << true << 2 << true;
    QTest::newRow("checking with none checked") << -1 << 1 << true << 1 << true;
    QTest::newRow("checking the checked button raises nothing") << 1 << 1 << true << 1 << false;
    // Qt ignores setChecked(false) on the checked button of an exclusive set, so SetChecked(false)
    // has to get round that to leave none checked.
    QTest::newRow("unchecking the checked button really unchecks it")
        << 1 << 1 << false << -1 << false;
    QTest::newRow("unchecking an unchecked button raises nothing") << 1 << 0 << false << 1 << false;
}

void TestControls::radioButtonAssignment()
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
    plain->setAutoExclusive(false);
    if (checkedBefore >= 0)
        buttons.at(checkedBefore)->SetChecked(true);
    // This has to follow the assignment above: SetChecked(true) unchecks the plain sibling too, so
    // in the other order it would start unchecked and the last check would have nothing to show.
    plain->setChecked(checkedBefore >= 0);
    for (int index = 0; index < buttons.size(); ++index) {
        // The index is captured by value because the loop variable changes and ends, while the two
        // lists are captured by reference and outlive the assignment below.
        buttons.at(index)->SetOnClick([&clicks, &buttons, index](QObject* sender) {
            QCOMPARE(sender, static_cast<QObject*>(buttons.at(index)));
            // The button must already be checked when its handler runs, so that handlers can rely
            // on Checked().
            QVERIFY(buttons.at(index)->Checked());
            clicks.append(index);
        });
    }

    buttons.at(target)->SetChecked(value);

    for (int index = 0; index < buttons.size(); ++index)
        QCOMPARE(buttons.at(index)->Checked(), index == checkedAfter);
    QCOMPARE(clicks, notified ? QList<int> { target } : QList<int> {});
    if (notified)
        QVERIFY(!plain->isChecked());
}

void TestControls::radioButtonUserInput_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("checkedAfter");

    // Button 1 is checked at the start.
    QTest::newRow("click on an unchecked button") << "click" << 2 << true << 2;
    QTest::newRow("click on the checked button does nothing") << "click" << 1 << true << 1;
    QTest::newRow("click on a disabled button does nothing") << "click" << 0 << false << 1;
    QTest::newRow("space on an unchecked button") << "space" << 0 << true << 0;
    QTest::newRow("down arrow from the checked button") << "down" << 1 << true << 2;
}

void TestControls::radioButtonUserInput()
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
    buttons.at(1)->SetChecked(true);
    // The handlers are attached before button 1 is checked, so that assignment was recorded and
    // has to be dropped here.
    clicks.clear();
    buttons.at(target)->setEnabled(enabled);
    QVERIFY(ShowActive(window));

    TRadioButton* button = buttons.at(target);
    if (action == "click") {
        QTest::mouseClick(button, Qt::LeftButton, {}, IndicatorCenter(button));
    } else {
        button->setFocus();
        // Every action except "click" and "space" is sent as the down arrow.
        QTest::keyClick(button, action == "space" ? Qt::Key_Space : Qt::Key_Down);
    }

    for (int index = 0; index < buttons.size(); ++index)
        QCOMPARE(buttons.at(index)->Checked(), index == checkedAfter);
    // Button 1 is checked from the start, so ending with 1 also means that nothing happened and no
    // click is expected. A row that leaves button 1 and comes back to it could not be told apart
    // here.
    QCOMPARE(clicks, checkedAfter == 1 ? QList<int> {} : QList<int> { checkedAfter });
}

void TestControls::radioButtonEnabledLeavesChecked()
{
    QWidget parent;
    auto* button = new TRadioButton("50cc", &parent);
    new TRadioButton("100cc", &parent);
    int clicks = 0;
    button->SetOnClick([&](QObject*) { ++clicks; });
    button->SetChecked(true);

    button->setEnabled(false);
    QVERIFY(button->Checked());
    button->setEnabled(true);
    QVERIFY(button->Checked());
    // The single notification is the one from SetChecked(true); disabling and enabling the button
    // add none.
    QCOMPARE(clicks, 1);
}

// The nested notification runs to its end inside the first one, so "20" falls between the two
// entries of the 10cc handler. By then the 10cc button is already unchecked, which the last entry
// shows as 0, and the outer call must not check it again when it returns.
void TestControls::radioButtonHandlerChecksSibling()
{
    QWidget parent;
    auto* ten = new TRadioButton("10cc", &parent);
    auto* twenty = new TRadioButton("20cc", &parent);
    QStringList order;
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

// Qt derives the role of a checkable button from its automatic exclusivity and announces a check
// box when that is off. Checking and then unchecking comes first, so that any exclusivity lifted
// on the way must be back before the role is read.
void TestControls::radioButtonsAnnouncedAsRadioButtons()
{
    QWidget parent;
    auto* button = new TRadioButton("1cc", &parent);
    new TRadioButton("2cc", &parent);
    auto* group = new TRadioGroup(&parent);
    group->SetItems(kCapacities);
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

void TestControls::spinEditAssignment_data()
{
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");

    QTest::newRow("inside the bounds") << 0 << 200 << 100 << 150 << "150" << 1;
    QTest::newRow("above MaxValue is limited") << 0 << 200 << 100 << 300 << "200" << 1;
    QTest::newRow("below MinValue is limited") << 10 << 200 << 100 << -5 << "10" << 1;
    // Equal bounds switch the limit off, so 1900 passes although both bounds are 0.
    QTest::newRow("equal bounds do not limit") << 0 << 0 << 100 << 1900 << "1900" << 1;
    QTest::newRow("equal text raises nothing") << 0 << 200 << 100 << 100 << "100" << 0;
    // 900 becomes 200, which is the text already shown, so the comparison after the limit finds no
    // change.
    QTest::newRow("limited to the current text raises nothing")
        << 0 << 200 << 200 << 900 << "200" << 0;
    QTest::newRow("negative number") << -50 << 50 << 0 << -20 << "-20" << 1;
}

void TestControls::spinEditAssignment()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(int, start);
    QFETCH(int, assigned);
    QFETCH(QString, text);
    QFETCH(int, changes);

    TSpinEdit edit;
    // Wide bounds let each row's starting value in unaltered. The row's own bounds follow, and as
    // setting bounds leaves the text alone, the start survives until the assignment under test.
    edit.SetMinValue(-1000);
    edit.SetMaxValue(1000);
    edit.SetValue(start);
    edit.SetMinValue(minValue);
    edit.SetMaxValue(maxValue);
    QStringList seen;
    edit.SetOnChange([&](QObject*) { seen.append(edit.Text()); });

    edit.SetValue(assigned);

    QCOMPARE(edit.Text(), text);
    QCOMPARE(seen, QStringList(changes, text));
}

// Bounds act on the next assignment, step or loss of focus, not on the text already there. So 1900
// stays when MaxValue drops to 200, and also when MinValue goes to 2500 and lies above MaxValue.
void TestControls::spinEditBoundsChangeNothing()
{
    TSpinEdit edit;
    QCOMPARE(edit.Text(), "0");
    QCOMPARE(edit.Increment(), 1);
    edit.SetMaxValue(2000);
    edit.SetValue(1900);
    int changes = 0;
    edit.SetOnChange([&](QObject*) { ++changes; });

    edit.SetMaxValue(200);
    edit.SetMinValue(0);
    QCOMPARE(edit.Text(), "1900");
    QCOMPARE(edit.Value(), 1900);
    edit.SetMinValue(2500);
    QCOMPARE(edit.Text(), "1900");
    QCOMPARE(changes, 0);
}

void TestControls::spinEditReading_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    // MinValue is 7 and MaxValue 200 throughout.
    QTest::newRow("digits") << "150" << 150;
    QTest::newRow("beyond MaxValue reads unlimited") << "300" << 300;
    QTest::newRow("below MinValue reads unlimited") << "3" << 3;
    QTest::newRow("negative") << "-40" << -40;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("empty reads MinValue") << "" << 7;
    QTest::newRow("lone minus reads MinValue") << "-" << 7;
    QTest::newRow("largest 32-bit number") << "2147483647" << 2147483647;
    // One more than the largest int cannot be held, so it counts as unreadable and gives MinValue,
    // just like an empty field.
    QTest::newRow("beyond 32 bits reads MinValue") << "2147483648" << 7;
    QTest::newRow("full-width digits become digits") << "１２" << 12;
}

void TestControls::spinEditReading()
{
    QFETCH(QString, typed);
    QFETCH(int, value);

    SpinFixture fixture;
    fixture.Edit->SetMaxValue(200);
    fixture.Edit->SetValue(50);
    // A MinValue other than 0 tells the fallback for unreadable text apart from a plain zero.
    fixture.Edit->SetMinValue(7);
    QVERIFY(fixture.Focus());

    fixture.TypeOver(typed);

    QCOMPARE(fixture.Edit->Value(), value);
    QCOMPARE(fixture.Edit->Value(), value); // reading limits nothing and changes nothing
}

void TestControls::spinEditTyping()
{
    SpinFixture fixture;
    fixture.Edit->SetMaxValue(2000);
    fixture.Edit->SetValue(1900);
    QVERIFY(fixture.Focus());
    fixture.Changes = 0;

    // Replacing "1900" with "1" counts as one change, not as a deletion followed by an insertion.
    // Each later key adds one: "12" and "125" bring the count to 3, and three Backspaces bring it
    // to 6.
    fixture.TypeOver("1");
    QCOMPARE(fixture.Edit->Text(), "1");
    QCOMPARE(fixture.Changes, 1);

    QTest::keyClicks(fixture.Edit, "25");
    QCOMPARE(fixture.Edit->Text(), "125");
    QCOMPARE(fixture.Changes, 3);

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(fixture.Edit, Qt::Key_Backspace);
    QCOMPARE(fixture.Edit->Text(), "");
    QCOMPARE(fixture.Changes, 6);
    // The empty field reads as MinValue, which is 0 here as the test never sets it.
    QCOMPARE(fixture.Edit->Value(), 0);
}

void TestControls::spinEditRejectsLetters()
{
    SpinFixture fixture;
    fixture.Edit->SetValue(42);
    QVERIFY(fixture.Focus());
    fixture.Changes = 0;

    // None of these four characters may enter the field or notify. The 4 typed at the start is
    // accepted and turns "42" into "442", while a minus at the end is refused because a sign can
    // only lead.
    QTest::keyClicks(fixture.Edit, "a.x ");
    QTest::keyClick(fixture.Edit, Qt::Key_Home);
    QTest::keyClicks(fixture.Edit, "4");
    QTest::keyClick(fixture.Edit, Qt::Key_End);
    QTest::keyClicks(fixture.Edit, "-");

    QCOMPARE(fixture.Edit->Text(), "442");
    QCOMPARE(fixture.Changes, 1);
}

// A value beyond MaxValue is accepted while the user is still editing, and Value() reports it
// unlimited. Only the loss of focus limits it, which changes the text from "300" to "200" and so
// notifies a second time.
void TestControls::spinEditPasteKeptUntilExit()
{
    SpinFixture fixture;
    fixture.Edit->SetMaxValue(200);
    fixture.Edit->SetValue(100);
    QVERIFY(fixture.Focus());
    fixture.Changes = 0;

    QGuiApplication::clipboard()->setText("300");
    fixture.Edit->selectAll();
    QTest::keyClick(fixture.Edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fixture.Edit->Text(), "300");
    QCOMPARE(fixture.Edit->Value(), 300);
    QCOMPARE(fixture.Changes, 1);

    fixture.Other->setFocus();
    QCOMPARE(fixture.Edit->Text(), "200");
    QCOMPARE(fixture.Changes, 2);
}

void TestControls::spinEditExit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    // MinValue 10, MaxValue 200.
    QTest::newRow("above MaxValue is limited") << "250"
                                               << "200";
    QTest::newRow("below MinValue is limited") << "-5"
                                               << "10";
    // The number 50 is within the bounds, so the text keeps its leading zero: leaving the field
    // rewrites only a value that has to be limited.
    QTest::newRow("inside the bounds stays as typed") << "050"
                                                      << "050";
    QTest::newRow("empty reads MinValue and stays empty") << ""
                                                          << "";
    QTest::newRow("lone minus stays") << "-"
                                      << "-";
}

void TestControls::spinEditExit()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);

    SpinFixture fixture;
    fixture.Edit->SetMaxValue(200);
    fixture.Edit->SetMinValue(10);
    fixture.Edit->SetValue(100);
    QVERIFY(fixture.Focus());
    fixture.TypeOver(typed);
    // Setup and typing have already notified. For "250" the assignment of 100 gives one change and
    // the three keys three more, so this is 4 and leaving the field makes it 5. Where the text
    // stays as typed, leaving must add nothing.
    const int changesBefore = fixture.Changes;

    fixture.Other->setFocus();

    QCOMPARE(fixture.Edit->Text(), text);
    QCOMPARE(fixture.Changes, changesBefore + (text == typed ? 0 : 1));
}

void TestControls::spinEditStepKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    // Increment 20, MinValue 0, MaxValue 200.
    QTest::newRow("up adds the increment") << int(Qt::Key_Up) << "40"
                                           << "60";
    QTest::newRow("down subtracts the increment") << int(Qt::Key_Down) << "40"
                                                  << "20";
    // A plain Qt spin box moves ten steps on the page keys; this control moves a single one.
    QTest::newRow("page up adds one increment") << int(Qt::Key_PageUp) << "40"
                                                << "60";
    QTest::newRow("page down subtracts one increment") << int(Qt::Key_PageDown) << "40"
                                                       << "20";
    QTest::newRow("up stops at MaxValue") << int(Qt::Key_Up) << "190"
                                          << "200";
    QTest::newRow("down stops at MinValue") << int(Qt::Key_Down) << "5"
                                            << "0";
    // The step starts from the unlimited value: 300 plus 20 is 320, which is then limited to 200.
    // Stepping up can therefore lower the number.
    QTest::newRow("up from beyond MaxValue comes back to it") << int(Qt::Key_Up) << "300"
                                                              << "200";
    // Empty text reads as MinValue 0, and the increment is added to that, which gives 20.
    QTest::newRow("up from empty starts at MinValue") << int(Qt::Key_Up) << ""
                                                      << "20";
}

void TestControls::spinEditStepKeys()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, text);

    SpinFixture fixture;
    fixture.Edit->SetMaxValue(200);
    fixture.Edit->SetIncrement(20);
    QVERIFY(fixture.Focus());
    fixture.TypeOver(typed);
    fixture.Changes = 0;

    QTest::keyClick(fixture.Edit, Qt::Key(key));

    QCOMPARE(fixture.Edit->Text(), text);
    // A step notifies once even where the limit cuts it short, as from 190 through 210 to 200.
    QCOMPARE(fixture.Changes, 1);
}

void TestControls::spinEditStepButtons()
{
    SpinFixture fixture;
    fixture.Edit->SetMaxValue(200);
    fixture.Edit->SetIncrement(10);
    fixture.Edit->SetValue(100);
    QVERIFY(fixture.Focus());
    fixture.Changes = 0;

    QTest::mouseClick(
        fixture.Edit, Qt::LeftButton, {}, SpinButtonCenter(fixture.Edit, QStyle::SC_SpinBoxUp));
    QCOMPARE(fixture.Edit->Text(), "110");
    QTest::mouseClick(
        fixture.Edit, Qt::LeftButton, {}, SpinButtonCenter(fixture.Edit, QStyle::SC_SpinBoxDown));
    QTest::mouseClick(
        fixture.Edit, Qt::LeftButton, {}, SpinButtonCenter(fixture.Edit, QStyle::SC_SpinBoxDown));
    // One click up and two down give 100, 110, 100 and 90, so three changes in all.
    QCOMPARE(fixture.Edit->Text(), "90");
    QCOMPARE(fixture.Changes, 3);
}

void TestControls::spinEditHandlerReassigns()
{
    // The upper end's rule: raise by one step of 20 until the value reaches 121.
    TSpinEdit edit;
    edit.SetMaxValue(2000);
    QStringList seen;
    // Each SetValue in the handler notifies before it returns, so the calls nest. From 1, six
    // steps of 20 lead to 121, where the condition ends the chain. As the outer calls return, none
    // of them may write back its older value.
    edit.SetOnChange([&](QObject*) {
        seen.append(edit.Text());
        if (edit.Value() < 121)
            edit.SetValue(edit.Value() + 20);
    });

    edit.SetValue(1);

    QCOMPARE(edit.Text(), "121");
    QCOMPARE(seen, (QStringList { "1", "21", "41", "61", "81", "101", "121" }));
}

void TestControls::spinEditTypedValueCorrectedAtOnce()
{
    SpinFixture fixture;
    fixture.Edit->SetMaxValue(200);
    fixture.Edit->SetValue(200);
    QVERIFY(fixture.Focus());
    QStringList seen;
    // Replaces the fixture's counting handler, so this test relies on the list alone.
    fixture.Edit->SetOnChange([&](QObject*) {
        seen.append(fixture.Edit->Text());
        if (fixture.Edit->Value() < 121)
            fixture.Edit->SetValue(fixture.Edit->Value() + 20);
    });

    fixture.TypeOver("1");
    QCOMPARE(fixture.Edit->Text(), "121");
    QCOMPARE(seen, (QStringList { "1", "21", "41", "61", "81", "101", "121" }));

    // The field goes on from the corrected text.
    seen.clear();
    // Backspace removes the last digit of "121", which needs the cursor to stand at the end after
    // the correction. The remaining 12 is below 121, so the rule climbs again: 12 plus six steps
    // of 20 is 132.
    QTest::keyClick(fixture.Edit, Qt::Key_Backspace);
    QCOMPARE(fixture.Edit->Text(), "132");
    QCOMPARE(seen, (QStringList { "12", "32", "52", "72", "92", "112", "132" }));
}

void TestControls::spinEditDeepNesting()
{
    // About a thousand levels, as the lower end's rule reaches at 1000 cc and a 1 cc step.
    TSpinEdit edit;
    edit.SetMaxValue(1000);
    int changes = 0;
    edit.SetOnChange([&](QObject*) {
        ++changes;
        // Without this condition the chain would run on until the limit at MinValue stopped it. As
        // it is, each value from 1000 down to 0 notifies once, 1001 in all, and every call is
        // still on the stack when 0 is reached, so SetValue must stay light on stack space.
        if (edit.Value() > 0)
            edit.SetValue(edit.Value() - 1);
    });

    edit.SetValue(1000);

    QCOMPARE(edit.Text(), "0");
    QCOMPARE(changes, 1001);
}

// As with the radio group, the error passes through the assignment to its caller, and the text set
// before the handler ran stays in place.
void TestControls::spinEditHandlerErrorReachesCaller()
{
    TSpinEdit edit;
    edit.SetOnChange([](QObject*) { throw EToolkitError("範囲がありません"); });

    QVERIFY_THROWS_EXCEPTION(EToolkitError, edit.SetValue(5));
    QCOMPARE(edit.Text(), "5");
}

void TestControls::spinEditUserErrorIsReported()
{
    ErrorCatcher errors;
    SpinFixture fixture;
    QVERIFY(fixture.Focus());
    // This handler replaces the fixture's, so it counts the changes itself, and does so before it
    // may throw. Only the exact text "7" fails; the "75" that follows does not.
    fixture.Edit->SetOnChange([&](QObject*) {
        ++fixture.Changes;
        if (fixture.Edit->Text() == "7")
            throw EToolkitError("範囲がありません");
    });

    fixture.TypeOver("7");
    QCOMPARE(errors.Messages, QStringList { "範囲がありません" });
    QCOMPARE(fixture.Edit->Text(), "7");

    // The cursor and the text must have survived the error, so the next digit is appended and
    // notifies as usual.
    QTest::keyClicks(fixture.Edit, "5");
    QCOMPARE(fixture.Edit->Text(), "75");
    QCOMPARE(fixture.Changes, 2);
    QCOMPARE(errors.Messages.size(), 1);
}

void TestControls::spinEditAccessibility()
{
    TSpinEdit edit;
    edit.SetMaxValue(200);
    edit.SetValue(42);
    int changes = 0;
    edit.SetOnChange([&](QObject*) { ++changes; });

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::SpinBox);
    QCOMPARE(accessible->text(QAccessible::Value), "42");
    QAccessibleValueInterface* value = accessible->valueInterface();
    // Qt returns null here for an object that offers no numeric value, so this is checked before
    // the reads below.
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 42);
    QCOMPARE(value->maximumValue().toInt(), 200);

    // A value set by an assistive tool is an assignment like any other: limited, notified.
    value->setCurrentValue(300);
    QCOMPARE(edit.Text(), "200");
    QCOMPARE(changes, 1);
}

// Supplies a main function that creates the QApplication the widgets need and runs the test class.
// The moc file has to be included after it because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
