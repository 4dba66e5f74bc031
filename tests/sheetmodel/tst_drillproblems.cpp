#include "CalculationProblems.h"
#include "ComparisonProblems.h"
#include "ConversionProblems.h"
#include "KindTable.h"
#include "WordProblems.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(TSheetSettings)

// The answers of the kinds whose problems are written, worked out a second time: the amounts are
// read back out of each problem's text with a parser of this test's own, counted in mL, and the
// result compared with what the key writes.

namespace {

constexpr int SeedsPerSetting = 1000;
// A conversion sheet lists the candidates of every direction ticked; fewer seeds keep the test
// short while every setting still gets hundreds of sheets.
constexpr int ConversionSeedsPerSetting = 500;
// The forms added to かさの計算 have many settings, each listing its operands afresh.
constexpr int FormSeedsPerSetting = 150;

// One amount as written, "2L5dL", "13dL", "1.5L", "350mL": its parts, larger unit first.
struct TReadAmount
{
    QList<int> Numbers; // a decimal part is kept in tenths: "1.5" is 15 with Tenths
    // Runs parallel to Numbers: 2L350mL gives Numbers 2 and 350 with Units L and mL.
    QStringList Units;
    bool Tenths = false;
    int Millilitres = -1; // -1: not an amount as pupils write one
};

// The size of one unit in mL, or 0 for a unit not known here; the pattern in ReadAmount lets only
// these three through.
int UnitMillilitres(const QString& unit)
{
    if (unit == QLatin1String("L"))
        return 1000;
    if (unit == QLatin1String("dL"))
        return 100;
    if (unit == QLatin1String("mL"))
        return 1;
    return 0;
}

// Walks through the number and unit pairs of the text, adding them up in mL. The whole text has to
// be one amount; anything else returns an amount whose Millilitres is still -1.
TReadAmount ReadAmount(const QString& text)
{
    // One decimal digit at most: in 1.25L the first match is 25L, which does not start at the
    // beginning, so the text is refused.
    static const QRegularExpression part(QStringLiteral("(\\d+)(?:\\.(\\d))?(mL|dL|L)"));
    TReadAmount amount;
    int at = 0;
    int total = 0;
    for (auto match = part.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // Each part must begin where the last one ended. In 2L 5dL the second begins at 3 while at
        // is 2, so the space makes it no amount.
        if (m.capturedStart() != at)
            return {};
        at = m.capturedEnd();
        const int unit = UnitMillilitres(m.captured(3));
        // Units follow larger first, each once.
        if (!amount.Units.isEmpty() && UnitMillilitres(amount.Units.constLast()) <= unit)
            return {};
        if (m.captured(2).isEmpty()) {
            amount.Numbers << m.captured(1).toInt();
            total += m.captured(1).toInt() * unit;
        } else {
            // Tenths of a millilitre are refused, which also keeps the division by ten below
            // exact.
            if (unit < 100)
                return {};
            amount.Tenths = true;
            // 1.5L becomes 15 tenths and 15 * 1000 / 10 = 1500 mL; 0.3dL becomes 3 tenths and 30
            // mL.
            amount.Numbers << m.captured(1).toInt() * 10 + m.captured(2).toInt();
            total += amount.Numbers.constLast() * unit / 10;
        }
        amount.Units << m.captured(3);
    }
    // Catches text after the last part, and text without any part: for 25 nothing matches and at
    // stays 0. The test for no units is what refuses an empty text.
    if (at != text.size() || amount.Units.isEmpty())
        return {};
    amount.Millilitres = total;
    return amount;
}

// Every amount a sentence mentions, in order.
QList<TReadAmount> AmountsIn(const QString& text)
{
    // The repeated group takes 2L5dL as one amount instead of two.
    static const QRegularExpression amount(QStringLiteral("(?:\\d+(?:\\.\\d)?(?:mL|dL|L))+"));
    QList<TReadAmount> amounts;
    for (auto match = amount.globalMatch(text); match.hasNext();)
        amounts << ReadAmount(match.next().captured());
    return amounts;
}

// The text with the key's parts in its blanks, □ and ○ in order; empty when they do not fit.
QString Filled(const TProblem& problem)
{
    QString filled;
    int part = 0;
    for (const QChar c : problem.Text) {
        if (c == u'□' || c == u'○') {
            // More blanks than key parts; returning here also keeps the index below in range.
            if (part >= problem.AnswerParts.size())
                return QString();
            filled += problem.AnswerParts[part++];
        } else {
            filled += c;
        }
    }
    // A key part left over is as much a mismatch as a missing one.
    return part == problem.AnswerParts.size() ? filled : QString();
}

// Both parts written and neither zero: 2L5dL, not 2L or 0L5dL.
bool BothPartsNotZero(const TReadAmount& amount, const QStringList& units)
{
    // The units are compared in order, so the larger one must come first. The size is tested
    // before the two numbers are read.
    return amount.Units == units && amount.Numbers.size() == 2 && amount.Numbers[0] > 0
        && amount.Numbers[1] > 0;
}

// What a unit pair demands of its amounts, with the figures set down here as the measure for the
// generated problems.
struct TPairExpected
{
    QStringList Units; // "L", "dL"
    // One of the larger unit; a smaller part that reaches it should have been written as another
    // one of the larger.
    int Larger; // mL
    int Step; // of the smaller part, in mL
};

TPairExpected ExpectedOf(TUnitPair units)
{
    switch (units) {
    case TUnitPair::LitresDecilitres:
        return { { "L", "dL" }, 1000, 100 };
    case TUnitPair::DecilitresMillilitres:
        return { { "dL", "mL" }, 100, 10 };
    case TUnitPair::LitresMillilitres:
        // In steps of 50 mL, 2L350mL is allowed and 2L330mL is not.
        return { { "L", "mL" }, 1000, 50 };
    }
    return {};
}

// What an operand or result of a unit pair may be: both parts, neither zero, the smaller part a
// whole number of the pair's steps and below one of the larger unit, the larger at most `most`.
QString FaultOfPairAmount(const TReadAmount& amount, const TPairExpected& pair, int most)
{
    // Has to come first, because the lines below read the second number and unit.
    if (!BothPartsNotZero(amount, pair.Units))
        return QStringLiteral("not both parts, or a part zero");
    // For 2L5dL this is 500, a multiple of 100 and below 1000. For 1L12dL it would be 1200, which
    // is refused although the total is a fair amount.
    const int smaller = amount.Numbers[1] * UnitMillilitres(pair.Units[1]);
    if (smaller % pair.Step != 0 || smaller >= pair.Larger)
        return QStringLiteral("smaller part off its steps");
    if (amount.Numbers[0] > most)
        return QStringLiteral("larger part above %1").arg(most);
    return QString();
}

// Shows all that a failure message needs to judge a problem. The strings go into one arg call, so
// a percent sign in one of them is not taken for a place to fill.
QString Described(const TProblem& problem)
{
    return QStringLiteral("「%1」 key {%2} answer 「%3」 式 「%4」")
        .arg(problem.Text, problem.AnswerParts.join(u','), problem.Answer, problem.Expression);
}

// Names a table row after the kind and those choices the kind offers; a choice it does not offer
// is the same in all its rows and would tell nothing.
QString RowName(const TSheetSettings& settings)
{
    const TDrillChoices& c = settings.Choices;
    const TKindRow& row = KindRowOf(settings);
    QStringList name { QString::fromUtf8(row.Name) };
    if (row.Offers & OffersUnits)
        name << QString::fromUtf8(UnitPairNames[std::size_t(c.Units)]);
    if (row.Offers & OffersOperations)
        name << QString::fromUtf8(OperationNames[std::size_t(c.Operations)]);
    if (row.Offers & OffersCarrying)
        name << QStringLiteral("くり上がり")
                + QString::fromUtf8(CarryingNames[std::size_t(c.Carrying)]);
    return name.join(u' ');
}

// Walks through all 27 combinations of unit pair, operations and carrying and keeps those the kind
// can be set to. A kind that offers only the unit pair keeps 3; one that offers all three choices
// keeps 27.
std::vector<TSheetSettings> EveryChoiceOf(TProblemKind kind)
{
    std::vector<TSheetSettings> all;
    const TKindRow& row = KindRowOf(kind);
    for (TUnitPair units : { TUnitPair::LitresDecilitres, TUnitPair::DecilitresMillilitres,
             TUnitPair::LitresMillilitres }) {
        for (TOperations operations :
            { TOperations::Both, TOperations::Addition, TOperations::Subtraction }) {
            for (TCarrying carrying : { TCarrying::Without, TCarrying::With, TCarrying::Mixed }) {
                TSheetSettings settings = row.Defaults();
                settings.Choices.Units = units;
                settings.Choices.Operations = operations;
                settings.Choices.Carrying = carrying;
                const TSheetSettings usual = row.Defaults();
                // A choice the kind does not offer may only have its default value. Each
                // combination of the offered choices therefore comes up exactly once.
                if ((!(row.Offers & OffersUnits) && units != usual.Choices.Units)
                    || (!(row.Offers & OffersOperations) && operations != usual.Choices.Operations)
                    || (!(row.Offers & OffersCarrying) && carrying != usual.Choices.Carrying))
                    continue;
                all.push_back(settings);
            }
        }
    }
    return all;
}

// Fills the table for a kind's test. It adds the column itself, so a _data slot needs nothing but
// this call.
void AddEveryChoiceOf(TProblemKind kind)
{
    QTest::addColumn<TSheetSettings>("settings");
    for (const TSheetSettings& settings : EveryChoiceOf(kind))
        QTest::newRow(qPrintable(RowName(settings))) << settings;
}

// Compares two sheets problem by problem in order, text, key and place alike. The sizes come first
// so that b[i] exists for each i.
bool Same(const std::vector<TProblem>& a, const std::vector<TProblem>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Text != b[i].Text || a[i].AnswerParts != b[i].AnswerParts
            || a[i].Answer != b[i].Answer || a[i].Expression != b[i].Expression
            || a[i].Place != b[i].Place)
            return false;
    }
    return true;
}

// What every sheet of a kind whose problems are written owes: as many problems as its row says,
// numbered in order, each different, and the same again from the same seed. The sheet's problems
// go to `problems` for the checks of its kind.
QString FaultOfSheet(const TSheetSettings& settings, int seed, std::vector<TProblem>& problems)
{
    const TKindRow& row = KindRowOf(settings);
    TSheet sheet;
    sheet.Settings = settings;
    sheet.Seed = seed;
    // The sheet has only settings and a seed, no amounts: the problems have to follow from these
    // two.
    problems = row.ProblemsOf(sheet);
    if (int(problems.size()) != row.Problems)
        return QStringLiteral("seed %1: %2 problems").arg(seed).arg(problems.size());
    QSet<QString> texts;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        // Places count from 0, so each must equal the problem's index.
        if (problems[i].Place != int(i))
            return QStringLiteral("seed %1: problem %2 at place %3")
                .arg(seed)
                .arg(i)
                .arg(problems[i].Place);
        texts.insert(problems[i].Text);
    }
    // A set drops equal texts, so it is smaller than the sheet when a problem appears twice. Only
    // the text counts here, not the key.
    if (texts.size() != int(problems.size()))
        return QStringLiteral("seed %1: a problem twice").arg(seed);
    // Asks for the problems a second time; any state carried over from the first call would show
    // as a difference.
    if (!Same(problems, row.ProblemsOf(sheet)))
        return QStringLiteral("seed %1: another sheet from the same seed").arg(seed);
    return QString();
}


// The forms added to かさの計算, as this test reads them: each unit choice (the three pairs, then
// L and dL as decimals), how its amounts are counted, and what a decimal may show.
struct TUnitsExpected
{
    QStringList Units; // of the pair, larger first; one for a decimal
    int Larger; // mL in one of the larger unit (the decimal's unit)
    int Step; // of the smaller part (a tenth), in mL
    bool Decimals;
};

const TUnitsExpected UnitsExpected[] = {
    { { "L", "dL" }, 1000, 100, false },
    { { "dL", "mL" }, 100, 10, false },
    { { "L", "mL" }, 1000, 50, false },
    { { "L" }, 1000, 100, true },
    { { "dL" }, 100, 10, true },
};

// The amount's parts as the pupil reads them: what it holds of the larger unit and of the
// smaller (tenths of a decimal); -1 each for an amount not written as this unit choice writes.
struct TParts
{
    int Larger = -1;
    int Smaller = -1;
};

TParts PartsOf(const TReadAmount& amount, const TUnitsExpected& units)
{
    if (amount.Millilitres < 0 || amount.Millilitres % units.Step != 0)
        return {};
    if (units.Decimals) {
        if (amount.Units != units.Units || amount.Numbers.size() != 1)
            return {};
        return { amount.Millilitres / units.Larger, amount.Millilitres % units.Larger / units.Step };
    }
    // Each unit once, larger first, a part of zero not written.
    for (int i = 0; i < amount.Units.size(); ++i) {
        if (!units.Units.contains(amount.Units[i]) || amount.Numbers[i] == 0)
            return {};
    }
    const bool smallerAlone = amount.Units == QStringList { units.Units[1] };
    if (!smallerAlone && amount.Numbers.size() == 2 && amount.Numbers[1] * UnitMillilitres(units.Units[1]) >= units.Larger)
        return {};
    return { amount.Millilitres / units.Larger, amount.Millilitres % units.Larger / units.Step };
}

// The key's answer as the pupil would write it: each part before its unit, a blank the key
// leaves empty not written. Empty for a key that writes a zero part, 「2.0」 or nothing at all.
QString KeyedText(const TProblem& problem, const QStringList& blankUnits)
{
    if (problem.AnswerParts.size() != blankUnits.size())
        return QString();
    QString text;
    for (int i = 0; i < blankUnits.size(); ++i) {
        const QString& part = problem.AnswerParts[i];
        if (part.isEmpty())
            continue;
        if (part == u'0' || part.endsWith(QStringLiteral(".0")))
            return QString();
        text += part + blankUnits[i];
    }
    return text;
}

// The grade-1 and grade-2 kanji: a story writes no other.
const QString KanjiOfGradesOneAndTwo = QStringLiteral(
    "一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森人水正生青"
    "夕石赤千川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六"
    "引羽雲園遠何科夏家歌画回会海絵外角楽活間丸岩顔汽記帰弓牛魚京強教近兄形計元言原戸古午後語工"
    "公広交光考行高黄合谷国黒今才細作算止市矢姉思紙寺自時室社弱首秋週春書少場色食心新親図数西声"
    "星晴切雪船線前組走多太体台地池知茶昼長鳥朝直通弟店点電刀冬当東答頭同道読内南肉馬売買麦半番"
    "父風分聞米歩母方北毎妹万明鳴毛門夜野友用曜来里理話");

} // namespace

class tst_DrillProblems : public QObject
{
    Q_OBJECT

private slots:
    void defaultsGiveASheet_data();
    void defaultsGiveASheet();
    void conversionAnswers_data();
    void conversionAnswers();
    void calculationAnswers_data();
    void calculationAnswers();
    void comparisonSigns_data();
    void comparisonSigns();
    void wordProblemAnswers_data();
    void wordProblemAnswers();
    void calculationFormsAnswers_data();
    void calculationFormsAnswers();
    void noSumTwiceWithItsOperandsSwapped_data();
    void noSumTwiceWithItsOperandsSwapped();
    void refusedSettingsGiveNoProblems_data();
    void refusedSettingsGiveNoProblems();
    void theParserReadsWhatPupilsWrite_data();
    void theParserReadsWhatPupilsWrite();
};

void tst_DrillProblems::defaultsGiveASheet_data()
{
    QTest::addColumn<TProblemKind>("kind");
    // These are the kinds whose problems are written out; the row title is the kind's own name
    // from its table.
    for (TProblemKind kind : { TProblemKind::Conversion, TProblemKind::Calculation,
             TProblemKind::Comparison, TProblemKind::WordProblems })
        QTest::newRow(KindRowOf(kind).Name) << kind;
}

// The kinds without a range keep the range's fields at 0, as the number's reader expects of a
// setting no dialog offers.
void tst_DrillProblems::defaultsGiveASheet()
{
    QFETCH(TProblemKind, kind);
    const TKindRow& row = KindRowOf(kind);
    const TSheetSettings defaults = row.Defaults();
    QCOMPARE(defaults.Kind, kind);
    // An empty text means the settings are accepted; otherwise it gives the reason for refusing
    // them.
    QCOMPARE(row.SettingsProblem(defaults), QString());
    QVERIFY(PanelCanShow(defaults));
    if (!(row.Offers & OffersRange)) {
        QCOMPARE(defaults.Step, 0);
        QCOMPARE(defaults.LowerEnd, 0);
        QCOMPARE(defaults.UpperEnd, 0);
    }
    std::vector<TProblem> problems;
    const QString fault = FaultOfSheet(defaults, 1234, problems);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_DrillProblems::conversionAnswers_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    const TSheetSettings defaults = ConversionDefaults();
    QTest::newRow("grade 2's directions, 100mL to 5L") << defaults;
    for (std::size_t i = 0; i < ConversionDirections.size(); ++i) {
        TSheetSettings settings = defaults;
        settings.Choices.Directions = 1u << i;
        settings.UpperEnd = ConversionMost;
        if (ConversionSettingsProblem(settings).isEmpty()) {
            QTest::addRow("%s alone, 100mL to 10L", ConversionDirections[i].Caption) << settings;
            continue;
        }
        // Ten whole litres cannot make twelve problems alone.
        settings.Choices.Directions |= 1u;
        QTest::addRow("%s and %s, 100mL to 10L", ConversionDirections[i].Caption,
            ConversionDirections[0].Caption)
            << settings;
    }
    TSheetSettings every = defaults;
    every.Choices.Directions = (1u << ConversionDirections.size()) - 1;
    every.UpperEnd = ConversionMost;
    every.Choices.PlaceTable = true;
    QTest::newRow("every direction, 100mL to 10L, place table") << every;
    TSheetSettings narrow = defaults;
    narrow.Choices.Directions = 1u; // L と dL → dL
    narrow.LowerEnd = 1100;
    narrow.UpperEnd = 2300;
    QTest::newRow("L と dL → dL, 1L1dL to 2L3dL") << narrow;
    // The whole litres of L → mL start at 2 L: 1 L lies below the range.
    TSheetSettings litresFromOneAndAHalf = defaults;
    litresFromOneAndAHalf.Choices.Directions = 1u << 2 | 1u;
    litresFromOneAndAHalf.LowerEnd = 1500;
    litresFromOneAndAHalf.UpperEnd = ConversionMost;
    QTest::addRow(
        "%s and %s, 1L5dL to 10L", ConversionDirections[2].Caption, ConversionDirections[0].Caption)
        << litresFromOneAndAHalf;
}

// Both sides of 「1L3dL ＝ □dL」 with the key's numbers in the blanks hold the same, an amount of
// the range.
void tst_DrillProblems::conversionAnswers()
{
    QFETCH(TSheetSettings, settings);
    // Makes sure that the table's settings are accepted ones before any sheet is made from them.
    QCOMPARE(ConversionSettingsProblem(settings), QString());
    for (int seed = 0; seed < ConversionSeedsPerSetting; ++seed) {
        std::vector<TProblem> problems;
        const QString sheetFault = FaultOfSheet(settings, seed, problems);
        QVERIFY2(sheetFault.isEmpty(), qPrintable(sheetFault));
        for (const TProblem& problem : problems) {
            // When the key does not fit the blanks, Filled returns an empty text, which splits
            // into one side and fails the next check too.
            const QStringList sides = Filled(problem).split(QStringLiteral(" ＝ "));
            QVERIFY2(sides.size() == 2, qPrintable(Described(problem)));
            const TReadAmount given = ReadAmount(sides[0]);
            const TReadAmount keyed = ReadAmount(sides[1]);
            // Needed before the comparison below: two unreadable sides would both be -1 and pass
            // as equal.
            QVERIFY2(given.Millilitres > 0, qPrintable(Described(problem)));
            QVERIFY2(keyed.Millilitres == given.Millilitres, qPrintable(Described(problem)));
            // The written answer is checked apart from the blanks, as the two are separate fields
            // that could disagree.
            QVERIFY2(ReadAmount(problem.Answer).Millilitres == given.Millilitres,
                qPrintable(Described(problem)));
            QVERIFY2(
                given.Millilitres >= settings.LowerEnd && given.Millilitres <= settings.UpperEnd,
                qPrintable(Described(problem)));
        }
    }
}

void tst_DrillProblems::calculationAnswers_data()
{
    AddEveryChoiceOf(TProblemKind::Calculation);
}

// 「2L5dL ＋ 1L8dL ＝ □L□dL」: the key's numbers in the blanks make the sum worked out in mL; a
// carry is seen where the result's larger part is not the operands' larger parts added.
void tst_DrillProblems::calculationAnswers()
{
    QFETCH(TSheetSettings, settings);
    static const QRegularExpression shape(QStringLiteral("^(\\S+) (＋|－) (\\S+) ＝ (\\S+)$"));
    const TDrillChoices& choices = settings.Choices;
    const TPairExpected pair = ExpectedOf(choices.Units);
    const QString blanks = QStringLiteral("□%1□%2").arg(pair.Units[0], pair.Units[1]);
    for (int seed = 0; seed < SeedsPerSetting; ++seed) {
        std::vector<TProblem> problems;
        const QString sheetFault = FaultOfSheet(settings, seed, problems);
        QVERIFY2(sheetFault.isEmpty(), qPrintable(sheetFault));
        int additions = 0;
        // Problems of each operation (＋, －) that carry and that do not.
        int carrying[2][2] = {};
        for (const TProblem& problem : problems) {
            const QString about = QStringLiteral("seed %1: ").arg(seed) + Described(problem);
            const QRegularExpressionMatch m = shape.match(problem.Text);
            QVERIFY2(m.hasMatch(), qPrintable(about));
            QCOMPARE(m.captured(4), blanks);
            const bool adds = m.captured(2) == QStringLiteral("＋");
            const TReadAmount first = ReadAmount(m.captured(1));
            const TReadAmount second = ReadAmount(m.captured(3));
            QString fault = FaultOfPairAmount(first, pair, adds ? 5 : 9);
            if (fault.isEmpty())
                fault = FaultOfPairAmount(second, pair, 5);
            QVERIFY2(fault.isEmpty(), qPrintable(about + u' ' + fault));
            const int expected = adds ? first.Millilitres + second.Millilitres
                                      : first.Millilitres - second.Millilitres;
            QVERIFY2(expected > 0, qPrintable(about));

            const TReadAmount keyed
                = ReadAmount(Filled(problem).section(QStringLiteral(" ＝ "), 1));
            QVERIFY2(keyed.Millilitres == expected, qPrintable(about));
            QVERIFY2(ReadAmount(problem.Answer).Millilitres == expected, qPrintable(about));
            fault = FaultOfPairAmount(keyed, pair, 9);
            QVERIFY2(fault.isEmpty(), qPrintable(about + u' ' + fault));

            const int largerWithoutCarry = adds ? first.Numbers[0] + second.Numbers[0]
                                                : first.Numbers[0] - second.Numbers[0];
            const bool carry = keyed.Numbers[0] != largerWithoutCarry;
            if (choices.Carrying == TCarrying::Without)
                QVERIFY2(!carry, qPrintable(about + QStringLiteral(" carries")));
            if (choices.Carrying == TCarrying::With)
                QVERIFY2(carry, qPrintable(about + QStringLiteral(" does not carry")));
            if (choices.Operations == TOperations::Addition)
                QVERIFY2(adds, qPrintable(about));
            if (choices.Operations == TOperations::Subtraction)
                QVERIFY2(!adds, qPrintable(about));
            additions += adds ? 1 : 0;
            ++carrying[adds ? 0 : 1][carry ? 1 : 0];
        }
        if (choices.Operations == TOperations::Both)
            QVERIFY2(additions > 0 && additions < int(problems.size()),
                qPrintable(QString::number(seed)));
        // Mixed carrying mixes within each operation of the sheet: some sums carry and some do
        // not, and so do the differences.
        if (choices.Carrying == TCarrying::Mixed) {
            for (int operation : { 0, 1 }) {
                const int carried = carrying[operation][1];
                const int plain = carrying[operation][0];
                if (carried + plain == 0)
                    continue;
                QVERIFY2(carried > 0 && plain > 0,
                    qPrintable(
                        QStringLiteral("seed %1: %2 %3 carrying, %4 not")
                            .arg(seed)
                            .arg(operation == 0 ? QStringLiteral("＋") : QStringLiteral("－"))
                            .arg(carried)
                            .arg(plain)));
            }
        }
    }
}

void tst_DrillProblems::comparisonSigns_data()
{
    AddEveryChoiceOf(TProblemKind::Comparison);
}

// 「13dL ○ 1L2dL」: one amount in both units of the pair, the other in the smaller alone, close
// together; the key's sign is the one the amounts in mL give, and each sign is on every sheet.
void tst_DrillProblems::comparisonSigns()
{
    QFETCH(TSheetSettings, settings);
    static const QRegularExpression shape(QStringLiteral("^(\\S+) ○ (\\S+)$"));
    const TPairExpected pair = ExpectedOf(settings.Choices.Units);
    for (int seed = 0; seed < SeedsPerSetting; ++seed) {
        std::vector<TProblem> problems;
        const QString sheetFault = FaultOfSheet(settings, seed, problems);
        QVERIFY2(sheetFault.isEmpty(), qPrintable(sheetFault));
        QSet<QString> signs;
        QSet<QPair<int, int>> compared;
        for (const TProblem& problem : problems) {
            const QString about = QStringLiteral("seed %1: ").arg(seed) + Described(problem);
            const QRegularExpressionMatch m = shape.match(problem.Text);
            QVERIFY2(m.hasMatch(), qPrintable(about));
            const TReadAmount left = ReadAmount(m.captured(1));
            const TReadAmount right = ReadAmount(m.captured(2));
            // Either side may have the amount in two units, so it is looked for by its number of
            // units. If neither side has two, the right one is taken and the next check refuses
            // it.
            const TReadAmount& both = left.Units.size() == 2 ? left : right;
            const TReadAmount& alone = left.Units.size() == 2 ? right : left;
            const QString fault = FaultOfPairAmount(both, pair, 5);
            QVERIFY2(fault.isEmpty(), qPrintable(about + u' ' + fault));
            // The other side must be in the smaller unit alone, as 13dL is beside 1L2dL, so that
            // comparing takes a conversion.
            QVERIFY2(alone.Units == QStringList { pair.Units[1] }, qPrintable(about));
            QVERIFY2(alone.Millilitres > 0, qPrintable(about));
            // The difference must be less than half of one larger unit: under 500 mL for L and dL,
            // under 50 mL for dL and mL. 13dL and 1L2dL are 100 mL apart.
            QVERIFY2(std::abs(both.Millilitres - alone.Millilitres) < pair.Larger / 2,
                qPrintable(about + QStringLiteral(" far apart")));

            const QString sign = left.Millilitres > right.Millilitres ? QStringLiteral("＞")
                : left.Millilitres < right.Millilitres                ? QStringLiteral("＜")
                                                                      : QStringLiteral("＝");
            // The key has one part for the one ○, and it is the same sign as the answer.
            QCOMPARE(problem.AnswerParts, QStringList { sign });
            QCOMPARE(problem.Answer, sign);
            signs.insert(sign);
            // The amount in two units always goes first in the pair, whichever side it stood on,
            // so a swapped problem gives the same entry.
            compared.insert(qMakePair(both.Millilitres, alone.Millilitres));
        }
        QVERIFY2(signs.size() == 3, qPrintable(QString::number(seed)));
        // The same two amounts with their sides swapped would be the same task.
        QVERIFY2(compared.size() == 12, qPrintable(QString::number(seed)));
    }
}

void tst_DrillProblems::wordProblemAnswers_data()
{
    AddEveryChoiceOf(TProblemKind::WordProblems);
}

// A story's two amounts, read from its sentences, make its 式 with the operation its question
// asks for, and the 式 its answer; the kanji are of grades 1 and 2.
void tst_DrillProblems::wordProblemAnswers()
{
    QFETCH(TSheetSettings, settings);
    // Unlike the line of a calculation problem, the 式 has no spaces around its signs.
    static const QRegularExpression expression(QStringLiteral("^(\\S+)(＋|－)(\\S+)＝(\\S+)$"));
    // The wording of the question is what decides the operation; the sign in the 式 is then held
    // against it.
    static const QRegularExpression addingQuestion(
        QStringLiteral("あわせて|なりましたか|なりますか"));
    static const QRegularExpression takingQuestion(
        QStringLiteral("のこり|のこって|ちがい|多いですか"));
    const TDrillChoices& choices = settings.Choices;
    const TPairExpected pair = ExpectedOf(choices.Units);
    const QString asked = QStringLiteral("何%1何%2").arg(pair.Units[0], pair.Units[1]);
    for (int seed = 0; seed < SeedsPerSetting; ++seed) {
        std::vector<TProblem> problems;
        const QString sheetFault = FaultOfSheet(settings, seed, problems);
        QVERIFY2(sheetFault.isEmpty(), qPrintable(sheetFault));
        QSet<QString> situations;
        for (const TProblem& problem : problems) {
            const QString about = QStringLiteral("seed %1: ").arg(seed) + Described(problem);
            const QList<TReadAmount> told = AmountsIn(problem.Text);
            // Exactly two: a third amount in the story would leave it open which ones to calculate
            // with.
            QVERIFY2(told.size() == 2, qPrintable(about));
            QVERIFY2(problem.Text.contains(asked), qPrintable(about));
            for (const QChar c : problem.Text) {
                // This range is the block of common CJK ideographs; kana, digits and punctuation
                // lie outside it and are passed over.
                if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
                    QVERIFY2(KanjiOfGradesOneAndTwo.contains(c), qPrintable(about + u' ' + c));
            }
            const bool adds = problem.Text.contains(addingQuestion);
            // One of the two patterns must match and not the other. A story that matched both or
            // neither would not say clearly what to do.
            QVERIFY2(adds != problem.Text.contains(takingQuestion), qPrintable(about));
            // Each entry is a pattern for one kind of story, and is recorded under its own text.
            // ちがい and 多い are two wordings of the same one, the difference.
            for (const char* word : { "あわせて", "のこ", "ちがい|多い", "なりま" }) {
                if (problem.Text.contains(QRegularExpression(QString::fromUtf8(word))))
                    situations.insert(QString::fromUtf8(word));
            }

            const QRegularExpressionMatch m = expression.match(problem.Expression);
            QVERIFY2(m.hasMatch(), qPrintable(about));
            QCOMPARE(m.captured(2), adds ? QStringLiteral("＋") : QStringLiteral("－"));
            const TReadAmount first = ReadAmount(m.captured(1));
            const TReadAmount second = ReadAmount(m.captured(3));
            // The 式 must take the amounts in the order the story tells them, so in a subtraction
            // the amount taken from is told first.
            QCOMPARE(first.Millilitres, told[0].Millilitres);
            QCOMPARE(second.Millilitres, told[1].Millilitres);
            QString fault = FaultOfPairAmount(first, pair, adds ? 5 : 9);
            if (fault.isEmpty())
                fault = FaultOfPairAmount(second, pair, 5);
            QVERIFY2(fault.isEmpty(), qPrintable(about + u' ' + fault));
            const int expected = adds ? told[0].Millilitres + told[1].Millilitres
                                      : told[0].Millilitres - told[1].Millilitres;
            QVERIFY2(expected > 0, qPrintable(about));
            const TReadAmount result = ReadAmount(m.captured(4));
            QVERIFY2(result.Millilitres == expected, qPrintable(about));
            // The result in the 式 must be written with both parts too, its larger part at most 9.
            fault = FaultOfPairAmount(result, pair, 9);
            QVERIFY2(fault.isEmpty(), qPrintable(about + u' ' + fault));
            QVERIFY2(ReadAmount(problem.Answer).Millilitres == expected, qPrintable(about));
            // The key of a story has two parts, the 式 first and then the answer.
            QCOMPARE(problem.AnswerParts, (QStringList { problem.Expression, problem.Answer }));
            if (choices.Operations == TOperations::Addition)
                QVERIFY2(adds, qPrintable(about));
            if (choices.Operations == TOperations::Subtraction)
                QVERIFY2(!adds, qPrintable(about));
        }
        // Asked only of sheets with both operations; a sheet of additions alone could have no
        // story about what is left or about a difference.
        if (choices.Operations == TOperations::Both) {
            for (const char* word : { "あわせて", "のこ", "ちがい|多い" })
                QVERIFY2(situations.contains(QString::fromUtf8(word)),
                    qPrintable(QStringLiteral("seed %1 has no %2").arg(seed).arg(word)));
        }
    }
}

void tst_DrillProblems::calculationFormsAnswers_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    QTest::addColumn<int>("units"); // a row of UnitsExpected
    const TSheetSettings defaults = CalculationDefaults();
    const QStringList formNames { "both parts", "some in one part", "the smaller unit alone" };
    for (int units = 0; units < int(std::size(UnitsExpected)); ++units) {
        for (int form = 0; form < 3; ++form) {
            for (bool zeroParts : { false, true }) {
                for (TOperations operations :
                    { TOperations::Both, TOperations::Addition, TOperations::Subtraction }) {
                    for (TCarrying carrying :
                        { TCarrying::Without, TCarrying::With, TCarrying::Mixed }) {
                        TSheetSettings settings = defaults;
                        TDrillChoices& c = settings.Choices;
                        c.Units = TUnitPair(units % 3);
                        c.Decimals = UnitsExpected[units].Decimals;
                        c.Forms = TOperandForm(form);
                        c.ZeroParts = zeroParts;
                        c.Operations = operations;
                        c.Carrying = carrying;
                        // The first forms are checked above.
                        if (c.Forms == TOperandForm::BothParts && !c.ZeroParts && !c.Decimals)
                            continue;
                        // A sheet the dialog refuses is checked below.
                        if (!CalculationSettingsProblem(settings).isEmpty())
                            continue;
                        QTest::addRow("%s, %s%s, %s, くり上がり%s",
                            UnitsExpected[units].Units.join(u'・').toUtf8().constData(),
                            qPrintable(formNames[form]), zeroParts ? ", zero parts" : "",
                            OperationNames[std::size_t(operations)],
                            CarryingNames[std::size_t(carrying)])
                            << settings << units;
                    }
                }
            }
        }
    }
}

// 「5dL ＋ 7dL ＝ □L□dL」, 「1.2L ＋ 0.5L ＝ □L」: the key's numbers in the blanks make the sum
// worked out in mL, written as amounts are written; each operand has the form chosen; a carry
// is seen where the smaller parts add up to a whole larger unit or cannot be taken away, and a
// zero part where the result has no smaller part, or no larger part though both operands have
// one.
void tst_DrillProblems::calculationFormsAnswers()
{
    QFETCH(TSheetSettings, settings);
    QFETCH(int, units);
    static const QRegularExpression shape(QStringLiteral("^(\\S+) (＋|－) (\\S+) ＝ (\\S+)$"));
    const TDrillChoices& choices = settings.Choices;
    const TUnitsExpected& expected = UnitsExpected[units];
    QString blanks;
    for (const QString& unit : expected.Units)
        blanks += u'□' + unit;
    const int steps = expected.Larger / expected.Step;
    for (int seed = 0; seed < FormSeedsPerSetting; ++seed) {
        std::vector<TProblem> problems;
        const QString sheetFault = FaultOfSheet(settings, seed, problems);
        QVERIFY2(sheetFault.isEmpty(), qPrintable(sheetFault));
        int additions = 0;
        int carries[2] = { 0, 0 };
        int ofOperation[2] = { 0, 0 };
        int zeroParts = 0;
        int onePart = 0;
        for (const TProblem& problem : problems) {
            const QString about = QStringLiteral("seed %1: ").arg(seed) + Described(problem);
            const QRegularExpressionMatch m = shape.match(problem.Text);
            QVERIFY2(m.hasMatch(), qPrintable(about));
            QVERIFY2(m.captured(4) == blanks, qPrintable(about));
            const bool adds = m.captured(2) == QStringLiteral("＋");
            const TReadAmount firstRead = ReadAmount(m.captured(1));
            const TReadAmount secondRead = ReadAmount(m.captured(3));
            const TParts first = PartsOf(firstRead, expected);
            const TParts second = PartsOf(secondRead, expected);
            QVERIFY2(first.Larger >= 0 && second.Larger >= 0, qPrintable(about));
            const auto hasBoth = [](const TParts& p) { return p.Larger > 0 && p.Smaller > 0; };
            switch (choices.Forms) {
            case TOperandForm::BothParts:
                QVERIFY2(hasBoth(first) && hasBoth(second), qPrintable(about));
                break;
            case TOperandForm::SomeOnePart:
                onePart += hasBoth(first) && hasBoth(second) ? 0 : 1;
                break;
            case TOperandForm::SmallerUnitOnly:
                // Written in the smaller unit alone (a decimal below 1), a minuend below two of
                // the larger.
                if (!expected.Decimals)
                    QVERIFY2(firstRead.Units == QStringList { expected.Units[1] }
                            && secondRead.Units == QStringList { expected.Units[1] },
                        qPrintable(about));
                QVERIFY2(first.Larger < (adds ? 1 : 2) && second.Larger == 0, qPrintable(about));
                break;
            }
            QVERIFY2(first.Larger <= (adds ? 5 : 9) && second.Larger <= 5, qPrintable(about));

            const int x = firstRead.Millilitres;
            const int y = secondRead.Millilitres;
            const int result = adds ? x + y : x - y;
            QVERIFY2(result > 0 && result / expected.Larger <= 9, qPrintable(about));
            const TReadAmount keyed = ReadAmount(KeyedText(problem, expected.Units));
            QVERIFY2(keyed.Millilitres == result, qPrintable(about));
            QVERIFY2(ReadAmount(problem.Answer).Millilitres == result, qPrintable(about));
            QVERIFY2(PartsOf(keyed, expected).Larger >= 0, qPrintable(about));

            const bool carry = adds ? first.Smaller + second.Smaller >= steps
                                    : first.Smaller < second.Smaller;
            if (choices.Carrying == TCarrying::Without)
                QVERIFY2(!carry, qPrintable(about + QStringLiteral(" carries")));
            if (choices.Carrying == TCarrying::With)
                QVERIFY2(carry, qPrintable(about + QStringLiteral(" does not carry")));
            if (choices.Operations == TOperations::Addition)
                QVERIFY2(adds, qPrintable(about));
            if (choices.Operations == TOperations::Subtraction)
                QVERIFY2(!adds, qPrintable(about));
            const bool zeroPart = result % expected.Larger == 0
                || (result < expected.Larger && first.Larger > 0 && second.Larger > 0);
            if (!choices.ZeroParts)
                QVERIFY2(!zeroPart, qPrintable(about + QStringLiteral(" has a zero part")));
            additions += adds ? 1 : 0;
            carries[adds] += carry ? 1 : 0;
            ++ofOperation[adds];
            zeroParts += zeroPart ? 1 : 0;
        }
        const QString sheet = QString::number(seed);
        if (choices.Operations == TOperations::Both)
            QVERIFY2(additions > 0 && additions < int(problems.size()), qPrintable(sheet));
        // Of mixed carrying, each operation both carries and does not.
        if (choices.Carrying == TCarrying::Mixed) {
            for (int adds : { 0, 1 }) {
                if (ofOperation[adds] > 0)
                    QVERIFY2(carries[adds] > 0 && carries[adds] < ofOperation[adds],
                        qPrintable(sheet));
            }
        }
        if (choices.ZeroParts)
            QVERIFY2(zeroParts > 0, qPrintable(sheet));
        if (choices.Forms == TOperandForm::SomeOnePart)
            QVERIFY2(onePart > 0 && onePart < int(problems.size()), qPrintable(sheet));
    }
}

void tst_DrillProblems::noSumTwiceWithItsOperandsSwapped_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    QTest::addColumn<int>("seeds");
    TSheetSettings adding = CalculationDefaults();
    adding.Choices.Operations = TOperations::Addition;
    for (TUnitPair units : { TUnitPair::LitresDecilitres, TUnitPair::DecilitresMillilitres,
             TUnitPair::LitresMillilitres }) {
        for (TCarrying carrying : { TCarrying::Without, TCarrying::With, TCarrying::Mixed }) {
            TSheetSettings settings = adding;
            settings.Choices.Units = units;
            settings.Choices.Carrying = carrying;
            QTest::addRow("%s, ＋, くり上がり%s", UnitPairNames[std::size_t(units)],
                CarryingNames[std::size_t(carrying)])
                << settings << 3'000;
        }
    }
    TSheetSettings few = adding;
    few.Choices.Forms = TOperandForm::SmallerUnitOnly;
    few.Choices.Carrying = TCarrying::With;
    few.Choices.ZeroParts = true;
    QTest::newRow("dL alone, ＋, くり上がりあり, zero parts: five sums to 1L, four of them wanted")
        << few << 1'000;
    TSheetSettings tenths = adding;
    tenths.Choices.Decimals = true;
    tenths.Choices.Forms = TOperandForm::SmallerUnitOnly;
    QTest::newRow("L（小数）below 1, ＋, くり上がりなし") << tenths << 1'000;
}

// Over many sheets, no sheet has a sum twice, its operands swapped or not; the first forms,
// whose draw once let 5,239 such pairs through in 270,000 sheets, too.
void tst_DrillProblems::noSumTwiceWithItsOperandsSwapped()
{
    QFETCH(TSheetSettings, settings);
    QFETCH(int, seeds);
    static const QRegularExpression sum(QStringLiteral("^(\\S+) ＋ (\\S+) ＝"));
    for (int seed = 0; seed < seeds; ++seed) {
        const int spread = int(qint64(seed) * 4'320'000 % 86'400'000) + seed / 20;
        QSet<std::pair<int, int>> sums;
        const std::vector<TProblem> problems = CalculationProblems(settings, spread);
        QCOMPARE(int(problems.size()), 12);
        for (const TProblem& problem : problems) {
            const QRegularExpressionMatch m = sum.match(problem.Text);
            QVERIFY2(m.hasMatch(), qPrintable(problem.Text));
            const int a = ReadAmount(m.captured(1)).Millilitres;
            const int b = ReadAmount(m.captured(2)).Millilitres;
            QVERIFY2(a > 0 && b > 0, qPrintable(problem.Text));
            const std::pair<int, int> key { std::min(a, b), std::max(a, b) };
            QVERIFY2(!sums.contains(key),
                qPrintable(QStringLiteral("seed %1: %2").arg(spread).arg(problem.Text)));
            sums.insert(key);
        }
    }
}

void tst_DrillProblems::refusedSettingsGiveNoProblems_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    const auto with = [](TProblemKind kind, auto change) {
        TSheetSettings settings = KindRowOf(kind).Defaults();
        change(settings.Choices);
        return settings;
    };
    using K = TProblemKind;
    const auto outsideUnits = [](TDrillChoices& c) { c.Units = TUnitPair(3); };
    const auto outsideOperations = [](TDrillChoices& c) { c.Operations = TOperations(3); };
    const auto outsideCarrying = [](TDrillChoices& c) { c.Carrying = TCarrying(3); };
    const auto directions = [](TDrillChoices& c) { c.Directions = 1; };
    const auto placeTable = [](TDrillChoices& c) { c.PlaceTable = true; };
    const auto adding = [](TDrillChoices& c) { c.Operations = TOperations::Addition; };
    const auto carrying = [](TDrillChoices& c) { c.Carrying = TCarrying::With; };
    for (K kind : { K::Calculation, K::Comparison, K::WordProblems }) {
        const char* name = KindRowOf(kind).Name;
        QTest::addRow("%s, a unit pair outside the list", name) << with(kind, outsideUnits);
        QTest::addRow("%s, operations outside the list", name) << with(kind, outsideOperations);
        QTest::addRow("%s, carrying outside the list", name) << with(kind, outsideCarrying);
        QTest::addRow("%s, conversion directions", name) << with(kind, directions);
        QTest::addRow("%s, a place table", name) << with(kind, placeTable);
    }
    QTest::newRow("かさの計算, L・mL as decimals") << with(K::Calculation, [](TDrillChoices& c) {
        c.Units = TUnitPair::LitresMillilitres;
        c.Decimals = true;
    });
    QTest::newRow("かさの計算, an operand form outside the list")
        << with(K::Calculation, [](TDrillChoices& c) { c.Forms = TOperandForm(3); });
    QTest::newRow("かさの計算, zero parts adding in both parts without carrying")
        << with(K::Calculation, [](TDrillChoices& c) {
               c.ZeroParts = true;
               c.Operations = TOperations::Addition;
           });
    QTest::newRow("かさの計算, the smaller unit alone taking away with borrowing, zero parts")
        << with(K::Calculation, [](TDrillChoices& c) {
               c.Forms = TOperandForm::SmallerUnitOnly;
               c.ZeroParts = true;
               c.Operations = TOperations::Subtraction;
               c.Carrying = TCarrying::With;
           });
    QTest::newRow("かさくらべ, adding") << with(K::Comparison, adding);
    QTest::newRow("かさくらべ, carrying") << with(K::Comparison, carrying);
    QTest::newRow("文章題, carrying") << with(K::WordProblems, carrying);
    TSheetSettings noDirection = ConversionDefaults();
    noDirection.Choices.Directions = 0;
    QTest::newRow("単位の換算, no direction") << noDirection;
    TSheetSettings beyondTheTable = ConversionDefaults();
    beyondTheTable.Choices.Directions = 1u << ConversionDirections.size();
    QTest::newRow("単位の換算, only a direction beyond the table") << beyondTheTable;
    beyondTheTable.Choices.Directions |= ConversionDefaults().Choices.Directions;
    QTest::newRow("単位の換算, grade 2's directions and one beyond the table") << beyondTheTable;
    TSheetSettings litresAlone = ConversionDefaults();
    litresAlone.Choices.Directions = 1u << 2;
    litresAlone.UpperEnd = ConversionMost;
    QTest::addRow("単位の換算, %s alone, 100mL to 10L", ConversionDirections[2].Caption)
        << litresAlone;
    TSheetSettings tooNarrow = ConversionDefaults();
    tooNarrow.LowerEnd = 1100;
    tooNarrow.UpperEnd = 1200;
    QTest::newRow("単位の換算, 1L1dL to 1L2dL") << tooNarrow;
}

// Settings 問題の設定 refuses, with its reason, draw nothing and have no number.
void tst_DrillProblems::refusedSettingsGiveNoProblems()
{
    QFETCH(TSheetSettings, settings);
    const TKindRow& row = KindRowOf(settings);
    QVERIFY(!row.SettingsProblem(settings).isEmpty());
    QVERIFY(!PanelCanShow(settings));
    // Includes both ends of the day, since a refusal must not depend on the seed.
    for (int seed : { 0, 1, 43'200'000, 86'399'999 }) {
        TSheet sheet;
        sheet.Settings = settings;
        sheet.Seed = seed;
        // Making problems and drawing must each refuse by themselves, even when the caller has not
        // asked SettingsProblem first.
        QVERIFY(row.ProblemsOf(sheet).empty());
        QVERIFY(!row.Draw(settings, seed).Succeeded());
    }
}

void tst_DrillProblems::theParserReadsWhatPupilsWrite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("millilitres");
    QTest::newRow("2L5dL") << "2L5dL" << 2500;
    QTest::newRow("13dL") << "13dL" << 1300;
    QTest::newRow("2L350mL") << "2L350mL" << 2350;
    QTest::newRow("1dL30mL") << "1dL30mL" << 130;
    QTest::newRow("1.5L") << "1.5L" << 1500;
    QTest::newRow("0.3dL") << "0.3dL" << 30;
    // The rows from here on are refused for different reasons. After 5dL the L is the larger unit,
    // after 2L another L is no smaller, 25 has no part at all, and the space in the last breaks
    // the row of parts.
    QTest::newRow("units the wrong way round") << "5dL2L" << -1;
    QTest::newRow("a unit twice") << "2L3L" << -1;
    QTest::newRow("no unit") << "25" << -1;
    QTest::newRow("something between") << "2L 5dL" << -1;
}

// The second calculation is only as good as its reading of the problems.
void tst_DrillProblems::theParserReadsWhatPupilsWrite()
{
    QFETCH(QString, text);
    QFETCH(int, millilitres);
    QCOMPARE(ReadAmount(text).Millilitres, millilitres);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(tst_DrillProblems)
#include "tst_drillproblems.moc"
