#pragma once

#include <QString>

struct TSheetSettings;

// The one-line summary of a sheet's settings printed at its foot, e.g.
// "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 200cc, 単位:ミリリットル". A setting missing
// from its table writes no piece.
QString SummaryLineOf(const TSheetSettings& settings);
