#include "AnswerListPage.h"
#include "ClassSet.h"
#include "KindTable.h"
#include "PageScan.h"
#include "PdfPages.h"
#include "SheetFont.h"
#include "SheetPrinting.h"

#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int Dpi = 300;
constexpr int ClassOfThirty = 30;
constexpr int Noon = 43'200'000;

// The answer list's pages of a class set of thirty sheets of the kind of `row` at its defaults.
std::vector<TSheetPage> AnswerListPages(const TKindRow& row)
{
    std::vector<TSheetPage> list;
    for (TSheetPage& page :
        ClassSetPages(row.Defaults(), Noon, ClassOfThirty, TClassSetKeys::AnswerList)) {
        if (page.AnswerList)
            list.push_back(std::move(page));
    }
    return list;
}

QRectF OnRendering(const QRectF& points)
{
    const qreal scale = qreal(Dpi) / 72;
    return QRectF(points.topLeft() * scale, points.size() * scale);
}

// The words of `page` whose text is `text`.
QList<TPdfWord> WordsReading(const TPdfPage& page, const QString& text)
{
    QList<TPdfWord> found;
    for (const TPdfWord& word : page.Words) {
        if (word.Text == text)
            found << word;
    }
    return found;
}

// The kind as its menu item names it, without the access key: 「1Lます・小数（L）」.
QByteArray KindName(const TKindRow& row)
{
    return QString::fromUtf8(row.MenuItem).remove(QRegularExpression(R"(\(&.\)$)")).toUtf8();
}

// Where the ink of `text` lies along its advance, in the sheet's face at a size at which
// hinting leaves the proportions as drawn: from 0 (where the text starts) to 1 (its advance).
QPair<qreal, qreal> InkAlong(const QString& text)
{
    const QFontMetricsF metrics(SheetFont(240));
    const QRectF ink = metrics.tightBoundingRect(text);
    const qreal advance = metrics.horizontalAdvance(text);
    return { ink.left() / advance, ink.right() / advance };
}

// Empty when the ink drawn for `text` in `box` (page pixels, the text's advance) is the whole
// text, from its first character to its last, with nothing else drawn within half a character
// of it on either side; otherwise what is wrong.
QString WholeAndClear(const QImage& image, const QRectF& box, const QString& text)
{
    constexpr qreal Tolerance = 4; // pixels at 300 dpi: a third of a millimetre
    const qreal em = box.height();
    const QRect around = box.adjusted(-em / 2, 0, em / 2, 0).toAlignedRect();
    const QRect ink = BoundsOf(image, around, IsInk);
    const auto [from, to] = InkAlong(text);
    const qreal left = box.left() + from * box.width();
    const qreal right = box.left() + to * box.width();
    if (ink.isEmpty() || qAbs(ink.left() - left) > Tolerance
        || qAbs(ink.right() + 1 - right) > Tolerance)
        return QStringLiteral("ink from %1 to %2 where the text's runs from %3 to %4")
            .arg(ink.left())
            .arg(ink.right() + 1)
            .arg(left)
            .arg(right);
    return QString();
}

} // namespace

// A class set's answer list as it is saved and printed, read back at 300 dpi and as its words.
class tst_AnswerList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySheetNumberStandsWhole_data();
    void everySheetNumberStandsWhole();
    void answersHeadedAsTheSheetsNumberProblems_data();
    void answersHeadedAsTheSheetsNumberProblems();

private:
    QString Saved(const std::vector<TSheetPage>& pages, qreal margins);
    QTemporaryDir FDir;
    int FSaved = 0;
};

void tst_AnswerList::initTestCase()
{
    QVERIFY(FDir.isValid());
}

// On landscape A4 with `margins` mm on every side, as a printer's page has them.
QString tst_AnswerList::Saved(const std::vector<TSheetPage>& pages, qreal margins)
{
    const QString path = FDir.filePath(QStringLiteral("list-%1.pdf").arg(++FSaved));
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(margins, margins, margins, margins), QPageLayout::Millimeter);
    return SaveSheetsAsPdf(path, layout, pages) ? path : QString();
}

void tst_AnswerList::everySheetNumberStandsWhole_data()
{
    QTest::addColumn<int>("row"); // of KindRows
    QTest::addColumn<qreal>("margins"); // mm
    for (std::size_t i = 0; i < KindRows.size(); ++i) {
        for (qreal margins : { 0.0, 12.0 })
            QTest::addRow("%s, margins of %g mm", KindName(KindRows[i]).constData(), margins)
                << int(i) << margins;
    }
}

// Each sheet's number, the longest text of its row, is drawn whole on the page, clear of the
// place before it and of the first answer after it; its text alone would read whole even where
// the page cuts it.
void tst_AnswerList::everySheetNumberStandsWhole()
{
    QFETCH(int, row);
    QFETCH(qreal, margins);
    const std::vector<TSheetPage> pages = AnswerListPages(KindRows[std::size_t(row)]);
    QVERIFY(!pages.empty());
    const QString pdf = Saved(pages, margins);
    QVERIFY(!pdf.isEmpty());
    const QList<TPdfPage> read = ReadPdfPages(pdf);
    QCOMPARE(read.size(), int(pages.size()));
    int numbers = 0;
    for (int p = 0; p < read.size(); ++p) {
        const QImage image = RenderPdfPage(pdf, p + 1, Dpi);
        QVERIFY(!image.isNull());
        const TAnswerList& list = *pages[std::size_t(p)].AnswerList;
        for (std::size_t i = 0; i < list.Sheets.size(); ++i) {
            const QString number
                = AnswerListPage::RowTexts(list.Sheets[i], list.FirstSheet + int(i)).value(1);
            // The shortest numbers, of the clock kinds, have 11 symbols in three groups.
            QVERIFY(number.size() >= 13);
            const QList<TPdfWord> words = WordsReading(read[p], number);
            QVERIFY2(words.size() == 1, qPrintable(number + " is not one word of its page"));
            const QRectF box = OnRendering(words.front().Box);
            QVERIFY(QRectF(image.rect()).contains(box));
            const QString wrong = WholeAndClear(image, box, number);
            QVERIFY2(wrong.isEmpty(), qPrintable(number + ": " + wrong));
            ++numbers;
        }
    }
    QCOMPARE(numbers, ClassOfThirty);
}

void tst_AnswerList::answersHeadedAsTheSheetsNumberProblems_data()
{
    QTest::addColumn<int>("row"); // of KindRows
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    for (std::size_t i = 0; i < KindRows.size(); ++i) {
        const TKindRow& kind = KindRows[i];
        if (kind.School) {
            QTest::addRow("%s: ① to ⑥", KindName(kind).constData()) << int(i) << "①"
                                                                    << "⑥";
        } else if (WritesProblems(kind.Layout)) {
            const QString last = QStringLiteral("(%1)").arg(kind.Problems);
            QTest::addRow("%s: (1) to %s", KindName(kind).constData(), qPrintable(last))
                << int(i) << "(1)" << last;
        }
    }
}

// The heads of the answers' columns read as the numbers printed on the kind's sheets.
void tst_AnswerList::answersHeadedAsTheSheetsNumberProblems()
{
    QFETCH(int, row);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const QString pdf = Saved(AnswerListPages(KindRows[std::size_t(row)]), 0);
    QVERIFY(!pdf.isEmpty());
    const QList<TPdfPage> read = ReadPdfPages(pdf);
    QVERIFY(!read.isEmpty());
    for (const TPdfPage& page : read) {
        QCOMPARE(WordsReading(page, first).size(), 1);
        QCOMPARE(WordsReading(page, last).size(), 1);
        const QString other
            = first == QStringLiteral("①") ? QStringLiteral("(1)") : QStringLiteral("①");
        QCOMPARE(WordsReading(page, other).size(), 0);
    }
}

QTEST_MAIN(tst_AnswerList)
#include "tst_answerlist.moc"
