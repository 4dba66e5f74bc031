#pragma once

#include <QFont>

// The sheet's fixed-pitch face at `pixelSize` pixels, in which a full-width character is exactly
// two half-width ones wide: the answer blanks and the range label are measured in those cells.
QFont SheetFont(int pixelSize, bool underline = false);
