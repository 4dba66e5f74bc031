#include "SheetPlan.h"

#include "KindTable.h"
#include "SchoolSheetLayout.h"
#include "SheetFont.h"
#include "SheetPainting.h"
#include "SheetTexts.h"
#include "Water.h"

#include <QFontMetrics>

namespace {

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

// The footer stands this far above the sheet's bottom, and the sheet number ends as far from
// the right edge as the right column of cups; the date-and-name line keeps its distance from the
// right edge too.
constexpr int FooterAboveBottom = 20;
constexpr int SheetNumberBeforeRight
    = TSheetShape::ScreenSize.width() - (CupPlaces[SheetCups - 1].x() + CupSize.width());
constexpr QPoint DateAndNamePlace(520, 14);
constexpr int DateAndNameBeforeRight = TSheetShape::ScreenSize.width() - DateAndNamePlace.x();
constexpr int ProjectNameLeft = 16;
constexpr int SummaryLeft = 240;
constexpr int FooterGap = 16; // between the footer's texts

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

// As wide and high as a label that shows `text` in `font` takes itself.
TPlacedText Placed(const QString& text, const QFont& font, QPoint topLeft)
{
    const QSize size
        = QFontMetrics(font).boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, text).size();
    return { text, font, QRect(topLeft, size) };
}

// The question, the reading centred above its kanji, and "こたえ" in its place or, after a
// longer question, just after it; the mark is set smaller after a question long enough to reach
// the date-and-name line, so that it stands clear of the line.
void PlanQuestion(TSheetPlan& plan)
{
    const TQuestion shown = QuestionOf(plan.Texts.Question);
    plan.Question = Placed(shown.Text, SheetFont(24), QuestionPlace);
    plan.Reading = Placed(shown.Reading, SheetFont(12), QPoint(0, ReadingTop));
    plan.Reading.Shown = shown.KanjiAt >= 0;
    if (plan.Reading.Shown) {
        plan.ReadKanji = shown.Text.mid(shown.KanjiAt, 1);
        const QFontMetrics metrics(plan.Question.Font);
        const int kanjiLeft
            = QuestionPlace.x() + metrics.horizontalAdvance(shown.Text.left(shown.KanjiAt));
        const int kanjiWidth = metrics.horizontalAdvance(shown.Text.mid(shown.KanjiAt, 1));
        plan.Reading.Place.moveLeft(kanjiLeft + (kanjiWidth - plan.Reading.Place.width()) / 2);
    }
    const int width = plan.Shape.Size.width();
    plan.DateAndName = Placed(DateAndNameText(), SheetFont(27, true),
        QPoint(width - DateAndNameBeforeRight, DateAndNamePlace.y()));

    const QString mark = QStringLiteral("こたえ");
    const int left = std::max(AnswerKeyPlace.x(), plan.Question.Place.right() + AnswerKeyGap);
    const int room = plan.DateAndName.Place.x() - AnswerKeyGap - left;
    int pixels = AnswerKeyPixels;
    while (pixels > SmallestAnswerKeyPixels
        && QFontMetrics(SheetFont(pixels)).horizontalAdvance(mark) > room)
        --pixels;
    plan.KeyMark = Placed(
        mark, SheetFont(pixels), QPoint(left, AnswerKeyPlace.y() + (AnswerKeyPixels - pixels) / 2));
    plan.KeyMark.Red = true;
    plan.KeyMark.Shown = plan.AnswerKey;
}

// The program's name at the left, the number ending at the right, and the summary between them:
// one too long for its place (a calculation of the forms added since) starts further left, after
// the program's name, rather than run into the sheet number.
void PlanFooter(TSheetPlan& plan)
{
    const QSize size = plan.Shape.Size;
    const int top = size.height() - FooterAboveBottom;
    plan.ProjectName
        = Placed(QStringLiteral("Zalvino"), SheetFont(12), QPoint(ProjectNameLeft, top));
    const QString number = plan.Texts.Number;
    plan.Number = Placed(number.isEmpty() ? QString() : QStringLiteral("シート番号 ") + number,
        SheetFont(12), QPoint(0, top));
    plan.Number.Place.moveRight(size.width() - SheetNumberBeforeRight - 1);
    plan.Number.Shown = !number.isEmpty();
    plan.Summary = Placed(plan.Texts.Summary, SheetFont(12), QPoint(0, top));
    const int end
        = number.isEmpty() ? size.width() - SheetNumberBeforeRight : plan.Number.Place.x();
    const int left = std::min(SummaryLeft, end - FooterGap - plan.Summary.Place.width());
    plan.Summary.Place.moveLeft(std::max(left, plan.ProjectName.Place.right() + FooterGap));
}

void PlanBlanks(TSheetPlan& plan, const QString& caption)
{
    for (TPlacedText& blank : plan.Blanks)
        blank = Placed(caption, SheetFont(24, true), blank.Place.topLeft());
}

void PlanCups(TSheetPlan& plan)
{
    plan.PaintProblems = PaintCups;
    plan.ShownBy = TProblemsShownBy::Cups;
    for (int i = 0; i < SheetCups; ++i) {
        plan.ProblemPlaces[i] = QRect(CupPlaces[i], CupSize);
        plan.Blanks[i].Place.moveTopLeft(CupPlaces[i] + AnswerOffset);
    }
    const CupKinds::TUnitDescription& unit = CupKinds::UnitDescription(plan.Sheet.Settings.Unit);
    PlanBlanks(plan, QString::fromUtf8(unit.AnswerCaption));
    for (int place = 0; place < SheetCups; ++place) {
        plan.SpokenUnits[std::size_t(place)] = QString::fromUtf8(unit.Spoken);
        if (const TProblem* problem = plan.ProblemAt(place))
            plan.SpokenAnswers[std::size_t(place)]
                = problem->Answer + QString::fromUtf8(unit.Spoken);
    }
}

// The problems and their blanks stand where the school sheet's layout puts them, read across
// each row, all containers at the one scale the sheet's most containers allow.
void PlanSchoolCells(TSheetPlan& plan)
{
    plan.PaintProblems = PaintSchoolCells;
    plan.ShownBy = TProblemsShownBy::SchoolCells;
    const TSheet& sheet = plan.Sheet;
    const TSchoolKind& school = *KindRowOf(sheet.Settings).School;
    plan.Containers = &school;
    int most = TSchoolSheetLayout::MostContainers(school, sheet.Settings.UpperEnd);
    for (qint32 amount : sheet.Amounts)
        most = std::max(most, int(ContainerFills(school, amount).size()));
    const TSchoolSheetLayout layout(school, most, sheet.Settings.NumberedMarks, plan.Shape);
    plan.CellLook.NumberedMarks = sheet.Settings.NumberedMarks;
    plan.CellLook.Water = WaterColor(plan.BlackAndWhite);
    plan.CellLook.MarkStep = sheet.Settings.Step;
    plan.CellLook.Scale = layout.ContainerScale();
    for (int i = 0; i < SheetCups; ++i) {
        plan.ProblemPlaces[i] = layout.CellPlace(i);
        plan.Blanks[i].Place.moveTopLeft(layout.BlankPlace(i, sheet.Amounts[i]));
        plan.Frames.push_back(layout.ProblemPlace(i));
    }
    PlanBlanks(plan, BlankCaption(plan.Texts.Problems.front().BlankUnits));
    for (int place = 0; place < SheetCups; ++place) {
        plan.SpokenUnits[std::size_t(place)] = QString::fromUtf8(school.UnitsText);
        if (const TProblem* problem = plan.ProblemAt(place))
            plan.SpokenAnswers[std::size_t(place)] = problem->Answer;
    }
}

// The written problems stand in their own area and write their blanks themselves.
void PlanWrittenProblems(TSheetPlan& plan)
{
    plan.PaintProblems = PaintWrittenProblems;
    plan.ShownBy = TProblemsShownBy::WrittenProblems;
    for (TPlacedText& blank : plan.Blanks)
        blank.Shown = false;
}

// Each part right-aligned in its blank, half a cell before its unit.
void PlanKeyParts(TSheetPlan& plan)
{
    for (int place = 0; place < SheetCups; ++place) {
        const TPlacedText& blank = plan.Blanks[std::size_t(place)];
        const TProblem* problem = plan.ProblemAt(place);
        const QFontMetrics metrics(blank.Font);
        qsizetype unitAt = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            TPlacedText& part = plan.KeyParts[std::size_t(place)][i];
            part.Shown
                = plan.AnswerKey && blank.Shown && problem && int(i) < problem->AnswerParts.size();
            part.Red = true;
            if (!part.Shown)
                continue;
            const QString& unit = problem->BlankUnits[int(i)];
            unitAt = blank.Text.indexOf(unit, unitAt);
            part = Placed(problem->AnswerParts[int(i)], SheetFont(24), QPoint());
            part.Red = true;
            const int unitStart
                = blank.Place.x() + metrics.horizontalAdvance(blank.Text.left(unitAt));
            part.Place.moveTopLeft(QPoint(
                unitStart - metrics.horizontalAdvance(QLatin1Char(' ')) / 2 - part.Place.width(),
                blank.Place.y()));
            unitAt += unit.size();
        }
    }
}

// How each layout places its problems, and so how its page draws them, by TPageLayout.
using TLayoutPlanner = void (*)(TSheetPlan& plan);
TLayoutPlanner PlannerOf(TPageLayout layout)
{
    switch (layout) {
    case TPageLayout::MeasuringCups:
        return PlanCups;
    case TPageLayout::SchoolContainers:
        return PlanSchoolCells;
    default: // every layout of written problems
        return PlanWrittenProblems;
    }
}

} // namespace

QString DateAndNameText()
{
    return QStringLiteral("\u3000月\u3000日（\u3000）名前\u3000\u3000\u3000\u3000    \u3000\u3000");
}

const TProblem* TSheetPlan::ProblemAt(int place) const
{
    for (const TProblem& problem : Texts.Problems) {
        if (problem.Place == place)
            return &problem;
    }
    return nullptr;
}

// What the model says of the sheet first, then the texts at the top and the foot, then the
// problems as the kind's layout places them, and the key's parts in their blanks.
TSheetPlan PlanSheet(
    const TSheet& sheet, bool answerKey, bool blackAndWhite, const TSheetShape& shape)
{
    TSheetPlan plan;
    plan.Sheet = sheet;
    plan.AnswerKey = answerKey;
    plan.BlackAndWhite = blackAndWhite;
    plan.Shape = shape;
    plan.Texts = SheetTextsOf(sheet);
    PlanQuestion(plan);
    PlanFooter(plan);
    PlannerOf(KindRowOf(sheet.Settings).Layout)(plan);
    PlanKeyParts(plan);
    return plan;
}
