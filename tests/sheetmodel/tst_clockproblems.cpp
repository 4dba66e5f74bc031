/*
 * Generates sheets of clock and time-unit problems from numbered seeds and checks each one against
 * times and durations recomputed here. The small readers in the unnamed namespace turn a problem's
 * text, answer and expression back into a QTime or a count of minutes, and the test methods
 * compare those with the faces and with each other. An unreadable string becomes an invalid QTime
 * or -1, so it shows up as a failed comparison. Methods ending in _data supply the rows of grades,
 * levels or units, and most tests repeat each row over a range of seeds. The tests share no state
 * beyond constant tables and compiled patterns.
 */
#include "ClockProblems.h"
#include "TimeUnitProblems.h"

#include <QRegularExpression>
#include <QSet>
#include <QTime>
#include <QtTest>

// QTest::addColumn and QFETCH carry row values through Qt's metatype system, so a type of the
// project's own used as a column has to be declared here, outside any namespace and before its
// first use.
Q_DECLARE_METATYPE(TClockChoices)
Q_DECLARE_METATYPE(TTimeUnits)
Q_DECLARE_METATYPE(TClockLevel)

// The clock problems worked out a second time: the times are read back out of each problem's
// text and faces with a parser of this test's own, counted with QTime, and compared with what
// the key writes.

namespace {

// Each data row of a looping test runs seeds 0 to 399. Two tests also multiply by this number to
// check totals, so those sums follow when it changes.
constexpr int SeedsPerSetting = 400;

// How a minute count is read aloud, by its last digit (0 for 10, 20, …), as the lessons say it.
const QHash<int, QString>& SpokenMinuteEndings()
{
    static const QHash<int, QString> endings { { 1, QStringLiteral("ぷん") },
        { 2, QStringLiteral("ふん") }, { 3, QStringLiteral("ぷん") }, { 4, QStringLiteral("ふん") },
        { 5, QStringLiteral("ふん") }, { 6, QStringLiteral("ぷん") }, { 7, QStringLiteral("ふん") },
        { 8, QStringLiteral("ぷん") }, { 9, QStringLiteral("ふん") },
        { 0, QStringLiteral("ぷん") } };
    return endings;
}

// A dial time as a grade writes it, read back: hour 1 … 12 and minute, or an invalid time.
QTime ReadDialTime(const QString& text, int grade)
{
    // The groups are the hour, はん, the minute and the minute's ending. はん and a minute number
    // exclude each other, and both may be missing for a full hour.
    static const QRegularExpression kana(
        QStringLiteral("^(\\d{1,2})じ(?:(はん)|(\\d{1,2})(ふん|ぷん))?$"));
    static const QRegularExpression kanji(QStringLiteral("^(\\d{1,2})時(?:(\\d{1,2})分)?$"));
    // The two patterns number their groups differently: group 2 is はん in kana but the minute in
    // kanji, which is why the grade is tested again below.
    const QRegularExpressionMatch m = (grade >= 2 ? kanji : kana).match(text);
    if (!m.hasMatch())
        return {};
    const int hour = m.captured(1).toInt();
    int minute = 0;
    if (grade >= 2) {
        minute = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    } else if (!m.captured(2).isEmpty()) {
        minute = 30;
    } else if (!m.captured(3).isEmpty()) {
        minute = m.captured(3).toInt();
        // The ending must suit the last digit: 9じ41ぷん passes because 41 % 10 is 1, while 9じ41ふん
        // gives an invalid time.
        if (m.captured(4) != SpokenMinuteEndings().value(minute % 10))
            return {};
    }
    // In the kana form a written minute of 0 is refused, because a full hour is written without
    // minutes.
    if (hour < 1 || hour > 12 || minute < 0 || minute > 59
        || (!m.captured(3).isEmpty() && minute == 0))
        return {};
    // Twelve o'clock becomes hour 0, the same scale as DialTimeOf, so 12 and a half reads as 0:30
    // on both sides of a comparison.
    return QTime(hour % 12, minute);
}

// A dial cannot tell morning from afternoon, so hours 9 and 21 both give 9 here.
QTime DialTimeOf(TClockTime time)
{
    return QTime(time.Hour % 12, time.Minute);
}

// 「1時間20分」, 「40分」, 「2時間」 in minutes; -1 when it is not written so.
int ReadDuration(const QString& text)
{
    // Both groups are optional, so the pattern also matches an empty string; the isEmpty test
    // below turns that into -1.
    static const QRegularExpression duration(QStringLiteral("^(?:(\\d+)時間)?(?:(\\d+)分)?$"));
    const QRegularExpressionMatch m = duration.match(text);
    if (!m.hasMatch() || text.isEmpty())
        return -1;
    const int minutes = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    // Minutes must be under 60, and hours must not be followed by a written zero: 90分 and 1時間0分
    // both give -1, while 1時間20分 gives 1 * 60 + 20 = 80.
    if (minutes >= 60 || (!m.captured(1).isEmpty() && !m.captured(2).isEmpty() && minutes == 0))
        return -1;
    return (m.captured(1).isEmpty() ? 0 : m.captured(1).toInt()) * 60 + minutes;
}

// 「午前9時40分」, 「午後2時」 as a time of day.
QTime ReadDayTime(const QString& text)
{
    static const QRegularExpression dayTime(
        QStringLiteral("^(午前|午後)(\\d{1,2})時(?:(\\d{1,2})分)?$"));
    const QRegularExpressionMatch m = dayTime.match(text);
    if (!m.hasMatch())
        return {};
    const int hour = m.captured(2).toInt();
    // Hours run from 0 to 11 in each half of the day, so noon is 午後0時 and 午後12時 is refused.
    if (hour > 11)
        return {};
    // The afternoon adds 12, so 午後2時 becomes 14:00. A minute above 59 makes QTime itself invalid,
    // which callers detect with isValid or a failed comparison.
    return QTime(hour + (m.captured(1) == QStringLiteral("午後") ? 12 : 0),
        m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
}

// The kanji that pupils of grades 1 and 2 have learnt, of those a clock problem could use.
bool OnlyKanjiUpToGrade2(const QString& text, QString* stray)
{
    // A problem text that uses a kanji missing from this string fails the elapsed-time test, so a
    // newly worded story may need its characters added here, provided the pupils know them.
    static const QString learnt
        = QStringLiteral("時分間午前後何左右家出歩学校公園行帰読本見上下中日月今朝昼夜早休入");
    for (QChar c : text) {
        // Only characters from U+4E00 to U+9FFF count as kanji; kana, digits and punctuation pass.
        // The first unknown one is put in stray for the failure message, and stray is left alone
        // on success.
        const bool kanji = c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
        if (kanji && !learnt.contains(c)) {
            *stray = c;
            return false;
        }
    }
    return true;
}

bool HasKanji(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

// Makes one row for each pairing of grade and level, shared by the reading and drawing tests.
// Other choices keep their defaults.
void AddFaceSettings()
{
    QTest::addColumn<TClockChoices>("choices");
    for (int grade = FirstClockGrade; grade <= LastClockGrade; ++grade) {
        for (std::size_t level = 0; level < ClockLevelNames.size(); ++level) {
            TClockChoices choices;
            choices.Grade = grade;
            // The index into ClockLevelNames is cast straight to the enum, so the names must stand
            // in the order of the enumerators' values.
            choices.Level = TClockLevel(level);
            QTest::addRow("grade %d, %s", grade, ClockLevelNames[level]) << choices;
        }
    }
}

// Whether a face's time lies on the level: the hour, half past or the hour with most faces half
// past, five minutes off the hour, or a minute off the five.
bool OnLevel(TClockLevel level, int minute)
{
    // The last two levels do not overlap: minute 25 belongs to FiveMinutes and 26 to Minutes,
    // while a full hour belongs to neither.
    switch (level) {
    case TClockLevel::Hours:
        return minute == 0;
    case TClockLevel::HalfHours:
        return minute == 0 || minute == 30;
    case TClockLevel::FiveMinutes:
        return minute % 5 == 0 && minute != 0;
    case TClockLevel::Minutes:
        return minute % 5 != 0;
    }
    // Reached only by a value outside the listed levels, which then fails the caller's check.
    return false;
}

} // namespace

// Qt Test runs the private slots in the order declared and pairs each with the slot of the same
// name plus _data, which fills its rows first. Renaming one of a pair without the other leaves the
// test without its rows, and QFETCH then fails.
class TestClockProblems : public QObject
{
    Q_OBJECT

private slots:
    void minuteReadingIsAsSpoken_data();
    void minuteReadingIsAsSpoken();
    void readingAnswersAreTheFacesTimes_data();
    void readingAnswersAreTheFacesTimes();
    void drawingTimesAreWrittenAsTheGradeWrites_data();
    void drawingTimesAreWrittenAsTheGradeWrites();
    void aSeedGivesTheSameSheet();
    void elapsedTimeAnswersAgreeWithQTime_data();
    void elapsedTimeAnswersAgreeWithQTime();
    void elapsedTimeIsOfferedToGrades2And3Only();
    void everyFaceToReadIsHeard_data();
    void everyFaceToReadIsHeard();
    void aFaceToReadIsHeardWithItsBlank_data();
    void aFaceToReadIsHeardWithItsBlank();
    void timeUnitAnswersAgreeWithACountOfSeconds_data();
    void timeUnitAnswersAgreeWithACountOfSeconds();
};

void TestClockProblems::minuteReadingIsAsSpoken_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("written");
    // One to ten bring out each last digit once; the rows after them show that the tens do not
    // alter the ending, as 4 and 44 both take ふん.
    const QStringList firstTen { "9じ1ぷん", "9じ2ふん", "9じ3ぷん", "9じ4ふん", "9じ5ふん",
        "9じ6ぷん", "9じ7ふん", "9じ8ぷん", "9じ9ふん", "9じ10ぷん" };
    for (int minute = 1; minute <= 10; ++minute)
        QTest::addRow("%d", minute) << minute << firstTen[minute - 1];
    QTest::newRow("20") << 20 << QStringLiteral("9じ20ぷん");
    // Thirty is expected in digits from DialTimeText, although ReadDialTime also accepts はん.
    QTest::newRow("30") << 30 << QStringLiteral("9じ30ぷん");
    QTest::newRow("40") << 40 << QStringLiteral("9じ40ぷん");
    QTest::newRow("41") << 41 << QStringLiteral("9じ41ぷん");
    QTest::newRow("44") << 44 << QStringLiteral("9じ44ふん");
    QTest::newRow("58") << 58 << QStringLiteral("9じ58ぷん");
    QTest::newRow("59") << 59 << QStringLiteral("9じ59ふん");
}

void TestClockProblems::minuteReadingIsAsSpoken()
{
    QFETCH(int, minute);
    QFETCH(QString, written);
    QCOMPARE(DialTimeText({ 9, minute }, 1), written);
    // Hour 21 must be written like hour 9, since the text names a place on the dial and not a time
    // of day.
    QCOMPARE(DialTimeText({ 21, minute }, 1), written);
    // From grade 2 the minute is written with 分, which needs no choice of ending.
    QCOMPARE(DialTimeText({ 9, minute }, 2), QStringLiteral("9時%1分").arg(minute));
}

void TestClockProblems::readingAnswersAreTheFacesTimes_data()
{
    AddFaceSettings();
}

void TestClockProblems::readingAnswersAreTheFacesTimes()
{
    QFETCH(TClockChoices, choices);
    // Counts across all seeds of one row, because the method starts afresh for each row.
    int halfPast = 0;
    for (int seed = 0; seed < SeedsPerSetting; ++seed) {
        const std::vector<TProblem> problems = ReadingProblems(choices, seed);
        QCOMPARE(int(problems.size()), ClockFacesOnASheet);
        QSet<int> times;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const TProblem& problem = problems[i];
            QCOMPARE(problem.Place, int(i));
            QCOMPARE(int(problem.Faces.size()), 1);
            const TClockTime face = problem.Faces[0];
            QVERIFY2(face.Hour >= 1 && face.Hour <= 12, qPrintable(problem.Answer));
            QVERIFY2(OnLevel(choices.Level, face.Minute), qPrintable(problem.Answer));
            // With hours 1 to 12 this number is different for each dial time, so 1:05 is 65 and
            // 12:05 is 725. The set then shows whether a sheet repeats a time.
            times.insert(face.Hour * 60 + face.Minute);
            halfPast += face.Minute == 30;
            const QTime read = ReadDialTime(problem.Answer, choices.Grade);
            QVERIFY2(read.isValid(), qPrintable(problem.Answer));
            QCOMPARE(read, DialTimeOf(face));
            // The parts of the blank say the same time in their units.
            const QStringList& parts = problem.AnswerParts;
            const QStringList& units = problem.BlankUnits;
            // Without units the blank is a single box that takes the whole answer. With units,
            // each box takes one number: the hour alone for a full hour, or the hour and the
            // minute.
            if (units.isEmpty()) {
                QCOMPARE(parts, QStringList { problem.Answer });
            } else {
                QCOMPARE(parts.size(), units.size());
                QCOMPARE(parts[0].toInt(), face.Hour);
                if (units.size() > 1)
                    QCOMPARE(parts[1].toInt(), face.Minute);
                else
                    QCOMPARE(face.Minute, 0);
            }
            // Joining the three strings lets one search cover all that is checked for a first
            // grader.
            if (choices.Grade == 1) {
                QVERIFY2(!HasKanji(problem.Answer + units.join(QString()) + problem.Text),
                    qPrintable(problem.Answer));
            }
        }
        // Times may not repeat within a sheet. The Hours level has only 12 different times, so a
        // sheet of more than 12 faces could not pass there.
        QCOMPARE(times.size(), ClockFacesOnASheet);
    }
    // The total is checked and not the single sheet: 400 seeds must give 1600 half-past faces,
    // four a sheet on average.
    if (choices.Level == TClockLevel::HalfHours)
        QCOMPARE(halfPast, SeedsPerSetting * 4);
}

void TestClockProblems::drawingTimesAreWrittenAsTheGradeWrites_data()
{
    AddFaceSettings();
}

void TestClockProblems::drawingTimesAreWrittenAsTheGradeWrites()
{
    QFETCH(TClockChoices, choices);
    // Drawing the short hand beforehand must not change how the task is written, so both settings
    // go through the same checks.
    for (bool shortHandDrawn : { false, true }) {
        choices.ShortHandDrawn = shortHandDrawn;
        for (int seed = 0; seed < SeedsPerSetting; ++seed) {
            const std::vector<TProblem> problems = DrawingProblems(choices, seed);
            QCOMPARE(int(problems.size()), ClockFacesOnASheet);
            for (const TProblem& problem : problems) {
                QCOMPARE(int(problem.Faces.size()), 1);
                QVERIFY(OnLevel(choices.Level, problem.Faces[0].Minute));
                // A text that cannot be read gives an invalid time, which never equals a valid
                // face time, so no separate isValid check is made.
                QCOMPARE(ReadDialTime(problem.Text, choices.Grade), DialTimeOf(problem.Faces[0]));
                QCOMPARE(problem.Answer, problem.Text);
                // Compares both ways: grade 1 must have no kanji, and the higher grades must have
                // some.
                QCOMPARE(HasKanji(problem.Text), choices.Grade >= 2);
            }
        }
    }
}

void TestClockProblems::aSeedGivesTheSameSheet()
{
    TClockChoices choices;
    choices.Level = TClockLevel::Minutes;
    // Sheets are compared by their answers alone, so the inequality checks need neighbouring seeds
    // to differ in at least one answer or in its place.
    const auto answers = [](const std::vector<TProblem>& problems) {
        QStringList texts;
        for (const TProblem& problem : problems)
            texts << problem.Answer;
        return texts;
    };
    QCOMPARE(answers(ReadingProblems(choices, 77)), answers(ReadingProblems(choices, 77)));
    QVERIFY(answers(ReadingProblems(choices, 77)) != answers(ReadingProblems(choices, 78)));
    // Elapsed-time sheets are empty for grade 1, and two empty sheets would be equal whatever
    // their seeds, so a grade that gets problems is set first.
    choices.Grade = 3;
    QCOMPARE(answers(ElapsedTimeProblems(choices, 77)), answers(ElapsedTimeProblems(choices, 77)));
    QVERIFY(answers(ElapsedTimeProblems(choices, 77)) != answers(ElapsedTimeProblems(choices, 78)));
}

void TestClockProblems::elapsedTimeAnswersAgreeWithQTime_data()
{
    QTest::addColumn<int>("grade");
    QTest::newRow("grade 2, within the hour") << 2;
    QTest::newRow("grade 3, across the hour") << 3;
}

void TestClockProblems::elapsedTimeAnswersAgreeWithQTime()
{
    QFETCH(int, grade);
    // Group 1 is the number of minutes and group 2 the direction, 後 for later and 前 for earlier.
    static const QRegularExpression minutesAfter(QStringLiteral("(\\d+)分(後|前)の"));
    // Group 3 is the 何分 after 何時間, present only when the question asks for minutes as well.
    static const QRegularExpression fromTo(QStringLiteral(
        "^((?:午前|午後)[0-9時分]+)から ((?:午前|午後)[0-9時分]+)まで 何時間(何分)?ですか。$"));
    // The lazy middle part stops at the first duration that follows a space or a 、 and has a space
    // after it. The duration must name minutes; hours before them are optional.
    static const QRegularExpression storyAfter(
        QStringLiteral("(午前|午後)(\\d+時(?:\\d+分)?)(?:に|から).*?[ 、]((?:\\d+時間)?\\d+分) "));
    // The greedy middle part makes groups 3 and 4 the last day time in the text that fits, which
    // is taken as the end of the story.
    static const QRegularExpression storyBetween(QStringLiteral(
        "(午前|午後)(\\d+時(?:\\d+分)?)(?:に|から) .*(午前|午後)(\\d+時(?:\\d+分)?)(?:に|まで)"));
    static const QRegularExpression expression(
        QStringLiteral("^([0-9時分間]+)(＋|－)([0-9時分間]+)＝([0-9時分間]+)$"));
    int crossings = 0;
    for (int seed = 0; seed < SeedsPerSetting; ++seed) {
        TClockChoices choices;
        choices.Grade = grade;
        const std::vector<TProblem> problems = ElapsedTimeProblems(choices, seed);
        QCOMPARE(int(problems.size()), ElapsedTimeProblemsOnASheet);
        // The branch follows from the problem's form: one face asks for a later or earlier time,
        // two faces for the time between them, no face and no expression for a span between two
        // day times, and the rest are stories.
        for (const TProblem& clock : problems) {
            const TProblem& problem = clock;
            QString stray;
            QVERIFY2(OnlyKanjiUpToGrade2(problem.Text, &stray), qPrintable(problem.Text + stray));
            if (clock.Faces.size() == 1) {
                // A time some minutes after or before the face's.
                const QRegularExpressionMatch m = minutesAfter.match(problem.Text);
                QVERIFY2(m.hasMatch(), qPrintable(problem.Text));
                // Earlier times count as negative minutes: 20分前 with a face at 3:10 gives -20 and
                // asks for 2:50, which crosses the hour.
                const int minutes
                    = m.captured(1).toInt() * (m.captured(2) == QStringLiteral("後") ? 1 : -1);
                const QTime face = DialTimeOf(clock.Faces[0]);
                // The result is not folded back onto the dial, so the question must not pass 12
                // o'clock. From 11:50, 20 minutes later is 12:10 here, but ReadDialTime reads
                // 12時10分 as 0:10 and the two would differ.
                const QTime asked = face.addSecs(minutes * 60);
                QCOMPARE(ReadDialTime(problem.Answer, 2), asked);
                const bool crosses = asked.hour() != face.hour();
                // Grade 2 must stay within the hour and grade 3 must leave it, in each problem and
                // not just on average.
                QCOMPARE(crosses, grade == 3);
                crossings += crosses;
            } else if (clock.Faces.size() == 2) {
                const QTime from = DialTimeOf(clock.Faces[0]);
                const QTime to = DialTimeOf(clock.Faces[1]);
                QCOMPARE(ReadDuration(problem.Answer), from.secsTo(to) / 60);
                // Faces are on the 0 to 11 scale, so the second must be later without passing 12;
                // from 11:30 to 12:10 would come out negative.
                QVERIFY(from.secsTo(to) > 0);
                QCOMPARE(from.hour() != to.hour(), grade == 3);
            } else if (problem.Expression.isEmpty()) {
                const QRegularExpressionMatch m = fromTo.match(problem.Text);
                QVERIFY2(m.hasMatch(), qPrintable(problem.Text));
                const QTime from = ReadDayTime(m.captured(1));
                const QTime to = ReadDayTime(m.captured(2));
                QVERIFY2(from.isValid() && to.isValid(), qPrintable(problem.Text));
                // This form spans noon, so the hours are compared on the 24-hour scale: 午前10時 to
                // 午後2時 is 10:00 to 14:00, or 240 minutes.
                QVERIFY(from.hour() < 12 && to.hour() >= 12);
                QCOMPARE(ReadDuration(problem.Answer), from.secsTo(to) / 60);
                QCOMPARE(!m.captured(3).isEmpty(), grade == 3);
            } else {
                // A story: its しき works out with the times of the text, and its こたえ is the
                // しき's result, a time with the half of the day the story told.
                const QRegularExpressionMatch e = expression.match(problem.Expression);
                QVERIFY2(e.hasMatch(), qPrintable(problem.Expression));
                // A plus means start and length are told and the end is asked; a minus means both
                // times are told and the length is asked.
                if (e.captured(2) == QStringLiteral("＋")) {
                    const QRegularExpressionMatch m = storyAfter.match(problem.Text);
                    QVERIFY2(m.hasMatch(), qPrintable(problem.Text));
                    const QTime start = ReadDayTime(m.captured(1) + m.captured(2));
                    const int length = ReadDuration(m.captured(3));
                    QVERIFY2(start.isValid() && length > 0, qPrintable(problem.Text));
                    QCOMPARE(e.captured(1), m.captured(2));
                    QCOMPARE(ReadDuration(e.captured(3)), length);
                    const QTime end = start.addSecs(length * 60);
                    QCOMPARE(ReadDayTime(problem.Answer), end);
                    // The expression leaves out the half of the day, so the start's is put before
                    // its result. This matches only if the story stays on one side of noon:
                    // 午前9時40分 plus 30分 gives 10時10分, read as 午前10時10分.
                    QCOMPARE(ReadDayTime(m.captured(1) + e.captured(4)), end);
                    QCOMPARE(end.hour() != start.hour(), grade == 3);
                } else {
                    const QRegularExpressionMatch m = storyBetween.match(problem.Text);
                    QVERIFY2(m.hasMatch(), qPrintable(problem.Text));
                    const QTime start = ReadDayTime(m.captured(1) + m.captured(2));
                    const QTime end = ReadDayTime(m.captured(3) + m.captured(4));
                    QVERIFY2(start.isValid() && end.isValid(), qPrintable(problem.Text));
                    // The later time comes first in a subtraction although the text tells it last,
                    // hence group 4 before group 2.
                    QCOMPARE(e.captured(1), m.captured(4));
                    QCOMPARE(e.captured(3), m.captured(2));
                    QCOMPARE(ReadDuration(problem.Answer), start.secsTo(end) / 60);
                    QCOMPARE(e.captured(4), problem.Answer);
                    QCOMPARE(end.hour() != start.hour(), grade == 3);
                }
                // A story has two blanks, filled in this order: the expression, then the answer.
                QCOMPARE(problem.AnswerParts, (QStringList { problem.Expression, problem.Answer }));
            }
        }
    }
    // Each one-face problem of grade 3 crosses the hour, so this total of 800 also fixes their
    // number at two a sheet on average.
    if (grade == 3)
        QCOMPARE(crossings, 2 * SeedsPerSetting);
}

// A grade outside a generator's range yields an empty sheet, which callers must be ready for.
void TestClockProblems::elapsedTimeIsOfferedToGrades2And3Only()
{
    TClockChoices choices;
    choices.Grade = 1;
    QVERIFY(ElapsedTimeProblems(choices, 1).empty());
    choices.Grade = 4;
    QVERIFY(ElapsedTimeProblems(choices, 1).empty());
    choices.Grade = 0;
    QVERIFY(ReadingProblems(choices, 1).empty());
}

void TestClockProblems::everyFaceToReadIsHeard_data()
{
    QTest::addColumn<TClockChoices>("choices");
    QTest::addColumn<bool>("reading");
    for (int grade = FirstClockGrade; grade <= LastClockGrade; ++grade) {
        TClockChoices choices;
        choices.Grade = grade;
        choices.Level = TClockLevel::Minutes;
        QTest::addRow("とけいの よみかた, grade %d", grade) << choices << true;
    }
    // Only these grades get elapsed-time problems; any other would give an empty sheet and fail
    // the test's first check.
    for (int grade : { 2, 3 }) {
        TClockChoices choices;
        choices.Grade = grade;
        QTest::addRow("時こくと時間, grade %d", grade) << choices << false;
    }
}

// A screen reader hears each face of a problem as the face shows it, after the question, which
// it hears as a sentence of its own.
void TestClockProblems::everyFaceToReadIsHeard()
{
    QFETCH(TClockChoices, choices);
    QFETCH(bool, reading);
    for (int seed = 0; seed < SeedsPerSetting; ++seed) {
        const std::vector<TProblem> problems
            = reading ? ReadingProblems(choices, seed) : ElapsedTimeProblems(choices, seed);
        // With no problems the loop below would check nothing and still pass.
        QVERIFY(!problems.empty());
        for (std::size_t i = 0; i < problems.size(); ++i) {
            const QString heard = SpokenName(problems[i], int(i) + 1);
            // The search goes on after the previous hit, so two faces must be heard in the sheet's
            // order, and two alike must be heard twice.
            int from = 0;
            for (TClockTime face : problems[i].Faces) {
                const int at = heard.indexOf(FaceDescription(face), from);
                // Position 0 fails as well as -1, since something, such as the problem's number,
                // has to come before the face.
                QVERIFY2(at > 0, qPrintable(heard));
                from = at + 1;
            }
            // A question that ends in 。 must not be followed by the comma that joins the other
            // parts.
            QVERIFY2(!heard.contains(QStringLiteral("。、")), qPrintable(heard));
        }
    }
}

void TestClockProblems::aFaceToReadIsHeardWithItsBlank_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<TClockLevel>("level");
    QTest::addColumn<QString>("blank");

    QTest::newRow("grade 1, the hour") << 1 << TClockLevel::Hours << QStringLiteral("□じ");
    // Half past is written as a word, so the whole sheet has one plain box without units, even
    // under faces showing a full hour.
    QTest::newRow("grade 1, half past in words") << 1 << TClockLevel::HalfHours << "□";
    // The blank reads ふん for each face, also where the answer itself would end in ぷん.
    QTest::newRow("grade 1, minutes") << 1 << TClockLevel::Minutes << QStringLiteral("□じ□ふん");
    QTest::newRow("grade 2, five minutes")
        << 2 << TClockLevel::FiveMinutes << QStringLiteral("□時□分");
    QTest::newRow("grade 3, the hour") << 3 << TClockLevel::Hours << QStringLiteral("□時");
}

// What the pupil writes under a face is heard after the face, as the sheet shows it.
void TestClockProblems::aFaceToReadIsHeardWithItsBlank()
{
    QFETCH(int, grade);
    QFETCH(TClockLevel, level);
    QFETCH(QString, blank);

    TClockChoices choices;
    choices.Grade = grade;
    choices.Level = level;
    // One seed is enough, because the expected blank is the same for all faces of a row.
    const std::vector<TProblem> problems = ReadingProblems(choices, 5);
    QCOMPARE(int(problems.size()), ClockFacesOnASheet);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const TProblem& problem = problems[i];
        // The whole string is compared, so a change in spacing, numbering or punctuation fails
        // here too.
        QCOMPARE(SpokenName(problem, int(i) + 1),
            QStringLiteral("(%1) ").arg(i + 1) + FaceDescription(problem.Faces[0])
                + QStringLiteral("、") + blank);
    }
}

void TestClockProblems::timeUnitAnswersAgreeWithACountOfSeconds_data()
{
    QTest::addColumn<TTimeUnits>("units");
    QTest::addColumn<QStringList>("allowed");
    QTest::newRow("分と秒") << TTimeUnits::MinutesSeconds << QStringList { "分", "秒" };
    QTest::newRow("時間と分") << TTimeUnits::HoursMinutes << QStringList { "時間", "分" };
    // The list sets which units may appear; it does not demand that each of them does.
    QTest::newRow("りょうほう") << TTimeUnits::Both << QStringList { "時間", "分", "秒" };
}

// Each side of 「80秒＝□分□秒」 counted in seconds, the key's numbers in its boxes.
void TestClockProblems::timeUnitAnswersAgreeWithACountOfSeconds()
{
    QFETCH(TTimeUnits, units);
    QFETCH(QStringList, allowed);
    static const QHash<QString, int> seconds { { QStringLiteral("時間"), 3600 },
        { QStringLiteral("分"), 60 }, { QStringLiteral("秒"), 1 } };
    static const QRegularExpression part(QStringLiteral("(\\d+|□)(時間|分|秒)"));
    // Adds up one side in seconds, or gives -1 if it is not made wholly of number and unit pairs.
    // Each box takes the next number out of fill, and the units found are appended to unitsMet.
    const auto count = [](const QString& side, QStringList& fill, QStringList& unitsMet) {
        int total = 0;
        int at = 0;
        for (auto match = part.globalMatch(side); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            // globalMatch skips text that does not fit, so a match must begin where the last one
            // ended; otherwise a stray character would go unnoticed.
            if (m.capturedStart() != at)
                return -1;
            at = m.capturedEnd();
            QString number = m.captured(1);
            if (number == QStringLiteral("□")) {
                if (fill.isEmpty())
                    return -1;
                number = fill.takeFirst();
            }
            unitsMet << m.captured(2);
            total += number.toInt() * seconds.value(m.captured(2));
        }
        // Text left after the last match also gives -1.
        return at == side.size() ? total : -1;
    };
    for (int seed = 0; seed < SeedsPerSetting; ++seed) {
        const std::vector<TProblem> problems = TimeUnitProblems(units, seed);
        QCOMPARE(int(problems.size()), TimeUnitProblemsOnASheet);
        QSet<QString> texts;
        for (const TProblem& problem : problems) {
            texts.insert(problem.Text);
            const QStringList sides = problem.Text.split(QStringLiteral("＝"));
            QCOMPARE(sides.size(), 2);
            QVERIFY2(
                !sides[0].contains(QStringLiteral("□")) && sides[1].contains(QStringLiteral("□")),
                qPrintable(problem.Text));
            // A copy, because count removes the numbers it uses and AnswerParts is needed again
            // below.
            QStringList fill = problem.AnswerParts;
            QStringList unitsMet;
            // The left side has no boxes, so fill reaches the right side whole. For 80秒＝□分□秒 with
            // 1 and 20, the left is 80 and the right 60 + 20.
            const int left = count(sides[0], fill, unitsMet);
            const int right = count(sides[1], fill, unitsMet);
            // Requiring a positive left keeps two failed counts of -1 from passing as equal, and
            // an empty fill shows that the key has no number too many.
            QVERIFY2(left > 0 && fill.isEmpty(), qPrintable(problem.Text));
            QCOMPARE(right, left);
            for (const QString& unit : unitsMet)
                QVERIFY2(allowed.contains(unit), qPrintable(problem.Text));
            // Two boxes take the larger unit and what is left, less than one of it.
            if (problem.AnswerParts.size() == 2) {
                QVERIFY(problem.AnswerParts[0].toInt() >= 1);
                // The bound is 60 for either pair, since an hour has 60 minutes and a minute 60
                // seconds.
                QVERIFY(problem.AnswerParts[1].toInt() < 60);
            }
            // With no numbers to hand out, a box still standing in the answer makes the count -1.
            QStringList none;
            QStringList answerUnits;
            QCOMPARE(count(problem.Answer, none, answerUnits), left);
        }
        QCOMPARE(texts.size(), TimeUnitProblemsOnASheet);
    }
}

// Makes a main without an application object, which suffices while the tests only compute values;
// one that needs an event loop or a GUI would need another macro. The moc output is included last
// because the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestClockProblems)
#include "tst_clockproblems.moc"
