/*
 * Turns clock times and lengths of time into Japanese text, hiragana for grade 1 and kanji from
 * grade 2. Each function works from its arguments alone, and the kanji times of the dial and of
 * the day share one helper that drops a zero minute.
 */
#include "ClockTime.h"

#include <array>

namespace {

// By the last digit, 0 first: 10ぷん, 1ぷん, 2ふん, …
constexpr std::array<bool, 10> ReadAsPun { true, true, false, true, false, false, true, false, true,
    false };

// The hour and minutes after it in grade 2's kanji: 「9時40分」, 「9時」.
QString KanjiTime(int hour, int minute)
{
    if (minute == 0)
        return QStringLiteral("%1時").arg(hour);
    return QStringLiteral("%1時%2分").arg(hour).arg(minute);
}

} // namespace

QString MinuteKana(int minutes)
{
    // The remainder is the index, so minutes must not be negative: 40 looks up entry 0 and reads
    // ぷん.
    return ReadAsPun[std::size_t(minutes % 10)] ? QStringLiteral("ぷん") : QStringLiteral("ふん");
}

QString DialTimeText(TClockTime time, int grade)
{
    if (grade >= 2)
        return KanjiTime(time.DialHour(), time.Minute);
    if (time.Minute == 0)
        return QStringLiteral("%1じ").arg(time.DialHour());
    return QStringLiteral("%1じ%2%3")
        .arg(time.DialHour())
        .arg(time.Minute)
        .arg(MinuteKana(time.Minute));
}

QString DialTimeWithHalfText(TClockTime time)
{
    if (time.Minute == MinutesPerHour / 2)
        return QStringLiteral("%1じはん").arg(time.DialHour());
    return DialTimeText(time, 1);
}

QString DayTimeText(TClockTime time)
{
    const bool afternoon = time.Hour >= HoursOnTheDial;
    // The hour is taken modulo 12 instead of through DialHour, so 12:00 gives 午後0時 where the dial
    // says 12.
    return (afternoon ? QStringLiteral("午後") : QStringLiteral("午前"))
        + KanjiTime(time.Hour % HoursOnTheDial, time.Minute);
}

QString DurationText(int minutes)
{
    const int hours = minutes / MinutesPerHour;
    const int rest = minutes % MinutesPerHour;
    QString text;
    if (hours > 0)
        text += QStringLiteral("%1時間").arg(hours);
    // A zero rest is dropped only beside an hour: 120 gives 2時間, but 0 still gives 0分, not an
    // empty text.
    if (rest > 0 || hours == 0)
        text += QStringLiteral("%1分").arg(rest);
    return text;
}

QString MinutesSecondsText(int seconds)
{
    const int minutes = seconds / SecondsPerMinute;
    const int rest = seconds % SecondsPerMinute;
    QString text;
    if (minutes > 0)
        text += QStringLiteral("%1分").arg(minutes);
    if (rest > 0 || minutes == 0)
        text += QStringLiteral("%1秒").arg(rest);
    return text;
}
