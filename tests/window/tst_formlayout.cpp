/*
 * Compares the form with tables of expected places, captions, fonts, hints, tab stops and access
 * keys. Each data row gets a Window of its own, so a panel closed or a capacity clicked for one
 * row never reaches the next; what the rows share is the scratch directory for the printed files.
 * The layout tests read the window as it stands after start-up. The keyboard tests first open or
 * close the settings panel, then send real key presses and read back the focus, and the access key
 * test also collects the clicks and dialogs that follow.
 */
#include "ControlInput.h"
#include "ModalDialogs.h"
#include "SheetFont.h"
#include "ShownWorksheet.h"
#include "UnitZalvino.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The window's layout: every control at its place, with its caption, font and hint; the tab
// order; and every access key pressed on the keyboard.

namespace {

// The three classes keep their captions under different accessors, so each is tried in turn. Any
// other widget, such as a cup or a range end, gives an empty string, which is what its row in
// controls_data() expects.
QString CaptionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    return QString();
}

// The window printing into a file of its own, so that a print by its access key stays in the
// test.
class Window : public TShownWorksheet
{
public:
    explicit Window(const QString& pdfPath)
        : TShownWorksheet(SystemMillisecondsSinceMidnight, pdfPath)
    { }

    // Focus by Tab from the button row until `name` has it, so that Qt's memory of the last
    // focused control inside a box is that control's.
    bool TabTo(const QString& name)
    {
        // A fixed start makes the walk the same wherever the focus was before. For "ButtonNew"
        // itself no Tab is pressed.
        Ui.ButtonNew->setFocus(Qt::TabFocusReason);
        // The limit turns a name that Tab never reaches into a false result instead of an endless
        // loop. The open panel's round has ten stops, so 20 presses go round it twice.
        for (int i = 0; i < 20 && FocusName() != name; ++i)
            Press(Qt::Key_Tab);
        return FocusName() == name;
    }

    // Runs the form's click handlers directly, with no mouse or key event sent. tabOrder() relies
    // on the focus being on ButtonNew afterwards, with the panel open or closed.
    void SetPanelOpen(bool open)
    {
        if (open)
            Form->ButtonStartClick(nullptr);
        else
            Form->ButtonRadioGroupStartCloseClick(nullptr);
    }
};

} // namespace

class TestFormLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowTitleSizeAndMenus();
    void controls_data();
    void controls();
    void radioItems_data();
    void radioItems();
    void tabOrder_data();
    void tabOrder();
    void accessKeysAreUnique_data();
    void accessKeysAreUnique();
    void accessKeys_data();
    void accessKeys();

private:
    // Holds the files the windows print into; QTemporaryDir deletes the directory when the test
    // object is destroyed.
    QTemporaryDir FScratch;
};

void TestFormLayout::initTestCase()
{
    // A failure here stops QtTest from running the other tests, so no window is given a path in a
    // directory that could not be made.
    QVERIFY(FScratch.isValid());
}

void TestFormLayout::windowTitleSizeAndMenus()
{
    Window window(FScratch.filePath("window.pdf"));
    QCOMPARE(window.Form->windowTitle(), QStringLiteral("Zalvino"));
    // The sheet's places in controls_data() are measured in this area: MeasuringCup6, the last
    // one, ends at 736 + 260 = 996 across and 400 + 280 = 680 down.
    QCOMPARE(window.Form->ClientArea()->size(), QSize(1028, 740));
    // pixelSize() is -1 for a font set in points, so this also requires a size given in pixels.
    QCOMPARE(window.Form->font().pixelSize(), 12);
    QStringList titles;
    for (const QAction* menu : window.Form->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, (QStringList { "ファイル(&F)", "問題(&M)", "表示(&V)" }));
}

void TestFormLayout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place"); // in the parent; a width of -1: as wide as its caption
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixels"); // of the sheet's face
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<QString>("hint");

    // The name is both the tag of the row and the object name looked up. The defaults are checked
    // like any other value: a row without a hint requires an empty tool tip, and one without the
    // flag requires no underline.
    const auto row = [](const char* name, const char* parent, QRect place, const QString& caption,
                         int pixels, bool underlined = false, const QString& hint = QString()) {
        QTest::newRow(name) << QString(name) << QString(parent) << place << caption << pixels
                            << underlined << hint;
    };
    // The full-width space and the five plain ones belong to the caption and are compared exactly.
    // The unit is the one checked at start-up.
    const QString blank = QStringLiteral("\u3000     ミリリットル");

    // The sheet.
    row("LabelMondai", "ClientArea", { 24, 16, -1, 0 }, "いくら入っているでしょう。", 24);
    row("LabelHurigana", "ClientArea", { 96, 6, -1, 0 }, "はい", 12);
    row("LabelGappiNamae", "ClientArea", { 520, 14, -1, 0 },
        "\u3000月\u3000日（\u3000）名前\u3000\u3000\u3000\u3000    \u3000\u3000", 27, true);
    // The same text as the start-up row of tst_summaryline.cpp; a change to the start-up settings
    // or to the line's wording touches both.
    row("LabelHyoudai1", "ClientArea", { 240, 720, -1, 0 },
        "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 200cc, 単位:ミリリットル", 12);
    row("LabelProjectName", "ClientArea", { 16, 720, -1, 0 }, "Zalvino", 12);
    // The cups are numbered down each column: columns 336 pixels apart, rows 344 apart.
    row("MeasuringCup1", "ClientArea", { 64, 56, 260, 280 }, "", 12);
    row("MeasuringCup2", "ClientArea", { 64, 400, 260, 280 }, "", 12);
    row("MeasuringCup3", "ClientArea", { 400, 56, 260, 280 }, "", 12);
    row("MeasuringCup4", "ClientArea", { 400, 400, 260, 280 }, "", 12);
    row("MeasuringCup5", "ClientArea", { 736, 56, 260, 280 }, "", 12);
    row("MeasuringCup6", "ClientArea", { 736, 400, 260, 280 }, "", 12);
    // Each blank stands 20 pixels in from its cup's left edge and 6 below its bottom: for the
    // first cup 64 + 20 = 84 and 56 + 280 + 6 = 342. Moving a cup means moving its blank too.
    row("LabelAnswer1", "ClientArea", { 84, 342, -1, 0 }, blank, 24, true);
    row("LabelAnswer2", "ClientArea", { 84, 686, -1, 0 }, blank, 24, true);
    row("LabelAnswer3", "ClientArea", { 420, 342, -1, 0 }, blank, 24, true);
    row("LabelAnswer4", "ClientArea", { 420, 686, -1, 0 }, blank, 24, true);
    row("LabelAnswer5", "ClientArea", { 756, 342, -1, 0 }, blank, 24, true);
    row("LabelAnswer6", "ClientArea", { 756, 686, -1, 0 }, blank, 24, true);

    // The button row.
    row("PanelButtons", "ClientArea", { 72, 40, 307, 28 }, "", 12);
    // The buttons stand edge to edge, 1 + 97 = 98, 98 + 57 = 155, 155 + 75 = 230, so widening one
    // shifts all those to its right.
    row("ButtonPrinterSetup", "PanelButtons", { 1, 1, 97, 25 }, "プリンタ設定(&U)", 12, false,
        "プリンタの設定をします。");
    row("ButtonPrintOut", "PanelButtons", { 98, 1, 57, 25 }, "印刷(&P)", 13, false,
        "プリンタで印刷します。");
    row("ButtonNew", "PanelButtons", { 155, 1, 75, 25 }, "更新(&N)", 12);
    row("ButtonStart", "PanelButtons", { 230, 1, 75, 25 }, "初期設定(&S)", 12);

    // The settings panel.
    row("GroupBoxStart", "ClientArea", { 302, 38, 227, 443 }, "初期設定(&S)", 12);
    row("ButtonRadioGroupStartClose", "GroupBoxStart", { 6, 408, 75, 25 }, "閉じる(&C)", 12);
    row("GroupBox1", "GroupBoxStart", { 8, 16, 209, 129 }, "計量カップ", 12);
    row("RadioGroupCapacity", "GroupBox1", { 8, 16, 97, 105 }, "容量(&Y)", 12);
    row("RadioGroupSparselyDensely", "GroupBox1", { 112, 16, 89, 105 }, "目盛の間隔(&I)", 12);
    row("GroupBoxRandom", "GroupBoxStart", { 8, 152, 209, 169 }, "液体の量", 12);
    row("GroupBoxInterval", "GroupBoxRandom", { 8, 16, 193, 89 }, "刻み(&T)", 12);
    row("GroupBoxRange", "GroupBoxRandom", { 8, 112, 185, 49 }, "範囲(&R)", 12);
    // Places count from the direct parent, here three boxes deep. In the client area this edit is
    // at 302 + 8 + 8 + 8 = 326 across and 38 + 152 + 112 + 16 = 318 down.
    row("SpinEditMin", "GroupBoxRange", { 8, 16, 63, 21 }, "", 12);
    // The label spans 56 to 176 and so overlaps both edits, 8 to 71 and 96 to 167. The spaces in
    // its caption are part of the layout.
    row("LabelRange", "GroupBoxRange", { 56, 22, 120, 12 }, "  cc～            cc", 12);
    row("SpinEditMax", "GroupBoxRange", { 96, 16, 71, 21 }, "", 12);
    row("RadioGroupUnit", "GroupBoxStart", { 8, 328, 209, 73 }, "解答欄の単位(&A)", 12);
    // The step buttons: 41 pixels, or what a longer caption needs, 17 high.
    row("RadioButtonDivision1cc", "GroupBoxInterval", { 8, 16, -41, 17 }, "1cc", 12);
    row("RadioButtonDivision2cc", "GroupBoxInterval", { 8, 40, -41, 17 }, "2cc", 12);
    row("RadioButtonDivision5cc", "GroupBoxInterval", { 8, 64, -41, 17 }, "5cc", 12);
    // The steps run down each column before the next begins, so 10cc heads the second column.
    row("RadioButtonDivision10cc", "GroupBoxInterval", { 72, 16, -41, 17 }, "10cc", 12);
    row("RadioButtonDivision20cc", "GroupBoxInterval", { 72, 40, -41, 17 }, "20cc", 12);
    row("RadioButtonDivision50cc", "GroupBoxInterval", { 72, 64, -41, 17 }, "50cc", 12);
    row("RadioButtonDivision100cc", "GroupBoxInterval", { 136, 16, -41, 17 }, "100cc", 12);
}

// Each control where the layout puts it, as the window shows it at start-up.
void TestFormLayout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(int, pixels);
    QFETCH(bool, underlined);
    QFETCH(QString, hint);

    Window window(FScratch.filePath("controls.pdf"));
    auto* control = window.Form->findChild<QWidget*>(name);
    QVERIFY(control);
    // findChild() searches the whole tree, and pos() counts from the parent, so the place means
    // something only once the parent is known to be the right one.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->pos(), place.topLeft());
    // -1 has to be tested before the other negative widths, or it would be read as "at least 1
    // wide" with the row's height of 0, which is only a filler. For -41 the width is the larger of
    // 41 and the size hint: a hint of 38 gives 41 × 17, one of 47 gives 47 × 17.
    if (place.width() == -1) // as wide and high as its text
        QCOMPARE(control->size(), control->sizeHint());
    else if (place.width() < 0) // at least that wide, as wide as its caption needs
        QCOMPARE(control->size(),
            QSize(std::max(-place.width(), control->sizeHint().width()), place.height()));
    else
        QCOMPARE(control->size(), place.size());
    QCOMPARE(CaptionOf(control), caption);
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().underline(), underlined);
    // Compares the families asked for, not the face the machine finds for them, so the result does
    // not depend on the fonts installed.
    QCOMPARE(control->font().families(), SheetFont(pixels).families());
    QCOMPARE(control->toolTip(), hint);
}

void TestFormLayout::radioItems_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("items");
    // The leading spaces are part of the texts. The same text follows the colon in names such as
    // "RadioGroupCapacity: 200cc", so a change here also breaks the rows that name an item.
    QTest::newRow("capacity") << "RadioGroupCapacity"
                              << QStringList { " 100cc", " 200cc", " 500cc", "1000cc" };
    QTest::newRow("density") << "RadioGroupSparselyDensely" << QStringList { "疎", "中", "密" };
    QTest::newRow("unit") << "RadioGroupUnit" << QStringList { "cc", "ミリリットル" };
}

// The items of a group one below the other, in their order, inside the box.
void TestFormLayout::radioItems()
{
    QFETCH(QString, group);
    QFETCH(QStringList, items);
    Window window(FScratch.filePath("items.pdf"));
    auto* box = window.Form->findChild<QGroupBox*>(group);
    const auto buttons = box->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList captions;
    // Below any place inside the box, so that a first item at 0 would still pass.
    int lastTop = -1;
    for (const QRadioButton* button : buttons) {
        captions << button->text();
        // Strictly greater: two items side by side fail. The captions alone would not show this,
        // since they are compared in the order of the list, not by place.
        QVERIFY(button->y() > lastTop);
        QVERIFY(box->contentsRect().contains(button->geometry()));
        lastTop = button->y();
    }
    QCOMPARE(captions, items);
}

void TestFormLayout::tabOrder_data()
{
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<QStringList>("order");

    // Each radio group is a single stop, named by its checked item, and so are the seven step
    // buttons together. The order is not the one seen on screen: the range ends come before the
    // steps, and the unit before the capacity.
    QTest::newRow("panel open: the button row, then the panel from its close button down")
        << true
        << QStringList { "ButtonNew", "ButtonPrintOut", "ButtonPrinterSetup",
               "ButtonRadioGroupStartClose", "SpinEditMin", "SpinEditMax",
               "RadioButtonDivision20cc", "RadioGroupUnit:ミリリットル",
               "RadioGroupCapacity: 200cc", "RadioGroupSparselyDensely:中" };
    QTest::newRow("panel closed: the button row with 初期設定")
        << false
        << QStringList { "ButtonNew", "ButtonPrintOut", "ButtonPrinterSetup", "ButtonStart" };
}

// Tab goes round the order from 更新 back to it; Shift+Tab goes round the other way.
void TestFormLayout::tabOrder()
{
    QFETCH(bool, panelOpen);
    QFETCH(QStringList, order);

    Window window(FScratch.filePath("tab.pdf"));
    QVERIFY(window.Exposed);
    window.SetPanelOpen(panelOpen);
    // Without this a different start would shift every name that follows and hide the real cause.
    QCOMPARE(FocusName(), QStringLiteral("ButtonNew")); // where the window starts

    QStringList forward { FocusName() };
    // One Tab for each stop, so the last one has to wrap: with four stops, five names are noted
    // and the fifth is the first again.
    for (int i = 0; i < order.size(); ++i) {
        window.Press(Qt::Key_Tab);
        forward << FocusName();
    }
    QCOMPARE(forward, order + QStringList { order.first() });

    // Prepending turns the walk round, so it can be compared with the same list. With the panel
    // closed the focus goes to ButtonStart, ButtonPrinterSetup, ButtonPrintOut and ButtonNew,
    // which reads as the forward order once reversed.
    QStringList backward { FocusName() };
    for (int i = 0; i < order.size(); ++i) {
        window.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(FocusName());
    }
    QCOMPARE(backward, order + QStringList { order.first() });
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
}

void TestFormLayout::accessKeysAreUnique_data()
{
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<QString>("keys");
    // S stands in both rows but comes from different controls: from the panel's title when it is
    // open, from ButtonStart when it is closed. F, M and V are the menus'.
    QTest::newRow("panel open") << true << "ACFIMNPRSTUVY";
    QTest::newRow("panel closed") << false << "FMNPSUV";
}

// The access keys the window answers to: one control each, the menu bar's among them.
void TestFormLayout::accessKeysAreUnique()
{
    QFETCH(bool, panelOpen);
    QFETCH(QString, keys);

    Window window(FScratch.filePath("keys.pdf"));
    window.SetPanelOpen(panelOpen);
    static const QRegularExpression accessKey(QStringLiteral("&(\\w)"));
    QStringList found;
    for (const QWidget* widget : window.Form->findChildren<QWidget*>()) {
        // isVisible() is also false for a control in a hidden box, so closing the panel drops the
        // keys of all it holds.
        if (widget->isVisible())
            found << accessKey.match(CaptionOf(widget)).captured(1).toUpper();
    }
    // The menu titles are actions, not captions of widgets, so the loop above does not find them.
    for (const QAction* action : window.Form->menuBar()->actions())
        found << accessKey.match(action->text()).captured(1).toUpper();
    // A caption without an access key gave an empty string.
    found.removeAll(QString());
    std::sort(found.begin(), found.end());
    // Repeated keys are kept, so two visible controls sharing one, say S, give "SS" and fail.
    QCOMPARE(found.join(QString()), keys);
}

void TestFormLayout::accessKeys_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<QString>("before"); // where the focus is taken by Tab first
    QTest::addColumn<QString>("setup"); // a capacity clicked first, if any
    QTest::addColumn<QString>("pressed"); // the button it presses, if any
    QTest::addColumn<QString>("focused"); // where the focus is then, if it moves
    QTest::addColumn<QString>("dialog"); // the dialog it opens, if any

    // An empty cell is an expectation as well: no button clicked, or no dialog opened.
    QTest::newRow("Alt+U presses プリンタ設定, which opens its dialog")
        << QChar('U') << true << "ButtonNew"
        << ""
        << "ButtonPrinterSetup"
        << ""
        << "TPrinterSetupDialog";
    QTest::newRow("Alt+P presses 印刷") << QChar('P') << true << "ButtonNew"
                                        << ""
                                        << "ButtonPrintOut"
                                        << ""
                                        << "";
    QTest::newRow("Alt+N presses 更新") << QChar('N') << true << "SpinEditMax"
                                        << ""
                                        << "ButtonNew"
                                        << ""
                                        << "";
    QTest::newRow("Alt+S with the panel closed presses 初期設定")
        << QChar('S') << false << "ButtonNew"
        << ""
        << "ButtonStart"
        << ""
        << "";
    // With the panel open S belongs to its title, so it moves the focus and presses nothing.
    // Starting on another control inside the panel matters: the key must go to 閉じる, not back to
    // the control last focused there.
    QTest::newRow("Alt+S with the panel open focuses 閉じる, from inside the panel")
        << QChar('S') << true << "SpinEditMax"
        << ""
        << ""
        << "ButtonRadioGroupStartClose"
        << "";
    QTest::newRow("Alt+S with the panel open focuses 閉じる, from the checked unit")
        << QChar('S') << true << "RadioGroupUnit:ミリリットル"
        << ""
        << ""
        << "ButtonRadioGroupStartClose"
        << "";
    QTest::newRow("Alt+C presses 閉じる") << QChar('C') << true << "ButtonNew"
                                          << ""
                                          << "ButtonRadioGroupStartClose"
                                          << ""
                                          << "";
    QTest::newRow("Alt+Y focuses the checked capacity") << QChar('Y') << true << "ButtonNew"
                                                        << ""
                                                        << ""
                                                        << "RadioGroupCapacity: 200cc"
                                                        << "";
    QTest::newRow("Alt+I focuses the checked density") << QChar('I') << true << "ButtonNew"
                                                       << ""
                                                       << ""
                                                       << "RadioGroupSparselyDensely:中"
                                                       << "";
    QTest::newRow("Alt+T focuses the checked step") << QChar('T') << true << "ButtonNew"
                                                    << ""
                                                    << ""
                                                    << "RadioButtonDivision20cc"
                                                    << "";
    // The focus was last on 20cc, but choosing 1000 cc checks 100cc instead. The key has to follow
    // the check, not the earlier focus.
    QTest::newRow("Alt+T focuses the checked step after 1000 cc moved the check")
        << QChar('T') << true << "RadioButtonDivision20cc"
        << "RadioGroupCapacity:1000cc"
        << ""
        << "RadioButtonDivision100cc"
        << "";
    QTest::newRow("Alt+R focuses the lower end, also from the upper one")
        << QChar('R') << true << "SpinEditMax"
        << ""
        << ""
        << "SpinEditMin"
        << "";
    QTest::newRow("Alt+A focuses the checked unit") << QChar('A') << true << "ButtonNew"
                                                    << ""
                                                    << ""
                                                    << "RadioGroupUnit:ミリリットル"
                                                    << "";
    QTest::newRow("Alt+Y with the panel closed does nothing: its box is hidden")
        << QChar('Y') << false << "ButtonNew"
        << ""
        << ""
        << ""
        << "";
}

// Each access key pressed as a teacher presses it: Alt held, the letter, where the focus is.
void TestFormLayout::accessKeys()
{
    QFETCH(QChar, key);
    QFETCH(bool, panelOpen);
    QFETCH(QString, before);
    QFETCH(QString, setup);
    QFETCH(QString, pressed);
    QFETCH(QString, focused);
    QFETCH(QString, dialog);

    Window window(FScratch.filePath(QStringLiteral("key%1.pdf").arg(key)));
    QVERIFY(window.Exposed);
    window.SetPanelOpen(panelOpen);
    QVERIFY2(window.TabTo(before), qPrintable(FocusName()));
    // The setup click comes after the walk by Tab, so it can change what is checked after the
    // focus has been there.
    if (!setup.isEmpty()) {
        auto* item = qobject_cast<QAbstractButton*>(ControlNamed(*window.Form, setup));
        QVERIFY2(item, qPrintable(setup));
        ClickIndicator(item);
    }
    // The spies start only now, so the setup click is not counted as one made by the key. Every
    // button of the form is watched, so a key that presses the wrong one, or two, shows up too.
    QList<QAbstractButton*> buttons = window.Form->findChildren<QAbstractButton*>();
    // clicks[i] belongs to buttons[i]; the names are read back by that index. A QSignalSpy cannot
    // be copied, hence the pointers.
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QAbstractButton* button : buttons)
        clicks.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
    const QString focusBefore = FocusName();
    // Has to exist before the key is pressed: a modal dialog left open would hold up the test.
    TModalDialogs dialogs; // each one closed, and noted

    window.Press(Qt::Key(key.unicode()), Qt::AltModifier);

    // A button's access key presses it a moment later, as a click would.
    QStringList clicked;
    // A fixed wait, because rows that expect no click have no event to wait for.
    QTest::qWait(300);
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        if (!clicks[i]->isEmpty())
            clicked << NameOf(buttons[i]);
    }
    QCOMPARE(clicked, pressed.isEmpty() ? QStringList {} : QStringList { pressed });
    // A row that names a pressed button but no focus leaves the focus unchecked. A row that names
    // neither, such as Alt+Y with the panel closed, requires it to stay where it was.
    if (!focused.isEmpty())
        QCOMPARE(FocusName(), focused);
    else if (pressed.isEmpty())
        QCOMPARE(FocusName(), focusBefore);
    // Compares the whole list, so an unexpected dialog fails in every row, and so does a second
    // one after Alt+U.
    QCOMPARE(dialogs.Classes, dialog.isEmpty() ? QStringList {} : QStringList { dialog });
    QVERIFY2(window.Errors.isEmpty(), qPrintable(window.Errors.join('\n')));
}

QTEST_MAIN(TestFormLayout)
#include "tst_formlayout.moc"
