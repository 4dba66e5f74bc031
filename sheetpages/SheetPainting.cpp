#include "SheetPainting.h"

#include "AnswerListPage.h"
#include "CupDrawing.h"
#include "KindTable.h"
#include "SchoolCell.h"
#include "SheetPlan.h"
#include "Water.h"
#include "WrittenProblems.h"

#include <QPainter>
#include <algorithm>

namespace {

// The cup of place `place` as the window's sheet sets it up: the sheet's capacity, density and
// unit, its amount limited to the capacity, on the sheet's white.
TCupLook CupLookOf(const TSheetPlan& plan, int place)
{
    const TSheetSettings& settings = plan.Sheet.Settings;
    TCupLook look;
    look.Background = clWhite;
    look.TypeBeakerCapacity = settings.Capacity;
    look.ValueMax = CupValueMax(settings.Capacity);
    look.TypeScaleCount = settings.Density;
    look.TypeUnitKind = settings.Unit;
    look.LiquidColor = WaterColor(plan.BlackAndWhite);
    look.Value = std::clamp(plan.Sheet.Amounts[std::size_t(place)], look.ValueMin, look.ValueMax);
    return look;
}

void PaintShown(QPainter& painter, const TPlacedText& text)
{
    if (text.Shown)
        PaintPlacedText(painter, text);
}

// The question with its reading, the date-and-name line, the blanks and the program's name, in
// the order the window's sheet lays its labels one over the other.
void PaintTexts(QPainter& painter, const TSheetPlan& plan)
{
    PaintShown(painter, plan.Question);
    PaintShown(painter, plan.Summary);
    PaintShown(painter, plan.DateAndName);
    PaintShown(painter, plan.Reading);
    for (const TPlacedText& blank : plan.Blanks)
        PaintShown(painter, blank);
    PaintShown(painter, plan.ProjectName);
}

// Above everything else: the key's marks and the sheet number.
void PaintKeyAndNumber(QPainter& painter, const TSheetPlan& plan)
{
    PaintShown(painter, plan.KeyMark);
    for (const auto& parts : plan.KeyParts) {
        for (const TPlacedText& part : parts)
            PaintShown(painter, part);
    }
    PaintShown(painter, plan.Number);
}

} // namespace

// Nothing a page draws is clipped to its place, as nothing a printed widget draws is: each
// stays within its place of its own.
void PaintCups(QPainter& painter, const TSheetPlan& plan)
{
    for (int i = 0; i < SheetCups; ++i) {
        const QRect place = plan.ProblemPlaces[std::size_t(i)];
        painter.fillRect(place, Qt::white);
        PaintMeasuringCup(painter, place, CupLookOf(plan, i));
    }
}

void PaintSchoolCells(QPainter& painter, const TSheetPlan& plan)
{
    for (int i = 0; i < SheetCups; ++i) {
        TSchoolCell::Paint(painter, plan.ProblemPlaces[std::size_t(i)], plan.Containers,
            plan.Sheet.Amounts[std::size_t(i)], i + 1, plan.CellLook);
    }
}

void PaintWrittenProblems(QPainter& painter, const TSheetPlan& plan)
{
    painter.save();
    painter.translate(TWrittenProblems::Area.topLeft());
    TWrittenProblems::Paint(painter, QRect(QPoint(), TWrittenProblems::Area.size()),
        plan.Texts.Problems,
        TWrittenProblems::LookOf(plan.Sheet.Settings, plan.AnswerKey, plan.BlackAndWhite));
    painter.restore();
}

void PaintProblemFrames(QPainter& painter, const std::vector<QRect>& frames)
{
    if (frames.empty())
        return;
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    for (const QRect& frame : frames)
        painter.drawRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void PaintPlacedText(QPainter& painter, const TPlacedText& text)
{
    painter.save();
    painter.setFont(text.Font);
    painter.setPen(text.Red ? Qt::red : Qt::black);
    painter.drawText(
        text.Place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight, text.Text);
    painter.restore();
}

void PaintSheetPlan(QPainter& painter, const TSheetPlan& plan)
{
    painter.save();
    painter.fillRect(QRect(QPoint(), plan.Shape.Size), Qt::white);
    PaintProblemFrames(painter, plan.Frames);
    PaintTexts(painter, plan);
    plan.PaintProblems(painter, plan);
    PaintKeyAndNumber(painter, plan);
    painter.restore();
}

void PaintSheetPage(QPainter& painter, const TSheetPage& page, const TSheetShape& shape)
{
    if (page.AnswerList) {
        painter.save();
        AnswerListPage::Paint(painter, *page.AnswerList);
        painter.restore();
        return;
    }
    PaintSheetPlan(painter, PlanSheet(page.Sheet, page.AnswerKey, page.BlackAndWhite, shape));
}
