#pragma once

#include "Sheet.h"

#include <QString>

// Sheet numbers that the tests write themselves in the layout of version 1 (see SheetNumber.cpp),
// so that they can present codes that SheetNumber never writes: settings the panel cannot show,
// a version or a setting outside its table, an end written in a way of its own.

// The codes of a version-1 payload, whether they make sense or not; by default those of the
// start-up sheet (200 cc, 中, ミリリットル, 20 to 200 by 20) drawn at noon.
struct TNumberCodes
{
    int Version = 1;
    int Capacity = 1; // rows of 100, 200, 500, 1000 cc
    int Density = 1; // 疎, 中, 密
    int Unit = 0; // ミリリットル, cc
    int Step = 4; // rows of 1, 2, 5, 10, 20, 50, 100
    int Seed = 43'200'000;
    quint64 LowerEnd = 0; // offset codes: whole steps zigzagged and doubled, else plus one
    quint64 UpperEnd = 0;
};

// The symbols of the payload, without the check.
QString PayloadOf(const TNumberCodes& codes);

// The payload followed by its check: Σ (i + 1) · symbol i mod 1021, as two symbols.
QString WithCheck(const QString& payload);

// The number of any settings and seed, in groups of four as the program writes them, whether
// the program would number that sheet or not.
QString CraftedNumber(const TSheetSettings& settings, int seed);

// The number of any school-kind settings and seed in the layout of version 2 (the kind's row, the
// step's row among the kind's steps, the numbered marks, the seed, the ends as offsets from the
// kind's defaults), whether the program would number that sheet or not. The kind must be a
// school kind and the step one it offers.
QString CraftedSchoolNumber(const TSheetSettings& settings, int seed);
