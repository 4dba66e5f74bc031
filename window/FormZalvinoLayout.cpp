// The window's layout: every control at its place on the sheet or in the settings panel.

#include "UnitZalvino.h"

#include "ErrorBox.h"
#include "FocusFrameStyle.h"
#include "MeasuringCup.h"
#include "RadioButton.h"
#include "RadioGroup.h"
#include "SettingsTables.h"
#include "SheetFont.h"
#include "SheetView.h"
#include "ShrinkToFit.h"
#include "SpinEdit.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

namespace {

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

QPushButton* MakeButton(
    QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    return Place(new QPushButton(caption, parent), name, left, top, width, 25);
}

// Screen readers would otherwise name a box after the box around it.
template <typename Box> Box* NameAfterCaption(Box* box)
{
    box->setAccessibleName(QString(box->title()).remove('&'));
    return box;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, int left,
    int top, int width, int height)
{
    return NameAfterCaption(Place(new QGroupBox(caption, parent), name, left, top, width, height));
}

TRadioGroup* MakeRadioGroup(QWidget* parent, const char* name, const QString& caption,
    const QStringList& items, int left, int top, int width, int height)
{
    auto* group = new TRadioGroup(parent);
    group->setTitle(caption);
    group->SetItems(items);
    return NameAfterCaption(Place(group, name, left, top, width, height));
}

template <typename Table> QStringList ItemsOf(const Table& table)
{
    QStringList items;
    for (const auto& row : table)
        items << QString::fromUtf8(row.Item);
    return items;
}

} // namespace

void TFormZalvino::CreateLayout()
{
    setWindowTitle(QStringLiteral("Zalvino"));
    setFont(SheetFont(12));

    // The sheet fills the client area, shown whole at a smaller scale where it has less room.
    FSheetFit = new TShrinkToFit(this);
    FSheetFit->setObjectName(QStringLiteral("SheetFit"));
    setCentralWidget(FSheetFit);

    // The sheet, then the screen's own controls above it.
    FSheetView = new TSheetView;
    FSheetFit->SetWidget(FSheetView);
    FSheetFit->setPalette(FSheetView->palette());
    FSheetFit->setAutoFillBackground(true);
    CreateButtonRow();
    CreateSettingsPanel();

    ConnectHandlers();
    SetTabOrder();
    ShowFocusFrames();
    ButtonNew->setFocus();

    CreateMenus();
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    // A success said before an error is no longer true beside it.
    connect(&ErrorReports(), &TErrorReports::Reported, statusBar(), &QStatusBar::clearMessage);
    move(1, 1);
    // The menu bar stands above the client area and the status bar below it; the client area
    // keeps the sheet's size.
    resize(TSheetView::SheetSize
        + QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height()));
    // Windows' style lays the bars out a pixel taller than their hints: the window grows by what
    // the client area lacks, so that the sheet is shown at its size, not shrunk by a hair.
    layout()->activate();
    if (const int lacking = TSheetView::SheetSize.height() - FSheetFit->height(); lacking > 0)
        resize(width(), height() + lacking);
}

// The window and its frame within the screen's free area: a window too large for it takes the
// whole area from its corner, and the sheet in it shrinks to show whole.
void TFormZalvino::FitToScreen()
{
    const QScreen* shown = screen();
    if (!shown)
        return;
    const QRect available = shown->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    if (size().width() + frame.width() <= available.width()
        && size().height() + frame.height() <= available.height())
        return;
    resize(size().boundedTo(available.size() - frame));
    move(available.topLeft());
}

void TFormZalvino::CreateButtonRow()
{
    PanelButtons = Place(new QWidget(FSheetView), "PanelButtons", 72, 40, 307, 28);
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
}

// The settings panel lies above the sheet while it is open.
void TFormZalvino::CreateSettingsPanel()
{
    GroupBoxStart = MakeGroupBox(
        FSheetView, "GroupBoxStart", QStringLiteral("初期設定(&S)"), 302, 38, 227, 443);
    GroupBoxStart->setAutoFillBackground(true);
    ButtonRadioGroupStartClose = MakeButton(
        GroupBoxStart, "ButtonRadioGroupStartClose", QStringLiteral("閉じる(&C)"), 6, 408, 75);

    GroupBoxRandom = MakeGroupBox(
        GroupBoxStart, "GroupBoxRandom", QStringLiteral("液体の量"), 8, 152, 209, 169);
    QGroupBox* random = GroupBoxRandom;
    QGroupBox* range
        = MakeGroupBox(random, "GroupBoxRange", QStringLiteral("範囲(&R)"), 8, 112, 185, 49);
    // Twenty half-width cells behind the two edits: "cc" and the wave dash after the lower
    // end, "cc" after the upper end.
    auto* rangeLabel = Place(
        new QLabel(QStringLiteral("  cc～            cc"), range), "LabelRange", 56, 22, 120, 12);
    rangeLabel->setTextFormat(Qt::PlainText);
    SpinEditMin = Place(new TSpinEdit(range), "SpinEditMin", 8, 16, 63, 21);
    SpinEditMin->SetMinValue(0);
    SpinEditMin->SetMaxValue(100000);
    SpinEditMin->SetIncrement(10);
    SpinEditMin->SetValue(100);
    SpinEditMin->setAccessibleName(QStringLiteral("範囲の下限 (cc)"));
    SpinEditMax = Place(new TSpinEdit(range), "SpinEditMax", 96, 16, 71, 21);
    SpinEditMax->SetMinValue(10);
    SpinEditMax->SetMaxValue(2000);
    SpinEditMax->SetIncrement(10);
    SpinEditMax->SetValue(1900);
    SpinEditMax->setAccessibleName(QStringLiteral("範囲の上限 (cc)"));

    QGroupBox* interval
        = MakeGroupBox(random, "GroupBoxInterval", QStringLiteral("刻み(&T)"), 8, 16, 193, 89);
    static constexpr std::array<QPoint, 7> StepPlaces { { { 8, 16 }, { 8, 40 }, { 8, 64 },
        { 72, 16 }, { 72, 40 }, { 72, 64 }, { 136, 16 } } };
    for (std::size_t i = 0; i < StepSettings.size(); ++i) {
        const QByteArray name = "RadioButtonDivision" + QByteArray(StepSettings[i].Caption);
        auto* button = new TRadioButton(QString::fromUtf8(StepSettings[i].Caption), interval);
        // The layout's 41 pixels clip "100cc" in this style; the button takes what its text needs.
        Place(button, name.constData(), StepPlaces[i].x(), StepPlaces[i].y(),
            std::max(41, button->sizeHint().width()), 17);
        RadioButtonDivision[i] = button;
    }

    RadioGroupUnit = MakeRadioGroup(GroupBoxStart, "RadioGroupUnit",
        QStringLiteral("解答欄の単位(&A)"), ItemsOf(CupKinds::UnitDescriptions), 8, 328, 209, 73);
    GroupBox1
        = MakeGroupBox(GroupBoxStart, "GroupBox1", QStringLiteral("計量カップ"), 8, 16, 209, 129);
    QGroupBox* cups = GroupBox1;
    RadioGroupCapacity = MakeRadioGroup(cups, "RadioGroupCapacity", QStringLiteral("容量(&Y)"),
        ItemsOf(CapacitySettings), 8, 16, 97, 105);
    RadioGroupSparselyDensely = MakeRadioGroup(cups, "RadioGroupSparselyDensely",
        QStringLiteral("目盛の間隔(&I)"), ItemsOf(DensitySettings), 112, 16, 89, 105);

    for (QGroupBox* box : { GroupBoxStart, range, interval })
        box->installEventFilter(this);
}

void TFormZalvino::ConnectHandlers()
{
    // A button press is an entry from Qt: Dispatch shows an error that ends the handler.
    const auto onClick = [this](QPushButton* button, THandler handler) {
        connect(button, &QPushButton::clicked, this,
            [this, button, handler] { Dispatch([&] { (this->*handler)(button); }); });
    };
    onClick(ButtonPrinterSetup, &TFormZalvino::ButtonPrinterSetupClick);
    onClick(ButtonPrintOut, &TFormZalvino::ButtonPrintOutClick);
    onClick(ButtonNew, &TFormZalvino::New);
    onClick(ButtonStart, &TFormZalvino::ButtonStartClick);
    onClick(ButtonRadioGroupStartClose, &TFormZalvino::ButtonRadioGroupStartCloseClick);

    const auto handler = [this](THandler method) {
        return [this, method](QObject* sender) { (this->*method)(sender); };
    };
    RadioGroupCapacity->SetOnClick(handler(&TFormZalvino::RadioGroupCapacityClick));
    RadioGroupSparselyDensely->SetOnClick(handler(&TFormZalvino::RadioGroupSparselyDenselyClick));
    RadioGroupUnit->SetOnClick(handler(&TFormZalvino::RadioGroupUnitClick));
    SpinEditMin->SetOnChange(handler(&TFormZalvino::SpinEditMinChange));
    SpinEditMax->SetOnChange(handler(&TFormZalvino::SpinEditMaxChange));
    for (std::size_t i = 0; i < StepHandlers.size(); ++i)
        RadioButtonDivision[i]->SetOnClick(handler(StepHandlers[i]));

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("ShortcutCloseSettings"));
    connect(escape, &QShortcut::activated, this,
        [this] { Dispatch([this] { EscapeKeyPress(this); }); });
}

// Tab goes through the button row, then the settings panel from its close button down.
void TFormZalvino::SetTabOrder()
{
    std::vector<QWidget*> order { ButtonNew, ButtonPrintOut, ButtonPrinterSetup, ButtonStart,
        ButtonRadioGroupStartClose, SpinEditMin, SpinEditMax };
    for (TRadioButton* button : RadioButtonDivision)
        order.push_back(button);
    for (TRadioGroup* group : { RadioGroupUnit, RadioGroupCapacity, RadioGroupSparselyDensely }) {
        for (int i = 0; i < group->Items().size(); ++i)
            order.push_back(group->Button(i));
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    FTabOrder = std::move(order);
}

// Every control Tab reaches, and the menu bar, shows at a glance that it has the focus.
void TFormZalvino::ShowFocusFrames()
{
    auto* style = new TFocusFrameStyle(this);
    for (QWidget* control : FTabOrder)
        control->setStyle(style);
    menuBar()->setStyle(style);
}

// The control Tab enters `box` by: the first in the tab order that takes the focus by Tab now.
QWidget* TFormZalvino::FirstInTabOrder(const QWidget* box) const
{
    for (QWidget* control : FTabOrder) {
        if (box->isAncestorOf(control) && control->isEnabled() && control->isVisibleTo(this)
            && (control->focusPolicy() & Qt::TabFocus))
            return control;
    }
    return nullptr;
}

// The access key of a box of the panel goes where Tab enters the box (with the panel open, Alt+S
// focuses its close button), not where Qt would send it: to the control focused last inside the
// box, or to the first checked radio button after the box's place in the focus chain.
bool TFormZalvino::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        if (auto* box = qobject_cast<QGroupBox*>(watched)) {
            if (QWidget* first = FirstInTabOrder(box))
                first->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
