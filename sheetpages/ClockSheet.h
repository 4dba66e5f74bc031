#pragma once

#include "ClockFace.h"
#include "ClockProblems.h"

#include <QRect>
#include <vector>

class QPainter;

// The problems of the clock kinds drawn on the sheet, every problem numbered in reading order,
// (1) at the top left, then across.
//
// Faces: six faces in two rows of three, each with what goes under it: the answer blank of a
// face to read (「　じ　ふん」, its boxes before the units), which the key fills with the time as
// the grade writes it, or the time a pupil draws the hands for, whose key draws them in red.
//
// Times: 時こくと時間, a face with a length of time, two faces with the minutes between them,
// a face with a time before it, then three problems in words, each with its こたえ box and, for a
// story, its しき box.
class TClockSheet
{
public:
    // Where the problems stand on the sheet: below the question and the window's button row,
    // above the footer (as the written problems do).
    static constexpr QRect Area { 0, 72, 1028, 640 };

    struct TLook
    {
        bool AnswerKey = false;
        bool BlackAndWhite = false;
        bool HelperNumbers = false;
        // A face to read shows both hands; a face to draw on none, or its short hand.
        TClockFace::THands PupilHands = TClockFace::THands::Both;
        // Under a face to read stands its blank; under a face to draw on, its time.
        bool ReadTheFaces = true;
    };

    static void PaintFaces(QPainter& painter, const QRect& area,
        const std::vector<TProblem>& problems, const TLook& look);
    static void PaintTimes(QPainter& painter, const QRect& area,
        const std::vector<TProblem>& problems, const TLook& look);

    // Where problem `index` (from 0) stands in `area`, on a sheet of faces or of times.
    static QRect FaceCell(const QRect& area, int index);
    static QRect TimeCell(const QRect& area, int index);
    // Where face `face` of problem `index` is drawn.
    static QRect FaceRect(const QRect& area, int index);
    static QRect TimeFaceRect(const QRect& area, int index, int face);
};
