#pragma once

#include "KindTable.h"
#include "Sheet.h"

// A sheet of a kind's own settings, as the window first shows it, drawn from `seed`.
inline TSheet KindSheet(TProblemKind kind, int seed)
{
    TSheet sheet;
    sheet.Settings = KindRowOf(kind).Defaults();
    sheet.Seed = seed;
    return sheet;
}
