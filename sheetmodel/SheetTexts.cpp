#include "SheetTexts.h"

#include "KindTable.h"
#include "SheetNumber.h"
#include "SummaryLine.h"

TSheetTexts SheetTextsOf(const TSheet& sheet)
{
    const TKindRow& row = KindRowOf(sheet.Settings);
    return { QString::fromUtf8(row.Question), row.Summary(sheet.Settings), SheetNumber(sheet),
        row.ProblemsOf(sheet) };
}
