#include "AmountDraw.h"
#include "ClassSet.h"
#include "PdfPages.h"
#include "SheetPrinting.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

Q_DECLARE_METATYPE(TProblemKind)

// What a saved PDF file of sheets says, read back as its words with their boxes: the numbers of
// the school containers' marks, the answer key's parts before their units, the titles of the
// answer list's pages.
class tst_SheetPageWords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void markNumbersOfEveryContainerAreOnThePage_data();
    void markNumbersOfEveryContainerAreOnThePage();
    void keyPartsStandApartBeforeTheirUnits_data();
    void keyPartsStandApartBeforeTheirUnits();
    void answerListPagesNameTheirSheets_data();
    void answerListPagesNameTheirSheets();

private:
    QList<TPdfPage> Saved(const std::vector<TSheetPage>& pages);
    QTemporaryDir FDir;
    int FSaved = 0;
};

namespace {

// The answers and their units are written at 24 px, some 19 pt on A4; every word of the
// containers (their numbers, the 1 L cup's "mL") is smaller than this.
constexpr double SmallestAnswerText = 17; // points

// The box of a word's ink, roughly: Poppler's box is the font's whole em, and the digits of two
// numbers on neighbouring marks may share some of it without touching.
QRectF Ink(const QRectF& box)
{
    return box.adjusted(0, box.height() * 0.15, 0, -box.height() * 0.15);
}

TSheet SchoolSheet(TProblemKind kind, bool numbered, int seed, int lowerEnd = 0, int upperEnd = 0)
{
    const TSchoolKind& school = *SchoolKindOf(kind);
    TSheet sheet;
    sheet.Settings.Kind = kind;
    sheet.Settings.Step = school.Steps[0];
    sheet.Settings.LowerEnd = lowerEnd > 0 ? lowerEnd : school.DefaultLowerEnd;
    sheet.Settings.UpperEnd = upperEnd > 0 ? upperEnd : school.DefaultUpperEnd;
    sheet.Settings.NumberedMarks = numbered;
    sheet.Seed = seed;
    sheet.Amounts = DrawAmounts(sheet.Settings, seed).Amounts;
    return sheet;
}

bool IsWholeNumber(const QString& text)
{
    bool number = false;
    text.toInt(&number);
    return number;
}

} // namespace

void tst_SheetPageWords::initTestCase()
{
    QVERIFY(FDir.isValid());
}

QList<TPdfPage> tst_SheetPageWords::Saved(const std::vector<TSheetPage>& pages)
{
    const QString path = FDir.filePath(QStringLiteral("saved-%1.pdf").arg(++FSaved));
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    if (!SaveSheetsAsPdf(path, layout, pages))
        return {};
    return ReadPdfPages(path);
}

void tst_SheetPageWords::markNumbersOfEveryContainerAreOnThePage_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<bool>("numbered");
    // A range of one litre and a part: each problem shows a full container and the part-full
    // one, which alone carries the numbers; at the size two containers a problem are drawn on
    // A4 every second mark of the small 1dLます is numbered, the tenth among them, and every
    // mark of the larger 1Lます.
    QTest::addColumn<int>("lowerEnd");
    QTest::addColumn<int>("upperEnd");
    QTest::addColumn<QStringList>("numbers"); // on each part-full container, from its bottom up

    using K = TProblemKind;
    QStringList hundreds;
    for (int n = 100; n <= 1000; n += 100)
        hundreds << QString::number(n);
    QStringList twenties;
    for (int n = 20; n <= 100; n += 20)
        twenties << QString::number(n);
    QStringList oneToTen;
    for (int n = 1; n <= 10; ++n)
        oneToTen << QString::number(n);
    QTest::newRow("1Lます: 1 to 10") << K::LitreMasu << true << 11 << 19 << oneToTen;
    QTest::newRow("1Lます, numbers off") << K::LitreMasu << false << 11 << 19 << QStringList();
    QTest::newRow("1dLます: 20 to 100") << K::DecilitreMasu << true << 11 << 19 << twenties;
    QTest::newRow("1Lの計量カップ: 100 to 1000")
        << K::LitreMeasuringCup << true << 100 << 900 << hundreds;
    QTest::newRow("1Lます・小数, numbers off")
        << K::LitreMasuDecimal << false << 11 << 19 << QStringList();
    // Drawn larger still, as the blank of L alone is narrow: every mark is numbered.
    QTest::newRow("1Lます・小数, numbers on")
        << K::LitreMasuDecimal << true << 11 << 19 << oneToTen;
}

// The part-full container of every problem carries its marks' numbers in the PDF file, as text,
// each number once; they are readable on paper (at least 4 pt high) yet smaller than the answers'
// text, and no two of a container run into each other.
void tst_SheetPageWords::markNumbersOfEveryContainerAreOnThePage()
{
    QFETCH(TProblemKind, kind);
    QFETCH(bool, numbered);
    QFETCH(int, lowerEnd);
    QFETCH(int, upperEnd);
    QFETCH(QStringList, numbers);

    const TSheet sheet = SchoolSheet(kind, numbered, 20'000, lowerEnd, upperEnd);
    const int containers = SheetCups; // numbered: the part-full one of each problem
    const QList<TPdfPage> pages = Saved({ { sheet } });
    QCOMPARE(pages.size(), 1);

    QList<TPdfWord> marks;
    for (const TPdfWord& word : pages[0].Words) {
        // A sheet without its key holds no number but those of the marks: the summary line and
        // the sheet number write theirs within words of their own.
        if (IsWholeNumber(word.Text))
            marks << word;
    }
    std::map<QString, int> counts;
    for (const TPdfWord& word : marks)
        ++counts[word.Text];
    std::map<QString, int> expected;
    for (const QString& number : numbers)
        expected[number] = containers;
    QCOMPARE(counts, expected);

    for (const TPdfWord& word : marks) {
        QVERIFY2(word.Box.height() >= 4 && word.Box.height() < SmallestAnswerText,
            qPrintable(QStringLiteral("%1 is %2 pt high").arg(word.Text).arg(word.Box.height())));
        for (const TPdfWord& other : marks) {
            if (&other != &word && other.Text != word.Text)
                QVERIFY2(!Ink(word.Box).intersects(Ink(other.Box)),
                    qPrintable(QStringLiteral("%1 runs into %2").arg(word.Text, other.Text)));
        }
    }
    // All containers of a sheet are of one size, and so are their numbers.
    for (const TPdfWord& word : marks)
        QVERIFY(qAbs(word.Box.height() - marks.front().Box.height()) < 0.5);
}

void tst_SheetPageWords::keyPartsStandApartBeforeTheirUnits_data()
{
    QTest::addColumn<TProblemKind>("kind");
    QTest::addColumn<int>("partsEach"); // the parts of one answer

    using K = TProblemKind;
    QTest::newRow("1Lます: L and dL") << K::LitreMasu << 2;
    QTest::newRow("1dLます: dL and mL") << K::DecilitreMasu << 2;
    QTest::newRow("1Lの計量カップ: mL") << K::LitreMeasuringCup << 1;
    QTest::newRow("1Lます・小数: L") << K::LitreMasuDecimal << 1;
}

// In the answer key each part is written before its unit, with a gap between them: the part's
// box ends before the unit's begins, by at least a point and at most a full-width space.
void tst_SheetPageWords::keyPartsStandApartBeforeTheirUnits()
{
    QFETCH(TProblemKind, kind);
    QFETCH(int, partsEach);

    const TSchoolKind& school = *SchoolKindOf(kind);
    const TSheet sheet = SchoolSheet(kind, school.MarksNumberedByDefault, 30'000);
    const QList<TPdfPage> pages = Saved({ { sheet, true } });
    QCOMPARE(pages.size(), 1);
    const QList<TPdfWord>& words = pages[0].Words;
    const QStringList units = AnswerUnits(school);

    QStringList found;
    for (const TPdfWord& unit : words) {
        if (!units.contains(unit.Text) || unit.Box.height() < SmallestAnswerText)
            continue;
        // The nearest word to its left on its line.
        const TPdfWord* part = nullptr;
        for (const TPdfWord& word : words) {
            if (qAbs(word.Box.center().y() - unit.Box.center().y()) > unit.Box.height() / 2
                || word.Box.right() > unit.Box.left() + 0.5)
                continue;
            if (!part || word.Box.right() > part->Box.right())
                part = &word;
        }
        QVERIFY2(part, qPrintable(unit.Text + QStringLiteral(" has no part before it")));
        bool number = false;
        part->Text.toDouble(&number);
        QVERIFY2(number, qPrintable(part->Text + QStringLiteral(" before ") + unit.Text));
        const double gap = unit.Box.left() - part->Box.right();
        QVERIFY2(gap >= 1 && gap <= unit.Box.height(),
            qPrintable(
                QStringLiteral("%1 then %2: a gap of %3 pt").arg(part->Text, unit.Text).arg(gap)));
        found << part->Text + unit.Text;
    }
    // Every blank of the six shows each of its parts; a part written against its unit would
    // read as one word with it and be missing here.
    QCOMPARE(found.size(), 6 * partsEach);
}

void tst_SheetPageWords::answerListPagesNameTheirSheets_data()
{
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("25 sheets, one page") << 25 << QStringList { "1～25枚目" };
    QTest::newRow("26 sheets") << 26 << QStringList { "1～25枚目", "26～26枚目" };
    QTest::newRow("50 sheets") << 50 << QStringList { "1～25枚目", "26～50枚目" };
    QTest::newRow("60 sheets") << 60 << QStringList { "1～25枚目", "26～50枚目", "51～60枚目" };
}

// Each page of a class set's answer list is titled with the places of the sheets it lists.
void tst_SheetPageWords::answerListPagesNameTheirSheets()
{
    QFETCH(int, sheets);
    QFETCH(QStringList, titles);

    TSheetSettings settings;
    const std::vector<TSheetPage> pages
        = ClassSetPages(settings, 43'200'000, sheets, TClassSetKeys::AnswerList);
    const QList<TPdfPage> read = Saved(pages);
    QCOMPARE(read.size(), int(pages.size()));
    QStringList found;
    for (const TPdfPage& page : read) {
        QString text;
        for (const TPdfWord& word : page.Words)
            text += word.Text;
        const int title = text.indexOf(QStringLiteral("答えの一覧"));
        if (title < 0)
            continue;
        const int end = text.indexOf(QStringLiteral("枚目"), title);
        QVERIFY(end > title);
        // The face maps its wave dash to U+301C, the program writes U+FF5E: the same dash.
        found << text.mid(title + 5, end + 2 - title - 5)
                     .remove(QChar(0x3000))
                     .replace(QChar(0x301C), QChar(0xFF5E));
    }
    QCOMPARE(found, titles);
}

QTEST_MAIN(tst_SheetPageWords)
#include "tst_sheetpagewords.moc"
