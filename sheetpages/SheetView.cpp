#include "SheetView.h"

#include "MeasuringCup.h"
#include "SchoolCell.h"
#include "Sheet.h"
#include "SheetFont.h"
#include "SheetPainting.h"
#include "SheetPlan.h"
#include "Water.h"
#include "WrittenProblems.h"

#include <QLabel>
#include <QPainter>

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    return label;
}

QLabel* MakeRedLabel(QWidget* parent, const QString& name, int pixelSize)
{
    auto* label = MakeLabel(parent, name.toLatin1().constData(), QString(), SheetFont(pixelSize));
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    label->hide();
    return label;
}

// A label shows a text of the plan where the plan puts it, as wide as its text.
void ShowPlaced(QLabel* label, const TPlacedText& placed)
{
    if (label->text() != placed.Text)
        label->setText(placed.Text);
    if (label->font() != placed.Font)
        label->setFont(placed.Font);
    label->setGeometry(placed.Place);
    label->setVisible(placed.Shown);
}

} // namespace

TSheetView::TSheetView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ClientArea"));
    setFont(SheetFont(12));
    setMinimumSize(SheetSize);
    resize(SheetSize);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    CreateLabelsAndCups();
}

// Siblings created later lie above earlier ones, so the order of creation is the sheet's order
// (the order PaintSheetPlan draws in); each stands where the first sheet shown puts it.
void TSheetView::CreateLabelsAndCups()
{
    FQuestionLabel = MakeLabel(
        this, "LabelMondai", QStringLiteral("いくら入っているでしょう。"), SheetFont(24));
    FSummaryLabel = MakeLabel(
        this, "LabelHyoudai1", QStringLiteral("容量、疎密、刻み、範囲、単位"), SheetFont(12));
    FDateAndNameLabel = MakeLabel(this, "LabelGappiNamae", DateAndNameText(), SheetFont(27, true));
    FReadingLabel = MakeLabel(this, "LabelHurigana", QStringLiteral("はい"), SheetFont(12));
    FReadingLabel->setAccessibleName(QStringLiteral("はい（入の読み）"));

    for (int i = 0; i < SheetCups; ++i) {
        const QByteArray name = "LabelAnswer" + QByteArray::number(i + 1);
        FAnswerLabels[i] = MakeLabel(
            this, name.constData(), QStringLiteral("       ミリリットル"), SheetFont(24, true));
        FAnswerLabels[i]->setAccessibleName(QStringLiteral("解答欄%1").arg(i + 1));
    }
    FProjectNameLabel = MakeLabel(this, "LabelProjectName", QString(), SheetFont(12));

    for (int i = 0; i < SheetCups; ++i) {
        auto* cup = new TMeasuringCup(this);
        cup->setObjectName(QStringLiteral("MeasuringCup%1").arg(i + 1));
        cup->setAccessibleName(QStringLiteral("計量カップ%1").arg(i + 1));
        FCups[i] = cup;
        auto* cell = new TSchoolCell(this);
        cell->setObjectName(QStringLiteral("SchoolCell%1").arg(i + 1));
        cell->setAccessibleName(QStringLiteral("問題%1").arg(i + 1));
        cell->SetNumber(i + 1);
        cell->hide();
        FSchoolCells[i] = cell;
    }

    ApplyStoredGaugeSettings();
    CreateAnswerKeyAndNumber();
}

// Above everything the sheet shows otherwise, hidden until they are asked for.
void TSheetView::CreateAnswerKeyAndNumber()
{
    FAnswerKeyLabel = MakeRedLabel(this, QStringLiteral("LabelAnswerKey"), 24);
    FAnswerKeyLabel->setText(QStringLiteral("こたえ"));
    for (int i = 0; i < SheetCups; ++i) {
        FKeyAmountLabels[i]
            = { MakeRedLabel(this, QStringLiteral("LabelKeyAmount%1").arg(i + 1), 24),
                  MakeRedLabel(this, QStringLiteral("LabelKeySmallAmount%1").arg(i + 1), 24) };
    }
    FSheetNumberLabel = MakeLabel(this, "LabelSheetNumber", QString(), SheetFont(12));
    FSheetNumberLabel->hide();
}

// A screen reader hears the blank with its unit, and with the answer while the key shows, as
// the sheet's plan words them.
void TSheetView::AnnounceAnswer(int problem)
{
    if (!FPlan.ProblemAt(problem))
        return;
    const std::size_t place = std::size_t(problem);
    const QString description = FPlan.AnswerKey
        ? QStringLiteral("こたえ %1").arg(FPlan.SpokenAnswers[place])
        : QStringLiteral("単位 %1").arg(FPlan.SpokenUnits[place]);
    if (description != FAnswerLabels[problem]->accessibleDescription())
        FAnswerLabels[problem]->setAccessibleDescription(description);
}

void TSheetView::SetShape(const TSheetShape& shape)
{
    if (shape == FShape)
        return;
    FShape = shape;
    setMinimumSize(shape.Size);
    resize(shape.Size);
    if (FShown)
        Display(*FShown, FPlan.AnswerKey, FPlan.BlackAndWhite);
}

// The values the layout stores for every gauge, applied in the order they are stored; those
// equal to a gauge's own start values change nothing.
void TSheetView::ApplyStoredGaugeSettings()
{
    for (TMeasuringCup* cup : FCups) {
        cup->SetFontSizecc(12);
        cup->SetRInside(5);
        cup->SetValueMax(100);
        cup->SetLengthScaleShort(50);
        cup->SetLengthScaleMedium(63);
        cup->SetLengthScaleLong(83);
        cup->SetWidthScaleShort(1);
        cup->SetWidthScaleMedium(1);
        cup->SetWidthScaleLong(1);
    }
}

// The plan of the sheet first, then the labels where it puts them, then the problems as the
// kind's layout places them.
void TSheetView::Display(const TSheet& sheet, bool answerKey, bool blackAndWhite)
{
    // The cups never showed the amounts of a sheet they did not draw.
    const bool cupsShown = FShown && FPlan.ShownBy == TProblemsShownBy::Cups;
    FPlan = PlanSheet(sheet, answerKey, blackAndWhite, FShape);
    FSheetNumber = FPlan.Texts.Number;

    ShowPlaced(FQuestionLabel, FPlan.Question);
    ShowPlaced(FReadingLabel, FPlan.Reading);
    if (FPlan.Reading.Shown)
        FReadingLabel->setAccessibleName(
            QStringLiteral("%1（%2の読み）").arg(FPlan.Reading.Text, FPlan.ReadKanji));
    ShowPlaced(FDateAndNameLabel, FPlan.DateAndName);
    ShowPlaced(FAnswerKeyLabel, FPlan.KeyMark);
    ShowPlaced(FProjectNameLabel, FPlan.ProjectName);
    ShowPlaced(FSummaryLabel, FPlan.Summary);
    ShowPlaced(FSheetNumberLabel, FPlan.Number);
    for (int i = 0; i < SheetCups; ++i)
        ShowPlaced(FAnswerLabels[i], FPlan.Blanks[std::size_t(i)]);

    const std::optional<TSheet> before = std::exchange(FShown, sheet);
    switch (FPlan.ShownBy) {
    case TProblemsShownBy::Cups:
        ShowCups(sheet, cupsShown ? before : std::nullopt);
        break;
    case TProblemsShownBy::SchoolCells:
        ShowSchoolCells(sheet);
        break;
    case TProblemsShownBy::WrittenProblems:
        ShowWrittenProblems(sheet);
        break;
    }
    for (int i = 0; i < SheetCups; ++i) {
        for (std::size_t part = 0; part < 2; ++part)
            ShowPlaced(FKeyAmountLabels[i][part], FPlan.KeyParts[std::size_t(i)][part]);
        AnnounceAnswer(i);
    }
}

void TSheetView::HideWrittenProblems()
{
    if (FWrittenProblems)
        FWrittenProblems->hide();
}

// The frames of a school sheet's problems, under everything the sheet's labels and cells draw.
void TSheetView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintProblemFrames(painter, FProblemFrames);
}

void TSheetView::SetProblemFrames(std::vector<QRect> frames)
{
    if (frames == FProblemFrames)
        return;
    FProblemFrames = std::move(frames);
    update();
}

// The written problems take the place of the cups, the cells and their blanks, which keep what
// they showed.
void TSheetView::ShowWrittenProblems(const TSheet& sheet)
{
    SetProblemFrames({});
    for (int i = 0; i < SheetCups; ++i) {
        FCups[i]->hide();
        FSchoolCells[i]->hide();
    }
    // Made the first time they are shown: most sheets never need them.
    if (!FWrittenProblems) {
        FWrittenProblems = new TWrittenProblems(this);
        // Below the answer key's and the number's labels, as the cups are.
        FWrittenProblems->stackUnder(FAnswerKeyLabel);
    }
    FWrittenProblems->Display(FPlan.Texts.Problems,
        TWrittenProblems::LookOf(sheet.Settings, FPlan.AnswerKey, FPlan.BlackAndWhite));
    FWrittenProblems->show();
}

// The cells take the place of the cups, which keep what they showed.
void TSheetView::ShowSchoolCells(const TSheet& sheet)
{
    HideWrittenProblems();
    for (int i = 0; i < SheetCups; ++i) {
        FCups[i]->hide();
        FSchoolCells[i]->setGeometry(FPlan.ProblemPlaces[std::size_t(i)]);
        FSchoolCells[i]->SetProblem(*FPlan.Containers, sheet.Amounts[i], FPlan.CellLook);
        FSchoolCells[i]->show();
    }
    SetProblemFrames(FPlan.Frames);
}

// The capacity comes before the amount, so that each cup limits a new amount to its capacity.
// A new capacity alone leaves an amount as it was, above the capacity if it was: the amounts
// are only assigned anew when they change, as a draw assigns them.
void TSheetView::ShowCups(const TSheet& sheet, const std::optional<TSheet>& before)
{
    const TSheetSettings& settings = sheet.Settings;
    HideWrittenProblems();
    SetProblemFrames({});
    for (int i = 0; i < SheetCups; ++i) {
        FSchoolCells[i]->hide();
        TMeasuringCup* cup = FCups[i];
        cup->setGeometry(FPlan.ProblemPlaces[std::size_t(i)]);
        cup->show();
        // The capacity's setter repaints even for the capacity the cup has.
        if (!before || before->Settings.Capacity != settings.Capacity)
            cup->SetTypeBeakerCapacity(settings.Capacity);
        cup->SetTypeScaleCount(settings.Density);
        cup->SetTypeUnitKind(settings.Unit);
        cup->SetLiquidColor(WaterColor(FPlan.BlackAndWhite));
        if (!before || before->Amounts[i] != sheet.Amounts[i])
            cup->SetValue(sheet.Amounts[i]);
    }
}
