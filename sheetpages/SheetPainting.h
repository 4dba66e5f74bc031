#pragma once

#include "Sheet.h"
#include "SheetShape.h"

#include <QRect>
#include <vector>

class QPainter;
struct TPlacedText;
struct TSheetPlan;

// Draws `plan` from the painter's origin at its shape's size, in sheet pixels, on white: what the
// window's sheet shows of it, pixel for pixel, without any widget.
void PaintSheetPlan(QPainter& painter, const TSheetPlan& plan);

// Draws `page` (a sheet, its key or a page of an answer list) laid out at `shape` from the
// painter's origin, in sheet pixels.
void PaintSheetPage(QPainter& painter, const TSheetPage& page, const TSheetShape& shape);

// How each layout draws its problems where its plan puts them: the cups, the school
// containers' cells, or the written problems in their area.
void PaintCups(QPainter& painter, const TSheetPlan& plan);
void PaintSchoolCells(QPainter& painter, const TSheetPlan& plan);
void PaintWrittenProblems(QPainter& painter, const TSheetPlan& plan);

// The steps a sheet and the window's sheet share.
// The frames of a school sheet's problems, under everything else the sheet draws.
void PaintProblemFrames(QPainter& painter, const std::vector<QRect>& frames);
// A text as a label shows it: from its place's left, centred in its height.
void PaintPlacedText(QPainter& painter, const TPlacedText& text);
