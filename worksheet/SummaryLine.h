#pragma once

#include <QString>

// The texts the settings handlers keep for the footer of the sheet. Each stays empty until its
// setting is first chosen, and is never cleared afterwards.
struct TSummaryTexts
{
    QString CapacityText; // "容量:200cc, "
    QString DensityText; // "目盛の間隔:中, "
    QString DivisionText; // "刻み:20cc, "
    QString UnitText; // "単位:ミリリットル"
};

// The one-line summary of the settings printed at the foot of the sheet, e.g.
// "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 200cc, 単位:ミリリットル".
QString ComposeSummaryLine(const TSummaryTexts& texts, qint32 lowerEnd, qint32 upperEnd);

struct TSheetSettings;

// The summary line of a sheet with these settings: the texts the panel writes for them.
QString SummaryLineOf(const TSheetSettings& settings);
