#pragma once

#include "Problem.h"
#include "SchoolCell.h"
#include "Sheet.h"
#include "SheetShape.h"

#include <QFont>
#include <QRect>
#include <array>
#include <vector>

class QPainter;

// One text of a sheet where it stands: its face, and a place as wide and high as the text, as a
// label sized to its text takes it.
struct TPlacedText
{
    QString Text;
    QFont Font;
    QRect Place;
    bool Red = false; // the key's marks
    bool Shown = true;
};

// What draws a sheet's problems in the window: its measuring cups, its school containers' cells,
// or the area of the written problems. The kind's layout says which when it plans the sheet.
enum class TProblemsShownBy {
    Cups,
    SchoolCells,
    WrittenProblems,
};

// What one page of a sheet shows and where, worked out once from the sheet value: the question
// with its reading aid, the date-and-name line, the problems' places and answer blanks as the
// kind's layout puts them, the key's marks and the footer. The window's sheet places its labels,
// cups and cells by it, and a page paints it (PaintSheetPlan), so that what prints is what the
// teacher sees.
struct TSheetPlan
{
    TSheet Sheet;
    bool AnswerKey = false;
    bool BlackAndWhite = false;
    TSheetShape Shape;
    TSheetTexts Texts; // what the model wrote of the sheet

    TPlacedText Question;
    TPlacedText Reading; // the reading above the question's kanji
    QString ReadKanji; // that kanji
    TPlacedText DateAndName;
    TPlacedText KeyMark; // 「こたえ」
    TPlacedText ProjectName;
    TPlacedText Summary;
    TPlacedText Number;
    // By the place of the cup or cell the blank belongs to; each answer's parts in the key,
    // larger unit first.
    std::array<TPlacedText, SheetCups> Blanks;
    std::array<std::array<TPlacedText, 2>, SheetCups> KeyParts;
    // Where each cup or school cell stands, and the frames around a school sheet's problems.
    std::array<QRect, SheetCups> ProblemPlaces {};
    std::vector<QRect> Frames;
    TSchoolCellLook CellLook; // of a school sheet's cells
    const TSchoolKind* Containers = nullptr; // in a school sheet's cells; none for the others
    // What a screen reader hears of each blank, by its place: the units it asks for, and the
    // answer with them.
    std::array<QString, SheetCups> SpokenUnits;
    std::array<QString, SheetCups> SpokenAnswers;
    // How the kind's layout draws its problems (SheetPainting.h), and what draws them in the
    // window.
    void (*PaintProblems)(QPainter& painter, const TSheetPlan& plan) = nullptr;
    TProblemsShownBy ShownBy = TProblemsShownBy::Cups;

    // The problem drawn in the cup or cell at `place`; none for a place the sheet leaves empty.
    const TProblem* ProblemAt(int place) const;
};

// The plan of `sheet` laid out at `shape`, as its key or not, its water in colour or for a
// black-and-white printer.
TSheetPlan PlanSheet(const TSheet& sheet, bool answerKey, bool blackAndWhite,
    const TSheetShape& shape = TSheetShape());

// The text of the date-and-name line, the same on every sheet.
QString DateAndNameText();
