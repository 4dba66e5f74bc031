#include "ClockSheet.h"

#include "SheetFont.h"
#include "StoryLines.h"

#include <QPainter>
#include <array>

namespace {

// Sizes in sheet pixels; a sheet prints at about 0.25 to 0.27 mm a pixel on A4, so a face's
// dial (TClockFace::SheetSide over its helper room, 200 px) is 50 mm or more across.
constexpr int NumberPixels = 24;
constexpr int TextPixels = 24;
constexpr int SmallestTextPixels = 16;
constexpr int KeyPixels = 28;
constexpr int UnitPixels = 28;
constexpr int FaceColumns = 3;
constexpr int FaceRows = 2;
constexpr int NumberWidth = 56;
constexpr int CellPadding = 4;
// Blank paper right of each cell and under it, between it and the next.
constexpr int CellGap = 8;
constexpr int WideBoxWidth = 200; // for 「9じはん」, written whole
constexpr int BlankPen = 2;
constexpr int UnderFaceGap = 2;
constexpr int LineHeight = 40;
constexpr QSize BoxSize(60, LineHeight);
constexpr int AnswerBoxWidth = 220;
constexpr int ExpressionBoxWidth = 380;
constexpr int LabelWidth = 80;

// The sheet of times: the three problems with faces fill the top row, in four slots across, (2)
// with its two faces taking two; the three problems in words stand under them across the sheet.
constexpr int TimeTopRowHeight = 306;
constexpr int TimeSlots = 4;
constexpr int WordedProblems = 3;
constexpr int TimeTextLines = 2;
constexpr int TimeTextLineHeight = 26;
constexpr int FaceAnswerLabelWidth = 64;
constexpr int FaceAnswerBoxWidth = 170;
constexpr int FaceAnswerLabelPixels = 20;

QColor KeyColor()
{
    return Qt::red;
}

void PaintNumber(QPainter& painter, const QRect& cell, int number)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(NumberPixels));
    painter.drawText(
        QRect(cell.left() + CellPadding, cell.top() + CellPadding, NumberWidth, NumberPixels + 8),
        Qt::AlignLeft | Qt::AlignVCenter, ProblemNumberText(number));
    painter.restore();
}

void PaintBox(QPainter& painter, const QRect& box)
{
    painter.save();
    painter.setPen(QPen(Qt::black, BlankPen));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(1, 1, -1, -1));
    painter.restore();
}

// The key's text in red, centred in `box`.
void PaintKeyText(QPainter& painter, const QRect& box, const QString& text)
{
    painter.save();
    painter.setPen(KeyColor());
    painter.setFont(SheetFont(KeyPixels));
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

// The blank under a face to read, centred in `line`: a box before each unit, or one wide box
// for a time written whole. The key writes the time as the grade writes it over the blank's
// line in place of the boxes, so that 「9じ40ぷん」 reads as it is spoken.
void PaintReadingBlank(QPainter& painter, const QRect& line, const TProblem& problem, bool key)
{
    if (key) {
        PaintKeyText(painter, line, problem.Answer);
        return;
    }
    painter.save();
    painter.setFont(SheetFont(UnitPixels));
    const QFontMetrics metrics = painter.fontMetrics();
    int width = 0;
    for (const QString& unit : problem.BlankUnits)
        width += BoxSize.width() + metrics.horizontalAdvance(unit);
    if (problem.BlankUnits.isEmpty())
        width = WideBoxWidth;
    int x = line.center().x() - width / 2;
    const int top = line.top() + (line.height() - BoxSize.height()) / 2;
    if (problem.BlankUnits.isEmpty())
        PaintBox(painter, QRect(QPoint(x, top), QSize(WideBoxWidth, BoxSize.height())));
    painter.setPen(Qt::black);
    for (const QString& unit : problem.BlankUnits) {
        PaintBox(painter, QRect(QPoint(x, top), BoxSize));
        x += BoxSize.width();
        const int unitWidth = metrics.horizontalAdvance(unit);
        painter.drawText(QRect(x, line.top(), unitWidth, line.height()), Qt::AlignCenter, unit);
        x += unitWidth;
    }
    painter.restore();
}

void PaintTimeText(QPainter& painter, const QRect& line, const QString& text)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(KeyPixels));
    painter.drawText(line, Qt::AlignCenter, text);
    painter.restore();
}

TClockFace FaceOf(TClockTime time, const TClockSheet::TLook& look)
{
    if (look.AnswerKey && !look.ReadTheFaces) {
        return TClockFace(
            time, TClockFace::THands::Both, look.HelperNumbers, KeyHandColor(look.BlackAndWhite));
    }
    return TClockFace(time, look.PupilHands, look.HelperNumbers);
}

// A text set in lines that break only between words, at the largest size that fits `room`.
void PaintWords(QPainter& painter, const QRect& room, const QString& text)
{
    const TStoryLayout layout = LayOutStory(text, room.size(), TextPixels, SmallestTextPixels);
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(layout.Pixels));
    int y = room.top();
    for (const QString& line : layout.Lines) {
        painter.drawText(QRect(room.left(), y, room.width(), layout.LineSpacing),
            Qt::AlignLeft | Qt::AlignVCenter, line);
        y += layout.LineSpacing;
    }
    painter.restore();
}

// A box labelled on its left: how wide each is and the size of the label.
struct TLabelledBox
{
    int LabelWidth;
    int BoxWidth;
    int LabelPixels;
};
constexpr TLabelledBox ExpressionBox { LabelWidth, ExpressionBoxWidth, NumberPixels };
constexpr TLabelledBox AnswerBox { LabelWidth, AnswerBoxWidth, NumberPixels };
constexpr TLabelledBox FaceAnswerBox { FaceAnswerLabelWidth, FaceAnswerBoxWidth,
    FaceAnswerLabelPixels };

// A labelled box at `left` on the line, the key's text in red inside it.
int PaintLabelledBox(QPainter& painter, int left, const QRect& line, const QString& label,
    const TLabelledBox& shape, const QString& key)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(shape.LabelPixels));
    painter.drawText(
        QRect(left, line.top(), shape.LabelWidth, line.height()), Qt::AlignCenter, label);
    painter.restore();
    const QRect box(left + shape.LabelWidth, line.top(), shape.BoxWidth, line.height());
    PaintBox(painter, box);
    if (!key.isEmpty())
        PaintKeyText(painter, box, key);
    return shape.LabelWidth + shape.BoxWidth;
}

// The boxes of a problem of the sheet of times on `line`: its しき, if it is a story, and its
// こたえ; under a face, the こたえ box alone, centred.
void PaintAnswerBoxes(
    QPainter& painter, const QRect& line, const TProblem& problem, bool key, bool underAFace)
{
    const QString answer = key ? problem.Answer : QString();
    if (underAFace) {
        const int width = FaceAnswerBox.LabelWidth + FaceAnswerBox.BoxWidth;
        PaintLabelledBox(painter, line.center().x() - width / 2, line, QStringLiteral("こたえ"),
            FaceAnswerBox, answer);
        return;
    }
    int left = line.left();
    if (!problem.Expression.isEmpty()) {
        left += PaintLabelledBox(painter, left, line, QStringLiteral("しき"), ExpressionBox,
            key ? problem.Expression : QString());
    }
    PaintLabelledBox(painter, left, line, QStringLiteral("こたえ"), AnswerBox, answer);
}

} // namespace

QRect TClockSheet::FaceCell(const QRect& area, int index)
{
    const int width = area.width() / FaceColumns;
    const int height = area.height() / FaceRows;
    return QRect(area.left() + (index % FaceColumns) * width,
        area.top() + (index / FaceColumns) * height, width - CellGap, height - CellGap);
}

QRect TClockSheet::FaceRect(const QRect& area, int index)
{
    const QRect cell = FaceCell(area, index);
    constexpr int Side = TClockFace::SheetSide;
    return QRect(cell.center().x() - Side / 2, cell.top() + CellPadding, Side, Side);
}

void TClockSheet::PaintFaces(
    QPainter& painter, const QRect& area, const std::vector<TProblem>& problems, const TLook& look)
{
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const int index = int(i);
        const TProblem& problem = problems[i];
        const QRect cell = FaceCell(area, index);
        const QRect face = FaceRect(area, index);
        PaintNumber(painter, cell, index + 1);
        if (!problem.Faces.empty())
            FaceOf(problem.Faces.front(), look).Paint(painter, face);
        const QRect line(cell.left(), face.bottom() + 1 + UnderFaceGap, cell.width(), LineHeight);
        if (look.ReadTheFaces)
            PaintReadingBlank(painter, line, problem, look.AnswerKey);
        else
            PaintTimeText(painter, line, problem.Text);
    }
}

// The problems with faces in the slots of the top row, (2) in two; the others under them.
QRect TClockSheet::TimeCell(const QRect& area, int index)
{
    constexpr std::array<int, 4> FirstSlot { 0, 1, 3, TimeSlots };
    const int slot = area.width() / TimeSlots;
    if (index < 3) {
        const int first = FirstSlot[std::size_t(index)];
        const int taken = FirstSlot[std::size_t(index) + 1] - first;
        return QRect(area.left() + first * slot, area.top(), taken * slot - CellGap,
            TimeTopRowHeight - CellGap);
    }
    const int worded = index - 3;
    const int height = (area.height() - TimeTopRowHeight) / WordedProblems;
    return QRect(area.left(), area.top() + TimeTopRowHeight + worded * height,
        area.width() - CellGap, height - CellGap);
}

// The dial of a face problem fills the height between the lines of its question and its answer
// box, each face of a cell in the middle of its share. The ring kept for helper numbers, which
// these faces do not have, lies over the question and the box, and stays empty.
QRect TClockSheet::TimeFaceRect(const QRect& area, int index, int face)
{
    const QRect cell = TimeCell(area, index);
    const int top = cell.top() + CellPadding + TimeTextLines * TimeTextLineHeight + 2;
    const int bottom = cell.bottom() + 1 - CellPadding - LineHeight - 2;
    const int dial = bottom - top;
    const int faces = index == 1 ? 2 : 1;
    const int share = cell.width() / faces;
    const QPoint centre(cell.left() + face * share + share / 2, top + dial / 2);
    const int side = int(dial * TClockFace::HelperRoom);
    return QRect(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

void TClockSheet::PaintTimes(
    QPainter& painter, const QRect& area, const std::vector<TProblem>& problems, const TLook& look)
{
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const int index = int(i);
        const TProblem& problem = problems[i];
        const QRect cell = TimeCell(area, index);
        PaintNumber(painter, cell, index + 1);
        const int textLeft = cell.left() + CellPadding + NumberWidth;
        const int textWidth = cell.right() + 1 - CellPadding - textLeft;
        const QRect boxLine(textLeft, cell.bottom() + 1 - CellPadding - LineHeight,
            cell.right() + 1 - CellPadding - textLeft, LineHeight);
        const bool withFaces = !problem.Faces.empty();
        const int textHeight = withFaces ? TimeTextLines * TimeTextLineHeight
                                         : boxLine.top() - 4 - cell.top() - CellPadding;
        PaintWords(painter, QRect(textLeft, cell.top() + CellPadding, textWidth, textHeight),
            problem.Text);
        for (std::size_t f = 0; f < problem.Faces.size(); ++f) {
            TClockFace(problem.Faces[f], TClockFace::THands::Both, false)
                .Paint(painter, TimeFaceRect(area, index, int(f)));
        }
        const QRect answerLine
            = withFaces ? QRect(cell.left(), boxLine.top(), cell.width(), LineHeight) : boxLine;
        PaintAnswerBoxes(painter, answerLine, problem, look.AnswerKey, withFaces);
    }
}
