#pragma once

#include <array>

// The choices of the clock kinds, as 問題の設定 sets them. Each kind reads the fields its row
// offers and keeps the others at their defaults.

// How finely a face's time is read: the hour, the hour or half past, five minutes, one minute.
enum class TClockLevel { Hours, HalfHours, FiveMinutes, Minutes };
constexpr std::array<const char*, 4> ClockLevelNames { "なんじ", "なんじはん", "5分ごと",
    "1分ごと" };

// Which units 時間の たんい changes between.
enum class TTimeUnits { MinutesSeconds, HoursMinutes, Both };
constexpr std::array<const char*, 3> TimeUnitsNames { "分と秒", "時間と分", "りょうほう" };

constexpr int FirstClockGrade = 1;
constexpr int LastClockGrade = 3;

struct TClockChoices
{
    TClockLevel Level = TClockLevel::Hours;
    int Grade = 1; // whose writing the times are in: 1 in hiragana, 2 and 3 in kanji
    bool HelperNumbers = false; // 5, 10, … 55 outside the face
    bool ShortHandDrawn = false; // a face to draw on has its short hand already
    TTimeUnits TimeUnits = TTimeUnits::MinutesSeconds;

    friend constexpr bool operator==(const TClockChoices& a, const TClockChoices& b)
    {
        return a.Level == b.Level && a.Grade == b.Grade && a.HelperNumbers == b.HelperNumbers
            && a.ShortHandDrawn == b.ShortHandDrawn && a.TimeUnits == b.TimeUnits;
    }
    friend constexpr bool operator!=(const TClockChoices& a, const TClockChoices& b)
    {
        return !(a == b);
    }
};
