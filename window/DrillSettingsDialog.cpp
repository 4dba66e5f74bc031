/*
 * Builds a settings dialog out of the flags in a kind's row and turns the state of its widgets
 * back into sheet settings. The constructor creates widgets for what the row offers, so a null
 * member, or an empty FDirections, means that a choice is not offered; Settings() then passes on
 * the value the dialog was opened with. Signals from the widgets lead to CheckChoices(), which has
 * Problem() judge the current Settings() and shows the outcome in the message label and the OK
 * button. accept() puts the same question again before it closes the dialog.
 */
#include "DrillSettingsDialog.h"

#include "CalculationProblems.h"
#include "ConversionProblems.h"
#include "LimitedSpinBox.h"
#include "SettingsDialogFoot.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int DirectionColumns = 2;
// The message has room for two lines from the start, so that it never squeezes the choices and
// the dialog never grows with it.
constexpr int ProblemLines = 2;

// Keeps the order of the array: callers use an item's place as its button id and cast that id back
// to the enum, so the names must stand in the order of the enum's values.
template <std::size_t N> QStringList NamesOf(const std::array<const char*, N>& names)
{
    QStringList items;
    for (const char* name : names)
        items << QString::fromUtf8(name);
    return items;
}

} // namespace

// Copies the settings but holds `row` by reference, so the row must outlive the dialog.
TDrillSettingsDialog::TDrillSettingsDialog(
    const TKindRow& row, const TSheetSettings& settings, QWidget* parent)
    : QDialog(parent)
    , FRow(row)
    , FSettings(settings)
    , FProblem(new QLabel(this))
{
    setObjectName(QStringLiteral("DrillSettingsDialog"));
    setWindowTitle(QStringLiteral("問題の設定（%1）").arg(QString::fromUtf8(row.Name)));
    // Installed on the dialog first, because the Add... methods append their boxes through
    // layout().
    auto* layout = new QVBoxLayout(this);
    const TDrillChoices& choices = settings.Choices;
    if (row.Offers & OffersDirections)
        AddDirections();
    if (row.Offers & OffersRange)
        AddRange();
    if (row.Offers & OffersPlaceTable) {
        FPlaceTable
            = new QCheckBox(QStringLiteral("たすけの表（L | dL | | mL）を付ける(&H)"), this);
        FPlaceTable->setObjectName(QStringLiteral("CheckBoxPlaceTable"));
        FPlaceTable->setChecked(choices.PlaceTable);
        layout->addWidget(FPlaceTable);
    }
    // Where decimals are offered, one row of CalculationUnits sets both the units and the
    // decimals; otherwise the button id is the unit pair itself. Settings() must make the same
    // distinction to read the id correctly.
    if (row.Offers & OffersDecimals) {
        QStringList units;
        for (const TUnitsChoice& item : CalculationUnits)
            units << QString::fromUtf8(item.Name);
        FUnits = AddChoice(QStringLiteral("単位(&U)"), units, CalculationUnitsRow(choices));
    } else if (row.Offers & OffersUnits) {
        FUnits = AddChoice(QStringLiteral("単位(&U)"), NamesOf(UnitPairNames), int(choices.Units));
    }
    if (row.Offers & OffersOperations)
        FOperations = AddChoice(
            QStringLiteral("計算(&O)"), NamesOf(OperationNames), int(choices.Operations));
    if (row.Offers & OffersCarrying)
        FCarrying = AddChoice(QStringLiteral("くり上がり・くり下がり(&C)"), NamesOf(CarryingNames),
            int(choices.Carrying));
    // Comes after the units: AddForms() connects to FUnits, and its examples would not follow the
    // units if the group were made later.
    if (row.Offers & OffersForms)
        AddForms();
    AddClockChoices();

    FProblem->setMinimumHeight(FProblem->fontMetrics().lineSpacing() * ProblemLines);
    // FOk is null until here, and CheckChoices() dereferences it; nothing above may trigger a
    // check.
    FOk = AddProblemLineAndButtons(*this, *layout, *FProblem);
    // The settings handed in may already have a problem, so they are judged before the first
    // change.
    CheckChoices();
    FocusChoiceMade();
}

// Qt opens a dialog on the first button of its focus chain, checked or not; a row of choices
// takes the focus on the choice made, as Tab brings it there.
void TDrillSettingsDialog::FocusChoiceMade()
{
    QWidget* first = nextInFocusChain();
    // The chain is a ring: without a widget that takes Tab the walk comes back to the dialog
    // itself, the cast below gives null and the focus is left alone.
    while (first != this && !(first->focusPolicy() & Qt::TabFocus))
        first = first->nextInFocusChain();
    const auto* choice = qobject_cast<QRadioButton*>(first);
    if (choice && choice->group() && choice->group()->checkedButton())
        choice->group()->checkedButton()->setFocus();
}

// The forms of the operands, one under the other, and the zero parts: each written with an
// example in the units chosen, which follows the units as they change.
void TDrillSettingsDialog::AddForms()
{
    auto* box = new QGroupBox(QStringLiteral("式の形(&F)"), this);
    box->setAccessibleName(QStringLiteral("式の形"));
    auto* column = new QVBoxLayout(box);
    FForms = new QButtonGroup(box);
    for (int i = 0; i < int(OperandFormNames.size()); ++i) {
        auto* button = new QRadioButton(box);
        button->setObjectName(QStringLiteral("RadioButtonForm%1").arg(i + 1));
        // The id is the form's enum value, which Settings() and ShowExamplesOfUnits() cast back.
        FForms->addButton(button, i);
        button->setChecked(i == int(FSettings.Choices.Forms));
        column->addWidget(button);
    }
    connect(FForms, &QButtonGroup::idClicked, this, &TDrillSettingsDialog::CheckChoices);
    if (FRow.Offers & OffersZeroParts) {
        FZeroParts = new QCheckBox(box);
        FZeroParts->setObjectName(QStringLiteral("CheckBoxZeroParts"));
        FZeroParts->setChecked(FSettings.Choices.ZeroParts);
        connect(FZeroParts, &QCheckBox::toggled, this, &TDrillSettingsDialog::CheckChoices);
        column->addWidget(FZeroParts);
    }
    layout()->addWidget(box);
    // A click on a unit then runs two slots: CheckChoices(), connected in AddChoice(), and the
    // renewal of the examples.
    if (FUnits)
        connect(FUnits, &QButtonGroup::idClicked, this, &TDrillSettingsDialog::ShowExamplesOfUnits);
    // The buttons were made without text; this call gives them their first captions.
    ShowExamplesOfUnits();
}

void TDrillSettingsDialog::AddClockChoices()
{
    const TClockChoices& clock = FSettings.Choices.Clock;
    if (FRow.Offers & OffersClockLevel)
        FLevel = AddChoice(QStringLiteral("段階(&L)"), NamesOf(ClockLevelNames), int(clock.Level));
    if (FRow.Offers & OffersGrade) {
        QStringList grades;
        for (int grade = FRow.FirstGrade; grade <= LastClockGrade; ++grade)
            grades << (grade == 1 ? QStringLiteral("1年（ひらがな）")
                                  : QStringLiteral("%1年").arg(grade));
        // Button ids count from the row's first grade: with FirstGrade 2, grade 3 is button 1, and
        // Settings() adds the 2 again. A grade outside the listed ones would leave no button
        // checked.
        FGrade = AddChoice(QStringLiteral("学年(&G)"), grades, clock.Grade - FRow.FirstGrade);
    }
    if (FRow.Offers & OffersTimeUnits) {
        FTimeUnits = AddChoice(
            QStringLiteral("時間の単位(&U)"), NamesOf(TimeUnitsNames), int(clock.TimeUnits));
    }
    if (FRow.Offers & OffersHelperNumbers) {
        FHelperNumbers = AddCheckBox(QStringLiteral("たすけの数字（5, 10, … 55）を付ける(&N)"),
            QStringLiteral("CheckBoxHelperNumbers"), clock.HelperNumbers);
    }
    if (FRow.Offers & OffersShortHand) {
        FShortHand = AddCheckBox(QStringLiteral("みじかい はりを かいておく(&S)"),
            QStringLiteral("CheckBoxShortHand"), clock.ShortHandDrawn);
    }
}

QCheckBox* TDrillSettingsDialog::AddCheckBox(
    const QString& caption, const QString& name, bool checked)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    // Set before the signal is connected; otherwise a box that starts checked would run
    // CheckChoices() during construction, while FOk is still null.
    box->setChecked(checked);
    connect(box, &QCheckBox::toggled, this, &TDrillSettingsDialog::CheckChoices);
    layout()->addWidget(box);
    return box;
}

void TDrillSettingsDialog::ShowExamplesOfUnits()
{
    // Reads the widgets, since FSettings keeps the units the dialog was opened with. During
    // construction this works too, as Settings() skips what does not exist yet.
    const TDrillChoices choices = Settings().Choices;
    for (QAbstractButton* button : FForms->buttons())
        button->setText(OperandFormCaption(TOperandForm(FForms->id(button)), choices));
    if (FZeroParts)
        FZeroParts->setText(ZeroPartsCaption(choices));
}

void TDrillSettingsDialog::AddDirections()
{
    auto* box = new QGroupBox(QStringLiteral("換算の向き"), this);
    box->setAccessibleName(QStringLiteral("換算の向き"));
    auto* grid = new QGridLayout(box);
    // The directions of each year start a row of their own.
    int place = 0;
    for (std::size_t i = 0; i < ConversionDirections.size(); ++i) {
        // Rounds up to the start of a row: with two columns, place 3 becomes 4, while 4 stays 4.
        // This relies on directions of one grade standing next to each other in the table.
        if (i > 0 && ConversionDirections[i].Grade != ConversionDirections[i - 1].Grade)
            place = (place + DirectionColumns - 1) / DirectionColumns * DirectionColumns;
        auto* direction = new QCheckBox(DirectionCaption(ConversionDirections[i]), box);
        direction->setObjectName(QStringLiteral("CheckBoxDirection%1").arg(i + 1));
        // Bit i stands for row i of ConversionDirections. Settings() rebuilds the mask from the
        // places in FDirections, so the boxes must be appended in the same order.
        direction->setChecked(FSettings.Choices.Directions & (1u << i));
        connect(direction, &QCheckBox::toggled, this, &TDrillSettingsDialog::CheckChoices);
        grid->addWidget(direction, place / DirectionColumns, place % DirectionColumns);
        ++place;
        FDirections.push_back(direction);
    }
    layout()->addWidget(box);
}

// The ends in whole decilitres, each box saying its bounds. A 0 or a number beyond the upper
// bound stays in the box as typed, to be told.
void TDrillSettingsDialog::AddRange()
{
    auto* box = new QGroupBox(QStringLiteral("範囲(&R)"), this);
    box->setAccessibleName(QStringLiteral("範囲"));
    auto* ends = new QFormLayout(box);
    // Makes one end's box. The settings hold millilitres and the box decilitres: with a step of
    // 100, 1500 shows as 15 and is read back as 1500. An amount between two steps is rounded down
    // by the integer division.
    const auto end = [&](const QString& name, int millilitres) {
        auto* spin = new TLimitedSpinBox<QSpinBox>(box);
        constexpr int most = ConversionMost / ConversionRangeStep;
        // The box accepts more than the valid range, so that Problem() can find a wrong number
        // with BelowLeast() and BeyondLimit().
        spin->SetLimits(0, ConversionLeast / ConversionRangeStep, most, TypableBeyond(most));
        spin->setSuffix(QStringLiteral(" dL"));
        spin->setValue(millilitres / ConversionRangeStep);
        // Problem() also uses this name as the subject of its message.
        spin->setAccessibleName(name);
        connect(spin, &QSpinBox::valueChanged, this, &TDrillSettingsDialog::CheckChoices);
        return spin;
    };
    FLowerEnd = end(QStringLiteral("範囲の下限"), FSettings.LowerEnd);
    FUpperEnd = end(QStringLiteral("範囲の上限"), FSettings.UpperEnd);
    ends->addRow(QStringLiteral("下限（1dLから）:"), FLowerEnd);
    ends->addRow(QStringLiteral("上限（100dL＝10Lまで）:"), FUpperEnd);
    layout()->addWidget(box);
}

// Adds a titled row of radio buttons whose ids are the places in `items`. `checked` must be one of
// these places: otherwise no button is checked, and checkedId() gives -1, which Settings() would
// cast or use as an index.
QButtonGroup* TDrillSettingsDialog::AddChoice(
    const QString& title, const QStringList& items, int checked)
{
    auto* box = new QGroupBox(title, this);
    // Cuts off the access key, so that "単位(&U)" is read out as "単位".
    box->setAccessibleName(title.section(QStringLiteral("(&"), 0, 0));
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        button->setChecked(i == checked);
        row->addWidget(button);
    }
    // The items keep their own widths, whatever the widest choice of the dialog.
    row->addStretch();
    connect(group, &QButtonGroup::idClicked, this, &TDrillSettingsDialog::CheckChoices);
    layout()->addWidget(box);
    return group;
}

TSheetSettings TDrillSettingsDialog::Settings() const
{
    // Starts from the settings handed in, so that the kind and whatever the row does not offer
    // come through unchanged.
    TSheetSettings settings = FSettings;
    TDrillChoices& choices = settings.Choices;
    if (!FDirections.empty()) {
        // Built anew from the boxes: the first and third ticked give 1 | 4 = 5, none ticked gives
        // 0.
        choices.Directions = 0;
        for (std::size_t i = 0; i < FDirections.size(); ++i) {
            if (FDirections[i]->isChecked())
                choices.Directions |= 1u << i;
        }
    }
    // Both ends are made together in AddRange(), so one test covers the two.
    if (FLowerEnd) {
        settings.LowerEnd = FLowerEnd->value() * ConversionRangeStep;
        settings.UpperEnd = FUpperEnd->value() * ConversionRangeStep;
    }
    if (FPlaceTable)
        choices.PlaceTable = FPlaceTable->isChecked();
    if (FUnits && (FRow.Offers & OffersDecimals)) {
        const TUnitsChoice& units = CalculationUnits[std::size_t(FUnits->checkedId())];
        choices.Units = units.Units;
        choices.Decimals = units.Decimals;
    } else if (FUnits) {
        choices.Units = TUnitPair(FUnits->checkedId());
    }
    if (FOperations)
        choices.Operations = TOperations(FOperations->checkedId());
    if (FCarrying)
        choices.Carrying = TCarrying(FCarrying->checkedId());
    if (FForms)
        choices.Forms = TOperandForm(FForms->checkedId());
    if (FZeroParts)
        choices.ZeroParts = FZeroParts->isChecked();
    if (FLevel)
        choices.Clock.Level = TClockLevel(FLevel->checkedId());
    if (FGrade)
        choices.Clock.Grade = FRow.FirstGrade + FGrade->checkedId();
    if (FTimeUnits)
        choices.Clock.TimeUnits = TTimeUnits(FTimeUnits->checkedId());
    if (FHelperNumbers)
        choices.Clock.HelperNumbers = FHelperNumbers->isChecked();
    if (FShortHand)
        choices.Clock.ShortHandDrawn = FShortHand->isChecked();
    return settings;
}

// Tells one problem at a time: first an end outside its own bounds, the lower end before the
// upper, then whatever the row's own check finds in the settings as a whole.
QString TDrillSettingsDialog::Problem() const
{
    // Both pointers are null where no range is offered, and the loop then passes over them.
    for (const TLimitedSpinBox<QSpinBox>* end : { FLowerEnd, FUpperEnd }) {
        if (end && (end->BelowLeast() || end->BeyondLimit()))
            return QStringLiteral("%1は%2dLから%3dLまでにしてください。")
                .arg(end->accessibleName())
                .arg(end->Least())
                .arg(end->Limit());
    }
    return FRow.SettingsProblem(Settings());
}

// Judges the choices afresh instead of relying on the last check; with a problem the message is
// shown and the dialog stays open.
void TDrillSettingsDialog::accept()
{
    if (ShowProblem(*FProblem, *FOk, Problem()))
        QDialog::accept();
}

void TDrillSettingsDialog::CheckChoices()
{
    ShowProblem(*FProblem, *FOk, Problem());
}
