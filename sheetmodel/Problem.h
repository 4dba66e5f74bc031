#pragma once

#include "ClockTime.h"

#include <QString>
#include <QStringList>
#include <vector>

// One problem of a sheet as a value: what it shows, where the pupil writes and what goes there.
// A sheet's problems are numbered in reading order, (1) top left first.
struct TProblem
{
    // What the problem shows, with a blank where the pupil writes: □ for a number, ○ for a sign
    // (「1L3dL ＝ □dL」, 「13dL ○ 1L2dL」); a word problem's sentences; for a reading problem
    // what the containers show (「1Lます 3こ」).
    QString Text;
    // What the key writes in each blank of the text, in order: {"13"}, {"＞"}; a reading
    // problem's parts before each unit of its answer blank.
    QStringList AnswerParts;
    // The units after the answer blank of a reading problem, larger first.
    QStringList BlankUnits;
    // A word problem's 式, 「1L5dL＋2L3dL＝3L8dL」; empty for the other kinds.
    QString Expression;
    // The answer as the list and a screen reader give it: 「13dL」, 「＞」, 「3L8dL」.
    QString Answer;
    // Where the problem stands among the sheet's containers or places, 0 first.
    int Place = 0;
    // The clock faces a problem shows, left to right; none for the other kinds.
    std::vector<TClockTime> Faces;
    // What a screen reader hears after the text: the faces that a problem in words shows, the
    // blank under a face to read.
    QString Heard;
};

// The number of a problem as a sheet of written problems prints it: "(3)".
QString ProblemNumberText(int number);
// The number of a problem as a sheet of containers prints it, 1 … 20: "③".
QString CircledNumberText(int number);

// What a screen reader hears of problem `number` (from 1): its number and text.
QString SpokenName(const TProblem& problem, int number);
// And, while the key shows, its answer: 「こたえ 13dL」, or 「しき … こたえ …」.
QString SpokenAnswer(const TProblem& problem);

// Everything a sheet writes, from one call to the model (SheetTextsOf): the instruction line,
// the summary line, the number (empty for a sheet that has none) and the problems in the order
// of their numbers.
struct TSheetTexts
{
    QString Question;
    QString Summary;
    QString Number;
    std::vector<TProblem> Problems;
};
