#pragma once

#include "Sheet.h"

#include <QStringList>

class QPainter;

// A page of a class set's answer list, drawn at the sheet's size in the sheet's face: the title
// with the places of the sheets it lists and their settings' summary line, then a row for each
// sheet with its place in the set, its sheet number and the answers of its problems in the order
// of their numbers, six a line, and the program's name in the footer as on a sheet.
namespace AnswerListPage {

// Draws `list` from the painter's origin at the sheet's size (TSheetShape::ScreenSize), on
// white; leaves the painter's pen and font changed.
void Paint(QPainter& painter, const TAnswerList& list);

// The texts of the row of `sheet`, the `place`-th of its set: the place, the sheet number
// ("－" for a sheet that has none) and the answers in the order of the problems' numbers; a
// cup's in the unit of the summary line, the others as a teacher writes them ("2L4dL").
QStringList RowTexts(const TSheet& sheet, int place);

} // namespace AnswerListPage
