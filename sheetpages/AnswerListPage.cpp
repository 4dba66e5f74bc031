#include "AnswerListPage.h"

#include "ClassSet.h"
#include "KindTable.h"
#include "SheetFont.h"
#include "SheetShape.h"
#include "SheetTexts.h"

#include <QPainter>
#include <array>

namespace {

// In the column of the sheet numbers, for a sheet that has none (a school kind's).
const QString NoNumber = QStringLiteral("－");

constexpr int TitlePixels = 24;
constexpr int SummaryPixels = 12;
constexpr int RowPixels = 18; // the face of the table, unless its texts need a smaller one
constexpr int SmallestRowPixels = 12;
constexpr int Left = 24;
constexpr int Right = TSheetShape::ScreenSize.width() - Left;
constexpr int TitleTop = 16;
constexpr int SummaryTop = 48;
constexpr int HeaderTop = 72;
constexpr int RowHeight = 24;
constexpr int FooterY = 720; // as on a sheet
// The place's column ends here; the least width of an answer's column.
constexpr int PlaceRight = Left + 48;
constexpr int LeastAnswerWidth = 108;

static_assert(HeaderTop + RowHeight * (AnswerListRowsPerPage + 1) <= FooterY - 8,
    "the rows of a full page end above the footer");

// Where the columns of the table stand, measured on its texts in its face: the place
// right-aligned in its column, the sheet number left-aligned after it, each answer right-aligned
// in a column of its own. Every text stands whole in its column, a full-width space clear of the
// next.
struct TListColumns
{
    int Pixels = RowPixels;
    int NumberLeft = 0;
    int FirstAnswerRight = 0;
    int AnswerWidth = 0;

    int TableRight() const { return FirstAnswerRight + AnswerWidth * (AnswersPerListLine - 1); }

    // The columns of `lines` (the header's first) in the largest face up to RowPixels in which
    // they end inside the sheet.
    static TListColumns Of(const std::vector<QStringList>& lines)
    {
        TListColumns columns;
        for (int pixels = RowPixels; pixels >= SmallestRowPixels; --pixels) {
            columns = MeasuredIn(pixels, lines);
            if (columns.TableRight() <= Right)
                break;
        }
        return columns;
    }

    static TListColumns MeasuredIn(int pixels, const std::vector<QStringList>& lines)
    {
        const QFontMetrics metrics(SheetFont(pixels));
        const int gap = metrics.horizontalAdvance(QChar(0x3000));
        int number = 0;
        int answer = 0;
        for (const QStringList& line : lines) {
            number = std::max(number, metrics.horizontalAdvance(line.value(1)));
            for (qsizetype i = 2; i < line.size(); ++i)
                answer = std::max(answer, metrics.horizontalAdvance(line[i]));
        }
        TListColumns columns;
        columns.Pixels = pixels;
        columns.NumberLeft = PlaceRight + gap;
        columns.AnswerWidth = std::max(LeastAnswerWidth * pixels / RowPixels, answer + gap);
        columns.FirstAnswerRight = columns.NumberLeft + number + gap + columns.AnswerWidth;
        return columns;
    }
};

// One line of the table: the place and the number (or nothing, on a sheet's later lines) and up
// to six answers.
void DrawLine(QPainter& painter, const TListColumns& columns, int top, const QStringList& texts)
{
    const auto cell = [&](int left, int right, const QString& text, Qt::Alignment alignment) {
        painter.drawText(QRect(left, top, right - left, RowHeight),
            alignment | Qt::AlignVCenter | Qt::TextDontClip, text);
    };
    cell(Left, PlaceRight, texts.value(0), Qt::AlignRight);
    cell(columns.NumberLeft, columns.FirstAnswerRight - columns.AnswerWidth, texts.value(1),
        Qt::AlignLeft);
    for (int i = 0; i < AnswersPerListLine; ++i) {
        const int right = columns.FirstAnswerRight + columns.AnswerWidth * i;
        cell(right - columns.AnswerWidth, right, texts.value(2 + i), Qt::AlignRight);
    }
}

// The lines of a row whose first two texts stand before its answers, six answers a line.
std::vector<QStringList> LinesOf(const QStringList& row)
{
    std::vector<QStringList> lines;
    const QStringList answers = row.mid(2);
    for (qsizetype first = 0; first < std::max<qsizetype>(answers.size(), 1);
         first += AnswersPerListLine) {
        QStringList line = first == 0 ? row.mid(0, 2) : QStringList { QString(), QString() };
        lines.push_back(line + answers.mid(first, AnswersPerListLine));
    }
    return lines;
}

} // namespace

QStringList AnswerListPage::RowTexts(const TSheet& sheet, int place)
{
    const TSheetTexts written = SheetTextsOf(sheet);
    QStringList texts { QString::number(place),
        written.Number.isEmpty() ? NoNumber : written.Number };
    for (const TProblem& problem : written.Problems)
        texts << problem.Answer;
    return texts;
}

// The title and the summary first, then the table line by line, the header's lines ruled off from
// the sheets'.
void AnswerListPage::Paint(QPainter& painter, const TAnswerList& list)
{
    painter.fillRect(QRect(QPoint(), TSheetShape::ScreenSize), Qt::white);
    painter.setPen(Qt::black);
    const int last = list.FirstSheet + int(list.Sheets.size()) - 1;
    painter.setFont(SheetFont(TitlePixels));
    painter.drawText(QPoint(Left, TitleTop + TitlePixels),
        QStringLiteral("答えの一覧\u3000%1～%2枚目").arg(list.FirstSheet).arg(last));
    painter.setFont(SheetFont(SummaryPixels));
    if (list.Sheets.empty())
        return;
    const TSheetTexts first = SheetTextsOf(list.Sheets.front());
    painter.drawText(QPoint(Left, SummaryTop + SummaryPixels), first.Summary);
    painter.drawText(QPoint(16, FooterY + SummaryPixels), QStringLiteral("Zalvino"));

    QStringList header { QStringLiteral("枚目"), QStringLiteral("シート番号") };
    for (int i = 1; i <= int(first.Problems.size()); ++i)
        header << KindRowOf(list.Sheets.front().Settings).NumberText(i);
    std::vector<QStringList> headerLines = LinesOf(header);
    std::vector<std::vector<QStringList>> sheetLines;
    std::vector<QStringList> everyLine = headerLines;
    for (std::size_t i = 0; i < list.Sheets.size(); ++i) {
        sheetLines.push_back(LinesOf(RowTexts(list.Sheets[i], list.FirstSheet + int(i))));
        everyLine.insert(everyLine.end(), sheetLines.back().begin(), sheetLines.back().end());
    }
    const TListColumns columns = TListColumns::Of(everyLine);

    painter.setFont(SheetFont(columns.Pixels));
    int top = HeaderTop;
    for (const QStringList& line : headerLines) {
        DrawLine(painter, columns, top, line);
        top += RowHeight;
    }
    painter.drawLine(Left, top, columns.TableRight(), top);
    for (std::size_t i = 0; i < sheetLines.size(); ++i) {
        for (const QStringList& line : sheetLines[i]) {
            DrawLine(painter, columns, top, line);
            top += RowHeight;
        }
        if (i % 5 == 4) {
            // A thin rule after every fifth sheet, for the eye that follows a row across.
            painter.save();
            painter.setPen(QPen(Qt::gray, 0));
            painter.drawLine(Left, top, columns.TableRight(), top);
            painter.restore();
        }
    }
}
