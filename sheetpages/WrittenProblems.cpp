#include "WrittenProblems.h"

#include "ClockSheet.h"
#include "SheetFont.h"
#include "StoryLines.h"
#include "WrittenProblemsAccessible.h"

#include <QAccessible>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace {

// Sizes in sheet pixels; the sheet prints about 0.27 mm a pixel on A4, so the problems' digits
// (30 px) stand about 5.5 mm tall and a blank (88 px) holds four digits written by hand.
constexpr int NumberPixels = 24;
constexpr int ProblemPixels = 30;
constexpr int SmallestProblemPixels = 28; // digits of 5 mm on A4
constexpr int NarrowedSpace = 10; // pixels a space around a sign loses where room is short
constexpr int SmallestSpace = SmallestProblemPixels / 2; // no space at all
constexpr int StoryPixels = 28;
constexpr int KeyPixels = 28;
constexpr int NumberWidth = 64;
constexpr QSize BlankSize(88, 44);
constexpr int CircleDiameter = 44;
constexpr int BlankPen = 2;
constexpr int Gap = 8; // between a text and a blank
constexpr int ColumnGutter = 40; // between two columns of calculations, 10 mm on A4

// The place table: a column for each place of an amount in mL, L and dL named, the tens of mL
// not, as the textbook draws it.
const QStringList PlaceNames { QStringLiteral("L"), QStringLiteral("dL"), QString(),
    QStringLiteral("mL") };
// Its names in a low row, the digits in cells a pupil writes in (8 mm on A4), close under the
// problem's line so that the table ends within the problem's place.
constexpr int PlaceCellWidth = 34;
constexpr int PlaceNameHeight = 18;
constexpr int PlaceDigitHeight = 32;
constexpr int PlaceTableGap = 4; // between the problem's line and its table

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

// Calculations line up their ＝ signs and boxes and need the width: their numbers ("(12)" is 48
// px) and the sheet's sides take less of it.
struct TLayoutRules
{
    int SideMargin;
    int NumberWidth;
    bool LineUp;
};

TLayoutRules RulesOf(TPageLayout layout)
{
    if (layout == TPageLayout::WorkedEquations)
        return { 16, 62, true };
    return { SideMargin, NumberWidth, false };
}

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

// How many digits the smaller part of a pair can have: dL under L one, mL under dL two (10 to
// 90), under L three.
struct TPairDigits
{
    const char* Larger;
    const char* Smaller;
    int Digits;
};
constexpr std::array<TPairDigits, 3> PairDigits { {
    { "L", "dL", 1 },
    { "dL", "mL", 2 },
    { "L", "mL", 3 },
} };

// The digits blank `blank` of `runs` holds: the larger part of a pair one (at most 9), the
// smaller part as its pair has, a blank alone four. A blank's unit begins the run after it.
int DigitsOf(const std::vector<TRun>& runs, std::size_t blank)
{
    if (blank + 1 >= runs.size())
        return 4;
    if (!runs[blank + 1].Blank.isNull())
        return 1;
    if (blank == 0 || runs[blank - 1].Blank.isNull())
        return 4;
    const QString larger = runs[blank].Text;
    const QString smaller = runs[blank + 1].Text.trimmed();
    for (const TPairDigits& pair : PairDigits) {
        if (larger == QLatin1String(pair.Larger) && smaller == QLatin1String(pair.Smaller))
            return pair.Digits;
    }
    return 4;
}

// A box as wide as its digits need, none narrower than it is tall.
int BoxWidth(int digits)
{
    return std::max(BlankSize.height(), BlankSize.width() * digits / 4);
}

int BlankWidth(QChar blank, int digits)
{
    return blank == u'○' ? CircleDiameter : BoxWidth(digits);
}

// How a sheet's equations are set: the size of their text, how much the spaces around their
// signs are narrowed, and where each column puts the ＝ (or the first blank, where there is no
// ＝), so that the signs and the blanks of a column stand one under the other.
struct TEquationSetting
{
    int Pixels = ProblemPixels;
    bool LineUp = false; // else each problem stands from the left of its line
    int SpaceNarrowing = 0; // pixels taken off each space
    int AnchorX = 0; // of the ＝, from the left of a problem's line
    int Width = 0; // of the widest problem so set
};

QFont EquationFont(const TEquationSetting& setting)
{
    QFont font = SheetFont(setting.Pixels);
    font.setWordSpacing(-setting.SpaceNarrowing);
    return font;
}

// Where a problem is split for lining up: before its ＝, else before its first blank.
qsizetype AnchorOf(const QString& text, bool lineUp)
{
    if (!lineUp)
        return 0;
    const qsizetype equals = text.indexOf(u'＝');
    if (equals >= 0)
        return equals;
    const qsizetype blank = text.indexOf(QRegularExpression(QStringLiteral("[□○]")));
    return blank < 0 ? text.size() : blank;
}

// How wide the text and blanks of `text` are drawn.
int RunsWidth(const QFontMetrics& metrics, const QString& text, bool lineUp)
{
    const std::vector<TRun> runs = RunsOf(text);
    int width = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        width += metrics.horizontalAdvance(runs[i].Text);
        if (!runs[i].Blank.isNull())
            width += Gap + BlankWidth(runs[i].Blank, lineUp ? DigitsOf(runs, i) : 4);
    }
    return width;
}

TEquationSetting SettingOf(
    const std::vector<TProblem>& problems, int pixels, bool lineUp, int narrowing)
{
    TEquationSetting setting { pixels, lineUp, narrowing, 0, 0 };
    const QFontMetrics metrics(EquationFont(setting));
    int right = 0;
    for (const TProblem& problem : problems) {
        const qsizetype anchor = AnchorOf(problem.Text, lineUp);
        setting.AnchorX
            = std::max(setting.AnchorX, metrics.horizontalAdvance(problem.Text.left(anchor)));
        right = std::max(right, RunsWidth(metrics, problem.Text.mid(anchor), lineUp));
    }
    setting.Width = setting.AnchorX + right;
    return setting;
}

// The equations stand in two columns of six rows, each row with room below it to work in, or in
// one of twelve where a problem is too long for half the sheet even set a little smaller (down
// to 28 px, digits of 5 mm) with the spaces around its signs narrowed; the stories stand in one
// column of six.
struct TGrid
{
    int Columns;
    int Rows;
    TEquationSetting Equations;
};

TGrid GridOf(const std::vector<TProblem>& problems, TPageLayout layout, const QRect& area)
{
    const int count = std::max<int>(int(problems.size()), 1);
    if (layout == TPageLayout::WordProblems)
        return { 1, count, {} };
    const TLayoutRules rules = RulesOf(layout);
    const int halfWidth = (area.width() - 2 * rules.SideMargin) / 2 - 2 * Gap - rules.NumberWidth;
    struct TTry
    {
        int Pixels;
        int Narrowing;
    };
    constexpr TTry Tries[] = { { ProblemPixels, 0 }, { ProblemPixels, NarrowedSpace },
        { SmallestProblemPixels, NarrowedSpace }, { SmallestProblemPixels, SmallestSpace } };
    // Only calculations are set smaller to keep their two columns, and first a little closer to
    // keep a gutter between them that no space within a row matches; problems too long for it
    // take the first setting that fits at all.
    if (rules.LineUp) {
        for (const TTry& attempt : Tries) {
            const TEquationSetting setting
                = SettingOf(problems, attempt.Pixels, rules.LineUp, attempt.Narrowing);
            if (setting.Width + ColumnGutter - 2 * Gap <= halfWidth)
                return { 2, (count + 1) / 2, setting };
        }
    }
    for (const TTry& attempt : Tries) {
        const TEquationSetting setting
            = SettingOf(problems, attempt.Pixels, rules.LineUp, attempt.Narrowing);
        if (setting.Width <= halfWidth)
            return { 2, (count + 1) / 2, setting };
        if (!rules.LineUp)
            break;
    }
    return { 1, count, SettingOf(problems, ProblemPixels, rules.LineUp, 0) };
}

void SetRedPen(QPainter& painter)
{
    painter.setPen(Qt::red);
}

// The number at the top left of `cell`, in the middle of the problem's first line.
void PaintNumber(QPainter& painter, const QRect& cell, int number, int numberWidth = NumberWidth,
    int lineHeight = BlankSize.height())
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(NumberPixels));
    painter.drawText(QRect(cell.left(), cell.top(), numberWidth, lineHeight),
        Qt::AlignLeft | Qt::AlignVCenter, ProblemNumberText(number));
    painter.restore();
}

// One blank at `left`, centred on the line; the key's part in red inside it.
int PaintBlank(
    QPainter& painter, int left, int middle, QChar blank, int digits, const QString& answer)
{
    painter.save();
    painter.setPen(QPen(Qt::black, BlankPen));
    painter.setBrush(Qt::NoBrush);
    QRect box;
    if (blank == u'○') {
        box = QRect(left, middle - CircleDiameter / 2, CircleDiameter, CircleDiameter);
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    } else {
        box = QRect(QPoint(left, middle - BlankSize.height() / 2),
            QSize(BoxWidth(digits), BlankSize.height()));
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

// 「1L3dL ＝ □dL」 from the left of `line`, its ＝ at the setting's anchor, its blanks filled in
// on the key.
int PaintEquation(QPainter& painter, const QRect& line, const TProblem& problem,
    const TEquationSetting& setting, bool answerKey)
{
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(EquationFont(setting));
    const QFontMetrics metrics = painter.fontMetrics();
    // QRect::center() rounds down a pixel short of the middle of an even height.
    const int middle = line.top() + line.height() / 2;
    const qsizetype anchor = AnchorOf(problem.Text, setting.LineUp);
    const QString before = problem.Text.left(anchor);
    const int beforeWidth = metrics.horizontalAdvance(before);
    int x = line.left() + setting.AnchorX - beforeWidth;
    painter.drawText(QRect(x, line.top(), beforeWidth, line.height()), Qt::AlignVCenter, before);
    x += beforeWidth;
    const std::vector<TRun> runs = RunsOf(problem.Text.mid(anchor));
    int blank = int(std::count(before.begin(), before.end(), u'□')
        + std::count(before.begin(), before.end(), u'○'));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TRun& run = runs[i];
        const int width = metrics.horizontalAdvance(run.Text);
        painter.drawText(QRect(x, line.top(), width, line.height()), Qt::AlignVCenter, run.Text);
        x += width;
        if (run.Blank.isNull())
            break;
        const QString answer = answerKey ? problem.AnswerParts.value(blank) : QString();
        x += Gap / 2
            + PaintBlank(painter, x + Gap / 2, middle, run.Blank,
                setting.LineUp ? DigitsOf(runs, i) : 4, answer)
            + Gap / 2;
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
    const QRect table(topLeft, QSize(PlaceCellWidth * columns, PlaceNameHeight + PlaceDigitHeight));
    painter.drawRect(table);
    for (int column = 1; column < columns; ++column) {
        const int x = table.left() + column * PlaceCellWidth;
        painter.drawLine(x, table.top(), x, table.bottom());
    }
    painter.drawLine(
        table.left(), table.top() + PlaceNameHeight, table.right(), table.top() + PlaceNameHeight);
    for (int column = 0; column < columns; ++column) {
        painter.drawText(QRect(table.left() + column * PlaceCellWidth, table.top(), PlaceCellWidth,
                             PlaceNameHeight),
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
    PaintNumber(painter, cell, number, NumberWidth, layout.LineSpacing);
    PaintStoryText(painter, places.Text, layout);
    PaintStoryBox(painter, places.ExpressionLabel, QStringLiteral("しき"), places.Expression,
        answerKey ? problem.Expression : QString());
    PaintStoryBox(painter, places.AnswerLabel, QStringLiteral("こたえ"), places.Answer,
        answerKey ? problem.Answer : QString());
}

// The clock kinds' problems, as TClockSheet lays them out; false for a layout of other problems.
bool PaintClocks(QPainter& painter, const QRect& area, const std::vector<TProblem>& problems,
    const TWrittenProblems::TLook& look)
{
    TClockSheet::TLook clock;
    clock.AnswerKey = look.AnswerKey;
    clock.BlackAndWhite = look.BlackAndWhite;
    clock.HelperNumbers = look.HelperNumbers;
    switch (look.Layout) {
    case TPageLayout::ClockFacesToRead:
        TClockSheet::PaintFaces(painter, area, problems, clock);
        return true;
    case TPageLayout::ClockFacesToDraw:
        clock.ReadTheFaces = false;
        clock.PupilHands
            = look.ShortHandDrawn ? TClockFace::THands::ShortOnly : TClockFace::THands::None;
        TClockSheet::PaintFaces(painter, area, problems, clock);
        return true;
    case TPageLayout::ClockTimes:
        TClockSheet::PaintTimes(painter, area, problems, clock);
        return true;
    default:
        return false;
    }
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

TWrittenProblems::TLook TWrittenProblems::LookOf(
    const TSheetSettings& settings, bool answerKey, bool blackAndWhite)
{
    TLook look;
    look.Layout = KindRowOf(settings).Layout;
    look.AnswerKey = answerKey;
    look.PlaceTable = settings.Choices.PlaceTable;
    look.HelperNumbers = settings.Choices.Clock.HelperNumbers;
    look.ShortHandDrawn = settings.Choices.Clock.ShortHandDrawn;
    look.BlackAndWhite = blackAndWhite;
    return look;
}

void TWrittenProblems::Display(const std::vector<TProblem>& problems, const TLook& look)
{
    const bool sameProblems = problems.size() == FProblems.size()
        && std::equal(problems.begin(), problems.end(), FProblems.begin(),
            [](const TProblem& a, const TProblem& b) {
                return a.Text == b.Text && a.AnswerParts == b.AnswerParts
                    && a.Expression == b.Expression && a.Answer == b.Answer && a.Faces == b.Faces;
            });
    if (sameProblems && FLook == look)
        return;
    FProblems = problems;
    FLook = look;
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
    if (layout == TPageLayout::ClockFacesToRead || layout == TPageLayout::ClockFacesToDraw)
        return TClockSheet::FaceCell(area, index);
    if (layout == TPageLayout::ClockTimes)
        return TClockSheet::TimeCell(area, index);
    const TGrid grid = GridOf(problems, layout, area);
    const int sideMargin = RulesOf(layout).SideMargin;
    const int width = (area.width() - 2 * sideMargin) / grid.Columns;
    const int height = area.height() / grid.Rows;
    return QRect(area.left() + sideMargin + index % grid.Columns * width,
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
    if (PaintClocks(painter, area, problems, look))
        return;
    const TGrid grid = GridOf(problems, look.Layout, area);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const QRect cell = ProblemRect(problems, look.Layout, area, int(i));
        if (look.Layout == TPageLayout::WordProblems) {
            PaintStory(painter, cell, int(i) + 1, problems[i], look.AnswerKey);
            continue;
        }
        const int numberWidth = RulesOf(look.Layout).NumberWidth;
        PaintNumber(painter, cell, int(i) + 1, numberWidth);
        const QRect line(
            cell.left() + numberWidth, cell.top(), cell.width() - numberWidth, BlankSize.height());
        PaintEquation(painter, line, problems[i], grid.Equations, look.AnswerKey);
        if (look.PlaceTable)
            PaintPlaceTable(painter, QPoint(line.left(), line.bottom() + PlaceTableGap));
    }
}

void TWrittenProblems::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, rect(), FProblems, FLook);
}
