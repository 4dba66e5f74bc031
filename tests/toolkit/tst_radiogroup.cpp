/*
 * Drives a TRadioGroup by assignments in code, clicks, keys and tab moves, and compares the item
 * index, the checked buttons, the focus and the notifications with what is expected. Most tests
 * come in pairs: a function ending in _data fills a table, and Qt Test runs its namesake once for
 * each row, which fetches the columns by name. Tests that send input put the group in a window and
 * wait for ShowActive first, because focus and keys depend on an active window. Where a starting
 * index is set, the handler is attached after it, so that set-up adds nothing to the recorded
 * notifications.
 */
#include "ControlInput.h"
#include "ErrorCatcher.h"
#include "Errors.h"
#include "RadioGroup.h"

#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Four items, so the valid indexes run from 0 to 3 and the tables below count on 3 as the last.
// The shorter names begin with a space, which spreadsItems expects to find unchanged in the button
// texts.
const QStringList kCapacities { " 100cc", " 200cc", " 500cc", "1000cc" };

// The capacities' group between two fields, in a window not yet shown; the group's handler
// notes each index it is given.
struct TGroupWindow
{
    // Has to stay the first member: the initialisers below take its address as parent, and members
    // are built in the order they are declared. As the parent it also deletes the fields and the
    // group, so the struct frees nothing itself.
    QWidget Window;
    QLineEdit* Before = new QLineEdit(&Window);
    TRadioGroup* Group = new TRadioGroup(&Window);
    QLineEdit* After = nullptr;
    // One entry for each call of the handler, holding the index the group reported at that moment.
    // An empty list means that no notification came.
    QList<int> Clicks;

    explicit TGroupWindow(int selected)
    {
        Before->setGeometry(150, 8, 80, 24);
        Group->setTitle("容量(&Y)");
        Group->SetItems(kCapacities);
        Group->setGeometry(8, 16, 97, 105);
        // After the items, so that it follows them in the tab order.
        After = new QLineEdit(&Window);
        After->setGeometry(150, 40, 80, 24);
        Group->SetItemIndex(selected);
        // The lambda keeps this, which stays valid because the QWidget member makes the struct
        // impossible to copy or move.
        Group->SetOnClick([this](QObject*) { Clicks.append(Group->ItemIndex()); });
    }
};

} // namespace

// The class has no data members and no init slot: each test builds its own group, so none depends
// on what another left behind or on the order they run in.
class TestRadioGroup : public QObject
{
    Q_OBJECT

private slots:
    void assignment_data();
    void assignment();
    void userInput_data();
    void userInput();
    void loneItemStaysSelected();
    void handlerReassigns();
    void handlerErrorReachesCaller();
    void userErrorIsReported();
    void accessKeyFocusesSelection_data();
    void accessKeyFocusesSelection();
    void tabStopsAtTheSelection_data();
    void tabStopsAtTheSelection();
    void spreadsItems();
    void newItemsKeepValidIndex();
    void arrowKeysPassHiddenItems_data();
    void arrowKeysPassHiddenItems();
    void arrowKeysRightToLeft_data();
    void arrowKeysRightToLeft();
    void tabStopFollowsAnEnabledChangeElsewhere_data();
    void tabStopFollowsAnEnabledChangeElsewhere();
};

// start is assigned before the handler is attached and assigned after it; clicks is the number of
// notifications the second assignment should bring.
void TestRadioGroup::assignment_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("assigned");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("clicks");

    QTest::newRow("none to 1 selects and notifies") << -1 << 1 << 1 << 1;
    QTest::newRow("1 to 3 moves the selection") << 1 << 3 << 3 << 1;
    QTest::newRow("equal index raises nothing") << 2 << 2 << 2 << 0;
    // 9 is cut to 3, which differs from the current 0, so one notification comes and the handler
    // reads 3, not 9.
    QTest::newRow("index past the items is limited to the last") << 0 << 9 << 3 << 1;
    // 4 is cut to 3 first and only then compared with the current 3. Comparing before cutting
    // would raise a notification for a selection that did not move.
    QTest::newRow("limited index equal to the current raises nothing") << 3 << 4 << 3 << 0;
    QTest::newRow("-1 unchecks all and notifies") << 2 << -1 << -1 << 1;
    QTest::newRow("below -1 is limited to -1") << 2 << -7 << -1 << 1;
    QTest::newRow("-1 with nothing selected raises nothing") << -1 << -1 << -1 << 0;
}

void TestRadioGroup::assignment()
{
    QFETCH(int, start);
    QFETCH(int, assigned);
    QFETCH(int, expected);
    QFETCH(int, clicks);

    // The group is neither shown nor given a parent: assignment in code has to work without a
    // window.
    TRadioGroup group;
    group.SetItems(kCapacities);
    group.SetItemIndex(start);
    QList<int> seen;
    group.SetOnClick([&](QObject* sender) {
        // A mismatch returns from the lambda only: the failure is recorded, the index is not
        // appended and the test itself goes on. The cast gives both sides of the comparison one
        // type.
        QCOMPARE(sender, static_cast<QObject*>(&group));
        seen.append(group.ItemIndex());
    });

    group.SetItemIndex(assigned);

    QCOMPARE(group.ItemIndex(), expected);
    // The list holds clicks copies of expected. The comparison thus covers the count and also that
    // the index was already the final one when the handler ran; with clicks 0 the list is empty.
    QCOMPARE(seen, QList<int>(clicks, expected));
    // Looks at every button, so a second checked one would fail the test. With expected -1 no
    // index matches and all have to be unchecked.
    for (int index = 0; index < kCapacities.size(); ++index)
        QCOMPARE(group.Button(index)->isChecked(), index == expected);
}

// target is the button that gets the action, not the one that should end up selected, and disabled
// is -1 when all items stay enabled.
void TestRadioGroup::userInput_data()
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
    // Down goes from 0 over the disabled 1 to 2 and brings one notification: the item passed on
    // the way raises none.
    QTest::newRow("down arrow passes a disabled item") << "down" << 0 << 0 << 1 << 2 << 1;
    // The arrows do not wrap round: Up on item 0 stays there instead of going to 3, and Down on
    // item 3 does not come back to 0.
    QTest::newRow("up arrow on the first item does nothing") << "up" << 0 << 0 << -1 << 0 << 0;
    QTest::newRow("down arrow on the last item does nothing") << "down" << 3 << 3 << -1 << 3 << 0;
    QTest::newRow("right arrow moves like down") << "right" << 1 << 1 << -1 << 2 << 1;
    QTest::newRow("left arrow moves like up") << "left" << 1 << 1 << -1 << 0 << 1;
    QTest::newRow("up arrow passes a disabled item") << "up" << 2 << 2 << 1 << 0 << 1;
    // The index is -1 while item 1 has the focus. The arrow counts from the focused button, so 1
    // leads to 2; counting from the index would select 0.
    QTest::newRow("down arrow from a focused item that is not selected selects the next")
        << "down" << -1 << 1 << -1 << 2 << 1;
    QTest::newRow("down arrow past the last enabled item does nothing")
        << "down" << 2 << 2 << 3 << 2 << 0;
}

void TestRadioGroup::userInput()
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
    group->SetOnClick([&](QObject*) { seen.append(group->ItemIndex()); });

    QRadioButton* button = group->Button(target);
    if (action == "click") {
        ClickIndicator(button);
    } else {
        // The handler is already attached, so an item selected by the focus alone would show up in
        // seen. A disabled button would refuse the focus, so rows with a key need an enabled
        // target.
        button->setFocus();
        QVERIFY(button->hasFocus());
        const QHash<QString, Qt::Key> keys { { "space", Qt::Key_Space }, { "down", Qt::Key_Down },
            { "up", Qt::Key_Up }, { "right", Qt::Key_Right }, { "left", Qt::Key_Left } };
        // An action without an entry in the table would yield a key of 0 instead of an error, so a
        // new key action needs an entry above.
        QTest::keyClick(button, keys.value(action));
        // The focus goes with the selection, and stays where nothing moved.
        QVERIFY(group->Button(expected)->hasFocus());
    }

    QCOMPARE(group->ItemIndex(), expected);
    QCOMPARE(seen, QList<int>(clicks, expected));
    for (int index = 0; index < kCapacities.size(); ++index)
        QCOMPARE(group->Button(index)->isChecked(), index == expected);
}

// With one item there is no other button to take over the selection. A click on it must leave it
// checked rather than switch it off, and must not notify.
void TestRadioGroup::loneItemStaysSelected()
{
    QWidget window;
    auto* group = new TRadioGroup(&window);
    group->SetItems({ "cc" });
    group->setGeometry(8, 8, 120, 60);
    group->SetItemIndex(0);
    QVERIFY(ShowActive(window));
    int clicks = 0;
    group->SetOnClick([&](QObject*) { ++clicks; });

    ClickIndicator(group->Button(0));

    QCOMPARE(group->ItemIndex(), 0);
    QVERIFY(group->Button(0)->isChecked());
    QCOMPARE(clicks, 0);
}

void TestRadioGroup::handlerReassigns()
{
    QWidget window;
    auto* group = new TRadioGroup(&window);
    group->SetItems(kCapacities);
    group->setGeometry(8, 16, 97, 105);
    QVERIFY(ShowActive(window));
    QList<int> seen;
    // Item 0 is not allowed: the handler moves on to item 3 inside its own notification.
    group->SetOnClick([&](QObject*) {
        // Noted before the reassignment, because the nested notification adds its own entry. The
        // other way round the list would read 3, 3 instead of 0, 3.
        seen.append(group->ItemIndex());
        if (group->ItemIndex() == 0)
            group->SetItemIndex(3);
    });

    // Assigning 0 runs the handler, which assigns 3 and so runs again inside its own call. The
    // inner run sees 3, assigns nothing more, and both calls return.
    group->SetItemIndex(0);
    QCOMPARE(group->ItemIndex(), 3);
    QCOMPARE(seen, (QList<int> { 0, 3 }));

    seen.clear();
    // The same path from a click while 3 is selected. The index ends where it began, so the loop
    // over the buttons is what shows that button 0 did not stay checked.
    ClickIndicator(group->Button(0));
    QCOMPARE(group->ItemIndex(), 3);
    QCOMPARE(seen, (QList<int> { 0, 3 }));
    for (int index = 0; index < kCapacities.size(); ++index)
        QCOMPARE(group->Button(index)->isChecked(), index == 3);

    // The group still knows item 3 as its checked one: a click on it changes nothing.
    seen.clear();
    ClickIndicator(group->Button(3));
    QVERIFY(seen.isEmpty());
    QVERIFY(group->Button(3)->isChecked());
}

void TestRadioGroup::handlerErrorReachesCaller()
{
    TRadioGroup group;
    group.SetItems(kCapacities);
    group.SetOnClick([](QObject*) { throw EListError(0); });

    // The handler's exception passes out through SetItemIndex to the calling code. The change is
    // made before the notification and is not taken back: index and button both stay at 1.
    QVERIFY_THROWS_EXCEPTION(EListError, group.SetItemIndex(1));
    QCOMPARE(group.ItemIndex(), 1);
    QVERIFY(group.Button(1)->isChecked());
}

void TestRadioGroup::userErrorIsReported()
{
    // Built before the window and therefore destroyed after it, so it is in place for as long as
    // the group exists.
    TErrorCatcher catcher;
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

    // A click has no calling code in the test that could catch the exception. The message arrives
    // in catcher.Errors instead, and the selection stays on 2.
    ClickIndicator(group->Button(2));
    QCOMPARE(catcher.Errors, QStringList { "候補がありません" });
    QCOMPARE(group->ItemIndex(), 2);

    // The group goes on working after the error: this click runs the handler a second time, and
    // the list of errors keeps its one entry.
    ClickIndicator(group->Button(1));
    QCOMPARE(group->ItemIndex(), 1);
    QCOMPARE(clicks, 2);
    QCOMPARE(catcher.Errors.size(), 1);
}

void TestRadioGroup::accessKeyFocusesSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("focused");

    QTest::newRow("the selected item") << 2 << 2;
    QTest::newRow("the first item when nothing is selected") << -1 << 0;
}

void TestRadioGroup::accessKeyFocusesSelection()
{
    QFETCH(int, selected);
    QFETCH(int, focused);

    QWidget window;
    auto* other = new QLineEdit(&window);
    other->setGeometry(150, 8, 80, 24);
    auto* group = new TRadioGroup(&window);
    // The ampersand makes Y the access key of the title, so that Alt+Y pressed in the other field
    // leads into the group.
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

    QTest::keyClick(other, Qt::Key_Y, Qt::AltModifier);

    QVERIFY(group->Button(focused)->hasFocus());
    // Focus that arrives by the access key selects nothing. In the row with -1, item 0 has the
    // focus while the index is still -1.
    QCOMPARE(group->ItemIndex(), selected);
    QCOMPARE(clicks, 0);
}

void TestRadioGroup::tabStopsAtTheSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<int>("assigned"); // in code, once the focus has left; -2 for none
    QTest::addColumn<int>("stop");

    QTest::newRow("the selected item") << 2 << -1 << -2 << 2;
    QTest::newRow("the first item when nothing is selected") << -1 << -1 << -2 << 0;
    QTest::newRow("the first enabled item when nothing is selected") << -1 << 0 << -2 << 1;
    // Item 2 is selected but cannot take the focus, so the stop falls back to item 0.
    QTest::newRow("the first item when the selected one is disabled") << 2 << 2 << -2 << 0;
    QTest::newRow("an item selected in code") << 1 << -1 << 3 << 3;
    // The selection was 1 and item 3 had the focus last, yet once -1 is assigned the stop is
    // neither of them but the first item.
    QTest::newRow("the first item once the selection is dropped in code") << 1 << -1 << -1 << 0;
}

// The group is one stop of the tab order, on its selection: Tab enters it there and leaves it
// with the next press, both ways.
void TestRadioGroup::tabStopsAtTheSelection()
{
    QFETCH(int, selected);
    QFETCH(int, disabled);
    QFETCH(int, assigned);
    QFETCH(int, stop);

    QWidget window;
    auto* before = new QLineEdit(&window);
    before->setGeometry(150, 8, 80, 24);
    auto* group = new TRadioGroup(&window);
    group->setTitle("容量(&Y)");
    group->SetItems(kCapacities);
    group->setGeometry(8, 16, 97, 105);
    auto* after = new QLineEdit(&window);
    after->setGeometry(150, 40, 80, 24);
    group->SetItemIndex(selected);
    if (disabled >= 0)
        group->Button(disabled)->setEnabled(false);
    QVERIFY(ShowActive(window));
    // Focus another item first: Qt's own rule would make the one focused last the stop.
    group->Button(3)->setFocus();
    before->setFocus();
    // -1 is a real assignment here, one that drops the selection. Hence the comparison with -1
    // rather than 0, and a separate number for no assignment.
    if (assigned >= -1)
        group->SetItemIndex(assigned);
    // Read back from the group because either selected or assigned may have set it. Tabbing
    // through the group must leave it alone.
    const int index = group->ItemIndex();
    int clicks = 0;
    group->SetOnClick([&](QObject*) { ++clicks; });

    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(group->Button(stop)->hasFocus());
    // If the group had a second stop, this Tab would land on another item and the check on the
    // field after it would fail.
    QTest::keyClick(group->Button(stop), Qt::Key_Tab);
    QVERIFY(after->hasFocus());
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, together with the Shift modifier.
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(group->Button(stop)->hasFocus());
    QTest::keyClick(group->Button(stop), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(before->hasFocus());
    QCOMPARE(group->ItemIndex(), index);
    QCOMPARE(clicks, 0);
}

void TestRadioGroup::spreadsItems()
{
    QWidget window;
    auto* group = new TRadioGroup(&window);
    group->setTitle("容量(&Y)");
    group->SetItems(kCapacities);
    group->setGeometry(8, 16, 97, 105);
    window.show();
    // Qt holds back the resize event of a hidden widget until it is shown, so positions are read
    // only after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect area = group->contentsRect();
    const int pitch = group->Button(1)->y() - group->Button(0)->y();
    // The four items share the height of the contents, with one pixel allowed for rounding: a
    // height of 80 asks for a pitch of at least 19.
    QVERIFY(pitch >= area.height() / 4 - 1);
    QVERIFY(group->Button(0)->y() >= area.top());
    for (int index = 0; index < kCapacities.size(); ++index) {
        QRadioButton* button = group->Button(index);
        QCOMPARE(button->text(), kCapacities.at(index));
        // Each item sits at an exact multiple of the pitch, and the height checked next equals the
        // pitch, so the rows meet without gaps or overlaps.
        QCOMPARE(button->y(), group->Button(0)->y() + index * pitch);
        QCOMPARE(button->height(), pitch);
        QVERIFY(button->geometry().bottom() <= area.bottom());
    }
}

void TestRadioGroup::newItemsKeepValidIndex()
{
    TRadioGroup group;
    group.SetItems(kCapacities);
    group.SetItemIndex(1);
    int clicks = 0;
    group.SetOnClick([&](QObject*) { ++clicks; });

    // Index 1 still exists among two items and is kept, with the new button 1 checked. Button(2)
    // is now past the end and gives null.
    group.SetItems({ "cc", "ミリリットル" });
    QCOMPARE(group.Items(), (QStringList { "cc", "ミリリットル" }));
    QCOMPARE(group.ItemIndex(), 1);
    QVERIFY(group.Button(1)->isChecked());
    QCOMPARE(group.Button(2), nullptr);

    // Index 1 no longer exists. It becomes -1 and is not cut to the last item, as SetItemIndex
    // would do; neither change of items notifies.
    group.SetItems({ "疎" });
    QCOMPARE(group.ItemIndex(), -1);
    QVERIFY(!group.Button(0)->isChecked());
    QCOMPARE(clicks, 0);
}

void TestRadioGroup::arrowKeysPassHiddenItems_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("down passes a hidden item") << 0 << QList<int> { 1 } << int(Qt::Key_Down) << 2;
    QTest::newRow("up passes two hidden items") << 3 << QList<int> { 1, 2 } << int(Qt::Key_Up) << 0;
    QTest::newRow("left passes a hidden item") << 2 << QList<int> { 1 } << int(Qt::Key_Left) << 0;
    QTest::newRow("down before a hidden last item does nothing")
        << 2 << QList<int> { 3 } << int(Qt::Key_Down) << 2;
}

// A hidden item is not there for the keys: an arrow passes it as it passes a disabled one.
void TestRadioGroup::arrowKeysPassHiddenItems()
{
    QFETCH(int, selected);
    QFETCH(QList<int>, hidden);
    QFETCH(int, key);
    QFETCH(int, expected);

    TGroupWindow fixture(selected);
    // Done before the window is shown: a child hidden explicitly stays hidden when its parent
    // appears.
    for (int index : hidden)
        fixture.Group->Button(index)->hide();
    QVERIFY(ShowActive(fixture.Window));
    QRadioButton* button = fixture.Group->Button(selected);
    button->setFocus();
    QVERIFY(button->hasFocus());

    QTest::keyClick(button, Qt::Key(key));

    QCOMPARE(fixture.Group->ItemIndex(), expected);
    // A move brings one notification, for the item it ends on. From 3 over the hidden 2 and 1 to
    // 0, Clicks holds just 0.
    QCOMPARE(fixture.Clicks, expected == selected ? QList<int> {} : QList<int> { expected });
    QVERIFY(fixture.Group->Button(expected)->hasFocus());
    for (int index : hidden)
        QVERIFY(!fixture.Group->Button(index)->isChecked());
}

// The mirror image of the rows in userInput_data, where Right leads from 1 to 2 and Left from 1 to
// 0. Up and Down are not mirrored.
void TestRadioGroup::arrowKeysRightToLeft_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    // From the second item.
    QTest::newRow("left selects the next") << int(Qt::Key_Left) << 2;
    QTest::newRow("right selects the previous") << int(Qt::Key_Right) << 0;
    QTest::newRow("down still selects the next") << int(Qt::Key_Down) << 2;
    QTest::newRow("up still selects the previous") << int(Qt::Key_Up) << 0;
}

// In a right-to-left layout the items run leftwards: Left goes on, Right goes back.
void TestRadioGroup::arrowKeysRightToLeft()
{
    QFETCH(int, key);
    QFETCH(int, expected);

    TGroupWindow fixture(1);
    // Set on the window alone, since children inherit the direction; the check on the button
    // confirms that it arrived before the key is sent.
    fixture.Window.setLayoutDirection(Qt::RightToLeft);
    QVERIFY(ShowActive(fixture.Window));
    QRadioButton* button = fixture.Group->Button(1);
    button->setFocus();
    QCOMPARE(button->layoutDirection(), Qt::RightToLeft);

    QTest::keyClick(button, Qt::Key(key));

    QCOMPARE(fixture.Group->ItemIndex(), expected);
    QCOMPARE(fixture.Clicks, QList<int> { expected });
    QVERIFY(fixture.Group->Button(expected)->hasFocus());
}

void TestRadioGroup::tabStopFollowsAnEnabledChangeElsewhere_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("disabled"); // once the focus is elsewhere
    QTest::addColumn<bool>("enabledAgain");
    QTest::addColumn<int>("stop");

    QTest::newRow("the selected item disabled: the first") << 2 << 2 << false << 0;
    QTest::newRow("the first item disabled, nothing selected: the second") << -1 << 0 << false << 1;
    QTest::newRow("the selected item disabled and enabled again: itself") << 2 << 2 << true << 2;
}

// An item disabled or enabled while the focus is on another control moves the group's tab stop
// at once, not only when an item next gets the focus.
void TestRadioGroup::tabStopFollowsAnEnabledChangeElsewhere()
{
    QFETCH(int, selected);
    QFETCH(int, disabled);
    QFETCH(bool, enabledAgain);
    QFETCH(int, stop);

    TGroupWindow fixture(selected);
    QVERIFY(ShowActive(fixture.Window));
    // Item 3 had the focus last and is the expected stop in none of the rows, so a group that
    // returned to it would fail each of them.
    fixture.Group->Button(3)->setFocus();
    fixture.Before->setFocus();
    QVERIFY(fixture.Before->hasFocus());
    // The focus is in Before and stays there until the Tab below, so no focus event helps the
    // group: it has to react to the enabled change itself.
    fixture.Group->Button(disabled)->setEnabled(false);
    if (enabledAgain)
        fixture.Group->Button(disabled)->setEnabled(true);

    QTest::keyClick(fixture.Before, Qt::Key_Tab);
    QVERIFY2(fixture.Group->Button(stop)->hasFocus(), qPrintable(FocusName()));
    QTest::keyClick(fixture.Group->Button(stop), Qt::Key_Tab);
    QVERIFY(fixture.After->hasFocus());
    QTest::keyClick(fixture.After, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY2(fixture.Group->Button(stop)->hasFocus(), qPrintable(FocusName()));
    // Disabling the selected item moves the tab stop but not the selection: in the first row Tab
    // stops at 0 while the index is still 2.
    QCOMPARE(fixture.Group->ItemIndex(), selected);
    QVERIFY(fixture.Clicks.isEmpty());
}

// Supplies a main with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestRadioGroup)
#include "tst_radiogroup.moc"
