#include "SheetView.h"

#include "MeasuringCup.h"
#include "SchoolCell.h"
#include "SchoolSheetLayout.h"
#include "Sheet.h"
#include "SheetFont.h"
#include "SheetNumber.h"
#include "SummaryLine.h"
#include "Water.h"

#include <QLabel>

namespace {

QLabel* MakeLabel(
    QWidget* parent, const char* name, const QString& text, int left, int top, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    label->move(left, top);
    return label;
}

// Where each cup stands; each answer blank stands 6 pixels below its cup and 20 pixels in from
// its left edge.
constexpr std::array<QPoint, SheetCups> CupPlaces { { { 64, 56 }, { 64, 400 }, { 400, 56 },
    { 400, 400 }, { 736, 56 }, { 736, 400 } } };
constexpr QSize CupSize(260, 280);
constexpr QPoint AnswerOffset(20, 280 + 6);

// The key's marks: "こたえ" a cell right of the question, the amounts in the answer blanks, and
// the sheet number ending where the right column of cups ends.
constexpr QPoint AnswerKeyPlace(352, 16);
constexpr int FooterY = 720;
constexpr int SheetNumberRight = CupPlaces[SheetCups - 1].x() + CupSize.width();

QLabel* MakeRedLabel(QWidget* parent, const QString& name, int pixelSize)
{
    auto* label
        = MakeLabel(parent, name.toLatin1().constData(), QString(), 0, 0, SheetFont(pixelSize));
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    label->hide();
    return label;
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

void TSheetView::SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

// Siblings created later lie above earlier ones, so the order of creation is the sheet's order.
void TSheetView::CreateLabelsAndCups()
{
    MakeLabel(
        this, "LabelMondai", QStringLiteral("いくら入っているでしょう。"), 24, 16, SheetFont(24));
    FSummaryLabel = MakeLabel(this, "LabelHyoudai1", QStringLiteral("容量、疎密、刻み、範囲、単位"),
        240, FooterY, SheetFont(12));
    MakeLabel(this, "LabelGappiNamae",
        QStringLiteral("\u3000月\u3000日（\u3000）名前\u3000\u3000\u3000\u3000    \u3000\u3000"),
        520, 14, SheetFont(27, true));
    QLabel* reading
        = MakeLabel(this, "LabelHurigana", QStringLiteral("はい"), 96, 6, SheetFont(12));
    reading->setAccessibleName(QStringLiteral("はい（入の読み）"));

    for (int i = 0; i < SheetCups; ++i) {
        const QByteArray name = "LabelAnswer" + QByteArray::number(i + 1);
        const QPoint place = CupPlaces[i] + AnswerOffset;
        FAnswerLabels[i] = MakeLabel(this, name.constData(), QStringLiteral("       ミリリットル"),
            place.x(), place.y(), SheetFont(24, true));
        FAnswerLabels[i]->setAccessibleName(QStringLiteral("解答欄%1").arg(i + 1));
    }
    FProjectNameLabel = MakeLabel(this, "LabelProjectName", QString(), 16, FooterY, SheetFont(12));

    for (int i = 0; i < SheetCups; ++i) {
        auto* cup = new TMeasuringCup(this);
        cup->setObjectName(QStringLiteral("MeasuringCup%1").arg(i + 1));
        cup->setGeometry(QRect(CupPlaces[i], CupSize));
        cup->setAccessibleName(QStringLiteral("計量カップ%1").arg(i + 1));
        FCups[i] = cup;
        auto* cell = new TSchoolCell(this);
        cell->setObjectName(QStringLiteral("SchoolCell%1").arg(i + 1));
        cell->setGeometry(QRect(CupPlaces[i], CupSize));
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
    FAnswerKeyLabel->move(AnswerKeyPlace);
    SetCaption(FAnswerKeyLabel, QStringLiteral("こたえ"));
    for (int i = 0; i < SheetCups; ++i) {
        FKeyAmountLabels[i]
            = { MakeRedLabel(this, QStringLiteral("LabelKeyAmount%1").arg(i + 1), 24),
                  MakeRedLabel(this, QStringLiteral("LabelKeySmallAmount%1").arg(i + 1), 24) };
        AnnounceAnswer(i);
    }
    FSheetNumberLabel = MakeLabel(this, "LabelSheetNumber", QString(), 0, FooterY, SheetFont(12));
    FSheetNumberLabel->hide();
}

// A cup shows its amount limited to its own range, and its answer is what it shows.
TSheetView::TAnswer TSheetView::AnswerOf(int problem) const
{
    if (FShown) {
        if (const TSchoolKind* school = SchoolKindOf(FShown->Settings.Kind)) {
            const int amount = FShown->Amounts[std::size_t(problem)];
            return { AnswerParts(*school, amount), AnswerUnits(*school) };
        }
    }
    const TMeasuringCup* cup = FCups[problem];
    return { { QString::number(cup->Value()) },
        { QString::fromUtf8(CupKinds::UnitDescription(cup->TypeUnitKind()).Item) } };
}

// Each part right-aligned in the blank, half a cell before its unit.
void TSheetView::ShowKeyAmount(int problem)
{
    const TAnswer answer = AnswerOf(problem);
    const QLabel* blank = FAnswerLabels[problem];
    const QString caption = blank->text();
    const QFontMetrics metrics(blank->font());
    qsizetype unitAt = 0;
    for (std::size_t i = 0; i < FKeyAmountLabels[problem].size(); ++i) {
        QLabel* part = FKeyAmountLabels[problem][i];
        const bool shown = FAnswerKey && int(i) < answer.Parts.size();
        part->setVisible(shown);
        if (!shown)
            continue;
        unitAt = caption.indexOf(answer.Units[int(i)], unitAt);
        SetCaption(part, answer.Parts[int(i)]);
        const int unitStart = blank->x() + metrics.horizontalAdvance(caption.left(unitAt));
        part->move(unitStart - metrics.horizontalAdvance(QLatin1Char(' ')) / 2 - part->width(),
            blank->y());
        unitAt += answer.Units[int(i)].size();
    }
}

// A screen reader hears the blank with its unit, and with the answer while the key shows.
void TSheetView::AnnounceAnswer(int problem)
{
    QString unit;
    QString amount;
    if (const TSchoolKind* school = FShown ? SchoolKindOf(FShown->Settings.Kind) : nullptr) {
        unit = QString::fromUtf8(school->UnitsText);
        amount = AmountText(*school, FShown->Amounts[std::size_t(problem)]);
    } else {
        const TMeasuringCup* gauge = FCups[problem];
        unit = QString::fromUtf8(CupKinds::UnitDescription(gauge->TypeUnitKind()).Spoken);
        amount = QString::number(gauge->Value()) + unit;
    }
    const QString description = FAnswerKey ? QStringLiteral("こたえ %1").arg(amount)
                                           : QStringLiteral("単位 %1").arg(unit);
    if (description != FAnswerLabels[problem]->accessibleDescription())
        FAnswerLabels[problem]->setAccessibleDescription(description);
}

void TSheetView::SetSheetNumber(const QString& number)
{
    if (number == FSheetNumber)
        return;
    FSheetNumber = number;
    FSheetNumberLabel->setVisible(!number.isEmpty());
    SetCaption(
        FSheetNumberLabel, number.isEmpty() ? QString() : QStringLiteral("シート番号 ") + number);
    FSheetNumberLabel->move(SheetNumberRight - FSheetNumberLabel->width(), FooterY);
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

// What the model says of the sheet first, then the labels, then the problems.
void TSheetView::Display(const TSheet& sheet, bool answerKey, bool blackAndWhite)
{
    FBlackAndWhite = blackAndWhite;
    const QString summary = SummaryLineOf(sheet.Settings);
    const QString number = ::SheetNumber(sheet);
    const TSchoolKind* school = SchoolKindOf(sheet.Settings.Kind);
    const QString caption = school
        ? QString::fromUtf8(school->AnswerCaption)
        : QString::fromUtf8(CupKinds::UnitDescription(sheet.Settings.Unit).AnswerCaption);

    SetCaption(FProjectNameLabel, QStringLiteral("Zalvino"));
    SetCaption(FSummaryLabel, summary);
    for (QLabel* answer : FAnswerLabels)
        SetCaption(answer, caption);
    SetSheetNumber(number);
    const std::optional<TSheet> before = std::exchange(FShown, sheet);
    if (school)
        ShowSchoolCells(*school, sheet);
    else if (before && SchoolKindOf(before->Settings.Kind))
        ShowCups(sheet, std::nullopt); // the cups never showed the school sheet's amounts
    else
        ShowCups(sheet, before);
    FAnswerKeyLabel->setVisible(answerKey);
    FAnswerKey = answerKey;
    for (int i = 0; i < SheetCups; ++i) {
        ShowKeyAmount(i);
        AnnounceAnswer(i);
    }
}

// The cells take the place of the cups, which keep what they showed; the problems and their
// blanks stand where the school sheet's layout puts them, read across each row.
void TSheetView::ShowSchoolCells(const TSchoolKind& school, const TSheet& sheet)
{
    int most = TSchoolSheetLayout::MostContainers(school, sheet.Settings.UpperEnd);
    for (qint32 amount : sheet.Amounts)
        most = std::max(most, int(ContainerFills(school, amount).size()));
    const TSchoolSheetLayout layout(school, most, sheet.Settings.NumberedMarks);
    TSchoolCellLook look;
    look.NumberedMarks = sheet.Settings.NumberedMarks;
    look.Water = WaterColor(FBlackAndWhite);
    look.MarkStep = sheet.Settings.Step;
    look.Scale = layout.ContainerScale();
    for (int i = 0; i < SheetCups; ++i) {
        FCups[i]->hide();
        FSchoolCells[i]->setGeometry(layout.CellPlace(i));
        FSchoolCells[i]->SetProblem(school, sheet.Amounts[i], look);
        FSchoolCells[i]->show();
        FAnswerLabels[i]->move(layout.BlankPlace(i));
    }
}

// The capacity comes before the amount, so that each cup limits a new amount to its capacity.
// A new capacity alone leaves an amount as it was, above the capacity if it was: the amounts
// are only assigned anew when they change, as a draw assigns them.
void TSheetView::ShowCups(const TSheet& sheet, const std::optional<TSheet>& before)
{
    const TSheetSettings& settings = sheet.Settings;
    for (int i = 0; i < SheetCups; ++i) {
        FSchoolCells[i]->hide();
        FAnswerLabels[i]->move(CupPlaces[i] + AnswerOffset);
        FCups[i]->show();
        TMeasuringCup* cup = FCups[i];
        // The capacity's setter repaints even for the capacity the cup has.
        if (!before || before->Settings.Capacity != settings.Capacity)
            cup->SetTypeBeakerCapacity(settings.Capacity);
        cup->SetTypeScaleCount(settings.Density);
        cup->SetTypeUnitKind(settings.Unit);
        cup->SetLiquidColor(WaterColor(FBlackAndWhite));
        if (!before || before->Amounts[i] != sheet.Amounts[i])
            cup->SetValue(sheet.Amounts[i]);
    }
}
