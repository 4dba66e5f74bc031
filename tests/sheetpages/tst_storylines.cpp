#include "KindTable.h"
#include "PdfPages.h"
#include "SheetFont.h"
#include "SheetPrinting.h"
#include "SheetTexts.h"
#include "StoryLines.h"
#include "WordProblems.h"
#include "WrittenProblems.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(TUnitPair)

namespace {

// The size of the stories on the sheet, at which their amounts stand over 5 mm tall on A4.
constexpr int StoryPixels = 28;
constexpr int SeedsPerPair = 600;
constexpr int Dpi = 300;
// A printer's margins on A4: the page a printer gets is this much smaller than the sheet.
constexpr double PrinterMarginMm = 12.7;

const std::vector<TUnitPair> UnitPairs { TUnitPair::LitresDecilitres,
    TUnitPair::DecilitresMillilitres, TUnitPair::LitresMillilitres };

TSheetSettings StorySettings(TUnitPair units)
{
    TSheetSettings settings = WordProblemDefaults();
    settings.Choices.Units = units;
    return settings;
}

TSheet StorySheet(TUnitPair units, int seed)
{
    TSheet sheet;
    sheet.Settings = StorySettings(units);
    sheet.Seed = seed;
    return sheet;
}

// Every story of many sheets of a unit pair, with both operations.
QStringList StoriesOf(TUnitPair units)
{
    QStringList stories;
    for (int seed = 0; seed < SeedsPerPair; ++seed) {
        for (const TProblem& problem : WordProblemsOf(StorySettings(units), seed * 14'401))
            stories << problem.Text;
    }
    return stories;
}

// How many patterns of story the sheets of StoriesOf tell: their stories with the amounts and
// containers left out.
int PatternsOf(TUnitPair units)
{
    QSet<QString> patterns;
    for (int seed = 0; seed < SeedsPerPair; ++seed) {
        const std::vector<TProblem> problems = WordProblemsOf(StorySettings(units), seed * 14'401);
        const std::vector<std::vector<TStoryContainer>> containers
            = WordProblemContainers(StorySettings(units), seed * 14'401);
        for (std::size_t i = 0; i < problems.size(); ++i) {
            QString pattern = problems[i].Text;
            for (const TStoryContainer& container : containers[i])
                pattern.replace(container.Name, QStringLiteral("@"));
            pattern.replace(
                QRegularExpression(QStringLiteral("(?:\\d+(?:mL|dL|L))+")), QStringLiteral("#"));
            patterns.insert(pattern);
        }
    }
    return int(patterns.size());
}

bool BreaksAfter(QChar c)
{
    return c == u'、' || c == u'。';
}

// Empty when `lines`, put back together, are `story`, each break at a space between words (the
// space left out) or after 、 or 。; else where the story was broken.
QString FaultOfBreaks(const QString& story, const QStringList& lines)
{
    qsizetype at = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (i > 0) {
            if (at < story.size() && story[at] == u' ')
                ++at;
            else if (!BreaksAfter(story[at - 1]))
                return QStringLiteral("broken in a word: 「%1/%2」").arg(lines[i - 1], line);
        }
        if (line.isEmpty() || line.startsWith(u' ') || line.endsWith(u' '))
            return QStringLiteral("a space at the end of 「%1」").arg(line);
        if (story.mid(at, line.size()) != line)
            return QStringLiteral("「%1」 is not the story's next words").arg(line);
        at += line.size();
    }
    return at == story.size() ? QString() : QStringLiteral("the story's end is missing");
}

// The places where the story may break, counted in characters of the story without its spaces.
QString WithoutSpaces(QString text)
{
    return text.remove(u' ');
}

double Millimetres(double pixels)
{
    return pixels * 25.4 / Dpi;
}

QRect PixelsOf(const QRectF& points)
{
    return QRectF(points.topLeft() * Dpi / 72, points.size() * Dpi / 72).toAlignedRect();
}

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// The rows of `window` that hold ink: how tall what is written there stands, in pixels.
int InkHeight(const QImage& page, const QRect& window)
{
    int top = -1;
    int bottom = -1;
    const QRect inside = window.intersected(page.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (IsDark(page.pixel(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// The inside of the box around the point `inside` of it: the rows between its top and bottom
// sides, met going up and down the column.
QRect InsideOfBox(const QImage& page, QPoint inside, int left, int right)
{
    int top = inside.y();
    while (top > 0 && !IsDark(page.pixel(inside.x(), top - 1)))
        --top;
    int bottom = inside.y();
    while (bottom + 1 < page.height() && !IsDark(page.pixel(inside.x(), bottom + 1)))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The dark runs met going right along row `y` from `from` to `to`: their starts.
QList<int> DarkRunsAlong(const QImage& page, int y, int from, int to)
{
    QList<int> starts;
    bool inRun = false;
    for (int x = from; x < to && x < page.width(); ++x) {
        const bool dark = IsDark(page.pixel(x, y));
        if (dark && !inRun)
            starts << x;
        inRun = dark;
    }
    return starts;
}

// The words of a page in lines: words whose middles stand within a few points of each other.
QList<QList<TPdfWord>> LinesOf(const TPdfPage& page)
{
    QList<TPdfWord> words = page.Words;
    std::sort(words.begin(), words.end(), [](const TPdfWord& a, const TPdfWord& b) {
        return a.Box.center().y() < b.Box.center().y();
    });
    QList<QList<TPdfWord>> lines;
    for (const TPdfWord& word : words) {
        if (lines.isEmpty()
            || std::abs(lines.last().first().Box.center().y() - word.Box.center().y()) > 4)
            lines.append(QList<TPdfWord>());
        lines.last().append(word);
    }
    for (QList<TPdfWord>& line : lines) {
        std::sort(line.begin(), line.end(),
            [](const TPdfWord& a, const TPdfWord& b) { return a.Box.left() < b.Box.left(); });
    }
    return lines;
}

QString TextOf(const QList<TPdfWord>& line)
{
    QString text;
    for (const TPdfWord& word : line)
        text += word.Text;
    return text;
}

} // namespace

// Where the stories of 文章題 break their lines, on the sheet and on a saved page, and the room
// their しき box gives on the page a printer gets.
class tst_StoryLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storiesBreakOnlyBetweenWords_data();
    void storiesBreakOnlyBetweenWords();
    void wordsTheSheetOnceBrokeStayWhole_data();
    void wordsTheSheetOnceBrokeStayWhole();
    void aStoryTooLongForItsRoomIsSetSmaller();
    void everyStoryStandsAtThePupilsSizeInItsRoom_data();
    void everyStoryStandsAtThePupilsSizeInItsRoom();
    void theSavedPageBreaksTheStoriesBetweenWords_data();
    void theSavedPageBreaksTheStoriesBetweenWords();
    void theSumHasOverTenCentimetresOnThePrintersPage_data();
    void theSumHasOverTenCentimetresOnThePrintersPage();

private:
    QString Saved(const TSheet& sheet, bool answerKey, double marginMm);
    QTemporaryDir FDir;
    int FSaved = 0;
};

void tst_StoryLines::initTestCase()
{
    QVERIFY(FDir.isValid());
}

QString tst_StoryLines::Saved(const TSheet& sheet, bool answerKey, double marginMm)
{
    const QString path = FDir.filePath(QStringLiteral("stories-%1.pdf").arg(++FSaved));
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    TSheetPage page;
    page.Sheet = sheet;
    page.AnswerKey = answerKey;
    return SaveSheetsAsPdf(path, layout, { page }) ? path : QString();
}

void tst_StoryLines::storiesBreakOnlyBetweenWords_data()
{
    QTest::addColumn<TUnitPair>("units");
    QTest::addColumn<int>("width");
    for (TUnitPair units : UnitPairs) {
        for (int width : { 884, 640, 420, 260 })
            QTest::addRow("%s, %d px", UnitPairNames[std::size_t(units)], width) << units << width;
    }
}

// Every pattern of story in every unit pair, at the sheet's width and narrower ones that make
// other breaks: each line ends at a space between words or after 、 or 。, and is no longer than
// the width unless it is one word.
void tst_StoryLines::storiesBreakOnlyBetweenWords()
{
    QFETCH(TUnitPair, units);
    QFETCH(int, width);
    QCOMPARE(PatternsOf(units), 12);
    const QFontMetrics metrics(SheetFont(StoryPixels));
    int broken = 0;
    for (const QString& story : StoriesOf(units)) {
        const QStringList lines = StoryLines(story, metrics, width);
        const QString fault = FaultOfBreaks(story, lines);
        QVERIFY2(fault.isEmpty(), qPrintable(story + u' ' + fault));
        for (const QString& line : lines) {
            const bool oneWord
                = !line.contains(u' ') && std::none_of(line.begin(), line.end() - 1, BreaksAfter);
            QVERIFY2(oneWord || metrics.horizontalAdvance(line) <= width, qPrintable(line));
        }
        broken += int(lines.size()) - 1;
    }
    QVERIFY(broken > 0);
}

void tst_StoryLines::wordsTheSheetOnceBrokeStayWhole_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("word");
    QTest::newRow("あわせて") << "びんに 麦茶が 3L1dL、ペットボトルに 1L4dL 入って います。麦茶は "
                                 "あわせて 何L何dL ですか。"
                              << "あわせて";
    QTest::newRow("おゆは") << "ポットに おゆが 1L300mL 入って います。やかんから 1L200mL "
                               "入れると、ポットの おゆは 何L何mLに なりますか。"
                            << "おゆは";
    QTest::newRow("何L何mLに") << "ポットに おゆが 1L300mL 入って います。やかんから 1L200mL "
                                  "入れると、ポットの おゆは 何L何mLに なりますか。"
                               << "何L何mLに";
    QTest::newRow("そこへ") << "水そうに 水が 2L8dL 入って います。そこへ 1L4dL 入れました。"
                               "水そうの 水は 何L何dLに なりましたか。"
                            << "そこへ";
    QTest::newRow("あとから") << "なべに 水が 2dL10mL 入って います。あとから 5dL60mL "
                                 "足しました。なべの 水は 何dL何mLに なりましたか。"
                              << "あとから";
}

// The words a story was once broken in stay whole at every width the line may have.
void tst_StoryLines::wordsTheSheetOnceBrokeStayWhole()
{
    QFETCH(QString, story);
    QFETCH(QString, word);
    const QFontMetrics metrics(SheetFont(StoryPixels));
    for (int width = 200; width <= 900; width += 7) {
        const QStringList lines = StoryLines(story, metrics, width);
        QVERIFY2(FaultOfBreaks(story, lines).isEmpty(), qPrintable(lines.join(u'/')));
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                     [&word](const QString& line) { return line.contains(word); }),
            qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(lines.join(u'/'))));
    }
}

// A story whose lines do not fit its room is set smaller until they do, still broken between
// words only.
void tst_StoryLines::aStoryTooLongForItsRoomIsSetSmaller()
{
    const QString story = QStringLiteral("大きな やかんに 麦茶が 8L950mL 入って います。みんなの "
                                         "水とうに 5L550mL 入れました。のこりは 何L何mL ですか。");
    const QFontMetrics usual(SheetFont(StoryPixels));
    const QSize room(500, 2 * usual.lineSpacing());
    QVERIFY(StoryLines(story, usual, room.width()).size() > 2);
    const TStoryLayout layout = LayOutStory(story, room, StoryPixels, 12);
    QVERIFY(layout.Pixels < StoryPixels);
    QCOMPARE(layout.Lines.size(), 2);
    QVERIFY(layout.Lines.size() * layout.LineSpacing <= room.height());
    QVERIFY2(FaultOfBreaks(story, layout.Lines).isEmpty(), qPrintable(layout.Lines.join(u'/')));
    const QFontMetrics set(SheetFont(layout.Pixels));
    for (const QString& line : layout.Lines)
        QVERIFY(set.horizontalAdvance(line) <= room.width());
}

void tst_StoryLines::everyStoryStandsAtThePupilsSizeInItsRoom_data()
{
    QTest::addColumn<TUnitPair>("units");
    for (TUnitPair units : UnitPairs)
        QTest::newRow(UnitPairNames[std::size_t(units)]) << units;
}

// On the sheet every story of every pattern keeps the pupils' size: none needs to be set
// smaller, and each is broken between words only.
void tst_StoryLines::everyStoryStandsAtThePupilsSizeInItsRoom()
{
    QFETCH(TUnitPair, units);
    const QRect area(QPoint(), TWrittenProblems::Area.size());
    for (int seed = 0; seed < SeedsPerPair; ++seed) {
        const std::vector<TProblem> problems = WordProblemsOf(StorySettings(units), seed * 14'401);
        for (int i = 0; i < int(problems.size()); ++i) {
            const TStoryLayout layout = TWrittenProblems::StoryLayout(problems, area, i);
            const QString& story = problems[std::size_t(i)].Text;
            QVERIFY2(layout.Pixels == StoryPixels,
                qPrintable(QStringLiteral("%1 px: %2").arg(layout.Pixels).arg(story)));
            QVERIFY2(FaultOfBreaks(story, layout.Lines).isEmpty(), qPrintable(story));
        }
    }
}

void tst_StoryLines::theSavedPageBreaksTheStoriesBetweenWords_data()
{
    QTest::addColumn<TUnitPair>("units");
    QTest::addColumn<int>("seed");
    for (TUnitPair units : UnitPairs) {
        for (int seed : { 0, 31'234'567, 86'399'999 })
            QTest::addRow("%s, seed %d", UnitPairNames[std::size_t(units)], seed) << units << seed;
    }
}

// On a saved page, the lines of each story, read back, are the story put together again, each
// ending where the story has a space or after 、 or 。. A story's lines lie between its number's
// line and the line of its boxes.
void tst_StoryLines::theSavedPageBreaksTheStoriesBetweenWords()
{
    QFETCH(TUnitPair, units);
    QFETCH(int, seed);
    const TSheet sheet = StorySheet(units, seed);
    const std::vector<TProblem> problems = SheetTextsOf(sheet).Problems;
    const QString pdf = Saved(sheet, false, 0);
    QVERIFY(!pdf.isEmpty());
    const QList<TPdfPage> pages = ReadPdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    static const QRegularExpression number(QStringLiteral("^\\(\\d\\)"));
    QList<QStringList> storyLines;
    bool inStory = false;
    for (const QList<TPdfWord>& line : LinesOf(pages.front())) {
        QString text = TextOf(line);
        if (text.startsWith(QStringLiteral("しき"))) {
            inStory = false;
            continue;
        }
        if (text.contains(number)) {
            text.remove(number);
            storyLines.append(QStringList());
            inStory = true;
        }
        if (inStory && !text.isEmpty())
            storyLines.last() << text;
    }
    QCOMPARE(storyLines.size(), int(problems.size()));
    for (int i = 0; i < storyLines.size(); ++i) {
        const QString story = problems[std::size_t(i)].Text;
        const QStringList& lines = storyLines[i];
        QVERIFY2(lines.join(QString()) == WithoutSpaces(story), qPrintable(lines.join(u'/')));
        QVERIFY2(lines.size() >= 2, qPrintable(story));
        // Each line ends where the story, without its spaces, may break.
        QString before;
        for (int line = 0; line + 1 < lines.size(); ++line) {
            before += lines[line];
            qsizetype at = 0;
            qsizetype kept = 0;
            while (kept < before.size()) {
                if (story[at] != u' ')
                    ++kept;
                ++at;
            }
            QVERIFY2(story[at] == u' ' || BreaksAfter(story[at - 1]),
                qPrintable(lines[line] + u'/' + lines[line + 1]));
        }
    }
}

void tst_StoryLines::theSumHasOverTenCentimetresOnThePrintersPage_data()
{
    QTest::addColumn<TUnitPair>("units");
    for (TUnitPair units : UnitPairs)
        QTest::newRow(UnitPairNames[std::size_t(units)]) << units;
}

// On A4 inside a printer's margins, rendered at 300 dpi: each しき box is over 100 mm wide inside
// its lines, and the key's 式 stands in it whole, as tall as the story's amounts (5 mm at least).
void tst_StoryLines::theSumHasOverTenCentimetresOnThePrintersPage()
{
    QFETCH(TUnitPair, units);
    // The longest sums of the unit pair: 5L950mL＋3L950mL＝9L900mL comes up among many sheets.
    int seed = 0;
    int longest = 0;
    for (int candidate = 0; candidate < 200; ++candidate) {
        for (const TProblem& problem : WordProblemsOf(StorySettings(units), candidate * 431'999)) {
            if (problem.Expression.size() > longest) {
                longest = int(problem.Expression.size());
                seed = candidate * 431'999;
            }
        }
    }
    const TSheet sheet = StorySheet(units, seed);
    const QString pupils = Saved(sheet, false, PrinterMarginMm);
    const QString key = Saved(sheet, true, PrinterMarginMm);
    QVERIFY(!pupils.isEmpty() && !key.isEmpty());
    const QImage pupilsPage = RenderPdfPage(pupils, 1, Dpi);
    const QImage keyPage = RenderPdfPage(key, 1, Dpi);
    QVERIFY(!pupilsPage.isNull() && !keyPage.isNull());
    const TPdfPage keyWords = ReadPdfPages(key).value(0);
    // The amounts that are words of their own, a space after them.
    static const QRegularExpression amount(QStringLiteral("^(\\d+(L|dL|mL))+$"));
    int amountHeight = 0;
    for (const TPdfWord& word : ReadPdfPages(pupils).value(0).Words) {
        if (word.Text.contains(amount))
            amountHeight = std::max(amountHeight, InkHeight(pupilsPage, PixelsOf(word.Box)));
    }
    QVERIFY(Millimetres(amountHeight) >= 5.0);

    int boxes = 0;
    for (const TPdfWord& label : ReadPdfPages(pupils).value(0).Words) {
        if (label.Text != QStringLiteral("しき"))
            continue;
        const QRect labelPixels = PixelsOf(label.Box);
        const int y = labelPixels.center().y();
        const QList<int> runs
            = DarkRunsAlong(pupilsPage, y, labelPixels.right() + 2, pupilsPage.width());
        // The box's left side, its right side, then the こたえ label and its box.
        QVERIFY2(runs.size() >= 3, qPrintable(QString::number(runs.size())));
        const int left = runs[0];
        const int right = runs[1];
        QVERIFY2(Millimetres(right - left) >= 100.0,
            qPrintable(QStringLiteral("the しき box is %1 mm").arg(Millimetres(right - left))));
        ++boxes;

        // The key's 式, in however many words the reader splits it, within the box.
        QRect sum;
        for (const TPdfWord& word : keyWords.Words) {
            const QRect pixels = PixelsOf(word.Box);
            if (pixels.center().x() > left && pixels.center().x() < right
                && std::abs(pixels.center().y() - y) < labelPixels.height())
                sum |= pixels;
        }
        QVERIFY(!sum.isEmpty());
        QVERIFY2(sum.left() > left && sum.right() < right, "the 式 runs out of its box");
        const QRect inside = InsideOfBox(pupilsPage, QPoint(left + 12, y), left + 12, right - 12);
        QVERIFY(inside.height() > labelPixels.height() / 2);
        const int sumHeight = InkHeight(keyPage, inside);
        QVERIFY2(sumHeight >= amountHeight - 2 && Millimetres(sumHeight) >= 5.0,
            qPrintable(QStringLiteral("the 式 is %1 mm, the amounts %2 mm")
                           .arg(Millimetres(sumHeight))
                           .arg(Millimetres(amountHeight))));
    }
    QCOMPARE(boxes, 6);
}

QTEST_MAIN(tst_StoryLines)
#include "tst_storylines.moc"
