// The window's layout: every control at its place on the sheet or in the settings panel.

#include "UnitZalvino.h"

#include "ErrorBox.h"
#include "Faces.h"
#include "MeasuringCup.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SettingsTables.h"
#include "SpinEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

// The sheet's client area; the window scrolls when it is made smaller.
constexpr QSize ClientSize(1028, 740);

// The sheet's fixed-pitch face, in which a full-width character is exactly two half-width ones
// wide: the answer blanks and the range label are measured in those cells.
QFont SheetFont(int pixelSize, bool underline = false)
{
    QFont font;
    font.setStyleHint(QFont::TypeWriter); // resets the style strategy, so it comes first
    AskForFace(font,
        { QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
            QStringLiteral("IPAGothic") });
    // Pixels, not points: the places below are pixel coordinates, and a point size would grow or
    // shrink the text with the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setUnderline(underline);
    return font;
}

// Names, sizes and places a widget and returns it with its own type, so calls can be nested.
// Without a width the widget takes the size its content asks for, so text and font must be set
// before the call. The height is read only when a width is given: pass both or neither.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width = -1, int height = -1)
{
    widget->setObjectName(QLatin1String(name));
    if (width < 0)
        widget->adjustSize();
    else
        widget->resize(width, height);
    widget->move(left, top);
    return widget;
}

// The font goes in before Place, which measures the text to size the label. Plain text keeps Qt
// from guessing at markup in a caption.
QLabel* MakeLabel(
    QWidget* parent, const char* name, const QString& text, int left, int top, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return Place(label, name, left, top);
}

QPushButton* MakeButton(
    QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    return Place(new QPushButton(caption, parent), name, left, top, width, 25);
}

// Screen readers would otherwise name a box after the box around it.
template <typename Box> Box* NameAfterCaption(Box* box)
{
    // The ampersand only marks the shortcut key and should not be read out: "初期設定(&S)" is named
    // "初期設定(S)".
    box->setAccessibleName(QString(box->title()).remove('&'));
    return box;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, int left,
    int top, int width, int height)
{
    return NameAfterCaption(Place(new QGroupBox(caption, parent), name, left, top, width, height));
}

// The title has to be set before NameAfterCaption, which reads it back from the box.
TRadioGroup* MakeRadioGroup(QWidget* parent, const char* name, const QString& caption,
    const QStringList& items, int left, int top, int width, int height)
{
    auto* group = new TRadioGroup(parent);
    group->setTitle(caption);
    group->SetItems(items);
    return NameAfterCaption(Place(group, name, left, top, width, height));
}

// Keeps the table's order, so button i of a group stands for row i of its table. Reordering a
// table reorders the buttons with it.
template <typename Table> QStringList ItemsOf(const Table& table)
{
    QStringList items;
    for (const auto& row : table)
        items << QString::fromUtf8(row.Item);
    return items;
}

} // namespace

// Builds from the back to the front, then connects the handlers and the tab order, which both need
// the controls to exist. Start values are set before ConnectHandlers, so setting them runs none of
// the handlers connected there.
void TFormZalvino::CreateLayout()
{
    setWindowTitle(QStringLiteral("Zalvino"));
    // Child widgets without a font of their own inherit this one, among them the buttons and group
    // boxes.
    setFont(SheetFont(12));

    FScrollArea = new QScrollArea(this);
    FScrollArea->setObjectName(QStringLiteral("ScrollArea"));
    // A frame would take pixels from the area the window opens with, and the sheet would no longer
    // fit without scroll bars.
    FScrollArea->setFrameShape(QFrame::NoFrame);
    // The sheet grows with a larger window, while its minimum size of 1028 by 740 brings up scroll
    // bars in a smaller one.
    FScrollArea->setWidgetResizable(true);
    FScrollArea->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(FScrollArea);

    QWidget* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("ClientArea"));
    sheet->setMinimumSize(ClientSize);
    QPalette white = sheet->palette();
    // Only the window role turns white. Children inherit it, so the settings panel, which fills
    // its own background, is white as well.
    white.setColor(QPalette::Window, Qt::white);
    sheet->setPalette(white);
    sheet->setAutoFillBackground(true);
    // The sheet was made without a parent; from here on the scroll area owns it, and with it
    // everything placed on it.
    FScrollArea->setWidget(sheet);
    FScrollArea->viewport()->setPalette(white);
    FClientArea = sheet;

    // The sheet. Siblings created later lie above earlier ones.
    LabelMondai = MakeLabel(
        sheet, "LabelMondai", QStringLiteral("いくら入っているでしょう。"), 24, 16, SheetFont(24));
    LabelHyoudai1 = MakeLabel(sheet, "LabelHyoudai1",
        QStringLiteral("容量、疎密、刻み、範囲、単位"), 240, 720, SheetFont(12));
    // The underline runs through the blanks too, and that makes the lines to write on.
    LabelGappiNamae = MakeLabel(sheet, "LabelGappiNamae",
        QStringLiteral("\u3000月\u3000日（\u3000）名前\u3000\u3000\u3000\u3000    \u3000\u3000"),
        520, 14, SheetFont(27, true));
    // The reading stands over 入, the fourth character of the question: 24 + 3 × 24 = 96. Its two
    // 12-pixel characters are together as wide as that one 24-pixel character. Moving the question
    // or changing its font size means moving this label too.
    LabelHurigana = MakeLabel(sheet, "LabelHurigana", QStringLiteral("はい"), 96, 6, SheetFont(12));
    LabelHurigana->setAccessibleName(QStringLiteral("はい（入の読み）"));

    // Cups are numbered down each column, then across; each answer blank stands 6 pixels below
    // its cup and 20 pixels in from its left edge.
    static constexpr std::array<QPoint, 6> CupPlaces { { { 64, 56 }, { 64, 400 }, { 400, 56 },
        { 400, 400 }, { 736, 56 }, { 736, 400 } } };
    // Cup 1 at (64, 56) is 280 high, so its blank goes to (84, 342). The caption is 19 half-width
    // cells, as wide as the captions in UnitSettings: 19 × 12 = 228 pixels, which ends 248 pixels
    // in, within the cup's 260. In the lower row the blanks start at 686 and leave room for the
    // footer at 720.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "LabelAnswer" + QByteArray::number(i + 1);
        LabelAnswer[i] = MakeLabel(sheet, name.constData(), QStringLiteral("       ミリリットル"),
            CupPlaces[i].x() + 20, CupPlaces[i].y() + 280 + 6, SheetFont(24, true));
        LabelAnswer[i]->setAccessibleName(QStringLiteral("解答欄%1").arg(i + 1));
    }
    LabelProjectName = MakeLabel(sheet, "LabelProjectName", QString(), 16, 720, SheetFont(12));

    // Takes the same places as the blanks, so a cup and its blank move together when CupPlaces
    // changes. The rightmost cups end at 736 + 260 = 996, inside the sheet's 1028.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "MeasuringCup" + QByteArray::number(i + 1);
        MeasuringCup[i] = Place(new TMeasuringCup(sheet), name.constData(), CupPlaces[i].x(),
            CupPlaces[i].y(), 260, 280);
        MeasuringCup[i]->setAccessibleName(QStringLiteral("計量カップ%1").arg(i + 1));
    }
    // Goes through all six cups, so it has to wait until the loop has made them.
    ApplyStoredGaugeSettings();

    // The button row.
    PanelButtons = Place(new QWidget(sheet), "PanelButtons", 72, 40, 307, 28);
    ButtonPrinterSetup = MakeButton(
        PanelButtons, "ButtonPrinterSetup", QStringLiteral("プリンタ設定(&U)"), 1, 1, 97);
    ButtonPrinterSetup->setToolTip(QStringLiteral("プリンタの設定をします。"));
    ButtonPrintOut
        = MakeButton(PanelButtons, "ButtonPrintOut", QStringLiteral("印刷(&P)"), 98, 1, 57);
    ButtonPrintOut->setFont(SheetFont(13));
    ButtonPrintOut->setToolTip(QStringLiteral("プリンタで印刷します。"));
    ButtonNew = MakeButton(PanelButtons, "ButtonNew", QStringLiteral("更新(&N)"), 155, 1, 75);
    ButtonStart
        = MakeButton(PanelButtons, "ButtonStart", QStringLiteral("初期設定(&S)"), 230, 1, 75);

    // The settings panel, above the sheet while it is open.
    GroupBoxStart
        = MakeGroupBox(sheet, "GroupBoxStart", QStringLiteral("初期設定(&S)"), 302, 38, 227, 443);
    // Without a fill the cups and labels underneath would show through. The panel's left edge,
    // 302, is also that of ButtonStart (72 + 230), so the open panel covers that button and
    // carries a close button of its own.
    GroupBoxStart->setAutoFillBackground(true);
    ButtonRadioGroupStartClose = MakeButton(
        GroupBoxStart, "ButtonRadioGroupStartClose", QStringLiteral("閉じる(&C)"), 6, 408, 75);

    // The panel's parts are stacked with gaps of 7 pixels: the cup box ends at 145, this box runs
    // from 152 to 321, the unit group from 328 to 401, and the close button starts at 408. A
    // change of one height moves all that lies below it.
    GroupBoxRandom = MakeGroupBox(
        GroupBoxStart, "GroupBoxRandom", QStringLiteral("液体の量"), 8, 152, 209, 169);
    GroupBoxRange = MakeGroupBox(
        GroupBoxRandom, "GroupBoxRange", QStringLiteral("範囲(&R)"), 8, 112, 185, 49);
    // Twenty half-width cells behind the two edits: "cc" and the wave dash after the lower
    // end, "cc" after the upper end.
    LabelRange = Place(new QLabel(QStringLiteral("  cc～            cc"), GroupBoxRange),
        "LabelRange", 56, 22, 120, 12);
    // At 12 pixels a half-width cell is 6 wide, so the twenty cells fill the label's 120 pixels.
    // The edits are created after it and so lie on top.
    LabelRange->setTextFormat(Qt::PlainText);
    SpinEditMin = Place(new TSpinEdit(GroupBoxRange), "SpinEditMin", 8, 16, 63, 21);
    SpinEditMin->SetMinValue(0);
    SpinEditMin->SetMaxValue(100000);
    SpinEditMin->SetIncrement(10);
    SpinEditMin->SetValue(100);
    SpinEditMin->setAccessibleName(QStringLiteral("範囲の下限 (cc)"));
    SpinEditMax = Place(new TSpinEdit(GroupBoxRange), "SpinEditMax", 96, 16, 71, 21);
    SpinEditMax->SetMinValue(10);
    SpinEditMax->SetMaxValue(2000);
    SpinEditMax->SetIncrement(10);
    SpinEditMax->SetValue(1900);
    SpinEditMax->setAccessibleName(QStringLiteral("範囲の上限 (cc)"));

    GroupBoxInterval = MakeGroupBox(
        GroupBoxRandom, "GroupBoxInterval", QStringLiteral("刻み(&T)"), 8, 16, 193, 89);
    // Three rows 24 pixels apart in columns 64 pixels apart, filled downwards: 1, 2 and 5cc, then
    // 10, 20 and 50cc, then 100cc alone.
    static constexpr std::array<QPoint, 7> StepPlaces { { { 8, 16 }, { 8, 40 }, { 8, 64 },
        { 72, 16 }, { 72, 40 }, { 72, 64 }, { 136, 16 } } };
    // Addresses of the members, so that the loop can store each new button in its named member.
    // Entry i here, in StepPlaces and in StepSettings belongs to the same step; a new step needs a
    // row in all three.
    std::array<TRadioButton**, 7> stepButtons { &RadioButtonDivision1cc, &RadioButtonDivision2cc,
        &RadioButtonDivision5cc, &RadioButtonDivision10cc, &RadioButtonDivision20cc,
        &RadioButtonDivision50cc, &RadioButtonDivision100cc };
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "RadioButtonDivision" + QByteArray(StepSettings[i].Caption);
        auto* button
            = new TRadioButton(QString::fromUtf8(StepSettings[i].Caption), GroupBoxInterval);
        // The layout's 41 pixels clip "100cc" in this style; the button takes what its text needs.
        Place(button, name.constData(), StepPlaces[i].x(), StepPlaces[i].y(),
            std::max(41, button->sizeHint().width()), 17);
        *stepButtons[i] = button;
    }

    RadioGroupUnit = MakeRadioGroup(GroupBoxStart, "RadioGroupUnit",
        QStringLiteral("解答欄の単位(&A)"), ItemsOf(UnitSettings), 8, 328, 209, 73);
    GroupBox1
        = MakeGroupBox(GroupBoxStart, "GroupBox1", QStringLiteral("計量カップ"), 8, 16, 209, 129);
    RadioGroupCapacity = MakeRadioGroup(GroupBox1, "RadioGroupCapacity", QStringLiteral("容量(&Y)"),
        ItemsOf(CapacitySettings), 8, 16, 97, 105);
    RadioGroupSparselyDensely = MakeRadioGroup(GroupBox1, "RadioGroupSparselyDensely",
        QStringLiteral("目盛の間隔(&I)"), ItemsOf(DensitySettings), 112, 16, 89, 105);

    ConnectHandlers();
    SetTabOrder();
    ButtonNew->setFocus();

    move(1, 1);
    resize(ClientSize);
}

// The values the layout stores for every gauge, applied in the order they are stored; those
// equal to a gauge's own start values change nothing.
void TFormZalvino::ApplyStoredGaugeSettings()
{
    for (TMeasuringCup* cup : MeasuringCup) {
        cup->SetFontSizecc(12);
        cup->SetRInside(5);
        cup->SetValueMax(100);
        // The lengths rise from 50 to 63 to 83 while the widths below are all 1, so the three
        // kinds differ by length alone.
        cup->SetLengthScaleShort(50);
        cup->SetLengthScaleMedium(63);
        cup->SetLengthScaleLong(83);
        cup->SetWidthScaleShort(1);
        cup->SetWidthScaleMedium(1);
        cup->SetWidthScaleLong(1);
    }
}

void TFormZalvino::ConnectHandlers()
{
    // A button press is an entry from Qt: Dispatch shows an error that ends the handler.
    const auto onClick = [this](QPushButton* button, void (TFormZalvino::*handler)(QObject*)) {
        // The button and the handler are captured by value because the press comes long after
        // onClick has returned. The form as context ends the connection when it is destroyed.
        connect(button, &QPushButton::clicked, this,
            [this, button, handler] { Dispatch([&] { (this->*handler)(button); }); });
    };
    onClick(ButtonPrinterSetup, &TFormZalvino::ButtonPrinterSetupClick);
    onClick(ButtonPrintOut, &TFormZalvino::ButtonPrintOutClick);
    onClick(ButtonNew, &TFormZalvino::New);
    onClick(ButtonStart, &TFormZalvino::ButtonStartClick);
    onClick(ButtonRadioGroupStartClose, &TFormZalvino::ButtonRadioGroupStartCloseClick);

    // Turns a method into a callback that receives the sending control. Dispatch is not added
    // here: an error goes on to the control that made the call.
    const auto handler = [this](void (TFormZalvino::*method)(QObject*)) {
        return [this, method](QObject* sender) { (this->*method)(sender); };
    };
    RadioGroupCapacity->SetOnClick(handler(&TFormZalvino::RadioGroupCapacityClick));
    RadioGroupSparselyDensely->SetOnClick(handler(&TFormZalvino::RadioGroupSparselyDenselyClick));
    RadioGroupUnit->SetOnClick(handler(&TFormZalvino::RadioGroupUnitClick));
    SpinEditMin->SetOnChange(handler(&TFormZalvino::SpinEditMinChange));
    SpinEditMax->SetOnChange(handler(&TFormZalvino::SpinEditMaxChange));
    // Each step has a method of its own, so a new step button also needs a line here.
    RadioButtonDivision1cc->SetOnClick(handler(&TFormZalvino::RadioButtonDivision1ccClick));
    RadioButtonDivision2cc->SetOnClick(handler(&TFormZalvino::RadioButtonDivision2ccClick));
    RadioButtonDivision5cc->SetOnClick(handler(&TFormZalvino::RadioButtonDivision5ccClick));
    RadioButtonDivision10cc->SetOnClick(handler(&TFormZalvino::RadioButtonDivision10ccClick));
    RadioButtonDivision20cc->SetOnClick(handler(&TFormZalvino::RadioButtonDivision20ccClick));
    RadioButtonDivision50cc->SetOnClick(handler(&TFormZalvino::RadioButtonDivision50ccClick));
    RadioButtonDivision100cc->SetOnClick(handler(&TFormZalvino::RadioButtonDivision100ccClick));
}

// Tab goes through the button row, then the settings panel from its close button down.
void TFormZalvino::SetTabOrder()
{
    std::vector<QWidget*> order { ButtonNew, ButtonPrintOut, ButtonPrinterSetup, ButtonStart,
        ButtonRadioGroupStartClose, SpinEditMin, SpinEditMax };
    for (TRadioButton* button : StepButtons())
        order.push_back(button);
    // Each radio button is entered singly, so the chain runs through the buttons of a group and
    // not just to the group.
    for (TRadioGroup* group : { RadioGroupUnit, RadioGroupCapacity, RadioGroupSparselyDensely }) {
        for (int i = 0; i < group->Items().size(); ++i)
            order.push_back(group->Button(i));
    }
    // Qt puts the second widget right after the first, so the pairs are linked from the front: A
    // to B, then B to C. In another order a later call could pull a widget out of a link already
    // made.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
