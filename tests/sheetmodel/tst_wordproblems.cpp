#include "KindTable.h"
#include "SheetNumber.h"
#include "SheetTexts.h"
#include "WordProblems.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(TSheetSettings)

namespace {

constexpr int Seeds = 3000;

// What a container can hold, in mL, as a teacher judges a story: a 水とう about 1 L, a PET bottle
// or a bottle 2 L, a kettle or a pot 2 to 3 L, a pan up to 5 L, a bucket 10 L; a bucket, a water
// tank or a class's 水とう that holds less than a litre, or a school kitchen's large kettle or pan
// that holds less, is not worth its name.
struct TCapacity
{
    const char* Name;
    int Least;
    int Most;
};

const TCapacity Capacities[] {
    { "水とう", 1, 1000 },
    { "ペットボトル", 1, 2000 },
    { "びん", 1, 2000 },
    { "やかん", 1, 3000 },
    { "ポット", 1, 3000 },
    { "なべ", 1, 5000 },
    { "じょうろ", 1, 5000 },
    { "バケツ", 1000, 10000 },
    { "水そう", 1000, 100000 },
    { "大きな やかん", 1000, 10000 },
    { "大きな なべ", 1000, 10000 },
    { "みんなの 水とう", 1000, 40000 },
};

const TCapacity* CapacityOf(const QString& name)
{
    for (const TCapacity& capacity : Capacities) {
        if (name == QString::fromUtf8(capacity.Name))
            return &capacity;
    }
    return nullptr;
}

int Millilitres(const QString& amount)
{
    static const QRegularExpression part(QStringLiteral("(\\d+)(mL|dL|L)"));
    int total = 0;
    for (auto match = part.globalMatch(amount); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QString unit = m.captured(2);
        total += m.captured(1).toInt()
            * (unit == QLatin1String("L")         ? 1000
                    : unit == QLatin1String("dL") ? 100
                                                  : 1);
    }
    return total;
}

// The first amount, the second and the result of a story, read from its 式.
QList<int> AmountsOfExpression(const QString& expression)
{
    static const QRegularExpression shape(QStringLiteral("^(\\S+)[＋－](\\S+)＝(\\S+)$"));
    const QRegularExpressionMatch m = shape.match(expression);
    if (!m.hasMatch())
        return {};
    return { Millilitres(m.captured(1)), Millilitres(m.captured(2)), Millilitres(m.captured(3)) };
}

// The story as a pattern: its amounts and containers left out.
QString PatternOf(const TProblem& problem, const std::vector<TStoryContainer>& containers)
{
    QString pattern = problem.Text;
    for (const TStoryContainer& container : containers)
        pattern.replace(container.Name, QStringLiteral("@"));
    pattern.replace(
        QRegularExpression(QStringLiteral("(?:\\d+(?:mL|dL|L))+")), QStringLiteral("#"));
    return pattern;
}

TSheet SheetOfNumber(const QString& number)
{
    const std::optional<TSheet> sheet = SheetFromNumber(number);
    return sheet ? *sheet : TSheet();
}

} // namespace

// The containers the stories of 文章題 name, and what they hold.
class tst_WordProblems : public QObject
{
    Q_OBJECT

private slots:
    void everyContainerHoldsWhatItIsSaidToHold_data();
    void everyContainerHoldsWhatItIsSaidToHold();
    void earlierNumbersKeepTheirAmountsInContainersThatHoldThem_data();
    void earlierNumbersKeepTheirAmountsInContainersThatHoldThem();
};

void tst_WordProblems::everyContainerHoldsWhatItIsSaidToHold_data()
{
    QTest::addColumn<TSheetSettings>("settings");
    for (TUnitPair units : { TUnitPair::LitresDecilitres, TUnitPair::DecilitresMillilitres,
             TUnitPair::LitresMillilitres }) {
        for (TOperations operations :
            { TOperations::Both, TOperations::Addition, TOperations::Subtraction }) {
            TSheetSettings settings = WordProblemDefaults();
            settings.Choices.Units = units;
            settings.Choices.Operations = operations;
            QTest::addRow(
                "%s %s", UnitPairNames[std::size_t(units)], OperationNames[std::size_t(operations)])
                << settings;
        }
    }
}

// Over many sheets of each unit pair and operation, every pattern of story comes up, and every
// container a story names holds amounts of the story that it can hold; the story tells the first
// amount in the first container it names.
void tst_WordProblems::everyContainerHoldsWhatItIsSaidToHold()
{
    QFETCH(TSheetSettings, settings);
    QSet<QString> patterns;
    QSet<QString> named;
    for (int seed = 0; seed < Seeds; ++seed) {
        const int drawn = seed * 28'799;
        const std::vector<TProblem> problems = WordProblemsOf(settings, drawn);
        const std::vector<std::vector<TStoryContainer>> containers
            = WordProblemContainers(settings, drawn);
        QCOMPARE(containers.size(), problems.size());
        QCOMPARE(int(problems.size()), 6);
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const TProblem& problem = problems[i];
            const QString about = QStringLiteral("seed %1: 「%2」 %3")
                                      .arg(drawn)
                                      .arg(problem.Text, problem.Expression);
            const QList<int> amounts = AmountsOfExpression(problem.Expression);
            QVERIFY2(amounts.size() == 3, qPrintable(about));
            QVERIFY2(!problem.Text.contains(u'%'), qPrintable(about));
            patterns.insert(PatternOf(problem, containers[i]));
            int at = -1;
            for (const TStoryContainer& container : containers[i]) {
                named.insert(container.Name);
                const TCapacity* capacity = CapacityOf(container.Name);
                QVERIFY2(capacity, qPrintable(about + u' ' + container.Name));
                QVERIFY2(problem.Text.contains(container.Name), qPrintable(about));
                QVERIFY2(!container.Holds.empty(), qPrintable(about));
                for (int held : container.Holds) {
                    QVERIFY2(amounts.contains(held), qPrintable(about));
                    QVERIFY2(held >= capacity->Least && held <= capacity->Most,
                        qPrintable(QStringLiteral("%1: %2 holds %3 mL")
                                       .arg(about, container.Name)
                                       .arg(held)));
                }
                if (at < 0)
                    at = int(problem.Text.indexOf(container.Name));
            }
            if (!containers[i].empty()) {
                const TStoryContainer& first = containers[i].front();
                QVERIFY2(first.Holds.front() == amounts[0], qPrintable(about));
                const QString before = problem.Text.left(
                    problem.Text.indexOf(QRegularExpression(QStringLiteral("\\d"))));
                QVERIFY2(before.contains(first.Name) && at == before.indexOf(first.Name),
                    qPrintable(about));
            }
        }
    }
    const int expected = settings.Choices.Operations == TOperations::Both ? 12 : 6;
    QVERIFY2(patterns.size() == expected, qPrintable(QStringList(patterns.values()).join(u'\n')));
    QVERIFY2(named.size() >= 5, qPrintable(QStringList(named.values()).join(u' ')));
}

void tst_WordProblems::earlierNumbersKeepTheirAmountsInContainersThatHoldThem_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("story");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("container");
    QTest::newRow("お茶 9L6dL, once in a PET bottle") << "3E00-02D5-GDF0-0K5" << 3 << "9L6dL"
                                                      << "ペットボトル";
    QTest::newRow("7L950mL, once in a PET bottle") << "3E00-M2DC-4W50-0NX" << 2 << "7L950mL"
                                                   << "ペットボトル";
    QTest::newRow("a kettle of 8L1dL, and 2L2dL once poured into a 水とう")
        << "3E00-42DB-FGX0-0TR" << 3 << "8L1dL"
        << "水とう";
    QTest::newRow("a large water tank once holding 7dL10mL")
        << "3E00-C2DB-T8P0-0T6" << 2 << "7dL10mL"
        << "水そう";
}

// Sheets numbered before the containers were fitted to the amounts open with the amounts they
// had, each now in a container that holds it.
void tst_WordProblems::earlierNumbersKeepTheirAmountsInContainersThatHoldThem()
{
    QFETCH(QString, number);
    QFETCH(int, story);
    QFETCH(QString, amount);
    QFETCH(QString, container);
    const TSheet sheet = SheetOfNumber(number);
    QCOMPARE(sheet.Settings.Kind, TProblemKind::WordProblems);
    QCOMPARE(SheetNumber(sheet), number);
    const std::vector<TProblem> problems = SheetTextsOf(sheet).Problems;
    QCOMPARE(int(problems.size()), 6);
    const TProblem& problem = problems[std::size_t(story - 1)];
    QVERIFY2(problem.Text.contains(amount), qPrintable(problem.Text));
    const std::vector<TStoryContainer> named
        = WordProblemContainers(sheet.Settings, sheet.Seed)[std::size_t(story - 1)];
    bool told = false;
    for (const TStoryContainer& held : named) {
        const TCapacity* capacity = CapacityOf(held.Name);
        QVERIFY2(capacity, qPrintable(held.Name));
        for (int millilitres : held.Holds) {
            QVERIFY2(millilitres >= capacity->Least && millilitres <= capacity->Most,
                qPrintable(problem.Text));
            if (millilitres == Millilitres(amount)) {
                QVERIFY2(held.Name != container, qPrintable(problem.Text));
                told = true;
            }
        }
    }
    QVERIFY2(told, qPrintable(problem.Text));
}

QTEST_APPLESS_MAIN(tst_WordProblems)
#include "tst_wordproblems.moc"
