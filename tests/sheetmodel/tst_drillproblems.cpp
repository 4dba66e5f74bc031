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

// One amount as written, "2L5dL", "13dL", "1.5L", "350mL": its parts, larger unit first.
struct TReadAmount
{
    QList<int> Numbers; // a decimal part is kept in tenths: "1.5" is 15 with Tenths
    QStringList Units;
    bool Tenths = false;
    int Millilitres = -1; // -1: not an amount as pupils write one
};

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

TReadAmount ReadAmount(const QString& text)
{
    static const QRegularExpression part(QStringLiteral("(\\d+)(?:\\.(\\d))?(mL|dL|L)"));
    TReadAmount amount;
    int at = 0;
    int total = 0;
    for (auto match = part.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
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
            if (unit < 100)
                return {};
            amount.Tenths = true;
            amount.Numbers << m.captured(1).toInt() * 10 + m.captured(2).toInt();
            total += amount.Numbers.constLast() * unit / 10;
        }
        amount.Units << m.captured(3);
    }
    if (at != text.size() || amount.Units.isEmpty())
        return {};
    amount.Millilitres = total;
    return amount;
}

// Every amount a sentence mentions, in order.
QList<TReadAmount> AmountsIn(const QString& text)
{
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
            if (part >= problem.AnswerParts.size())
                return QString();
            filled += problem.AnswerParts[part++];
        } else {
            filled += c;
        }
    }
    return part == problem.AnswerParts.size() ? filled : QString();
}

// Both parts written and neither zero: 2L5dL, not 2L or 0L5dL.
bool BothPartsNotZero(const TReadAmount& amount, const QStringList& units)
{
    return amount.Units == units && amount.Numbers.size() == 2 && amount.Numbers[0] > 0
        && amount.Numbers[1] > 0;
}

struct TPairExpected
{
    QStringList Units; // "L", "dL"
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
        return { { "L", "mL" }, 1000, 50 };
    }
    return {};
}

// What an operand or result of a unit pair may be: both parts, neither zero, the smaller part a
// whole number of the pair's steps and below one of the larger unit, the larger at most `most`.
QString FaultOfPairAmount(const TReadAmount& amount, const TPairExpected& pair, int most)
{
    if (!BothPartsNotZero(amount, pair.Units))
        return QStringLiteral("not both parts, or a part zero");
    const int smaller = amount.Numbers[1] * UnitMillilitres(pair.Units[1]);
    if (smaller % pair.Step != 0 || smaller >= pair.Larger)
        return QStringLiteral("smaller part off its steps");
    if (amount.Numbers[0] > most)
        return QStringLiteral("larger part above %1").arg(most);
    return QString();
}

QString Described(const TProblem& problem)
{
    return QStringLiteral("「%1」 key {%2} answer 「%3」 式 「%4」")
        .arg(problem.Text, problem.AnswerParts.join(u','), problem.Answer, problem.Expression);
}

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

void AddEveryChoiceOf(TProblemKind kind)
{
    QTest::addColumn<TSheetSettings>("settings");
    for (const TSheetSettings& settings : EveryChoiceOf(kind))
        QTest::newRow(qPrintable(RowName(settings))) << settings;
}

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
    problems = row.ProblemsOf(sheet);
    if (int(problems.size()) != row.Problems)
        return QStringLiteral("seed %1: %2 problems").arg(seed).arg(problems.size());
    QSet<QString> texts;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        if (problems[i].Place != int(i))
            return QStringLiteral("seed %1: problem %2 at place %3")
                .arg(seed)
                .arg(i)
                .arg(problems[i].Place);
        texts.insert(problems[i].Text);
    }
    if (texts.size() != int(problems.size()))
        return QStringLiteral("seed %1: a problem twice").arg(seed);
    if (!Same(problems, row.ProblemsOf(sheet)))
        return QStringLiteral("seed %1: another sheet from the same seed").arg(seed);
    return QString();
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
    void refusedSettingsGiveNoProblems_data();
    void refusedSettingsGiveNoProblems();
    void theParserReadsWhatPupilsWrite_data();
    void theParserReadsWhatPupilsWrite();
};

void tst_DrillProblems::defaultsGiveASheet_data()
{
    QTest::addColumn<TProblemKind>("kind");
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
    QCOMPARE(ConversionSettingsProblem(settings), QString());
    for (int seed = 0; seed < ConversionSeedsPerSetting; ++seed) {
        std::vector<TProblem> problems;
        const QString sheetFault = FaultOfSheet(settings, seed, problems);
        QVERIFY2(sheetFault.isEmpty(), qPrintable(sheetFault));
        for (const TProblem& problem : problems) {
            const QStringList sides = Filled(problem).split(QStringLiteral(" ＝ "));
            QVERIFY2(sides.size() == 2, qPrintable(Described(problem)));
            const TReadAmount given = ReadAmount(sides[0]);
            const TReadAmount keyed = ReadAmount(sides[1]);
            QVERIFY2(given.Millilitres > 0, qPrintable(Described(problem)));
            QVERIFY2(keyed.Millilitres == given.Millilitres, qPrintable(Described(problem)));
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
            const TReadAmount& both = left.Units.size() == 2 ? left : right;
            const TReadAmount& alone = left.Units.size() == 2 ? right : left;
            const QString fault = FaultOfPairAmount(both, pair, 5);
            QVERIFY2(fault.isEmpty(), qPrintable(about + u' ' + fault));
            QVERIFY2(alone.Units == QStringList { pair.Units[1] }, qPrintable(about));
            QVERIFY2(alone.Millilitres > 0, qPrintable(about));
            QVERIFY2(std::abs(both.Millilitres - alone.Millilitres) < pair.Larger / 2,
                qPrintable(about + QStringLiteral(" far apart")));

            const QString sign = left.Millilitres > right.Millilitres ? QStringLiteral("＞")
                : left.Millilitres < right.Millilitres                ? QStringLiteral("＜")
                                                                      : QStringLiteral("＝");
            QCOMPARE(problem.AnswerParts, QStringList { sign });
            QCOMPARE(problem.Answer, sign);
            signs.insert(sign);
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
    static const QRegularExpression expression(QStringLiteral("^(\\S+)(＋|－)(\\S+)＝(\\S+)$"));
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
            QVERIFY2(told.size() == 2, qPrintable(about));
            QVERIFY2(problem.Text.contains(asked), qPrintable(about));
            for (const QChar c : problem.Text) {
                if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
                    QVERIFY2(KanjiOfGradesOneAndTwo.contains(c), qPrintable(about + u' ' + c));
            }
            const bool adds = problem.Text.contains(addingQuestion);
            QVERIFY2(adds != problem.Text.contains(takingQuestion), qPrintable(about));
            for (const char* word : { "あわせて", "のこ", "ちがい|多い", "なりま" }) {
                if (problem.Text.contains(QRegularExpression(QString::fromUtf8(word))))
                    situations.insert(QString::fromUtf8(word));
            }

            const QRegularExpressionMatch m = expression.match(problem.Expression);
            QVERIFY2(m.hasMatch(), qPrintable(about));
            QCOMPARE(m.captured(2), adds ? QStringLiteral("＋") : QStringLiteral("－"));
            const TReadAmount first = ReadAmount(m.captured(1));
            const TReadAmount second = ReadAmount(m.captured(3));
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
            fault = FaultOfPairAmount(result, pair, 9);
            QVERIFY2(fault.isEmpty(), qPrintable(about + u' ' + fault));
            QVERIFY2(ReadAmount(problem.Answer).Millilitres == expected, qPrintable(about));
            QCOMPARE(problem.AnswerParts, (QStringList { problem.Expression, problem.Answer }));
            if (choices.Operations == TOperations::Addition)
                QVERIFY2(adds, qPrintable(about));
            if (choices.Operations == TOperations::Subtraction)
                QVERIFY2(!adds, qPrintable(about));
        }
        if (choices.Operations == TOperations::Both) {
            for (const char* word : { "あわせて", "のこ", "ちがい|多い" })
                QVERIFY2(situations.contains(QString::fromUtf8(word)),
                    qPrintable(QStringLiteral("seed %1 has no %2").arg(seed).arg(word)));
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
    for (int seed : { 0, 1, 43'200'000, 86'399'999 }) {
        TSheet sheet;
        sheet.Settings = settings;
        sheet.Seed = seed;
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

QTEST_APPLESS_MAIN(tst_DrillProblems)
#include "tst_drillproblems.moc"
