#include "SheetView.h"

#include "KindTable.h"
#include "MeasuringCup.h"
#include "SchoolCell.h"
#include "SchoolSheetLayout.h"
#include "Sheet.h"
#include "SheetFont.h"
#include "SheetTexts.h"
#include "Water.h"
#include "WrittenProblems.h"

#include <QLabel>
#include <QPainter>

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
constexpr QPoint QuestionPlace(24, 16);
constexpr int ReadingTop = 6;
constexpr int AnswerKeyGap = 12; // after a question too long for the key's usual place
constexpr int AnswerKeyPixels = 24;
constexpr int SmallestAnswerKeyPixels = 16; // still plainly the key's mark

// A question as printed, and the reading of its one kanji that has one: 「入《はい》」.
struct TQuestion
{
    QString Text;
    int KanjiAt = -1; // where the kanji with the reading stands in Text
    QString Reading;
};

TQuestion QuestionOf(const QString& marked)
{
    const qsizetype open = marked.indexOf(u'《');
    const qsizetype close = marked.indexOf(u'》', open);
    if (open <= 0 || close < 0)
        return { marked, -1, QString() };
    return { marked.left(open) + marked.mid(close + 1), int(open - 1),
        marked.mid(open + 1, close - open - 1) };
}
// The footer stands this far above the sheet's bottom, and the sheet number ends as far from
// the right edge as the right column of cups; the date-and-name line keeps its distance from the
// right edge too.
constexpr int FooterAboveBottom = 20;
constexpr int SheetNumberBeforeRight
    = TSheetView::SheetSize.width() - (CupPlaces[SheetCups - 1].x() + CupSize.width());
constexpr QPoint DateAndNamePlace(520, 14);
constexpr int DateAndNameBeforeRight = TSheetView::SheetSize.width() - DateAndNamePlace.x();
constexpr int ProjectNameLeft = 16;
constexpr int SummaryLeft = 240;
constexpr int FooterGap = 16; // between the footer's texts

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
    FQuestionLabel = MakeLabel(this, "LabelMondai", QStringLiteral("いくら入っているでしょう。"),
        QuestionPlace.x(), QuestionPlace.y(), SheetFont(24));
    FSummaryLabel = MakeLabel(this, "LabelHyoudai1", QStringLiteral("容量、疎密、刻み、範囲、単位"),
        SummaryLeft, SheetSize.height() - FooterAboveBottom, SheetFont(12));
    FDateAndNameLabel = MakeLabel(this, "LabelGappiNamae",
        QStringLiteral("\u3000月\u3000日（\u3000）名前\u3000\u3000\u3000\u3000    \u3000\u3000"),
        DateAndNamePlace.x(), DateAndNamePlace.y(), SheetFont(27, true));
    FReadingLabel
        = MakeLabel(this, "LabelHurigana", QStringLiteral("はい"), 96, ReadingTop, SheetFont(12));
    FReadingLabel->setAccessibleName(QStringLiteral("はい（入の読み）"));

    for (int i = 0; i < SheetCups; ++i) {
        const QByteArray name = "LabelAnswer" + QByteArray::number(i + 1);
        const QPoint place = CupPlaces[i] + AnswerOffset;
        FAnswerLabels[i] = MakeLabel(this, name.constData(), QStringLiteral("       ミリリットル"),
            place.x(), place.y(), SheetFont(24, true));
        FAnswerLabels[i]->setAccessibleName(QStringLiteral("解答欄%1").arg(i + 1));
    }
    FProjectNameLabel = MakeLabel(this, "LabelProjectName", QString(), ProjectNameLeft,
        SheetSize.height() - FooterAboveBottom, SheetFont(12));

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
    FAnswerKeyLabel = MakeRedLabel(this, QStringLiteral("LabelAnswerKey"), AnswerKeyPixels);
    FAnswerKeyLabel->move(AnswerKeyPlace);
    SetCaption(FAnswerKeyLabel, QStringLiteral("こたえ"));
    for (int i = 0; i < SheetCups; ++i) {
        FKeyAmountLabels[i]
            = { MakeRedLabel(this, QStringLiteral("LabelKeyAmount%1").arg(i + 1), 24),
                  MakeRedLabel(this, QStringLiteral("LabelKeySmallAmount%1").arg(i + 1), 24) };
        AnnounceAnswer(i);
    }
    FSheetNumberLabel = MakeLabel(this, "LabelSheetNumber", QString(), 0,
        SheetSize.height() - FooterAboveBottom, SheetFont(12));
    FSheetNumberLabel->hide();
}

// A cup shows its amount limited to its own range, and its answer is what it shows.
TSheetView::TAnswer TSheetView::AnswerOf(int problem) const
{
    if (FShown && KindRowOf(FShown->Settings).School) {
        const TProblem* shown = ProblemAt(problem);
        return { shown->AnswerParts, shown->BlankUnits };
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
        const bool shown = FAnswerKey && !blank->isHidden() && int(i) < answer.Parts.size();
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
    if (const TSchoolKind* school = FShown ? KindRowOf(FShown->Settings).School : nullptr) {
        unit = QString::fromUtf8(school->UnitsText);
        amount = ProblemAt(problem)->Answer;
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

// A summary too long for its place (a calculation of the forms added since) starts further left,
// after the program's name, rather than run into the sheet number.
void TSheetView::PlaceSummary()
{
    const int end = FSheetNumber.isEmpty() ? FShape.Size.width() - SheetNumberBeforeRight
                                           : FSheetNumberLabel->x();
    const int left = std::min(SummaryLeft, end - FooterGap - FSummaryLabel->width());
    FSummaryLabel->move(std::max(left, FProjectNameLabel->geometry().right() + FooterGap),
        FShape.Size.height() - FooterAboveBottom);
}

void TSheetView::SetSheetNumber(const QString& number)
{
    if (number == FSheetNumber)
        return;
    FSheetNumber = number;
    FSheetNumberLabel->setVisible(!number.isEmpty());
    SetCaption(
        FSheetNumberLabel, number.isEmpty() ? QString() : QStringLiteral("シート番号 ") + number);
    PlaceEdgeLabels();
}

void TSheetView::SetShape(const TSheetShape& shape)
{
    if (shape == FShape)
        return;
    FShape = shape;
    setMinimumSize(shape.Size);
    resize(shape.Size);
    PlaceEdgeLabels();
    if (FShown)
        Display(*FShown, FAnswerKey, FBlackAndWhite);
}

// The labels that keep their distance from the right edge or the bottom of the sheet.
void TSheetView::PlaceEdgeLabels()
{
    const QSize size = FShape.Size;
    const int footerTop = size.height() - FooterAboveBottom;
    FDateAndNameLabel->move(size.width() - DateAndNameBeforeRight, DateAndNamePlace.y());
    FProjectNameLabel->move(ProjectNameLeft, footerTop);
    FSheetNumberLabel->move(
        size.width() - SheetNumberBeforeRight - FSheetNumberLabel->width(), footerTop);
    PlaceSummary();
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

// What the model says of the sheet first, then the labels, then the problems as the kind's page
// lays them out.
void TSheetView::Display(const TSheet& sheet, bool answerKey, bool blackAndWhite)
{
    FBlackAndWhite = blackAndWhite;
    FAnswerKey = answerKey;
    FTexts = SheetTextsOf(sheet);
    const TKindRow& row = KindRowOf(sheet.Settings);

    ShowQuestion(FTexts.Question);
    SetCaption(FProjectNameLabel, QStringLiteral("Zalvino"));
    SetCaption(FSummaryLabel, FTexts.Summary);
    SetSheetNumber(FTexts.Number);
    PlaceSummary();
    const std::optional<TSheet> before = std::exchange(FShown, sheet);
    switch (row.Layout) {
    case TPageLayout::MeasuringCups:
        ShowAnswerBlanks(
            QString::fromUtf8(CupKinds::UnitDescription(sheet.Settings.Unit).AnswerCaption));
        // The cups never showed the amounts of another kind's sheet.
        ShowCups(sheet,
            before && KindRowOf(before->Settings).Layout == row.Layout ? before : std::nullopt);
        break;
    case TPageLayout::SchoolContainers:
        ShowAnswerBlanks(BlankCaption(FTexts.Problems.front().BlankUnits));
        ShowSchoolCells(*row.School, sheet);
        break;
    case TPageLayout::EquationColumns:
    case TPageLayout::WorkedEquations:
    case TPageLayout::WordProblems:
    case TPageLayout::ClockFacesToRead:
    case TPageLayout::ClockFacesToDraw:
    case TPageLayout::ClockTimes:
        ShowWrittenProblems(sheet);
        break;
    }
    FAnswerKeyLabel->setVisible(answerKey);
    for (int i = 0; i < SheetCups; ++i) {
        ShowKeyAmount(i);
        AnnounceAnswer(i);
    }
}

// The question, the reading centred above its kanji, and "こたえ" in its place or, after a
// longer question, just after it.
void TSheetView::ShowQuestion(const QString& question)
{
    const TQuestion shown = QuestionOf(question);
    SetCaption(FQuestionLabel, shown.Text);
    const QFontMetrics metrics(FQuestionLabel->font());
    FReadingLabel->setVisible(shown.KanjiAt >= 0);
    if (shown.KanjiAt >= 0) {
        SetCaption(FReadingLabel, shown.Reading);
        FReadingLabel->setAccessibleName(
            QStringLiteral("%1（%2の読み）").arg(shown.Reading, shown.Text.mid(shown.KanjiAt, 1)));
        const int kanjiLeft
            = FQuestionLabel->x() + metrics.horizontalAdvance(shown.Text.left(shown.KanjiAt));
        const int kanjiWidth = metrics.horizontalAdvance(shown.Text.mid(shown.KanjiAt, 1));
        FReadingLabel->move(kanjiLeft + (kanjiWidth - FReadingLabel->width()) / 2, ReadingTop);
    }
    // After a question long enough to reach the date-and-name line, the mark is set smaller, so
    // that it stands clear of the line.
    const int left
        = std::max(AnswerKeyPlace.x(), FQuestionLabel->geometry().right() + AnswerKeyGap);
    const int room = FDateAndNameLabel->x() - AnswerKeyGap - left;
    int pixels = AnswerKeyPixels;
    while (pixels > SmallestAnswerKeyPixels
        && QFontMetrics(SheetFont(pixels)).horizontalAdvance(FAnswerKeyLabel->text()) > room)
        --pixels;
    FAnswerKeyLabel->setFont(SheetFont(pixels));
    FAnswerKeyLabel->adjustSize();
    FAnswerKeyLabel->move(left, AnswerKeyPlace.y() + (AnswerKeyPixels - pixels) / 2);
}

void TSheetView::HideWrittenProblems()
{
    if (FWrittenProblems)
        FWrittenProblems->hide();
}

// The frames of a school sheet's problems, under everything the sheet's labels and cells draw.
void TSheetView::paintEvent(QPaintEvent*)
{
    if (FProblemFrames.empty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    for (const QRect& frame : FProblemFrames)
        painter.drawRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5));
}

void TSheetView::SetProblemFrames(std::vector<QRect> frames)
{
    if (frames == FProblemFrames)
        return;
    FProblemFrames = std::move(frames);
    update();
}

void TSheetView::ShowAnswerBlanks(const QString& caption)
{
    HideWrittenProblems();
    for (QLabel* answer : FAnswerLabels) {
        SetCaption(answer, caption);
        answer->show();
    }
}

// The problem drawn in the cup or cell at `place`.
const TProblem* TSheetView::ProblemAt(int place) const
{
    for (const TProblem& problem : FTexts.Problems) {
        if (problem.Place == place)
            return &problem;
    }
    return nullptr;
}

// The written problems take the place of the cups, the cells and their blanks, which keep what
// they showed.
void TSheetView::ShowWrittenProblems(const TSheet& sheet)
{
    SetProblemFrames({});
    for (int i = 0; i < SheetCups; ++i) {
        FCups[i]->hide();
        FSchoolCells[i]->hide();
        FAnswerLabels[i]->hide();
    }
    // Made the first time they are shown: most sheets never need them.
    if (!FWrittenProblems) {
        FWrittenProblems = new TWrittenProblems(this);
        // Below the answer key's and the number's labels, as the cups are.
        FWrittenProblems->stackUnder(FAnswerKeyLabel);
    }
    TWrittenProblems::TLook look;
    look.Layout = KindRowOf(sheet.Settings).Layout;
    look.AnswerKey = FAnswerKey;
    look.PlaceTable = sheet.Settings.Choices.PlaceTable;
    look.HelperNumbers = sheet.Settings.Choices.Clock.HelperNumbers;
    look.ShortHandDrawn = sheet.Settings.Choices.Clock.ShortHandDrawn;
    look.BlackAndWhite = FBlackAndWhite;
    FWrittenProblems->Display(FTexts.Problems, look);
    FWrittenProblems->show();
}

// The cells take the place of the cups, which keep what they showed; the problems and their
// blanks stand where the school sheet's layout puts them, read across each row.
void TSheetView::ShowSchoolCells(const TSchoolKind& school, const TSheet& sheet)
{
    HideWrittenProblems();
    int most = TSchoolSheetLayout::MostContainers(school, sheet.Settings.UpperEnd);
    for (qint32 amount : sheet.Amounts)
        most = std::max(most, int(ContainerFills(school, amount).size()));
    const TSchoolSheetLayout layout(school, most, sheet.Settings.NumberedMarks, FShape);
    TSchoolCellLook look;
    look.NumberedMarks = sheet.Settings.NumberedMarks;
    look.Water = WaterColor(FBlackAndWhite);
    look.MarkStep = sheet.Settings.Step;
    look.Scale = layout.ContainerScale();
    std::vector<QRect> frames;
    for (int i = 0; i < SheetCups; ++i) {
        FCups[i]->hide();
        FSchoolCells[i]->setGeometry(layout.CellPlace(i));
        FSchoolCells[i]->SetProblem(school, sheet.Amounts[i], look);
        FSchoolCells[i]->show();
        FAnswerLabels[i]->move(layout.BlankPlace(i, sheet.Amounts[i]));
        frames.push_back(layout.ProblemPlace(i));
    }
    SetProblemFrames(std::move(frames));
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
