#include "WrittenProblems.h"

#include "SheetFont.h"
#include "StoryLines.h"
#include "WrittenProblemsAccessible.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

namespace {

// Sizes in sheet pixels; the sheet prints about 0.27 mm a pixel on A4, so the problems' digits
// (30 px) stand about 5.5 mm tall and a blank (88 px) holds four digits written by hand.
constexpr int NumberPixels = 24;
constexpr int ProblemPixels = 30;
constexpr int StoryPixels = 28;
constexpr int KeyPixels = 28;
constexpr int NumberWidth = 64;
constexpr QSize BlankSize(88, 44);
constexpr int CircleDiameter = 44;
constexpr int BlankPen = 2;
constexpr int Gap = 8; // between a text and a blank

// The place table: a column for each place of an amount in mL, L and dL named, the tens of mL
// not, as the textbook draws it.
const QStringList PlaceNames { QStringLiteral("L"), QStringLiteral("dL"), QString(),
    QStringLiteral("mL") };
constexpr QSize PlaceCell(34, 22);
constexpr int PlaceRows = 2;

constexpr int SideMargin = 32;
// A story stands in two lines across its row, over a row of its boxes: the しき box wide enough
// for a pupil's 「2L850mL＋5L600mL＝8L450mL」 (over 100 mm on A4, inside a printer's margins),
// then the こたえ box. The key writes both at the size of the story, which is the pupils'.
constexpr int StoryBoxHeight = 36;
constexpr int StoryBoxesGap = 2; // between the story's last line and its boxes
constexpr int AnswerBoxWidth = 200;
constexpr int ExpressionLabelWidth = 56;
constexpr int AnswerLabelWidth = 80;
constexpr int AnswerGap = 24; // between the しき box and the こたえ label
constexpr int SmallestStoryPixels = 12; // a story too long for its lines is set smaller, to this

// The blanks and circles of a problem's text, in order, and the texts between them.
struct TRun
{
    QString Text;
    QChar Blank; // □, ○, or none after the last text
};

std::vector<TRun> RunsOf(const QString& text)
{
    std::vector<TRun> runs;
    QString piece;
    for (const QChar c : text) {
        if (c == u'□' || c == u'○') {
            runs.push_back({ piece, c });
            piece.clear();
        } else {
            piece += c;
        }
    }
    runs.push_back({ piece, QChar() });
    return runs;
}

int BlankWidth(QChar blank)
{
    return blank == u'○' ? CircleDiameter : BlankSize.width();
}

// How wide 「1L3dL ＝ □dL」 is drawn, its blanks and their gaps included.
int EquationWidth(const TProblem& problem)
{
    const QFontMetrics metrics(SheetFont(ProblemPixels));
    int width = 0;
    for (const TRun& run : RunsOf(problem.Text)) {
        width += metrics.horizontalAdvance(run.Text);
        if (!run.Blank.isNull())
            width += Gap + BlankWidth(run.Blank);
    }
    return width;
}

// The equations stand in two columns of six rows, or in one of twelve where one of them is too
// long for half the sheet; the stories stand in one column of six.
struct TGrid
{
    int Columns;
    int Rows;
};

TGrid GridOf(const std::vector<TProblem>& problems, TPageLayout layout, const QRect& area)
{
    const int count = std::max<int>(int(problems.size()), 1);
    if (layout == TPageLayout::WordProblems)
        return { 1, count };
    const int halfWidth = (area.width() - 2 * SideMargin) / 2 - 2 * Gap - NumberWidth;
    const bool fitHalf = std::all_of(problems.begin(), problems.end(),
        [halfWidth](const TProblem& problem) { return EquationWidth(problem) <= halfWidth; });
    return fitHalf ? TGrid { 2, (count + 1) / 2 } : TGrid { 1, count };
}

void SetRedPen(QPainter& painter)
{
    painter.setPen(Qt::red);
}

// The number at the top left of `cell`, in the middle of the problem's first line.
void PaintNumber(
    QPainter& painter, const QRect& cell, int number, int lineHeight = BlankSize.height())
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(NumberPixels));
    painter.drawText(QRect(cell.left(), cell.top(), NumberWidth, lineHeight),
        Qt::AlignLeft | Qt::AlignVCenter, ProblemNumberText(number));
    painter.restore();
}

// One blank at `left`, centred on the line; the key's part in red inside it.
int PaintBlank(QPainter& painter, int left, int middle, QChar blank, const QString& answer)
{
    painter.save();
    painter.setPen(QPen(Qt::black, BlankPen));
    painter.setBrush(Qt::NoBrush);
    QRect box;
    if (blank == u'○') {
        box = QRect(left, middle - CircleDiameter / 2, CircleDiameter, CircleDiameter);
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    } else {
        box = QRect(QPoint(left, middle - BlankSize.height() / 2), BlankSize);
        painter.drawRect(box.adjusted(1, 1, -1, -1));
    }
    if (!answer.isEmpty()) {
        SetRedPen(painter);
        painter.setFont(SheetFont(KeyPixels));
        painter.drawText(box, Qt::AlignCenter, answer);
    }
    painter.restore();
    return box.width();
}

// 「1L3dL ＝ □dL」 from the left of `line`, its blanks filled in on the key.
int PaintEquation(QPainter& painter, const QRect& line, const TProblem& problem, bool answerKey)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(ProblemPixels));
    const QFontMetrics metrics = painter.fontMetrics();
    // QRect::center() rounds down a pixel short of the middle of an even height.
    const int middle = line.top() + line.height() / 2;
    int x = line.left();
    int blank = 0;
    for (const TRun& run : RunsOf(problem.Text)) {
        const int width = metrics.horizontalAdvance(run.Text);
        painter.drawText(QRect(x, line.top(), width, line.height()), Qt::AlignVCenter, run.Text);
        x += width;
        if (run.Blank.isNull())
            break;
        const QString answer = answerKey ? problem.AnswerParts.value(blank) : QString();
        x += Gap / 2 + PaintBlank(painter, x + Gap / 2, middle, run.Blank, answer) + Gap / 2;
        ++blank;
    }
    painter.restore();
    return x;
}

// A grid of the places of an amount under the problem: a row of their names, a row to write the
// digits in.
void PaintPlaceTable(QPainter& painter, const QPoint& topLeft)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(SheetFont(16));
    const int columns = int(PlaceNames.size());
    const QRect table(topLeft, QSize(PlaceCell.width() * columns, PlaceCell.height() * PlaceRows));
    painter.drawRect(table);
    for (int column = 1; column < columns; ++column) {
        const int x = table.left() + column * PlaceCell.width();
        painter.drawLine(x, table.top(), x, table.bottom());
    }
    painter.drawLine(table.left(), table.top() + PlaceCell.height(), table.right(),
        table.top() + PlaceCell.height());
    for (int column = 0; column < columns; ++column) {
        painter.drawText(QRect(table.left() + column * PlaceCell.width(), table.top(),
                             PlaceCell.width(), PlaceCell.height()),
            Qt::AlignCenter, PlaceNames[column]);
    }
    painter.restore();
}

// Where a story's text and its two boxes stand in its cell.
struct TStoryPlaces
{
    QRect Text;
    QRect ExpressionLabel;
    QRect Expression;
    QRect AnswerLabel;
    QRect Answer;
};

TStoryPlaces StoryPlacesIn(const QRect& cell)
{
    TStoryPlaces places;
    const int left = cell.left() + NumberWidth;
    const int boxesTop = cell.bottom() + 1 - StoryBoxHeight;
    places.Text
        = QRect(left, cell.top(), cell.right() + 1 - left, boxesTop - StoryBoxesGap - cell.top());
    const int answerLeft = cell.right() + 1 - AnswerBoxWidth;
    const int answerLabelLeft = answerLeft - AnswerLabelWidth;
    places.ExpressionLabel = QRect(left, boxesTop, ExpressionLabelWidth, StoryBoxHeight);
    places.Expression = QRect(left + ExpressionLabelWidth, boxesTop,
        answerLabelLeft - AnswerGap - left - ExpressionLabelWidth, StoryBoxHeight);
    places.AnswerLabel = QRect(answerLabelLeft, boxesTop, AnswerLabelWidth, StoryBoxHeight);
    places.Answer = QRect(answerLeft, boxesTop, AnswerBoxWidth, StoryBoxHeight);
    return places;
}

TStoryLayout StoryLayoutIn(const QRect& place, const QString& story)
{
    return LayOutStory(story, place.size(), StoryPixels, SmallestStoryPixels);
}

void PaintStoryText(QPainter& painter, const QRect& place, const TStoryLayout& layout)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(layout.Pixels));
    const int ascent = painter.fontMetrics().ascent();
    for (int i = 0; i < int(layout.Lines.size()); ++i)
        painter.drawText(
            QPoint(place.left(), place.top() + i * layout.LineSpacing + ascent), layout.Lines[i]);
    painter.restore();
}

// A labelled box, and on the key what goes in it, in red.
void PaintStoryBox(QPainter& painter, const QRect& label, const QString& caption, const QRect& box,
    const QString& answer)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(NumberPixels));
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, caption);
    painter.setPen(QPen(Qt::black, BlankPen));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(1, 1, -1, -1));
    if (!answer.isEmpty()) {
        SetRedPen(painter);
        painter.setFont(SheetFont(KeyPixels));
        painter.drawText(box, Qt::AlignCenter, answer);
    }
    painter.restore();
}

// A story in its lines, its number beside the first, then a box for the しき and one for the
// こたえ under it; the key writes the 式 and the answer in them.
void PaintStory(
    QPainter& painter, const QRect& cell, int number, const TProblem& problem, bool answerKey)
{
    const TStoryPlaces places = StoryPlacesIn(cell);
    const TStoryLayout layout = StoryLayoutIn(places.Text, problem.Text);
    PaintNumber(painter, cell, number, layout.LineSpacing);
    PaintStoryText(painter, places.Text, layout);
    PaintStoryBox(painter, places.ExpressionLabel, QStringLiteral("しき"), places.Expression,
        answerKey ? problem.Expression : QString());
    PaintStoryBox(painter, places.AnswerLabel, QStringLiteral("こたえ"), places.Answer,
        answerKey ? problem.Answer : QString());
}

} // namespace

TWrittenProblems::TWrittenProblems(QWidget* parent)
    : QWidget(parent)
{
    // Before anything that asks for the widget's accessible interface, which Qt then keeps.
    TWrittenProblemsAccessible::Install();
    setObjectName(QStringLiteral("WrittenProblems"));
    setGeometry(Area);
    setAccessibleName(QStringLiteral("問題"));
}

void TWrittenProblems::Display(
    const std::vector<TProblem>& problems, TPageLayout layout, bool answerKey, bool placeTable)
{
    const bool sameProblems = problems.size() == FProblems.size()
        && std::equal(problems.begin(), problems.end(), FProblems.begin(),
            [](const TProblem& a, const TProblem& b) {
                return a.Text == b.Text && a.AnswerParts == b.AnswerParts
                    && a.Expression == b.Expression && a.Answer == b.Answer;
            });
    if (sameProblems && FLook.Layout == layout && FLook.AnswerKey == answerKey
        && FLook.PlaceTable == placeTable)
        return;
    FProblems = problems;
    FLook = { layout, answerKey, placeTable };
    update();
    TWrittenProblemsAccessible::ProblemsChanged(this);
}

QRect TWrittenProblems::ProblemRect(int index) const
{
    return ProblemRect(FProblems, FLook.Layout, rect(), index);
}

QRect TWrittenProblems::ProblemRect(
    const std::vector<TProblem>& problems, TPageLayout layout, const QRect& area, int index)
{
    const TGrid grid = GridOf(problems, layout, area);
    const int width = (area.width() - 2 * SideMargin) / grid.Columns;
    const int height = area.height() / grid.Rows;
    return QRect(area.left() + SideMargin + index % grid.Columns * width,
        area.top() + index / grid.Columns * height, width - Gap * 2, height - Gap);
}

TStoryLayout TWrittenProblems::StoryLayout(
    const std::vector<TProblem>& problems, const QRect& area, int index)
{
    const QRect cell = ProblemRect(problems, TPageLayout::WordProblems, area, index);
    return StoryLayoutIn(StoryPlacesIn(cell).Text, problems[std::size_t(index)].Text);
}

void TWrittenProblems::Paint(
    QPainter& painter, const QRect& area, const std::vector<TProblem>& problems, const TLook& look)
{
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const QRect cell = ProblemRect(problems, look.Layout, area, int(i));
        if (look.Layout == TPageLayout::WordProblems) {
            PaintStory(painter, cell, int(i) + 1, problems[i], look.AnswerKey);
            continue;
        }
        PaintNumber(painter, cell, int(i) + 1);
        const QRect line(
            cell.left() + NumberWidth, cell.top(), cell.width() - NumberWidth, BlankSize.height());
        PaintEquation(painter, line, problems[i], look.AnswerKey);
        if (look.PlaceTable)
            PaintPlaceTable(painter, QPoint(line.left(), line.bottom() + Gap));
    }
}

void TWrittenProblems::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, rect(), FProblems, FLook);
}
