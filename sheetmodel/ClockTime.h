#pragma once

#include <QString>

// A time of day to the minute, and how the clock lessons of grades 1 to 3 write times and
// lengths of time: 「9じ40ぷん」 in grade 1's hiragana, 「9時40分」 from grade 2, 「午後2時」,
// 「1時間20分」, 「1分20秒」.

constexpr int MinutesPerHour = 60;
constexpr int HoursPerDay = 24;
constexpr int MinutesPerDay = MinutesPerHour * HoursPerDay;
constexpr int SecondsPerMinute = 60;
constexpr int HoursOnTheDial = 12;

struct TClockTime
{
    int Hour = 0; // 0 … 23
    int Minute = 0; // 0 … 59

    // Minutes since midnight; a count of any size comes back into one day.
    constexpr int MinutesOfDay() const { return Hour * MinutesPerHour + Minute; }
    static constexpr TClockTime FromMinutes(int minutes)
    {
        const int inDay = ((minutes % MinutesPerDay) + MinutesPerDay) % MinutesPerDay;
        return { inDay / MinutesPerHour, inDay % MinutesPerHour };
    }
    // The hour the short hand points at, 1 … 12.
    constexpr int DialHour() const
    {
        const int hour = Hour % HoursOnTheDial;
        return hour == 0 ? HoursOnTheDial : hour;
    }

    friend constexpr bool operator==(const TClockTime& a, const TClockTime& b)
    {
        return a.Hour == b.Hour && a.Minute == b.Minute;
    }
    friend constexpr bool operator!=(const TClockTime& a, const TClockTime& b) { return !(a == b); }
};

// How minutes are read after a number, by its last digit as it is spoken: 1ぷん, 2ふん, 3ぷん,
// 4ふん, 5ふん, 6ぷん, 7ふん, 8ぷん, 9ふん, 10ぷん.
QString MinuteKana(int minutes);

// A time as the dial shows it, hour 1 … 12, in the writing of `grade`: 「9じ40ぷん」, 「9じ」 in
// grade 1, 「9時40分」, 「9時」 from grade 2; a minute that is zero is left out.
QString DialTimeText(TClockTime time, int grade);
// The same in grade 1, with half past written as the first lesson writes it: 「9じはん」.
QString DialTimeWithHalfText(TClockTime time);
// A time of day with 午前 or 午後 (grade 2 on): 「午前9時40分」, 「午後2時」; noon is 午後0時.
QString DayTimeText(TClockTime time);
// A length of time in hours and minutes: 「1時間20分」, 「40分」, 「2時間」.
QString DurationText(int minutes);
// A length of time in minutes and seconds: 「1分20秒」, 「45秒」, 「3分」.
QString MinutesSecondsText(int seconds);
