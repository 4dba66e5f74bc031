#include "ClockProblems.h"

#include "PairedAmounts.h"

#include <QStringList>

namespace {

constexpr int HalfHour = MinutesPerHour / 2;
constexpr int FiveMinutes = 5;
// Half past stands on this many of a sheet's six faces at the level of the half hour, the hour
// on the others.
constexpr int HalfPastFaces = 4;

// The minutes a face at `level` can show past its hour.
std::vector<int> MinutesAt(TClockLevel level)
{
    std::vector<int> minutes;
    for (int minute = 0; minute < MinutesPerHour; ++minute) {
        const bool onFive = minute % FiveMinutes == 0;
        switch (level) {
        case TClockLevel::Hours:
            if (minute == 0)
                minutes.push_back(minute);
            break;
        case TClockLevel::HalfHours:
            if (minute % HalfHour == 0)
                minutes.push_back(minute);
            break;
        case TClockLevel::FiveMinutes:
            if (onFive && minute != 0)
                minutes.push_back(minute);
            break;
        case TClockLevel::Minutes:
            if (!onFive)
                minutes.push_back(minute);
            break;
        }
    }
    return minutes;
}

// Every dial time with one of `minutes`, hour 1 … 12.
std::vector<TClockTime> DialTimesWith(const std::vector<int>& minutes)
{
    std::vector<TClockTime> times;
    for (int hour = 1; hour <= HoursOnTheDial; ++hour) {
        for (int minute : minutes)
            times.push_back({ hour, minute });
    }
    return times;
}

TClockTime PickTime(
    TRandomGenerator& random, const std::vector<TClockTime>& times, std::vector<qint64>& taken)
{
    return times[std::size_t(PickUntaken(random, qint64(times.size()), taken))];
}

QString HandPosition(int numeral, bool between)
{
    const int next = numeral % HoursOnTheDial + 1;
    if (between)
        return QStringLiteral("%1と %2の あいだ").arg(numeral).arg(next);
    return QString::number(numeral);
}

QString BlankTimeUnit(int grade, bool minutes)
{
    if (grade >= 2)
        return minutes ? QStringLiteral("分") : QStringLiteral("時");
    return minutes ? QStringLiteral("ふん") : QStringLiteral("じ");
}

TProblem ReadingProblem(TClockTime time, const TClockChoices& choices)
{
    TProblem problem;
    problem.Faces = { time };
    problem.Text = FaceDescription(time);
    const bool halfInKana = choices.Level == TClockLevel::HalfHours && choices.Grade < 2;
    problem.Answer = halfInKana ? DialTimeWithHalfText(time) : DialTimeText(time, choices.Grade);
    if (halfInKana) {
        problem.AnswerParts = QStringList { problem.Answer };
    } else if (choices.Level == TClockLevel::Hours) {
        problem.AnswerParts = QStringList { QString::number(time.DialHour()) };
        problem.BlankUnits = QStringList { BlankTimeUnit(choices.Grade, false) };
    } else {
        problem.AnswerParts
            = QStringList { QString::number(time.DialHour()), QString::number(time.Minute) };
        problem.BlankUnits = QStringList { BlankTimeUnit(choices.Grade, false),
            BlankTimeUnit(choices.Grade, true) };
    }
    // The blank is heard after the face as the sheet shows it: 「□じ□ふん」, 「□」 for a time
    // written out.
    problem.Heard = problem.BlankUnits.isEmpty() ? QStringLiteral("□") : QString();
    for (const QString& unit : problem.BlankUnits)
        problem.Heard += u'□' + unit;
    return problem;
}

bool KnownGrade(int grade)
{
    return grade >= FirstClockGrade && grade <= LastClockGrade;
}

// 時こくと時間.

enum class TAsked { After, Before, Between, MorningToAfternoon, StoryAfter, StoryBetween };
constexpr std::array<TAsked, ElapsedTimeProblemsOnASheet> AskedInOrder { TAsked::After,
    TAsked::Between, TAsked::Before, TAsked::MorningToAfternoon, TAsked::StoryAfter,
    TAsked::StoryBetween };

// A length of time from a start: both on the five minutes, the length 5 … 50 minutes. In grade 2
// the end stays within the start's hour; in grade 3 it lies in the next.
struct TSpan
{
    TClockTime Start;
    int Minutes;
    TClockTime End() const { return TClockTime::FromMinutes(Start.MinutesOfDay() + Minutes); }
};

constexpr int LongestSpan = 50;

// Every span from a start in the hours `firstHour` … `lastHour` that crosses the hour on the
// clock or does not, as `crosses` says.
std::vector<TSpan> SpansOf(int firstHour, int lastHour, bool crosses)
{
    std::vector<TSpan> spans;
    for (int hour = firstHour; hour <= lastHour; ++hour) {
        for (int minute = 0; minute < MinutesPerHour; minute += FiveMinutes) {
            for (int length = FiveMinutes; length <= LongestSpan; length += FiveMinutes) {
                const int end = minute + length;
                // An end on the hour itself (9時40分 to 10時) is left to grade 3.
                const bool crossing = end >= MinutesPerHour;
                if (crossing == crosses)
                    spans.push_back({ { hour, minute }, length });
            }
        }
    }
    return spans;
}

TSpan PickSpan(TRandomGenerator& random, const std::vector<TSpan>& spans)
{
    return spans[std::size_t(random.Random(qint64(spans.size())))];
}

// The dial's times a span is asked about start at 1 … 11 o'clock, so that no answer is 0時 or
// 13時.
constexpr int FirstDialHour = 1;
constexpr int LastDialHour = 10;

TProblem AfterProblem(const TSpan& span)
{
    TProblem problem;
    problem.Faces = { span.Start };
    problem.Heard = QStringLiteral("とけい ") + FaceDescription(span.Start);
    problem.Text = QStringLiteral("%1分後の 時こくは 何時何分ですか。").arg(span.Minutes);
    problem.Answer = DialTimeText(span.End(), 2);
    problem.AnswerParts = QStringList { problem.Answer };
    return problem;
}

// Asked backwards: the face shows the span's end.
TProblem BeforeProblem(const TSpan& span)
{
    TProblem problem;
    problem.Faces = { span.End() };
    problem.Heard = QStringLiteral("とけい ") + FaceDescription(span.End());
    problem.Text = QStringLiteral("%1分前の 時こくは 何時何分ですか。").arg(span.Minutes);
    problem.Answer = DialTimeText(span.Start, 2);
    problem.AnswerParts = QStringList { problem.Answer };
    return problem;
}

TProblem BetweenProblem(const TSpan& span)
{
    TProblem problem;
    problem.Faces = { span.Start, span.End() };
    problem.Heard = QStringLiteral("左の とけい %1、右の とけい %2")
                        .arg(FaceDescription(span.Start), FaceDescription(span.End()));
    problem.Text = QStringLiteral("左の 時こくから 右の 時こくまで 何分ですか。");
    problem.Answer = DurationText(span.Minutes);
    problem.AnswerParts = QStringList { problem.Answer };
    return problem;
}

// From a morning time to an afternoon one: whole hours in grade 2 (午前10時 から 午後2時 まで),
// hours and minutes in grade 3.
TProblem MorningToAfternoonProblem(TRandomGenerator& random, int grade)
{
    constexpr int FirstMorningHour = 7;
    constexpr int MorningHours = 5; // 7 … 11
    constexpr int AfternoonHours = 5; // 1 … 5
    const int startHour = FirstMorningHour + int(random.Random(MorningHours));
    const int endHour = HoursOnTheDial + 1 + int(random.Random(AfternoonHours));
    int startMinute = 0;
    int endMinute = 0;
    if (grade >= 3) {
        startMinute = FiveMinutes * int(1 + random.Random(MinutesPerHour / FiveMinutes - 1));
        endMinute = FiveMinutes * int(1 + random.Random(MinutesPerHour / FiveMinutes - 1));
    }
    const TClockTime start { startHour, startMinute };
    const TClockTime end { endHour, endMinute };
    TProblem problem;
    problem.Text = QStringLiteral("%1から %2まで 何時間%3ですか。")
                       .arg(DayTimeText(start), DayTimeText(end),
                           grade >= 3 ? QStringLiteral("何分") : QString());
    problem.Answer = DurationText(end.MinutesOfDay() - start.MinutesOfDay());
    problem.AnswerParts = QStringList { problem.Answer };
    return problem;
}

// A story in words of grades 1 and 2: %1 a pupil, %2 the time of the start, %3 the length (of
// a story after a start) or the time of the end (of one between two times); it starts in the
// morning or the afternoon, at an hour it plausibly does.
struct TStory
{
    const char* Text;
    bool Afternoon;
    int FirstHour;
    int LastHour;
};
constexpr std::array<TStory, 3> StoriesAfter { {
    { "%1は 午前%2に 家を 出て、%3 歩いて 学校に つきました。学校に ついた 時こくは "
      "何時何分ですか。",
        false, 7, 8 },
    { "%1は 午後%2から %3 本を 読みました。読みおわった 時こくは 何時何分ですか。", true, 1, 7 },
    { "%1は 午前%2に 公園に 行き、%3 あそびました。あそびおわった 時こくは 何時何分ですか。", false,
        9, 10 },
} };
constexpr std::array<TStory, 3> StoriesBetween { {
    { "テレビの ばんぐみは 午後%2に はじまって、午後%3に おわります。ばんぐみは 何分間ですか。",
        true, 4, 7 },
    { "%1は 午前%2から 午前%3まで、なわとびを しました。なわとびを したのは 何分間ですか。", false,
        8, 10 },
    { "%1は 午後%2に 公園に 行き、午後%3に 家に 帰りました。公園に いたのは 何分間ですか。", true,
        1, 4 },
} };
constexpr std::array<const char*, 4> Pupils { "ゆいさん", "はるとさん", "さくらさん",
    "こうたさん" };

// A story's text with its placeholders filled in, each by its number whether or not the story
// names the pupil.
QString Told(const TStory& story, const QString& pupil, const QString& start, const QString& third)
{
    return QString::fromUtf8(story.Text)
        .replace(QStringLiteral("%1"), pupil)
        .replace(QStringLiteral("%2"), start)
        .replace(QStringLiteral("%3"), third);
}

template <typename T, std::size_t N>
const T& PickOf(TRandomGenerator& random, const std::array<T, N>& values)
{
    return values[std::size_t(random.Random(qint64(N)))];
}

TProblem StoryAfterProblem(TRandomGenerator& random, bool crosses)
{
    const QString pupil = QString::fromUtf8(PickOf(random, Pupils));
    const TStory& story = PickOf(random, StoriesAfter);
    const TSpan span = PickSpan(random, SpansOf(story.FirstHour, story.LastHour, crosses));
    const QString start = DialTimeText(span.Start, 2);
    const QString length = DurationText(span.Minutes);
    const QString end = DialTimeText(span.End(), 2);
    TProblem problem;
    problem.Text = Told(story, pupil, start, length);
    problem.Answer = (story.Afternoon ? QStringLiteral("午後") : QStringLiteral("午前")) + end;
    problem.Expression = start + QStringLiteral("＋") + length + QStringLiteral("＝") + end;
    problem.AnswerParts = QStringList { problem.Expression, problem.Answer };
    return problem;
}

TProblem StoryBetweenProblem(TRandomGenerator& random, bool crosses)
{
    const QString pupil = QString::fromUtf8(PickOf(random, Pupils));
    const TStory& story = PickOf(random, StoriesBetween);
    const TSpan span = PickSpan(random, SpansOf(story.FirstHour, story.LastHour, crosses));
    const QString start = DialTimeText(span.Start, 2);
    const QString end = DialTimeText(span.End(), 2);
    TProblem problem;
    problem.Text = Told(story, pupil, start, end);
    problem.Answer = DurationText(span.Minutes);
    problem.Expression = end + QStringLiteral("－") + start + QStringLiteral("＝") + problem.Answer;
    problem.AnswerParts = QStringList { problem.Expression, problem.Answer };
    return problem;
}

} // namespace

QString FaceDescription(TClockTime time)
{
    const int longNumeral = time.Minute / FiveMinutes;
    const int beyond = time.Minute % FiveMinutes;
    QString longHand = HandPosition(longNumeral == 0 ? HoursOnTheDial : longNumeral, beyond != 0);
    if (beyond != 0)
        longHand += QStringLiteral("の %1こめの めもり").arg(beyond);
    return QStringLiteral("みじかい はり %1、ながい はり %2")
        .arg(HandPosition(time.DialHour(), time.Minute != 0), longHand);
}

std::vector<TClockTime> FaceTimes(TClockLevel level, int seed)
{
    TRandomGenerator random(TPick::Version2);
    random.Randomize(seed);
    std::vector<TClockTime> faces;
    if (level == TClockLevel::HalfHours) {
        // Half past on most faces, in shuffled places, each hour at most once among either.
        const std::vector<TClockTime> halves = DialTimesWith({ HalfHour });
        const std::vector<TClockTime> hours = DialTimesWith({ 0 });
        std::vector<int> halfPast(ClockFacesOnASheet, 0);
        for (int i = 0; i < HalfPastFaces; ++i)
            halfPast[std::size_t(i)] = 1;
        Shuffle(random, halfPast);
        std::vector<qint64> taken;
        for (int half : halfPast) {
            // Both lists run through the hours in order, so a pick names an hour in either.
            faces.push_back(PickTime(random, half ? halves : hours, taken));
        }
        return faces;
    }
    const std::vector<TClockTime> times = DialTimesWith(MinutesAt(level));
    std::vector<qint64> taken;
    for (int i = 0; i < ClockFacesOnASheet; ++i)
        faces.push_back(PickTime(random, times, taken));
    return faces;
}

std::vector<TProblem> ReadingProblems(const TClockChoices& choices, int seed)
{
    if (!KnownGrade(choices.Grade))
        return {};
    std::vector<TProblem> problems;
    for (TClockTime time : FaceTimes(choices.Level, seed)) {
        problems.push_back(ReadingProblem(time, choices));
        problems.back().Place = int(problems.size()) - 1;
    }
    return problems;
}

std::vector<TProblem> DrawingProblems(const TClockChoices& choices, int seed)
{
    if (!KnownGrade(choices.Grade))
        return {};
    std::vector<TProblem> problems;
    for (TClockTime time : FaceTimes(choices.Level, seed)) {
        TProblem problem;
        problem.Faces = { time };
        const bool halfInKana = choices.Level == TClockLevel::HalfHours && choices.Grade < 2;
        problem.Text = halfInKana ? DialTimeWithHalfText(time) : DialTimeText(time, choices.Grade);
        problem.Answer = problem.Text;
        problem.Place = int(problems.size());
        problems.push_back(problem);
    }
    return problems;
}

std::vector<TProblem> ElapsedTimeProblems(const TClockChoices& choices, int seed)
{
    if (choices.Grade != 2 && choices.Grade != 3)
        return {};
    const bool crosses = choices.Grade >= 3;
    TRandomGenerator random(TPick::Version2);
    random.Randomize(seed);
    const std::vector<TSpan> spans = SpansOf(FirstDialHour, LastDialHour, crosses);
    std::vector<TProblem> problems;
    for (TAsked asked : AskedInOrder) {
        switch (asked) {
        case TAsked::After:
            problems.push_back(AfterProblem(PickSpan(random, spans)));
            break;
        case TAsked::Before:
            problems.push_back(BeforeProblem(PickSpan(random, spans)));
            break;
        case TAsked::Between:
            problems.push_back(BetweenProblem(PickSpan(random, spans)));
            break;
        case TAsked::MorningToAfternoon:
            problems.push_back(MorningToAfternoonProblem(random, choices.Grade));
            break;
        case TAsked::StoryAfter:
            problems.push_back(StoryAfterProblem(random, crosses));
            break;
        case TAsked::StoryBetween:
            problems.push_back(StoryBetweenProblem(random, crosses));
            break;
        }
        problems.back().Place = int(problems.size()) - 1;
    }
    return problems;
}
