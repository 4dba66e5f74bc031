#include "AnswerListView.h"

#include "ClassSet.h"
#include "SheetFont.h"
#include "SheetTexts.h"
#include "SheetView.h"

#include <QPainter>
#include <array>

namespace {

// In the column of the sheet numbers, for a sheet that has none (a school kind's).
const QString NoNumber = QStringLiteral("－");

constexpr int TitlePixels = 24;
constexpr int SummaryPixels = 12;
constexpr int RowPixels = 18; // the face of the table
constexpr int Left = 24;
constexpr int TitleTop = 16;
constexpr int SummaryTop = 48;
constexpr int HeaderTop = 72;
constexpr int RowHeight = 24;
constexpr int FooterY = 720; // as on a sheet
// The columns' right edges, the place first; each text is right-aligned in its column, the sheet
// number left-aligned from the end of the place's column.
constexpr int PlaceRight = Left + 48;
constexpr int NumberLeft = PlaceRight + 32;
constexpr int FirstAnswerRight = NumberLeft + 126 + 120;
constexpr int AnswerWidth = 108;

static_assert(HeaderTop + RowHeight * (AnswerListRowsPerPage + 1) <= FooterY - 8,
    "the rows of a full page end above the footer");
static_assert(FirstAnswerRight + AnswerWidth * (AnswersPerListLine - 1)
        <= TSheetView::SheetSize.width() - Left,
    "the answers end inside the sheet");

// One line of the table: the place and the number (or nothing, on a sheet's later lines) and up
// to six answers.
void DrawLine(QPainter& painter, int top, const QStringList& texts)
{
    const auto cell = [&](int left, int right, const QString& text, Qt::Alignment alignment) {
        painter.drawText(
            QRect(left, top, right - left, RowHeight), alignment | Qt::AlignVCenter, text);
    };
    cell(Left, PlaceRight, texts.value(0), Qt::AlignRight);
    cell(NumberLeft, FirstAnswerRight - AnswerWidth, texts.value(1), Qt::AlignLeft);
    for (int i = 0; i < AnswersPerListLine; ++i) {
        const int right = FirstAnswerRight + AnswerWidth * i;
        cell(right - AnswerWidth, right, texts.value(2 + i), Qt::AlignRight);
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

TAnswerListView::TAnswerListView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AnswerList"));
    resize(TSheetView::SheetSize);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

void TAnswerListView::Display(const TAnswerList& list)
{
    FList = list;
    update();
}

QStringList TAnswerListView::RowTexts(const TSheet& sheet, int place)
{
    const TSheetTexts written = SheetTextsOf(sheet);
    QStringList texts { QString::number(place),
        written.Number.isEmpty() ? NoNumber : written.Number };
    for (const TProblem& problem : written.Problems)
        texts << problem.Answer;
    return texts;
}

void TAnswerListView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    const int last = FList.FirstSheet + int(FList.Sheets.size()) - 1;
    painter.setFont(SheetFont(TitlePixels));
    painter.drawText(QPoint(Left, TitleTop + TitlePixels),
        QStringLiteral("答えの一覧\u3000%1～%2枚目").arg(FList.FirstSheet).arg(last));
    painter.setFont(SheetFont(SummaryPixels));
    if (FList.Sheets.empty())
        return;
    const TSheetTexts first = SheetTextsOf(FList.Sheets.front());
    painter.drawText(QPoint(Left, SummaryTop + SummaryPixels), first.Summary);
    painter.drawText(QPoint(16, FooterY + SummaryPixels), QStringLiteral("Zalvino"));

    painter.setFont(SheetFont(RowPixels));
    QStringList header { QStringLiteral("枚目"), QStringLiteral("シート番号") };
    for (int i = 1; i <= int(first.Problems.size()); ++i)
        header << ProblemNumberText(i);
    int top = HeaderTop;
    for (const QStringList& line : LinesOf(header)) {
        DrawLine(painter, top, line);
        top += RowHeight;
    }
    const int tableRight = FirstAnswerRight + AnswerWidth * (AnswersPerListLine - 1);
    painter.drawLine(Left, top, tableRight, top);
    for (std::size_t i = 0; i < FList.Sheets.size(); ++i) {
        for (const QStringList& line :
            LinesOf(RowTexts(FList.Sheets[i], FList.FirstSheet + int(i)))) {
            DrawLine(painter, top, line);
            top += RowHeight;
        }
        if (i % 5 == 4) {
            // A thin rule after every fifth sheet, for the eye that follows a row across.
            painter.save();
            painter.setPen(QPen(Qt::gray, 0));
            painter.drawLine(Left, top, tableRight, top);
            painter.restore();
        }
    }
}
