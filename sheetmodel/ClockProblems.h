#pragma once

#include "ClockChoices.h"
#include "ClockTime.h"
#include "Problem.h"

#include <array>
#include <vector>

// The clock lessons' problems: faces to read (とけいの よみかた), faces to draw the hands on
// (とけいの はりを かこう), times and lengths of time (時こくと時間), each drawn from a seed.

constexpr int ClockFacesOnASheet = 6;
constexpr int ElapsedTimeProblemsOnASheet = 6;

// What a screen reader hears of a face: 「みじかい はり 9と 10の あいだ、ながい はり 8」, and
// off the numerals 「ながい はり 8と 9の あいだの 2こめの めもり」.
QString FaceDescription(TClockTime time);

// The times of a sheet's faces, all different, at the level: on the hour; on the hour or half
// past, most of them half past; on five minutes other than the hour; on minutes off the five.
std::vector<TClockTime> FaceTimes(TClockLevel level, int seed);

// Each problem's faces (TProblem::Faces) are the time read or drawn, the time a length of time
// starts from, or the two times of a length between them.

// Six faces to read; the blank is 「　じ　ふん」 (「　時　分」 from grade 2), 「　じ」 for the
// hour alone, and the key writes the time as the grade does: 「9じ40ぷん」, 「9じはん」,
// 「9時40分」.
std::vector<TProblem> ReadingProblems(const TClockChoices& choices, int seed);
// Six faces without hands, each with its time written under it as the grade writes it.
std::vector<TProblem> DrawingProblems(const TClockChoices& choices, int seed);

// 時こくと時間 of grade 2 or 3: a time some minutes after a face's, the minutes between two
// faces, a time some minutes before a face's, the hours from 午前 to 午後, then two stories with
// しき and こたえ. Grade 2 stays within an hour on the clock; grade 3 crosses it (9時40分 から
// 10時20分 まで) and asks for 何時間何分. Other grades give none.
std::vector<TProblem> ElapsedTimeProblems(const TClockChoices& choices, int seed);
