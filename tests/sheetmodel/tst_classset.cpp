/*
 * Builds class sets with ClassSetPages and checks their pages: the pupils' sheets in order, and
 * the keys or answer list where the chosen placement puts them. The sheets get their seeds from
 * the first seed onward, so each one is compared with a separate draw from its own seed and must
 * survive the way through SheetNumber and back through SheetFromNumber. Seeds are milliseconds of
 * the day and have to wrap at midnight. PupilSheets reduces a set to the sheets without keys,
 * which most checks start from.
 */
#include "AmountDraw.h"
#include "ClassSet.h"
#include "RandomGenerator.h"
#include "SheetNumber.h"

#include <QtTest>
#include <set>

Q_DECLARE_METATYPE(TClassSetKeys)
Q_DECLARE_METATYPE(TSheetSettings)

using namespace CupKinds;

namespace {

// 200 cc, 中, step 20, 20 to 200, ミリリットル: the sheet the program starts with.
const TSheetSettings StartUp {};
// The step comes before the two ends in the initializer: by 50, from 0 to 1000.
const TSheetSettings ThousandBy50 { bc1000, scLot, 50, 0, 1000, ukSign };

// 12 hours of 3,600,000 milliseconds.
constexpr int Noon = 43'200'000;
// The largest seed there is; a seed of MillisecondsPerDay would already be the next day's 0.
constexpr int LastMillisecond = MillisecondsPerDay - 1;

// Puts what decides a sheet's draw, and the amounts drawn, into one line for failure messages.
QString Described(const TSheet& sheet)
{
    const TSheetSettings& s = sheet.Settings;
    QString text = QStringLiteral("%1 to %2 by %3, seed %4, amounts")
                       .arg(s.LowerEnd)
                       .arg(s.UpperEnd)
                       .arg(s.Step)
                       .arg(sheet.Seed);
    for (qint32 amount : sheet.Amounts)
        text += u' ' + QString::number(amount);
    return text;
}

// The pupils' sheets of a class set, in their order.
QList<TSheet> PupilSheets(const std::vector<TSheetPage>& pages)
{
    QList<TSheet> sheets;
    for (const TSheetPage& page : pages) {
        // Pages of an answer list are marked as keys too, so they drop out here along with the
        // single keys.
        if (!page.AnswerKey)
            sheets << page.Sheet;
    }
    return sheets;
}

} // namespace

class tst_ClassSet : public QObject
{
    Q_OBJECT

private slots:
    void pagesInTheirOrder_data();
    void pagesInTheirOrder();
    void everySheetIsTheDrawOfItsSeed_data();
    void everySheetIsTheDrawOfItsSeed();
    void seedsWrapIntoTheDayAtMidnight_data();
    void seedsWrapIntoTheDayAtMidnight();
    void answerListOnAsFewPagesAsHoldIt_data();
    void answerListOnAsFewPagesAsHoldIt();
};

void tst_ClassSet::pagesInTheirOrder_data()
{
    QTest::addColumn<TClassSetKeys>("keys");
    QTest::addColumn<int>("sheets");
    // One entry a page: 1, 2, 3 for the pupils' sheets, -1, -2, -3 for their keys.
    QTest::addColumn<QList<int>>("pageOrder");

    QTest::newRow("three sheets, no keys") << TClassSetKeys::None << 3 << QList<int> { 1, 2, 3 };
    QTest::newRow("three sheets, a key after each sheet")
        << TClassSetKeys::AfterEachSheet << 3 << QList<int> { 1, -1, 2, -2, 3, -3 };
    QTest::newRow("three sheets, the keys at the end")
        << TClassSetKeys::AtTheEnd << 3 << QList<int> { 1, 2, 3, -1, -2, -3 };
    QTest::newRow("one sheet, a key after it")
        << TClassSetKeys::AfterEachSheet << 1 << QList<int> { 1, -1 };
    QTest::newRow("one sheet, its key at the end")
        << TClassSetKeys::AtTheEnd << 1 << QList<int> { 1, -1 };
    // With no sheets the set is empty; the placement at the end must not add a page of its own.
    QTest::newRow("no sheets, no keys either") << TClassSetKeys::AtTheEnd << 0 << QList<int> {};
}

// Each key is the very sheet it answers, in the place its placement gives it.
void tst_ClassSet::pagesInTheirOrder()
{
    QFETCH(TClassSetKeys, keys);
    QFETCH(int, sheets);
    QFETCH(QList<int>, pageOrder);

    const std::vector<TSheetPage> pages = ClassSetPages(StartUp, Noon, sheets, keys);
    // The sizes are compared before the loop, since a failed QCOMPARE leaves the test and the
    // indexing below has no check of its own.
    QCOMPARE(int(pages.size()), pageOrder.size());
    const QList<TSheet> pupils = PupilSheets(pages);
    QCOMPARE(pupils.size(), sheets);
    for (int i = 0; i < pageOrder.size(); ++i) {
        const TSheetPage& page = pages[std::size_t(i)];
        // The sign tells key from sheet and the size is the sheet's place from 1: -2 is the key
        // that must equal pupils[1].
        const int sheet = pageOrder[i];
        QVERIFY2(page.AnswerKey == (sheet < 0), qPrintable(QStringLiteral("page %1").arg(i + 1)));
        QVERIFY2(page.Sheet == pupils[qAbs(sheet) - 1],
            qPrintable(QStringLiteral("page %1 shows %2").arg(i + 1).arg(Described(page.Sheet))));
    }
}

void tst_ClassSet::everySheetIsTheDrawOfItsSeed_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    QTest::addColumn<int>("firstSeed");
    QTest::addColumn<int>("sheets");

    QTest::newRow("thirty start-up sheets at noon") << StartUp << Noon << 30;
    QTest::newRow("sixty sheets of 1000 cc by 50 at midnight") << ThousandBy50 << 0 << 60;
    // 7, 12, 17, 22, 27, 32, 37 and 42 are the candidates, eight for six cups; the upper end 43 is
    // off the series.
    QTest::newRow("sixty sheets of 5 cc from 7 to 43 at 10:00")
        << TSheetSettings { bc0100, scFew, 5, 7, 43, ukJapanese } << 36'000'000 << 60;
}

// A class set is as many sheets as the teacher would get from as many draws: each has the
// settings, the amounts its seed draws, and a number of its own that opens exactly it.
void tst_ClassSet::everySheetIsTheDrawOfItsSeed()
{
    QFETCH(TSheetSettings, settings);
    QFETCH(int, firstSeed);
    QFETCH(int, sheets);

    const QList<TSheet> pupils
        = PupilSheets(ClassSetPages(settings, firstSeed, sheets, TClassSetKeys::None));
    QCOMPARE(pupils.size(), sheets);
    QCOMPARE(pupils.first().Seed, firstSeed);
    std::set<int> seeds;
    std::set<QString> numbers;
    for (const TSheet& sheet : pupils) {
        QVERIFY(sheet.Settings == settings);
        QVERIFY(sheet.HasNumber);
        // Draws again from the sheet's own seed without naming a pick, so class sets are held to
        // the default rule.
        const TAmountDraw draw
            = DrawAmounts(settings.LowerEnd, settings.UpperEnd, settings.Step, sheet.Seed);
        QVERIFY(draw.Succeeded());
        QVERIFY2(sheet.Amounts == draw.Amounts, qPrintable(Described(sheet)));
        seeds.insert(sheet.Seed);

        const QString number = SheetNumber(sheet);
        QVERIFY2(!number.isEmpty(), qPrintable(Described(sheet)));
        numbers.insert(number);
        // The number alone must bring back the settings, the seed and the amounts, as the whole
        // sheet is compared.
        const std::optional<TSheet> opened = SheetFromNumber(number);
        QVERIFY2(opened && *opened == sheet, qPrintable(number));
    }
    // Repeats collapse in the sets, so full sizes mean that no two sheets share a seed or a
    // number.
    QCOMPARE(int(seeds.size()), sheets);
    QCOMPARE(int(numbers.size()), sheets);
}

void tst_ClassSet::seedsWrapIntoTheDayAtMidnight_data()
{
    QTest::addColumn<int>("firstSeed");
    QTest::newRow("started a second before midnight") << MillisecondsPerDay - 1000;
    QTest::newRow("started in the day's last millisecond") << LastMillisecond;
}

// A set started just before midnight goes on into the new day: every seed stays a time of day,
// the seeds keep their stride across midnight, and every sheet keeps a number that opens it.
void tst_ClassSet::seedsWrapIntoTheDayAtMidnight()
{
    QFETCH(int, firstSeed);
    constexpr int MostSheets = 60;

    // The keys at the end are made as well but filtered out, so the indexes below count pupils'
    // sheets only.
    const QList<TSheet> pupils
        = PupilSheets(ClassSetPages(StartUp, firstSeed, MostSheets, TClassSetKeys::AtTheEnd));
    QCOMPARE(pupils.size(), MostSheets);
    QCOMPARE(pupils.first().Seed, firstSeed);
    // Adding a day before the remainder keeps the distance positive across midnight: from
    // 86,399,999 to 500 it is -86,399,499 + 86,400,000 = 501. It looks at the sheet before, so i
    // must be at least 1.
    const auto stride = [&pupils](int i) {
        return (pupils[i].Seed - pupils[i - 1].Seed + MillisecondsPerDay) % MillisecondsPerDay;
    };
    bool wrapped = false;
    std::set<QString> numbers;
    for (int i = 0; i < pupils.size(); ++i) {
        const TSheet& sheet = pupils[i];
        QVERIFY2(sheet.Seed >= 0 && sheet.Seed <= LastMillisecond, qPrintable(Described(sheet)));
        // A seed below the first one can only come from after midnight. Without such a seed the
        // test would pass without having tested the wrap, hence the check after the loop.
        wrapped = wrapped || sheet.Seed < firstSeed;
        // The first sheet has none before it; the distance from it to the second is the measure
        // for all the others.
        if (i > 0)
            QCOMPARE(stride(i), stride(1));

        const QString number = SheetNumber(sheet);
        QVERIFY2(!number.isEmpty(), qPrintable(Described(sheet)));
        numbers.insert(number);
        const std::optional<TSheet> opened = SheetFromNumber(number);
        QVERIFY2(opened && *opened == sheet, qPrintable(number));
    }
    QVERIFY2(wrapped, "no sheet was drawn after midnight");
    QCOMPARE(int(numbers.size()), MostSheets);
}

void tst_ClassSet::answerListOnAsFewPagesAsHoldIt_data()
{
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QList<int>>("rows"); // of each page of the list

    QTest::newRow("one sheet: one row") << 1 << QList<int> { 1 };
    // A page of the list holds 25 rows, so 30 sheets need two pages and the set has 32 in all.
    QTest::newRow("thirty sheets: a full page and five rows") << 30 << QList<int> { 25, 5 };
    QTest::newRow("twenty-five sheets: one full page") << 25 << QList<int> { 25 };
    QTest::newRow("twenty-six sheets: one row on a page of its own") << 26 << QList<int> { 25, 1 };
    QTest::newRow("sixty sheets: three pages") << 60 << QList<int> { 25, 25, 10 };
}

// After the pupils' sheets, the list: a row for each sheet in their order, each page as full as
// a page holds, and the page count known without drawing the set.
void tst_ClassSet::answerListOnAsFewPagesAsHoldIt()
{
    QFETCH(int, sheets);
    QFETCH(QList<int>, rows);

    const std::vector<TSheetPage> pages
        = ClassSetPages(StartUp, Noon, sheets, TClassSetKeys::AnswerList);
    QCOMPARE(int(pages.size()), sheets + rows.size());
    QCOMPARE(ClassSetPageCount(sheets, TClassSetKeys::AnswerList), int(pages.size()));
    QList<TSheet> listed;
    for (int i = 0; i < int(pages.size()); ++i) {
        const TSheetPage& page = pages[std::size_t(i)];
        // The list starts right after the last pupil's sheet, so i - sheets is the page within the
        // list: with 30 sheets, index 31 is rows[1].
        const bool onList = i >= sheets;
        QCOMPARE(page.AnswerList.has_value(), onList);
        QCOMPARE(page.AnswerKey, onList);
        if (!onList)
            continue;
        QCOMPARE(int(page.AnswerList->Sheets.size()), rows[i - sheets]);
        // FirstSheet counts from 1 over the whole set: on the second page 25 sheets are already
        // listed, so it must be 26. The check has to come before this page's sheets are appended.
        QCOMPARE(page.AnswerList->FirstSheet, listed.size() + 1);
        listed.append(
            QList<TSheet>(page.AnswerList->Sheets.begin(), page.AnswerList->Sheets.end()));
    }
    QList<TSheet> pupils;
    // Takes the sheets by position rather than through PupilSheets, so that the last comparison
    // can set the two against each other.
    for (int i = 0; i < sheets; ++i)
        pupils << pages[std::size_t(i)].Sheet;
    QCOMPARE(listed, pupils);
    // The answer list must not change the draw: the same first seed without keys gives the same
    // sheets.
    QCOMPARE(pupils, PupilSheets(ClassSetPages(StartUp, Noon, sheets, TClassSetKeys::None)));
}

QTEST_MAIN(tst_ClassSet)
#include "tst_classset.moc"
