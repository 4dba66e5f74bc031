#pragma once

#include "Problem.h"
#include "Sheet.h"

// Everything `sheet` writes, as its kind writes it: the question, the summary line, the number
// and each problem's text, blanks and answer. The views draw what it returns.
TSheetTexts SheetTextsOf(const TSheet& sheet);
