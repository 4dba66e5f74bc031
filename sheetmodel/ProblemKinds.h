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
};

// The containers of the school kinds.
enum class TContainerKind { LitreMasu, DecilitreMasu, LitreMeasuringCup };

// What a school kind is: its containers, the unit its amounts are counted in (the amounts of a
// sheet are whole numbers of that unit), its range and steps, and how an amount is written.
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
};

// In the order of the menu, after the measuring cup in cc.
extern const std::array<TSchoolKind, 4> SchoolKinds;

// The school kind `kind`, or null for the measuring cup in cc.
const TSchoolKind* SchoolKindOf(TProblemKind kind);

// The fill of each container that shows `amount`: as many full ones as it holds whole, then one
// partly filled unless nothing is left; at least one container (empty for 0).
std::vector<int> ContainerFills(const TSchoolKind& kind, int amount);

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

// What a screen reader hears for one problem: "1Lます 3こ".
QString ProblemDescription(const TSchoolKind& kind, int amount);
