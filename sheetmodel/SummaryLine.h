#pragma once

#include <QString>

struct TSheetSettings;

// The one-line summary of a sheet's settings printed at its foot, as its kind writes it, e.g.
// "容量:200cc, 目盛の間隔:中, 刻み:20cc, 範囲:20cc ～ 200cc, 単位:ミリリットル".
QString SummaryLineOf(const TSheetSettings& settings);

// The kinds' own ways of writing it.
// The measuring cup in cc; a setting missing from its table writes no piece.
QString CupSummaryLine(const TSheetSettings& settings);
// "問題:1Lます, 刻み:1dL, 範囲:1L1dL ～ 3L9dL, 単位:L・dL"
QString SchoolSummaryLine(const TSheetSettings& settings);
// "問題:かさの計算, 単位:L・dL, 計算:＋と－, くり上がり・くり下がり:なし": the choices its
// row offers.
QString DrillSummaryLine(const TSheetSettings& settings);
// 「問題:とけいの よみかた, 段階:5分ごと, 学年:1年, たすけの数字:あり」: the choices the clock kind
// offers.
QString ClockSummaryLine(const TSheetSettings& settings);
