#pragma once

#include <QString>
#include <optional>

// A sheet saved as a PDF file without the window shown: for a teacher who prepares sheets in a
// batch, and for comparing another build of the program with this one. The window, never shown,
// opens the sheet as シート番号から開く opens it (or starts as it always starts), turns the key on
// as the menu does and saves as PDFに保存 saves.
struct TSheetPdfFile
{
    QString Path;
    // The sheet printed with this number; none: a new sheet, as the window starts with.
    std::optional<QString> Number;
    bool AnswerKey = false;
};

// Writes `file` whole or not at all: a file already at its path stays as it was on a failure.
// Throws EToolkitError with the reason in the program's words: a number that is not valid, the
// faces missing, a file that cannot be written.
void SaveSheetPdfFile(const TSheetPdfFile& file);
