/*
 * Lets the range, step and mark numbers of a school kind be chosen, and checks them at each
 * change. Each range end is a row of unit boxes whose values are brought together in millilitres
 * and then divided into the kind's amount units. A change in a box or a click on a step runs
 * CheckChoices, which shows what Problem() says; accept() asks the same question again before
 * closing. Settings() lays the choices over a copy of the settings the dialog was given.
 */
#include "ProblemSettingsDialog.h"

#include "LimitedSpinBox.h"
#include "NumberLocale.h"
#include "SchoolSheetLayout.h"
#include "SettingsDialogFoot.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The room kept for a message.
constexpr int ProblemLines = 3;
constexpr int ProblemLineCharacters = 20;

} // namespace

// FBoxes and FLimits are filled side by side, so one index finds a box, its limit text and its
// unit in the form. The kind is kept by reference and must outlive the widget.
TAmountInput::TAmountInput(const TSchoolKind& kind, const QString& name, QWidget* parent)
    : QWidget(parent)
    , FKind(kind)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const Volume::TFormUnits form = Volume::UnitsOf(kind.AnswerForm);
    const QStringList& units = form.Units;
    const int most = kind.Maximum * kind.Unit; // in mL
    if (form.Decimal) {
        const int perUnit = form.Millilitres.constFirst();
        auto* decimal = new TLimitedSpinBox<QDoubleSpinBox>(this);
        decimal->setDecimals(1);
        decimal->setSingleStep(0.1);
        // With 4000 mL at most and 1000 mL to the unit, the limit is 4.0 and typing reaches 99.9;
        // the added 0.9 leaves room for the tenths.
        decimal->SetLimit(0, double(most) / perUnit, TypableBeyond(most / perUnit) + 0.9);
        decimal->setSuffix(QLatin1Char(' ') + units.constFirst());
        decimal->setAccessibleName(QStringLiteral("%1 (%2)").arg(name, units.constFirst()));
        connect(decimal, &QDoubleSpinBox::valueChanged, this, &TAmountInput::Changed);
        FBoxes.push_back(decimal);
        FLimits.push_back(QString::number(decimal->Limit()) + units.constFirst());
    } else {
        for (int i = 0; i < units.size(); ++i) {
            const int perUnit = form.Millilitres[i];
            auto* box = new TLimitedSpinBox<QSpinBox>(this);
            // A smaller part goes up to one of the larger unit, in the steps of the amounts.
            const int top = i == 0 ? most / perUnit : form.Millilitres[i - 1] / perUnit - 1;
            // With units of 1000 and 100 mL and 4000 mL at most, the first box goes to 4 and the
            // second to 1000 / 100 - 1 = 9. A 10 typed in the second stays there and is reported.
            box->SetLimit(0, top, TypableBeyond(top));
            // Amounts of 10 mL move a 1 mL box by 10. In a 1000 mL box the division gives 0, which
            // would stop the arrows, so 1 is the least.
            box->setSingleStep(std::max(1, kind.Unit / perUnit));
            box->setSuffix(QLatin1Char(' ') + units[i]);
            box->setAccessibleName(QStringLiteral("%1 (%2)").arg(name, units[i]));
            connect(box, &QSpinBox::valueChanged, this, &TAmountInput::Changed);
            FBoxes.push_back(box);
            FLimits.push_back(QString::number(top) + units[i]);
        }
    }
    // Each box says how far it goes, to the eye and to a screen reader.
    for (std::size_t i = 0; i < FBoxes.size(); ++i) {
        const QString limit = QStringLiteral("%1まで").arg(FLimits[i]);
        FBoxes[i]->setAccessibleDescription(limit);
        FBoxes[i]->setLocale(NumberLocale());
        layout->addWidget(FBoxes[i]);
        layout->addWidget(new QLabel(limit, this));
    }
}

QString TAmountInput::BeyondLimit() const
{
    // Only the first box beyond its limit is told, the larger unit before the smaller.
    for (std::size_t i = 0; i < FBoxes.size(); ++i) {
        QAbstractSpinBox* box = FBoxes[i];
        // TLimitedSpinBox has no meta-object of its own, so qobject_cast can only tell the Qt base
        // class. The static_cast relies on the constructor making no other kind of box.
        const bool beyond = qobject_cast<QDoubleSpinBox*>(box)
            ? static_cast<TLimitedSpinBox<QDoubleSpinBox>*>(box)->BeyondLimit()
            : static_cast<TLimitedSpinBox<QSpinBox>*>(box)->BeyondLimit();
        if (beyond)
            return QStringLiteral("%1は%2までにしてください。")
                .arg(box->accessibleName(), FLimits[i]);
    }
    return QString();
}

int TAmountInput::Amount() const
{
    // A tenth has no exact binary form, so the quotient may fall just beside a whole number;
    // rounding gives 1.2 × 1000 / 100 = 12 where truncation could give 11.
    if (auto* decimal = qobject_cast<QDoubleSpinBox*>(FBoxes.front()))
        return qRound(decimal->value() * Volume::UnitsOf(FKind.AnswerForm).Millilitres.constFirst()
            / FKind.Unit);
    return Millilitres() / FKind.Unit;
}

bool TAmountInput::OnAnAmount() const
{
    // The box of a decimal shows tenths only, each a whole amount.
    if (qobject_cast<QDoubleSpinBox*>(FBoxes.front()))
        return true;
    // With amounts of 10 mL, 1 dL 5 mL is 105 mL and leaves 5, so it is no amount; Amount() would
    // give 10 for it.
    return Millilitres() % FKind.Unit == 0;
}

// Only for whole-unit boxes, since the cast is unchecked: callers deal with the decimal box first.
// 2 L 3 dL gives 2000 + 300 = 2300.
int TAmountInput::Millilitres() const
{
    const Volume::TFormUnits form = Volume::UnitsOf(FKind.AnswerForm);
    int millilitres = 0;
    for (std::size_t i = 0; i < FBoxes.size(); ++i)
        millilitres += static_cast<QSpinBox*>(FBoxes[i])->value() * form.Millilitres[int(i)];
    return millilitres;
}

void TAmountInput::SetAmount(int amount)
{
    const int millilitres = amount * FKind.Unit;
    const Volume::TFormUnits form = Volume::UnitsOf(FKind.AnswerForm);
    if (auto* decimal = qobject_cast<QDoubleSpinBox*>(FBoxes.front())) {
        decimal->setValue(double(millilitres) / form.Millilitres.constFirst());
        return;
    }
    // Each box takes what fits and leaves the rest to the next, which needs the larger unit first:
    // 2300 mL puts 2 in the litre box and 3 in the decilitre box. Changed may be sent between the
    // boxes, while the amount is only half set.
    int left = millilitres;
    for (std::size_t i = 0; i < FBoxes.size(); ++i) {
        const int perUnit = form.Millilitres[int(i)];
        static_cast<QSpinBox*>(FBoxes[i])->setValue(left / perUnit);
        left %= perUnit;
    }
}

void TAmountInput::SetStep(int step)
{
    // A decimal box fails this cast and keeps its step of 0.1. For a 1 mL box and amounts of 10
    // mL, a step of 5 moves the arrows by 50.
    if (auto* single = qobject_cast<QSpinBox*>(FBoxes.back())) {
        const int perUnit = Volume::UnitsOf(FKind.AnswerForm).Millilitres.constLast();
        single->setSingleStep(std::max(1, step * FKind.Unit / perUnit));
    }
}

TProblemSettingsDialog::TProblemSettingsDialog(
    const TSchoolKind& kind, const TSheetSettings& settings, QWidget* parent)
    : QDialog(parent)
    , FKind(kind)
    , FSettings(settings)
    , FLowerEnd(new TAmountInput(kind, QStringLiteral("範囲の下限"), this))
    , FUpperEnd(new TAmountInput(kind, QStringLiteral("範囲の上限"), this))
    , FSteps(new QButtonGroup(this))
    , FProblem(new QLabel(this))
{
    setObjectName(QStringLiteral("ProblemSettingsDialog"));
    setWindowTitle(QStringLiteral("問題の設定（%1）").arg(QString::fromUtf8(kind.Name)));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* range = new QGroupBox(QStringLiteral("範囲(&R)"), this);
    range->setAccessibleName(QStringLiteral("範囲"));
    auto* ends = new QFormLayout(range);
    ends->addRow(QStringLiteral("下限:"), FLowerEnd);
    ends->addRow(QStringLiteral("上限:"), FUpperEnd);
    layout->addWidget(range);
    // The ends are filled before Changed is connected: CheckChoices uses FOk, which is still null
    // here.
    FLowerEnd->SetAmount(settings.LowerEnd);
    FUpperEnd->SetAmount(settings.UpperEnd);

    // A zero marks an unused place among the steps. With no second step there is nothing to
    // choose, and Step() gives the first.
    if (kind.Steps[1] != 0) {
        auto* steps = new QGroupBox(QStringLiteral("刻み(&T)"), this);
        steps->setAccessibleName(QStringLiteral("刻み"));
        auto* row = new QHBoxLayout(steps);
        for (int step : kind.Steps) {
            // A step whose marks would run together on paper is not offered; sheets numbered
            // with it still open.
            if (step == 0 || !TSchoolSheetLayout::StepIsLegible(kind, step))
                continue;
            auto* button = new QRadioButton(AmountText(kind, step), steps);
            // The step itself is the button's id, so checkedId() and idClicked give it without a
            // lookup.
            FSteps->addButton(button, step);
            button->setChecked(step == settings.Step);
            row->addWidget(button);
        }
        layout->addWidget(steps);
        connect(FSteps, &QButtonGroup::idClicked, this, &TProblemSettingsDialog::CheckChoices);
    }
    if (kind.MarksCanBeNumbered) {
        FNumberedMarks = new QCheckBox(QStringLiteral("目盛に数字を付ける(&N)"), this);
        FNumberedMarks->setChecked(settings.NumberedMarks);
        // As wide as its text: the dialog is wider than it, and a click beside the text would
        // miss it.
        layout->addWidget(FNumberedMarks, 0, Qt::AlignLeft);
    }

    // The message has its room whether it shows or not: three lines of twenty characters, so
    // that it neither moves the boxes nor grows the dialog.
    const QFontMetrics metrics = FProblem->fontMetrics();
    // The width is measured with あ, a full-width character, as the messages are Japanese.
    FProblem->setFixedSize(metrics.horizontalAdvance(QString(ProblemLineCharacters, QChar(0x3042))),
        ProblemLines * metrics.lineSpacing());
    FOk = AddProblemLineAndButtons(*this, *layout, *FProblem);

    for (TAmountInput* end : { FLowerEnd, FUpperEnd }) {
        // idClicked comes only with a click, so the step the dialog opens with is set by hand.
        end->SetStep(Step());
        connect(FSteps, &QButtonGroup::idClicked, end, &TAmountInput::SetStep);
    }
    connect(FLowerEnd, &TAmountInput::Changed, this, &TProblemSettingsDialog::CheckChoices);
    connect(FUpperEnd, &TAmountInput::Changed, this, &TProblemSettingsDialog::CheckChoices);
    // Settings that cannot be taken are explained as soon as the dialog opens. This needs FOk, so
    // it stays after the buttons are made.
    CheckChoices();
}

int TProblemSettingsDialog::Step() const
{
    // checkedId() is -1 when no button is checked: the kind has one step, or the step of the
    // settings has no button. The kind's first step then counts.
    const int checked = FSteps->checkedId();
    return checked > 0 ? checked : FKind.Steps[0];
}

TSheetSettings TProblemSettingsDialog::Settings() const
{
    // Starting from the copy keeps the fields this dialog does not show. NumberedMarks is among
    // them when the kind has no check box for it.
    TSheetSettings settings = FSettings;
    settings.Step = Step();
    settings.LowerEnd = FLowerEnd->Amount();
    settings.UpperEnd = FUpperEnd->Amount();
    if (FNumberedMarks)
        settings.NumberedMarks = FNumberedMarks->isChecked();
    return settings;
}

QString TProblemSettingsDialog::Problem() const
{
    // The order matters: a box beyond its limit is named first, then an end between two amounts,
    // and SchoolRangeProblem gets only ends that Amount() gives without a remainder.
    for (const TAmountInput* end : { FLowerEnd, FUpperEnd }) {
        if (const QString beyond = end->BeyondLimit(); !beyond.isEmpty())
            return beyond;
    }
    // An end between two amounts (15 mL where they go by 10 mL) is refused as an end off the
    // step, in the words SchoolRangeProblem has for that, rather than taken as the amount below.
    if (!FLowerEnd->OnAnAmount() || !FUpperEnd->OnAnAmount())
        return QStringLiteral("範囲の両はしを刻み（%1）の倍数にしてください。")
            .arg(AmountText(FKind, Step()));
    return SchoolRangeProblem(FKind, Step(), FLowerEnd->Amount(), FUpperEnd->Amount());
}

void TProblemSettingsDialog::accept()
{
    // Checked afresh, since accept() can be called without the OK button; the dialog stays open
    // unless ShowProblem returns true.
    if (ShowProblem(*FProblem, *FOk, Problem()))
        QDialog::accept();
}

// Serves both the step buttons and the amount boxes; the id that idClicked sends is dropped, as
// Step() reads the group itself.
void TProblemSettingsDialog::CheckChoices()
{
    ShowProblem(*FProblem, *FOk, Problem());
}
