#pragma once

#include "Volume.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The kinds of problem a sheet can hold: the tall measuring cup in cc with its settings panel,
// and the containers Japanese schools teach volume with, answered in L, dL and mL.

enum class TProblemKind {
    MeasuringCupCc, // the tall cups of the settings panel
    LitreMasu, // 1Lます, answered in L and dL
    DecilitreMasu, // 1dLます, answered in dL and mL
    LitreMeasuringCup, // the 1 L measuring cup, answered in mL
    LitreMasuDecimal, // 1Lます, answered in L with one decimal
    Conversion, // 1L3dL ＝ □dL
    Calculation, // 2L5dL ＋ 1L8dL ＝ □L□dL
    WordProblems, // a kettle, a bottle, a water tank: しき and こたえ
    Comparison, // 13dL ○ 1L2dL
    LitreAndDecilitreMasu, // full 1Lます and 1dLます side by side, answered in L and dL
    DecilitreMasuDecimal, // 1dLます, answered in dL with one decimal
    ClockReading, // faces to read: 9じ40ぷん
    ClockDrawing, // faces to draw the hands on
    ElapsedTime, // 時こくと時間: 20分後, 何分, 午前 から 午後 まで
    TimeUnits, // 80秒＝□分□秒
};

// The containers of the school kinds.
enum class TContainerKind { LitreMasu, DecilitreMasu, LitreMeasuringCup };

// How the numbers beside a container's marks read: the fill's own unit times a factor ("2", "4"
// for the 1Lます in dL, "20", "40" for the 1dLます in mL), or tenths of the whole container
// ("0.5", "1"), as grade 3 reads a 1dLます in dL.
enum class TMarkReading { Units, Tenths };

// What a school kind is: its containers, the unit its amounts are counted in (the amounts of a
// sheet are whole numbers of that unit), its range and steps, and how an amount is written.
// Amounts are shown by full containers of the first kind, then either one part-full container
// of that kind, or full containers of the smaller kind (RestAmount > 0): 2L3dL as two 1Lます and
// three 1dLます, counted rather than read.
struct TSchoolKind
{
    TProblemKind Kind;
    const char* MenuItem; // in the menu 問題
    const char* Name; // of the problem, in the summary line and for a screen reader
    TContainerKind Container;
    int ContainerAmount; // what one full container holds, in amount units
    int MaxContainers;
    int Unit; // the amount unit in mL: 100 for dL, 10 for 10 mL, 1 for mL
    std::array<int, 3> Steps; // the steps offered, in amount units; 0: none
    int DefaultLowerEnd;
    int DefaultUpperEnd;
    int Minimum; // the range's limits
    int Maximum;
    bool MarksNumberedByDefault;
    bool MarksCanBeNumbered; // the teacher may turn the numbers of the marks on or off
    const char* UnitsText; // the summary line's last piece
    Volume::TForm AnswerForm; // how an answer is written: 2L4dL, 3dL90mL, 370mL, 2.4L
    TContainerKind RestContainer; // counts, full, what is left under a full Container
    int RestAmount; // what one full RestContainer holds, in amount units; 0: no such container
    TMarkReading MarkReading; // how the numbers of a part-full container's marks read
};

// In the order of the menu, after the measuring cup in cc.
// A sheet number names a kind by its row here: a new kind is added at the end.
extern const std::array<TSchoolKind, 6> SchoolKinds;

// The school kind `kind`, or null for the measuring cup in cc.
const TSchoolKind* SchoolKindOf(TProblemKind kind);

// One container of a problem: what it is, what it holds when full and how full it is, both in
// the kind's amount units.
struct TContainerFill
{
    TContainerKind Container;
    int Holds;
    int Fill;
    bool Full() const { return Fill == Holds; }
};

// The containers that show `amount`, left to right: as many full ones of the kind's container as
// it holds whole, then one partly filled unless nothing is left, or as many full ones of the
// smaller container as the rest needs; at least one container (an empty one for 0).
std::vector<TContainerFill> ContainersOf(const TSchoolKind& kind, int amount);
// The fill of each of those containers, in amount units.
std::vector<int> ContainerFills(const TSchoolKind& kind, int amount);

// What a container is called on a sheet and by a screen reader: "1Lます".
QString ContainerName(TContainerKind container);

// The units of an answer, larger first: {"L", "dL"}, {"dL", "mL"}, {"mL"} or {"L"}.
QStringList AnswerUnits(const TSchoolKind& kind);
// The numbers a pupil writes before each of those units: "2", "0" for 2 L answered in L and
// dL; "2.4" for 24 dL answered in L.
QStringList AnswerParts(const TSchoolKind& kind, int amount);
// An amount as a teacher writes it: "2L4dL", "3dL90mL", "370mL", "2.4L"; a part that is zero
// is left out ("4dL", "2L").
QString AmountText(const TSchoolKind& kind, int amount);
// Why a school sheet's step and range cannot be drawn from, in the teacher's words, or an empty
// text when they can: the range within the kind's limits, its ends on the step and six different
// amounts between them. The step is one the kind offers.
QString SchoolRangeProblem(const TSchoolKind& kind, int step, int lowerEnd, int upperEnd);

// The answer blank of a school sheet whose answers are written in `units`: a part four cells
// wide before a unit that stands alone, two cells before each of two units.
QString BlankCaption(const QStringList& units);

// What a screen reader hears for one problem: "1Lます 3こ", "1Lます 2こ、1dLます 3こ".
QString ProblemDescription(const TSchoolKind& kind, int amount);
