/*
 * Drives a TSpinEdit by assignment, typing, paste, step keys and buttons, the wheel and moves of
 * the focus, and compares its text, its value and its change notifications. One rule runs through
 * the tests: the bounds act at once on assignments and steps, but on typed or pasted text only
 * when the focus leaves for another field, and until then Value reads the text as it stands. Tests
 * that send input use SpinFixture, which has a second field to move the focus to; those on
 * assignment alone use an edit without a window.
 */
#include "ControlInput.h"
#include "ErrorCatcher.h"
#include "Errors.h"
#include "SpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>

namespace {

// Asks the style where it places the button named by control, so that a click lands on it
// whichever style is in use. The result is in the edit's own coordinates, as mouseClick expects.
QPoint SpinButtonCenter(TSpinEdit* edit, QStyle::SubControl control)
{
    QStyleOptionSpinBox option;
    option.initFrom(edit);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = edit->buttonSymbols();
    option.frame = edit->hasFrame();
    // Both directions are marked as possible whatever the current value is: the option only serves
    // to ask for a rectangle, not to draw or to step.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return edit->style()->subControlRect(QStyle::CC_SpinBox, &option, control, edit).center();
}

// A window that counts the turns of the wheel that reach it, as a scrolled window would scroll.
class TWheelWindow : public QWidget
{
public:
    // Counts events, not notches: a turn of three notches sent as one event adds one.
    int Turns = 0;

protected:
    // Qt offers a wheel event to the parent when the child ignores it, so this runs only for turns
    // that the edit did not keep. Accepting ends the event's way here.
    void wheelEvent(QWheelEvent* event) override
    {
        ++Turns;
        event->accept();
    }
};

// A spin edit and a second field to take the focus away from it, in an active window.
struct SpinFixture
{
    // Declared before the edit and the field, which take it as parent in their initialisers; it
    // deletes both.
    TWheelWindow Window;
    TSpinEdit* Edit = new TSpinEdit(&Window);
    QLineEdit* Other = new QLineEdit(&Window);
    int Changes = 0;

    SpinFixture()
    {
        Edit->setGeometry(8, 8, 80, 24);
        Other->setGeometry(8, 40, 80, 24);
        // Attached from the start, so a SetValue in a test's set-up is counted too. Tests
        // therefore reset or note Changes before the step they check.
        Edit->SetOnChange([this](QObject* sender) {
            QCOMPARE(sender, static_cast<QObject*>(Edit));
            ++Changes;
        });
    }

    // Reports failure by its result, so callers wrap it in QVERIFY. The window has to be active
    // first, or the edit would not have the focus when it is asked.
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
        // The first key replaces the whole selection, and each further key is one more change:
        // typing 250 passes through 2, 25 and 250 and notifies three times.
        Edit->selectAll();
        // No key types an empty text, so the selection is deleted instead.
        if (text.isEmpty()) {
            // Only the first character decides. A text that begins beyond ASCII is committed whole
            // and is not typed key by key.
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

// The reasons of the focus-outs a control gets.
class TFocusOutReasons : public QObject
{
public:
    QList<Qt::FocusReason> Reasons;

protected:
    // Returns false so that the edit still gets the event. Swallowing it would keep the edit from
    // reacting at all, and the test would show nothing.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            Reasons << static_cast<QFocusEvent*>(event)->reason();
        return false;
    }
};

} // namespace

class TestSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void assignment_data();
    void assignment();
    void boundsChangeNothing();
    void reading_data();
    void reading();
    void typing();
    void rejectsLetters();
    void pasteKeptUntilExit();
    void focusLeaving_data();
    void focusLeaving();
    void focusTakenWithoutLeaving_data();
    void focusTakenWithoutLeaving();
    void stepKeys_data();
    void stepKeys();
    void stepButtons();
    void handlerReassigns();
    void typedValueCorrectedAtOnce();
    void deepNesting();
    void handlerErrorReachesCaller();
    void userErrorIsReported();
    void accessibility();
    void wheel_data();
    void wheel();
};

void TestSpinEdit::assignment_data()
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
    // Equal bounds switch the limit off: 1900 is kept although both are 0, where limiting would
    // give 0.
    QTest::newRow("equal bounds do not limit") << 0 << 0 << 100 << 1900 << "1900" << 1;
    QTest::newRow("equal text raises nothing") << 0 << 200 << 100 << 100 << "100" << 0;
    // 900 is cut to 200 before the comparison with the current text, so nothing counts as changed.
    QTest::newRow("limited to the current text raises nothing")
        << 0 << 200 << 200 << 900 << "200" << 0;
    QTest::newRow("negative number") << -50 << 50 << 0 << -20 << "-20" << 1;
}

void TestSpinEdit::assignment()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(int, start);
    QFETCH(int, assigned);
    QFETCH(QString, text);
    QFETCH(int, changes);

    TSpinEdit edit;
    // Wide bounds first, so that start is taken as it is. The row's own bounds follow and leave
    // the text alone, which boundsChangeNothing checks separately.
    edit.SetMinValue(-1000);
    edit.SetMaxValue(1000);
    edit.SetValue(start);
    edit.SetMinValue(minValue);
    edit.SetMaxValue(maxValue);
    QStringList seen;
    edit.SetOnChange([&](QObject*) { seen.append(edit.Text()); });

    edit.SetValue(assigned);

    QCOMPARE(edit.Text(), text);
    // The list holds changes copies of text, so this checks the count and also that Text() was
    // already new when the handler ran.
    QCOMPARE(seen, QStringList(changes, text));
}

void TestSpinEdit::boundsChangeNothing()
{
    TSpinEdit edit;
    QCOMPARE(edit.Text(), "0");
    QCOMPARE(edit.Increment(), 1);
    edit.SetMaxValue(2000);
    edit.SetValue(1900);
    int changes = 0;
    edit.SetOnChange([&](QObject*) { ++changes; });

    // 1900 is now above MaxValue, yet neither text nor value follows: new bounds wait for the next
    // assignment, step or exit.
    edit.SetMaxValue(200);
    edit.SetMinValue(0);
    QCOMPARE(edit.Text(), "1900");
    QCOMPARE(edit.Value(), 1900);
    // Even a MinValue above MaxValue, 2500 over 200, is taken without touching the text.
    edit.SetMinValue(2500);
    QCOMPARE(edit.Text(), "1900");
    QCOMPARE(changes, 0);
}

void TestSpinEdit::reading_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");

    // MinValue is 7 and MaxValue 200 throughout.
    QTest::newRow("digits") << "150" << 150;
    QTest::newRow("beyond MaxValue reads unlimited") << "300" << 300;
    QTest::newRow("below MinValue reads unlimited") << "3" << 3;
    QTest::newRow("negative") << "-40" << -40;
    QTest::newRow("leading zeros") << "007" << 7;
    // A text that gives no number reads as MinValue, hence 7 and not 0.
    QTest::newRow("empty reads MinValue") << "" << 7;
    QTest::newRow("lone minus reads MinValue") << "-" << 7;
    QTest::newRow("largest 32-bit number") << "2147483647" << 2147483647;
    // One more than the largest int. It counts as unreadable and is not cut to 2147483647, so
    // MinValue comes back.
    QTest::newRow("beyond 32 bits reads MinValue") << "2147483648" << 7;
    QTest::newRow("full-width digits become digits") << "１２" << 12;
}

void TestSpinEdit::reading()
{
    QFETCH(QString, typed);
    QFETCH(int, value);

    SpinFixture fixture;
    fixture.Edit->SetMaxValue(200);
    fixture.Edit->SetValue(50);
    fixture.Edit->SetMinValue(7);
    QVERIFY(fixture.Focus());

    fixture.TypeOver(typed);

    QCOMPARE(fixture.Edit->Value(), value);
    QCOMPARE(fixture.Edit->Value(), value); // reading limits nothing and changes nothing
}

void TestSpinEdit::typing()
{
    SpinFixture fixture;
    fixture.Edit->SetMaxValue(2000);
    fixture.Edit->SetValue(1900);
    QVERIFY(fixture.Focus());
    fixture.Changes = 0;

    fixture.TypeOver("1");
    QCOMPARE(fixture.Edit->Text(), "1");
    QCOMPARE(fixture.Changes, 1);

    // Each key notifies by itself: 12 and 125 bring the count from 1 to 3, and the three
    // Backspaces, through 12 and 1 to the empty text, bring it to 6.
    QTest::keyClicks(fixture.Edit, "25");
    QCOMPARE(fixture.Edit->Text(), "125");
    QCOMPARE(fixture.Changes, 3);

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(fixture.Edit, Qt::Key_Backspace);
    QCOMPARE(fixture.Edit->Text(), "");
    QCOMPARE(fixture.Changes, 6);
    QCOMPARE(fixture.Edit->Value(), 0);
}

void TestSpinEdit::rejectsLetters()
{
    SpinFixture fixture;
    fixture.Edit->SetValue(42);
    QVERIFY(fixture.Focus());
    fixture.Changes = 0;

    // Letters, the dot and the space are dropped without a change of text and so without a
    // notification.
    QTest::keyClicks(fixture.Edit, "a.x ");
    QTest::keyClick(fixture.Edit, Qt::Key_Home);
    QTest::keyClicks(fixture.Edit, "4");
    QTest::keyClick(fixture.Edit, Qt::Key_End);
    // A minus is taken at the front, as in the -40 of reading_data, but refused here at the end.
    // The 4 typed after Home is thus the only change.
    QTest::keyClicks(fixture.Edit, "-");

    QCOMPARE(fixture.Edit->Text(), "442");
    QCOMPARE(fixture.Changes, 1);
}

void TestSpinEdit::pasteKeptUntilExit()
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
    // The pasted text arrives in one piece and notifies once, where typing 300 would notify three
    // times.
    QCOMPARE(fixture.Changes, 1);

    // The exit cuts 300 to 200 and, because that rewrites the text, notifies a second time.
    fixture.Other->setFocus();
    QCOMPARE(fixture.Edit->Text(), "200");
    QCOMPARE(fixture.Changes, 2);
}

void TestSpinEdit::focusLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    // MinValue 10, MaxValue 200.
    QTest::newRow("above MaxValue is limited") << "250"
                                               << "200";
    QTest::newRow("below MinValue is limited") << "-5"
                                               << "10";
    // The text reads as 50, which is inside the bounds, so the exit does not rewrite it to a plain
    // 50.
    QTest::newRow("inside the bounds stays as typed") << "050"
                                                      << "050";
    // The empty text reads as MinValue 10, which needs no limiting, so no number is put into the
    // field. The lone minus below stays for the same reason.
    QTest::newRow("empty reads MinValue and stays empty") << ""
                                                          << "";
    QTest::newRow("lone minus stays") << "-"
                                      << "-";
}

void TestSpinEdit::focusLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);

    SpinFixture fixture;
    fixture.Edit->SetMaxValue(200);
    fixture.Edit->SetMinValue(10);
    fixture.Edit->SetValue(100);
    QVERIFY(fixture.Focus());
    fixture.TypeOver(typed);
    // Taken after the typing, whose keys have each been counted, so that only a change made by the
    // exit is left to compare.
    const int changesBefore = fixture.Changes;

    fixture.Other->setFocus();

    QCOMPARE(fixture.Edit->Text(), text);
    // The exit notifies only where it rewrites the text: 250 becoming 200 adds one, while 050 adds
    // none.
    QCOMPARE(fixture.Changes, changesBefore + (text == typed ? 0 : 1));
}

void TestSpinEdit::focusTakenWithoutLeaving_data()
{
    QTest::addColumn<QString>("taker");
    QTest::newRow("another window activated") << "window";
    QTest::newRow("a popup menu opened") << "popup";
}

// Another window or a popup taking the focus is no exit from the edit: a typed 250 stays 250
// above MaxValue 200 until the teacher really leaves the edit.
void TestSpinEdit::focusTakenWithoutLeaving()
{
    QFETCH(QString, taker);

    SpinFixture fixture;
    fixture.Edit->SetMaxValue(200);
    fixture.Edit->SetMinValue(10);
    fixture.Edit->SetValue(100);
    QVERIFY(fixture.Focus());
    fixture.TypeOver("250");
    const int changesBefore = fixture.Changes;

    TFocusOutReasons focusOut;
    // Installed once the edit has the focus, so the first reason recorded is the taker's. The
    // reasons prove that the focus did go; without them an unchanged text would prove little.
    fixture.Edit->installEventFilter(&focusOut);
    QWidget otherWindow;
    QMenu popup;
    popup.addAction("200");
    if (taker == "window") {
        QVERIFY(ShowActive(otherWindow));
        QVERIFY(!fixture.Window.isActiveWindow());
        QCOMPARE(focusOut.Reasons, QList<Qt::FocusReason> { Qt::ActiveWindowFocusReason });
    } else {
        // popup() returns at once, where exec() would wait here until the menu closed.
        popup.popup(fixture.Edit->mapToGlobal(QPoint(0, fixture.Edit->height())));
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(focusOut.Reasons, QList<Qt::FocusReason> { Qt::PopupFocusReason });
    }
    QCOMPARE(fixture.Edit->Text(), "250");
    QCOMPARE(fixture.Changes, changesBefore);

    // Back in the edit's window, a move to the other field is the exit.
    if (taker == "window")
        otherWindow.hide();
    else
        popup.close();
    fixture.Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.Window));
    // The focus comes back through events of the window system, so the check is repeated until it
    // holds. The text must still be 250 after the return.
    QTRY_VERIFY(fixture.Edit->hasFocus());
    QCOMPARE(fixture.Edit->Text(), "250");
    fixture.Other->setFocus();
    QCOMPARE(fixture.Edit->Text(), "200");
    QCOMPARE(fixture.Changes, changesBefore + 1);
}

void TestSpinEdit::stepKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");

    // Increment 20, MinValue 0, MaxValue 200.
    QTest::newRow("up adds the increment") << int(Qt::Key_Up) << "40"
                                           << "60";
    QTest::newRow("down subtracts the increment") << int(Qt::Key_Down) << "40"
                                                  << "20";
    // A stock Qt spin box moves ten steps on Page Up. Here it is one: 40 becomes 60, not 240 cut
    // to 200.
    QTest::newRow("page up adds one increment") << int(Qt::Key_PageUp) << "40"
                                                << "60";
    QTest::newRow("page down subtracts one increment") << int(Qt::Key_PageDown) << "40"
                                                       << "20";
    // 190 and 20 make 210, which is cut to 200; in the next row 5 less 20 is -15, cut to 0.
    QTest::newRow("up stops at MaxValue") << int(Qt::Key_Up) << "190"
                                          << "200";
    QTest::newRow("down stops at MinValue") << int(Qt::Key_Down) << "5"
                                            << "0";
    // Limiting comes after the step: 320 is cut to 200, so Up lowers the number here.
    QTest::newRow("up from beyond MaxValue comes back to it") << int(Qt::Key_Up) << "300"
                                                              << "200";
    // The empty text reads as MinValue 0, and one step of 20 is added to it.
    QTest::newRow("up from empty starts at MinValue") << int(Qt::Key_Up) << ""
                                                      << "20";
}

void TestSpinEdit::stepKeys()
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
    // In every row the key leads to a text other than the typed one, so one notification is right
    // for all, also where the step was cut short.
    QCOMPARE(fixture.Changes, 1);
}

void TestSpinEdit::stepButtons()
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
    // From 100 one step up gives 110 and two down give 100 and 90. The text returns to 100 on the
    // way, and each of the three steps notifies.
    QTest::mouseClick(
        fixture.Edit, Qt::LeftButton, {}, SpinButtonCenter(fixture.Edit, QStyle::SC_SpinBoxDown));
    QCOMPARE(fixture.Edit->Text(), "90");
    QCOMPARE(fixture.Changes, 3);
}

void TestSpinEdit::handlerReassigns()
{
    // The upper end's rule: raise by one step of 20 until the value reaches 121.
    TSpinEdit edit;
    edit.SetMaxValue(2000);
    QStringList seen;
    edit.SetOnChange([&](QObject*) {
        // Noted before the nested assignment, so the list runs from the outermost change to the
        // innermost.
        seen.append(edit.Text());
        if (edit.Value() < 121)
            edit.SetValue(edit.Value() + 20);
    });

    // Each assignment runs the handler inside the one before. 101 is still below 121 and is raised
    // once more; 121 is not, so the chain ends there.
    edit.SetValue(1);

    QCOMPARE(edit.Text(), "121");
    QCOMPARE(seen, (QStringList { "1", "21", "41", "61", "81", "101", "121" }));
}

void TestSpinEdit::typedValueCorrectedAtOnce()
{
    SpinFixture fixture;
    fixture.Edit->SetMaxValue(200);
    fixture.Edit->SetValue(200);
    QVERIFY(fixture.Focus());
    QStringList seen;
    fixture.Edit->SetOnChange([&](QObject*) {
        seen.append(fixture.Edit->Text());
        if (fixture.Edit->Value() < 121)
            fixture.Edit->SetValue(fixture.Edit->Value() + 20);
    });

    // The handler sees the 1 from the keyboard first, and its corrections all run within the same
    // key press.
    fixture.TypeOver("1");
    QCOMPARE(fixture.Edit->Text(), "121");
    QCOMPARE(seen, (QStringList { "1", "21", "41", "61", "81", "101", "121" }));

    // The field goes on from the corrected text.
    seen.clear();
    // Backspace takes the last digit of 121 and leaves 12, from which the rule climbs in steps of
    // 20 past 112 to 132. This shows that the cursor stood at the end of the corrected text.
    QTest::keyClick(fixture.Edit, Qt::Key_Backspace);
    QCOMPARE(fixture.Edit->Text(), "132");
    QCOMPARE(seen, (QStringList { "12", "32", "52", "72", "92", "112", "132" }));
}

void TestSpinEdit::deepNesting()
{
    // About a thousand levels, as the lower end's rule reaches at 1000 cc and a 1 cc step.
    TSpinEdit edit;
    edit.SetMaxValue(1000);
    int changes = 0;
    edit.SetOnChange([&](QObject*) {
        ++changes;
        // Every SetValue runs inside the handler of the one before, and none returns until 0 is
        // reached. The way from SetValue to the handler must therefore stay light on the stack.
        if (edit.Value() > 0)
            edit.SetValue(edit.Value() - 1);
    });

    edit.SetValue(1000);

    QCOMPARE(edit.Text(), "0");
    // The values 1000 down to 0 are 1001 in number, and each is notified once.
    QCOMPARE(changes, 1001);
}

void TestSpinEdit::handlerErrorReachesCaller()
{
    TSpinEdit edit;
    edit.SetOnChange([](QObject*) { throw EToolkitError("範囲がありません"); });

    // The exception passes through SetValue to the caller, but the text was set before the
    // notification and stays at 5.
    QVERIFY_THROWS_EXCEPTION(EToolkitError, edit.SetValue(5));
    QCOMPARE(edit.Text(), "5");
}

void TestSpinEdit::userErrorIsReported()
{
    TErrorCatcher catcher;
    SpinFixture fixture;
    QVERIFY(fixture.Focus());
    // Takes the place of the fixture's own handler, so it has to count Changes itself, and does so
    // before it may throw.
    fixture.Edit->SetOnChange([&](QObject*) {
        ++fixture.Changes;
        if (fixture.Edit->Text() == "7")
            throw EToolkitError("範囲がありません");
    });

    fixture.TypeOver("7");
    QCOMPARE(catcher.Errors, QStringList { "範囲がありません" });
    QCOMPARE(fixture.Edit->Text(), "7");

    // The edit still takes keys after the error. The text is now 75, which does not match the 7
    // that throws, so no second error comes.
    QTest::keyClicks(fixture.Edit, "5");
    QCOMPARE(fixture.Edit->Text(), "75");
    QCOMPARE(fixture.Changes, 2);
    QCOMPARE(catcher.Errors.size(), 1);
}

void TestSpinEdit::accessibility()
{
    TSpinEdit edit;
    edit.SetMaxValue(200);
    edit.SetValue(42);
    int changes = 0;
    edit.SetOnChange([&](QObject*) { ++changes; });

    // The interface belongs to Qt, which keeps it with the widget, so the test does not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::SpinBox);
    QCOMPARE(accessible->text(QAccessible::Value), "42");
    QAccessibleValueInterface* value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 42);
    QCOMPARE(value->maximumValue().toInt(), 200);

    // A value set by an assistive tool is an assignment like any other: limited, notified.
    value->setCurrentValue(300);
    QCOMPARE(edit.Text(), "200");
    QCOMPARE(changes, 1);
}

void TestSpinEdit::wheel_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("notches");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("windowTurns");

    QTest::newRow("a notch towards the user over the focused edit steps down")
        << true << -1 << "40" << 1 << 0;
    // Both notches become one step from 50 to 70, not a stop at 60 in between, hence a single
    // change.
    QTest::newRow("two notches away from the user at once step up twice, notified once")
        << true << 2 << "70" << 1 << 0;
    // Nine notches would lead to 140 and are cut to 100. The edit keeps the whole event, even the
    // part it could not use, so the window gets no turn.
    QTest::newRow("a notch over the focused edit at its bound is kept by it")
        << true << 9 << "100" << 1 << 0;
    QTest::newRow("a notch over an edit without the focus goes on to the window")
        << false << -1 << "50" << 0 << 1;
    QTest::newRow("three notches over an edit without the focus, all to the window")
        << false << 3 << "50" << 0 << 1;
}

// The wheel changes a number only once the user has gone into its edit: a window scrolled past
// it keeps its numbers.
void TestSpinEdit::wheel()
{
    QFETCH(bool, focused);
    QFETCH(int, notches);
    QFETCH(QString, text);
    QFETCH(int, changes);
    QFETCH(int, windowTurns);

    SpinFixture fixture;
    fixture.Edit->SetMaxValue(100);
    fixture.Edit->SetIncrement(10);
    fixture.Edit->SetValue(50);
    fixture.Changes = 0;
    QVERIFY(fixture.Focus());
    if (!focused) {
        fixture.Other->setFocus();
        QVERIFY(fixture.Other->hasFocus());
    }

    TurnWheel(fixture.Edit, fixture.Edit->rect().center(), notches);

    QCOMPARE(fixture.Edit->Text(), text);
    QCOMPARE(fixture.Changes, changes);
    QCOMPARE(fixture.Window.Turns, windowTurns);
    QCOMPARE(fixture.Edit->hasFocus(), focused); // the wheel gives it no focus either
}

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
